#include "cli/output.h"

#include "core/html_page.h"

#include <cerrno>
#include <cstring>

namespace hueloom::cli {

namespace {

// Thrown out of the flush to stop making output that can no longer be written.
struct WriteFailed {
    int error;
};

// Runs `write` with a flush that writes to `stream`, inside a page when there
// is a page background; returns why writing failed, or an empty text.
template <typename Write>
std::string WriteTo(std::FILE* stream, std::optional<Rgb> pageBackground, Write&& write) {
    std::string output;
    const auto flush = [stream](std::string& text) {
        if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
            throw WriteFailed{errno};
        }
        text.clear();
    };
    try {
        if (pageBackground) {
            output = HtmlPageStart(*pageBackground);
        }
        write(output, flush);
        if (pageBackground) {
            output += HtmlPageEnd();
        }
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

std::string WriteOutput(const GradientRequest& request, std::optional<Rgb> pageBackground,
                        std::FILE* stream) {
    return WriteTo(stream, pageBackground, [&](std::string& output, const auto& flush) {
        WriteGradient(request, output, flush);
    });
}

std::string WriteOutput(const GradientRequest& request, std::optional<Rgb> pageBackground,
                        BlockShape shape, const std::function<StreamedLine(int)>& lineAt,
                        std::FILE* stream) {
    return WriteTo(stream, pageBackground, [&](std::string& output, const auto& flush) {
        WriteGradient(request, shape, lineAt, output, flush);
    });
}

} // namespace hueloom::cli
