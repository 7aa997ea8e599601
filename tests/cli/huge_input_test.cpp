// hueloom-html on 100 MB of input without the limits: it streams the HTML,
// so its memory follows the input and not the 27 times larger output, and it
// ends by itself instead of being killed.
#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kInputBytes = 100'000'000;
// "<font color=RRGGBB>" and "</font>" around each one-byte character, "<BR>" per line.
constexpr std::size_t kElementBytes = 27;
constexpr std::size_t kLineEndBytes = 4;

struct Shape {
    const char* name;
    std::size_t lineLength; // characters, each one byte, before each LF
};

// Test names show the shape's name, not its bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

struct Outcome {
    int status = -1; // exit status, or -1 when a signal ended it
    std::size_t outBytes = 0;
    std::string head; // first bytes of the output
    std::string tail; // last bytes of the output
    std::string err;
    long peakKilobytes = 0; // peak resident set size
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "hueloom-huge-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempDir() {
        if (!m_path.empty()) {
            fs::remove_all(m_path);
        }
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Column i of every line: printable ASCII from '!' on, round and round.
char CharacterAt(std::size_t column) {
    return static_cast<char>('!' + column % 94);
}

// About kInputBytes of equal lines; returns the number of lines.
std::size_t WriteInput(const fs::path& path, std::size_t lineLength) {
    std::string line;
    for (std::size_t i = 0; i < lineLength; ++i) {
        line.push_back(CharacterAt(i));
    }
    line.push_back('\n');
    std::ofstream file(path, std::ios::binary);
    const std::size_t lines = kInputBytes / line.size();
    for (std::size_t i = 0; i < lines; ++i) {
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return lines;
}

std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t count; (count = read(fd, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
}

// Runs the program on `input`, reading all it writes as it writes it.
Outcome RunOn(const fs::path& input, const fs::path& err) {
    std::array<int, 2> out{};
    if (pipe(out.data()) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = HUELOOM_HTML_PROGRAM;
    std::string noLimits = "--no-limits";
    // Every line starts in the first colour and its last column is in the last.
    std::string direction = "--direction=left-to-right";
    std::array<char*, 4> argv = {program.data(), noLimits.data(), direction.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    Outcome outcome;
    std::vector<char> chunk(1 << 20);
    for (ssize_t count; spawned == 0 && (count = read(out[0], chunk.data(), chunk.size())) > 0;) {
        const auto bytes = static_cast<std::size_t>(count);
        if (outcome.head.size() < 64) {
            outcome.head.append(chunk.data(), std::min<std::size_t>(bytes, 64));
        }
        outcome.tail.append(chunk.data(), bytes);
        outcome.tail.erase(0, outcome.tail.size() - std::min<std::size_t>(outcome.tail.size(), 64));
        outcome.outBytes += bytes;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
        outcome.status = WEXITSTATUS(status);
        outcome.peakKilobytes = usage.ru_maxrss;
    }
    const int errFd = open(err.c_str(), O_RDONLY);
    outcome.err = ReadAll(errFd);
    close(errFd);
    return outcome;
}

class HugeInputTest : public testing::TestWithParam<Shape> {};

TEST_P(HugeInputTest, StreamsTheHtmlInMemoryThatFollowsTheInput) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const Shape shape = GetParam();
    const std::size_t lines = WriteInput(dir.path() / "input", shape.lineLength);
    const Outcome outcome = RunOn(dir.path() / "input", dir.path() / "err");
    std::printf("%s: %zu lines, %zu bytes of HTML, peak resident memory %ld MiB\n", shape.name,
                lines, outcome.outBytes, outcome.peakKilobytes / 1024);

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.outBytes, lines * (shape.lineLength * kElementBytes + kLineEndBytes));
    EXPECT_TRUE(outcome.head.starts_with("<font color=FF0000>!</font>")) << outcome.head;
    const std::string last =
        std::string("<font color=0000FF>") + CharacterAt(shape.lineLength - 1) + "</font><BR>";
    EXPECT_TRUE(outcome.tail.ends_with(last)) << outcome.tail;
    // The whole HTML would be 2.7 GB; what the program holds is the input and
    // its lines, a small multiple of the 100 MB (about 2.5 times, 5 times with
    // the address sanitizer's guard bytes around each line).
    EXPECT_LT(outcome.peakKilobytes, 8 * static_cast<long>(kInputBytes / 1024));
}

// A file over the 1 GiB that the program takes whole is refused before it is read:
// nothing on standard output, and the memory of a small run.
TEST(HugeInputTest, RefusesAFileOverOneGibibyteWithoutReadingIt) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path input = dir.path() / "sparse";
    { std::ofstream create(input); }
    fs::resize_file(input, (std::uintmax_t{1} << 30) + 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const fs::path out = dir.path() / "out";
    const fs::path err = dir.path() / "err";
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = HUELOOM_HTML_PROGRAM;
    std::string path = input.string();
    std::string noLimits = "--no-limits";
    std::array<char*, 4> argv = {program.data(), noLimits.data(), path.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(fs::file_size(out), 0u);
    std::ifstream message(err);
    const std::string text((std::istreambuf_iterator<char>(message)), {});
    EXPECT_EQ(text, "hueloom-html: '" + path + "' is larger than 1 GiB\n");
    EXPECT_LT(usage.ru_maxrss, 64 * 1024);
}

// The peak resident memory of process `pid` so far, in KiB, or -1.
long PeakKilobytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// An endless stream, one line that never ends, through a pipe: held for the
// second pass, it is turned down as soon as more than 1 GiB has come, with the
// memory that 1 GiB takes and little more. A run that holds more is stopped
// there rather than left to take the machine's memory.
TEST(HugeInputTest, RefusesAStreamOverOneGibibyteAsItArrives) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's shadow and quarantine hold far more than the
    // program does, so the memory watched here says nothing about it.
    GTEST_SKIP() << "memory is not the program's own under the address sanitizer";
#endif
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    constexpr long kMostKilobytes = 1280 * 1024;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const fs::path err = dir.path() / "err";
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/zero", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = HUELOOM_HTML_PROGRAM;
    std::string noLimits = "--no-limits";
    std::array<char*, 3> argv = {program.data(), noLimits.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    long peak = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peak = std::max(peak, PeakKilobytesOf(pid));
        if (peak > kMostKilobytes) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "held more than " << kMostKilobytes / 1024 << " MiB";
        }
        usleep(10'000);
    }
    std::printf("an endless line: peak resident memory at least %ld MiB\n", peak / 1024);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream message(err);
    const std::string text((std::istreambuf_iterator<char>(message)), {});
    EXPECT_EQ(text, "hueloom-html: standard input is larger than 1 GiB\n");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HugeInputTest,
                         testing::Values(Shape{"a_million_lines", 99},
                                         Shape{"one_line", 99'999'999}),
                         [](const testing::TestParamInfo<Shape>& testCase) {
                             return testCase.param.name;
                         });

} // namespace
