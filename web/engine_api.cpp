// The page's one door into the engine: hueloom-html itself, run on a text held
// in memory. The page passes the same arguments a user would type, so that the
// page's output, count and refusals are the command line's, byte for byte,
// and no colour, length or format rule lives in JavaScript.

#include "cli/run.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The program's standard streams are files of the module's memory file
// system, opened again for each run.
constexpr const char* kInputPath = "/input";
constexpr const char* kOutputPath = "/output";
constexpr const char* kErrorsPath = "/errors";

std::string g_output;
std::string g_errors;

bool WriteFile(const char* path, std::string_view bytes) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string ReadFile(const char* path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path, "rb")) {
        char chunk[64 * 1024];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
            bytes.append(chunk, got);
        }
        std::fclose(file);
    }
    return bytes;
}

// The arguments arrive as one block, each ended by a NUL, as no argument of a
// real command line can hold one.
std::vector<std::string_view> SplitArguments(std::string_view block) {
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start < block.size();) {
        const std::size_t end = block.find('\0', start);
        arguments.push_back(block.substr(start, end - start));
        start = end == std::string_view::npos ? block.size() : end + 1;
    }
    return arguments;
}

} // namespace

extern "C" {

// Runs hueloom-html with `arguments` on `input` as its standard input; returns
// its exit status. What it wrote to its standard output and error stays until
// the next run.
int hueloom_run(const char* arguments, std::size_t argumentsSize, const char* input,
                std::size_t inputSize) {
    g_output.clear();
    g_errors.clear();
    g_output.shrink_to_fit();
    if (!WriteFile(kInputPath, std::string_view(input, inputSize)) ||
        std::freopen(kInputPath, "rb", stdin) == nullptr ||
        std::freopen(kOutputPath, "wb", stdout) == nullptr ||
        std::freopen(kErrorsPath, "wb", stderr) == nullptr) {
        g_errors = "hueloom-html: cannot set up the run\n";
        return 1;
    }
    const std::vector<std::string_view> split =
        SplitArguments(std::string_view(arguments, argumentsSize));
    const int status = hueloom::cli::Run(split);
    std::fflush(stdout);
    std::fflush(stderr);
    // The input is read; its memory is better spent on the output.
    WriteFile(kInputPath, {});
    g_output = ReadFile(kOutputPath);
    g_errors = ReadFile(kErrorsPath);
    WriteFile(kOutputPath, {});
    return status;
}

const char* hueloom_output() {
    return g_output.data();
}
std::size_t hueloom_output_size() {
    return g_output.size();
}
const char* hueloom_errors() {
    return g_errors.data();
}
std::size_t hueloom_errors_size() {
    return g_errors.size();
}

} // extern "C"
