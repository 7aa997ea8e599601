// The window's largest block, 14 lines of 47 characters, through the whole of
// hueloom-html (its Run, reading standard input from a file and writing
// standard output to one, as the web page's module does), timed inside one
// process. The same source is built natively and as WebAssembly, so that
// bench/web can set the module beside the native engine in one run.
// Usage: block_render FOLDER [RUNS]; FOLDER takes the input and the output.
// Prints the median run and the fastest, in microseconds.
#include "cli/run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each line the alphabet shifted by one, as bench/run's input.
std::string Block() {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string doubled = alphabet + alphabet;
    std::string block;
    for (std::size_t line = 0; line < 14; ++line) {
        block += doubled.substr(line, 47) + "\n";
    }
    return block;
}

bool RunOnce(const std::string& input, const std::string& output) {
    if (std::freopen(input.c_str(), "rb", stdin) == nullptr ||
        std::freopen(output.c_str(), "wb", stdout) == nullptr) {
        return false;
    }
    const std::vector<std::string_view> arguments;
    const int status = hueloom::cli::Run(arguments);
    return std::fflush(stdout) == 0 && status == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: block_render FOLDER [RUNS]\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    const std::string input = folder + "/block.txt";
    const std::string output = folder + "/block.html";
    const std::string block = Block();
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr || std::fwrite(block.data(), 1, block.size(), file) != block.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "block_render: cannot write %s\n", input.c_str());
        return 1;
    }
    std::vector<double> micros;
    for (int i = 0; i < runs + runs / 10; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunOnce(input, output)) {
            std::fputs("block_render: the run failed\n", stderr);
            return 1;
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        // The first tenth warms up.
        if (i >= runs / 10) {
            micros.push_back(took.count());
        }
    }
    std::sort(micros.begin(), micros.end());
    std::fprintf(stderr, "%.2f %.2f\n", micros[micros.size() / 2], micros.front());
    return 0;
}
