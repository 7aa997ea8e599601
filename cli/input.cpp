#include "cli/input.h"

#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <memory>
#include <sys/stat.h>

namespace hueloom::cli {

namespace {

// Line and column counts of the gradient are ints; below this size they cannot overflow.
constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ReadError(const std::string& name) {
    return "cannot read " + name + ": " + std::strerror(errno);
}

Input ReadStream(std::FILE* stream, const std::string& name) {
    Input input;
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), stream);
        if (count < chunk.size() && std::ferror(stream)) {
            return Input{{}, ReadError(name)};
        }
        input.text.append(chunk.data(), count);
        if (input.text.size() > kMaxInputBytes) {
            return Input{{}, name + " is larger than 1 GiB"};
        }
        if (count < chunk.size()) {
            return input;
        }
    }
}

} // namespace

Input ReadInput(const std::string& path) {
    if (path.empty()) {
        return ReadStream(stdin, "standard input");
    }
    const std::string name = "'" + path + "'";
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return Input{{}, ReadError(name)};
    }
    // A file too large is refused before it is read into memory.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > kMaxInputBytes) {
        return Input{{}, name + " is larger than 1 GiB"};
    }
    return ReadStream(file.get(), name);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r') && end < text.size()) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::optional<TextPosition> FindInvalidUtf8Position(std::string_view text) {
    const std::optional<std::size_t> offset = FindInvalidUtf8(text);
    if (!offset) {
        return std::nullopt;
    }
    const std::string_view before = text.substr(0, *offset);
    const std::size_t lineStart = before.rfind('\n') + 1; // npos + 1 is 0
    return TextPosition{static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) +
                            1,
                        *offset - lineStart + 1};
}

} // namespace hueloom::cli
