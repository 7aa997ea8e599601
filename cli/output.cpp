#include "cli/output.h"

#include <cerrno>
#include <cstring>

namespace hueloom::cli {

namespace {

// Thrown out of the flush to stop making HTML that can no longer be written.
struct WriteFailed {
    int error;
};

// Runs `write` with a flush that writes to `stream`; returns why writing
// failed, or an empty text.
template <typename Write> std::string WriteTo(std::FILE* stream, Write&& write) {
    std::string html;
    const auto flush = [stream](std::string& text) {
        if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
            throw WriteFailed{errno};
        }
        text.clear();
    };
    try {
        write(html, flush);
    } catch (const WriteFailed& failure) {
        return std::strerror(failure.error);
    }
    if (std::fflush(stream) != 0) {
        return std::strerror(errno);
    }
    return {};
}

} // namespace

std::string WriteHtml(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                      std::FILE* stream) {
    return WriteTo(stream, [&](std::string& html, const auto& flush) {
        WriteGradientHtml(block, first, last, direction, html, flush);
    });
}

std::string WriteHtml(BlockShape shape, const std::function<StreamedLine(int)>& lineAt, Rgb first,
                      Rgb last, GradientDirection direction, std::FILE* stream) {
    return WriteTo(stream, [&](std::string& html, const auto& flush) {
        WriteGradientHtml(shape, lineAt, first, last, direction, html, flush);
    });
}

} // namespace hueloom::cli
