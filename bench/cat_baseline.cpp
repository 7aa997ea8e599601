// The start-up limit for hueloom-html: a C++ program that only copies its
// input, the one file named or standard input, to standard output, through
// the same C streams and in the same chunks as hueloom-html reads.
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    std::FILE* input = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (input == nullptr) {
        return 1;
    }
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), input);
        if (std::fwrite(chunk.data(), 1, count, stdout) != count) {
            return 1;
        }
        if (count < chunk.size()) {
            return std::ferror(input) || std::fflush(stdout) != 0 ? 1 : 0;
        }
    }
}
