// Feeds every file of the given folders to the fuzz target it is linked with,
// once each, in name order, so that the committed corpora guard every test run
// under any compiler. A broken property aborts, which fails the test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int arg = 1; arg < argc; ++arg) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(argv[arg], error)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        if (error || files.empty()) {
            std::fprintf(stderr, "no inputs in %s\n", argv[arg]);
            return 1;
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            const std::vector<std::uint8_t> input = ReadFile(path);
            // A fresh copy of exactly the input's size, as libFuzzer hands it
            // over, so that the sanitizers see any read past its end.
            const auto copy = std::make_unique<std::uint8_t[]>(input.size());
            std::copy(input.begin(), input.end(), copy.get());
            LLVMFuzzerTestOneInput(copy.get(), input.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return 0;
}
