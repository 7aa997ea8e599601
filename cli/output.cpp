#include "cli/output.h"

#include <cerrno>
#include <cstring>

namespace hueloom::cli {

namespace {

// Thrown out of the flush to stop making output that can no longer be written.
struct WriteFailed {
    int error;
};

// Runs `write` with a flush that writes to `stream`, inside `around`; returns
// why writing failed, or an empty text.
template <typename Write>
std::string WriteTo(std::FILE* stream, const Around& around, Write&& write) {
    std::string output;
    const auto flush = [stream](std::string& text) {
        if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
            throw WriteFailed{errno};
        }
        text.clear();
    };
    try {
        output = around.start;
        write(output, flush);
        output += around.end;
        flush(output);
    } catch (const WriteFailed& failure) {
        return std::strerror(failure.error);
    }
    if (std::fflush(stream) != 0) {
        return std::strerror(errno);
    }
    return {};
}

} // namespace

std::string WriteOutput(const GradientRequest& request, const Around& around, std::FILE* stream) {
    return WriteTo(stream, around, [&](std::string& output, const auto& flush) {
        WriteGradient(request, output, flush);
    });
}

std::string WriteOutput(const GradientRequest& request, const Around& around, BlockShape shape,
                        const std::function<StreamedLine(int)>& lineAt, std::FILE* stream) {
    return WriteTo(stream, around, [&](std::string& output, const auto& flush) {
        WriteGradient(request, shape, lineAt, output, flush);
    });
}

} // namespace hueloom::cli
