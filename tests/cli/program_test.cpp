// Runs the built hueloom-html with files for its standard streams.
#include "hueloom_version.h"
#include "support/repeat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the built command-line program as a child process and compares its exit status, standard
// output and standard error with expected values. The base fixture gives each test a temporary
// folder, and its Run method puts the input into a file there, connects the three streams, waits
// for the child and returns what it left. Parameterized suites add tables of failures, text cases
// and changing files on top of that fixture, and the presets fixture also changes environment
// variables, which reach the child because each spawn passes on this process's environment.
// Expected markup comes from small builders and, for contrast, from a separate calculation here,
// so the program's output is not checked against its own code.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Says what the child finds as descriptor 1. Run reads the output back for ToFile alone; with the
// other two, Outcome::out stays empty whatever the child tried to write.
enum class Stdout { ToFile, ToFullDisk, Closed };

// The status stays -1 when the child could not be started or did not exit by itself, for instance
// after a signal. No test expects -1, so a crash cannot pass for an ordinary exit code.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps CR and other bytes as the child wrote them. A file that does not exist gives
// an empty string, the same as an empty file, so a caller cannot tell the two apart from the
// result.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The markup around the character is 26 bytes: 12 for "<font color=", 6 digits, 1 for ">" and 7
// for "</font>". A one-byte character therefore makes 27 bytes, the number that the size checks
// further down multiply by.
std::string Element(std::string_view hex, std::string_view character) {
    return "<font color=" + std::string(hex) + ">" + std::string(character) + "</font>";
}

// The HTML for "AB\nC" with no options. C at the lower left has the first color, B at the upper
// right has the last, and A lies halfway: 255 is split into 80 and 7F, which add up to FF. The
// closing <BR> is there although the input has no final line break.
const std::string kWorkedExample =
    "<font color=80007F>A</font><font color=0000FF>B</font><BR><font color=FF0000>C</font><BR>";

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string. After the call it holds the real folder name, which is why m_dir is set from it
        // only then.
        std::string pattern = (fs::temp_directory_path() / "hueloom-html-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }

    // Takes the folder away with everything the runs left in it, including the stdin, stdout and
    // stderr files of the last Run.
    void TearDown() override { fs::remove_all(m_dir); }

    // Replaces a file of the same name. The temporary stream is destroyed at the end of its
    // statement, so the bytes are flushed before the path is returned and a child can open it. The
    // view carries its length, so content may hold NUL bytes.
    fs::path WriteFile(const std::string& name, std::string_view content) const {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Starts the program, waits for its end and returns what it left. Each call reuses the names
    // stdin, stdout and stderr in m_dir, so a test's own files need other names, and the results
    // are returned as strings because the next call overwrites the files.
    Outcome Run(const std::vector<std::string>& arguments, std::string_view input = "",
                Stdout target = Stdout::ToFile) const {
        // Standard input is a regular file, so the child meets the end of input right after the
        // given text. With the default empty input it reads nothing and does not wait for a
        // terminal.
        const std::string in = WriteFile("stdin", input).string();
        const std::string out = (m_dir / "stdout").string();
        const std::string err = (m_dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The file actions are carried out in the child, in the order they are added here, so the
        // streams of the test process itself stay as they are.
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        // Truncation matters because several runs in one test share the file names: a short output
        // after a longer one would otherwise keep the tail of the earlier run.
        const int write = O_WRONLY | O_CREAT | O_TRUNC;
        switch (target) {
        case Stdout::ToFile:
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), write, 0600);
            break;
        case Stdout::ToFullDisk:
            // On Linux this device opens normally and then fails each write with "No space left on
            // device", so the child meets the error while writing and not while starting.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case Stdout::Closed:
            // The child starts without a descriptor 1 at all, so a write to it fails with "Bad
            // file descriptor".
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        }
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), write, 0600);

        std::vector<std::string> argv = {HUELOOM_HTML_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // The pointers are taken after argv has its final size. Adding a string later could move
        // the others, and with them the characters of short strings, and leave pointers to freed
        // memory. argv also has to outlive the spawn call.
        std::vector<char*> pointers;
        for (std::string& argument : argv) {
            pointers.push_back(argument.data());
        }
        // posix_spawn finds the end of the argument list by a null pointer, so this has to be the
        // last element.
        pointers.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        // The path is used as given, without a search through PATH. Passing environ hands over the
        // environment as it is at this moment, including what a fixture has set. The result is an
        // error number, with 0 for success.
        const int spawned =
            posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        int status = 0;
        // The wait is skipped when nothing was spawned, because pid would still be 0 and waitpid
        // would then look for other children. Waiting before the files are read also ensures that
        // the child has finished writing them.
        if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            outcome.status = WEXITSTATUS(status);
        }
        // For the other targets a file named stdout may still be there from an earlier run in the
        // same test, and its content would be taken for this run's output.
        outcome.out = target == Stdout::ToFile ? ReadFile(out) : "";
        outcome.err = ReadFile(err);
        return outcome;
    }

    fs::path m_dir;
};

TEST_F(ProgramTest, WorkedExampleIsExact) {
    const Outcome outcome = Run({}, "AB\nC");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kWorkedExample);
    EXPECT_EQ(outcome.err, "");
}

// Six line breaks before the text give six bare <BR> elements, so leading empty lines are kept,
// and they also count for the gradient: the colors fit a diagonal across 7 lines and 36 columns.
TEST_F(ProgramTest, StartUpBannerGivesItsHtml) {
    const std::string_view line = "         The Hueloom program ver 4.0";
    // One color for each of the 36 characters. The longest diagonal has 35 + 6 = 41 steps, so the
    // last character is at 35/41: 255 * 35 / 41 is 217.7, cut to 217 or D9, and red is the rest,
    // 38 or 26. That is why the row ends short of 0000FF.
    const std::array<std::string_view, 36> colors = {
        "FF0000", "F90006", "F3000C", "ED0012", "E70018", "E0001F", "DA0025", "D4002B", "CE0031",
        "C80037", "C1003E", "BB0044", "B5004A", "AF0050", "A80057", "A2005D", "9C0063", "960069",
        "90006F", "890076", "83007C", "7D0082", "770088", "70008F", "6A0095", "64009B", "5E00A1",
        "5800A7", "5100AE", "4B00B4", "4500BA", "3F00C0", "3800C7", "3200CD", "2C00D3", "2600D9"};
    std::string expected = "<BR><BR><BR><BR><BR><BR>";
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The nine leading spaces get elements of their own as well; without further options a
        // blank is colored like a letter.
        expected += Element(colors[i], line.substr(i, 1));
    }
    expected += "<BR>";
    const Outcome outcome = Run({}, "\n\n\n\n\n\n" + std::string(line));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, expected);
}

// CR LF counts as one break, and breaks at the end of the text add no lines: "AB\nC\n\n\n" gives
// the same two lines as "AB\nC". Leading empty lines are treated differently, as the banner test
// shows.
TEST_F(ProgramTest, LineBreaksDoNotChangeTheHtml) {
    for (const std::string_view input : {"AB\nC\n", "AB\r\nC\r\n", "AB\r\nC", "AB\nC\n\n\n"}) {
        const Outcome outcome = Run({}, input);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, kWorkedExample) << input;
    }
}

TEST_F(ProgramTest, EmptyInputGivesEmptyOutput) {
    const Outcome outcome = Run({}, "");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// Standard input holds other text on purpose. If the program read it in place of the named file,
// or as well, the output would differ from the worked example.
TEST_F(ProgramTest, ReadsTheNamedFile) {
    const fs::path file = WriteFile("text.txt", "AB\nC\n");
    const Outcome outcome = Run({file.string()}, "ignored");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, kWorkedExample);
}

// A value may follow as the next argument or after '='. Colors are taken with or without '#' and
// in either case, and are written in capitals. The two lists also show that direction 2 and
// left-to-right are the same.
TEST_F(ProgramTest, OptionsInBothForms) {
    // From left to right the column alone decides: A and C are both in column 0 and take the first
    // color, and B in the last column takes the last.
    const std::string expected =
        Element("00FF00", "A") + Element("FF00FF", "B") + "<BR>" + Element("00FF00", "C") + "<BR>";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--first", "00ff00", "--last", "#FF00FF", "--direction",
                                   "left-to-right"},
          std::vector<std::string>{"--first=#00FF00", "--last=ff00Ff", "--direction=2"}}) {
        const Outcome outcome = Run(arguments, "AB\nC");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, expected);
        EXPECT_EQ(outcome.err, "");
    }
}

// Each format from the command line, byte for byte, and the page around HTML.
TEST_F(ProgramTest, FormatsAndPages) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--format", "font"}, kWorkedExample},
        {{"--format=bbcode"},
         "[color=#80007F]A[/color][color=#0000FF]B[/color]\n[color=#FF0000]C[/color]\n"},
        {{"--format", "codes"}, "&#80007FA&#0000FFB\n&#FF0000C\n"},
        {{"--format", "ansi"},
         "\x1b[38;2;128;0;127mA\x1b[38;2;0;0;255mB\x1b[0m\n\x1b[38;2;255;0;0mC\x1b[0m\n"},
        {{"--template", "{c}={RRGGBB};", "--line-end", "<br>\n"},
         "A=80007F;B=0000FF;<br>\nC=FF0000;<br>\n"},
        {{"--format", "section"},
         "\u00A7x\u00A78\u00A70\u00A70\u00A70\u00A77\u00A7FA\u00A7x\u00A70\u00A70\u00A70"
         "\u00A70\u00A7F\u00A7FB\n\u00A7x\u00A7F\u00A7F\u00A70\u00A70\u00A70\u00A70C\n"},
        // The template of the help for the same dialect writes the same bytes.
        {{"--template", "\u00A7x\u00A7{H1}\u00A7{H2}\u00A7{H3}\u00A7{H4}\u00A7{H5}\u00A7{H6}{c}"},
         "\u00A7x\u00A78\u00A70\u00A70\u00A70\u00A77\u00A7FA\u00A7x\u00A70\u00A70\u00A70"
         "\u00A70\u00A7F\u00A7FB\n\u00A7x\u00A7F\u00A7F\u00A70\u00A70\u00A70\u00A70C\n"},
        {{"--format", "ampersand"}, "&x&8&0&0&0&7&fA&x&0&0&0&0&f&fB\n&x&f&f&0&0&0&0C\n"},
        {{"--template", "&x&{h1}&{h2}&{h3}&{h4}&{h5}&{h6}{c}"},
         "&x&8&0&0&0&7&fA&x&0&0&0&0&f&fB\n&x&f&f&0&0&0&0C\n"},
        {{"--format", "minimessage", "--line-end", "<newline>"},
         "<#80007f>A<#0000ff>B<newline><#ff0000>C<newline>"},
        {{"--format", "minimessage-gradient"},
         "<gradient:#80007f:#0000ff>AB</gradient>\n<gradient:#ff0000:#ff0000>C</gradient>\n"},
        {{"--page"},
         "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Hueloom</title>\n"
         "<style>div{font-family:monospace;white-space:pre-wrap}</style>\n</head>\n"
         "<body style=\"background:#FFCC00\"><div>" +
             kWorkedExample + "</div></body>\n</html>\n"},
    };
    // The first argument labels a failure, so each case needs at least one.
    for (const auto& [arguments, expected] : cases) {
        const Outcome outcome = Run(arguments, "AB\nC");
        EXPECT_EQ(outcome.status, 0) << arguments[0];
        EXPECT_EQ(outcome.out, expected) << arguments[0];
        EXPECT_EQ(outcome.err, "") << arguments[0];
    }
    // An empty text is an empty page, on both of the program's ways of reading.
    for (const std::vector<std::string>& noLimits :
         {std::vector<std::string>{}, std::vector<std::string>{"--no-limits"}}) {
        // The background is given in mixed case to show that the page writes it in capitals,
        // 0A0B0C. With no text the div is empty, without even a <BR>.
        std::vector<std::string> arguments = {"--format", "span", "--page", "--background",
                                              "#0a0B0c"};
        arguments.insert(arguments.end(), noLimits.begin(), noLimits.end());
        const Outcome page = Run(arguments, "");
        EXPECT_NE(page.out.find("<body style=\"background:#0A0B0C\"><div></div></body>"),
                  std::string::npos);
    }
    // Without limits, the lines are whole and inside the page as well.
    const Outcome whole = Run({"--no-limits", "--page"}, "AB\nC");
    EXPECT_NE(whole.out.find("<div>" + kWorkedExample + "</div>"), std::string::npos);
}

// Builds one line with one element per color. It takes the text byte by byte, so the text must be
// ASCII and at least as long as the list of colors.
std::string Elements(const std::vector<std::string_view>& colors, std::string_view text) {
    std::string html;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        html += Element(colors[i], text.substr(i, 1));
    }
    return html + "<BR>";
}

TEST_F(ProgramTest, StopsMirrorAndSpaces) {
    struct Example {
        std::vector<std::string> arguments;
        std::vector<std::string_view> colors;
    };
    // Five characters from left to right lie at 0, 1/4, 1/2, 3/4 and 1 of the gradient. With
    // --mirror the same places read 0, 1/2, 1, 1/2, 0. In hsv, red reaches blue the short way
    // through magenta; hsv-long from red to red goes round the whole circle, with cyan at the
    // half. In oklab the middle of black and white has lightness 0.5, whose cube 0.125 is the
    // linear light, and that encodes to 99, or 63 in hex.
    const Example examples[] = {
        {{"--stops", "FF0000,00FF00,0000FF"}, {"FF0000", "807F00", "00FF00", "00807F", "0000FF"}},
        {{"--mirror"}, {"FF0000", "80007F", "0000FF", "80007F", "FF0000"}},
        {{"--space", "hsv", "--stops=FF0000,0000FF,FF0000"},
         {"FF0000", "FF00FF", "0000FF", "FF00FF", "FF0000"}},
        {{"--space=hsv-long", "--last", "FF0000", "--mirror"},
         {"FF0000", "00FFFF", "FF0000", "00FFFF", "FF0000"}},
        {{"--space=oklab", "--first", "000000", "--last", "FFFFFF"},
         {"000000", "222222", "636363", "AEAEAE", "FFFFFF"}},
    };
    for (const Example& example : examples) {
        std::vector<std::string> arguments = example.arguments;
        arguments.push_back("--direction=left-to-right");
        const Outcome outcome = Run(arguments, "abcde");
        EXPECT_EQ(outcome.status, 0) << arguments.front();
        EXPECT_EQ(outcome.out, Elements(example.colors, "abcde")) << arguments.front();
        EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(ProgramTest, HelpGoesToStandardOutput) {
    const Outcome outcome = Run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.starts_with("Usage: hueloom-html"));
    EXPECT_EQ(outcome.err, "");
}

// One run that must fail. The name becomes part of the test's name; the error is the whole of
// standard error, not just a piece of it. "DIR" in an argument or in the error stands for the
// test's folder, which does not exist yet when the table is built.
struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string error;
};

class ProgramFailureTest : public ProgramTest, public testing::WithParamInterface<FailureCase> {};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as FailureCase. Without it, a failure report would print the raw bytes of the
// structure.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Puts the test's own folder in place of "DIR".
std::string InFolder(std::string text, const fs::path& dir) {
    // Replaces the first "DIR" alone, which is enough for one path per string. A text without it
    // comes back unchanged, so it can be applied to each argument and message alike.
    if (const std::size_t at = text.find("DIR"); at != std::string::npos) {
        text.replace(at, 3, dir.string());
    }
    return text;
}

// A failing run must leave standard output empty, so a caller that sends it to a file does not get
// half a result beside the error.
TEST_P(ProgramFailureTest, SaysWhyAndWritesNothing) {
    const FailureCase& c = GetParam();
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) {
        arguments.push_back(InFolder(argument, m_dir));
    }
    const Outcome outcome = Run(arguments, c.input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, InFolder(c.error, m_dir));
}

// In the table below, mistakes in the options end with status 2 and this hint, while input that
// cannot be read or used ends with status 1 and no hint. It is turned into a std::string at each
// use because a literal and a string_view cannot be joined with +.
constexpr std::string_view kTryHelp = "\nTry 'hueloom-html --help'.\n";

INSTANTIATE_TEST_SUITE_P(
    Inputs, ProgramFailureTest,
    testing::Values(
        FailureCase{"BadColour",
                    {"--first", "#12345"},
                    "AB",
                    2,
                    "hueloom-html: invalid color for --first: '#12345' (expected six hex digits, "
                    "optionally after '#')" +
                        std::string(kTryHelp)},
        FailureCase{"BadRatio",
                    {"--min-contrast", "0.5"},
                    "AB",
                    2,
                    "hueloom-html: invalid ratio for --min-contrast: '0.5' (expected a contrast "
                    "ratio from 1 to 21, such as 4.5)" +
                        std::string(kTryHelp)},
        FailureCase{"BadReadableRatio",
                    {"--readable=4,5"},
                    "AB",
                    2,
                    "hueloom-html: invalid ratio for --readable: '4,5' (expected a contrast "
                    "ratio from 1 to 21, such as 4.5)" +
                        std::string(kTryHelp)},
        FailureCase{"BadDirection",
                    {"--direction=up"},
                    "AB",
                    2,
                    "hueloom-html: invalid direction for --direction: 'up' (expected 0-3, "
                    "diagonal-up, diagonal-down, left-to-right or top-to-bottom)" +
                        std::string(kTryHelp)},
        FailureCase{"OneStop",
                    {"--stops=FF0000"},
                    "AB",
                    2,
                    "hueloom-html: --stops takes 2 to 16 colors, not 1" + std::string(kTryHelp)},
        FailureCase{"BadSpace",
                    {"--space", "cmyk"},
                    "AB",
                    2,
                    "hueloom-html: invalid color space for --space: 'cmyk' (expected rgb, hsv, "
                    "hsv-long, oklab or oklch)" +
                        std::string(kTryHelp)},
        FailureCase{"UnknownOption",
                    {"--colors"},
                    "AB",
                    2,
                    "hueloom-html: unknown option '--colors'" + std::string(kTryHelp)},
        FailureCase{"MissingValue",
                    {"--last"},
                    "AB",
                    2,
                    "hueloom-html: option --last needs a value" + std::string(kTryHelp)},
        FailureCase{"UnknownFormat",
                    {"--format", "html"},
                    "AB",
                    2,
                    "hueloom-html: unknown format for --format: 'html' (expected font, span, "
                    "bbcode, codes, ansi, template, svg, section, ampersand, minimessage or "
                    "minimessage-gradient)" +
                        std::string(kTryHelp)},
        FailureCase{"PageOfANonHtmlFormat",
                    {"--format", "bbcode", "--page"},
                    "AB",
                    2,
                    "hueloom-html: --page needs an HTML format (font or span), not bbcode" +
                        std::string(kTryHelp)},
        FailureCase{"BadTemplate",
                    {"--template", "{c}{x}"},
                    "AB",
                    2,
                    "hueloom-html: invalid pattern for --template: unknown placeholder '{x}' in "
                    "the template (known: {c}, {RRGGBB}, {rrggbb}, {r}, {g}, {b}, {H1} to {H6}, "
                    "{h1} to {h6}, {{ or }})" +
                        std::string(kTryHelp)},
        FailureCase{"MissingFile",
                    {"DIR/absent.txt"},
                    "",
                    1,
                    "hueloom-html: cannot read 'DIR/absent.txt': No such file or directory\n"},
        FailureCase{
            "Directory", {"DIR"}, "", 1, "hueloom-html: cannot read 'DIR': Is a directory\n"},
        FailureCase{"InvalidUtf8",
                    {},
                    "good\nПр\xD0\n",
                    1,
                    "hueloom-html: input is not valid UTF-8: line 2, byte column 5\n"},
        FailureCase{"InvalidUtf8BeyondTheLimits",
                    {},
                    std::string(20, '\n') + "\xC0\xAF",
                    1,
                    "hueloom-html: input is not valid UTF-8: line 21, byte column 1\n"},
        FailureCase{"ReadWithAGradientsColor",
                    {"--read", "auto", "--last=00FF00"},
                    "[color=#FF0000]a[/color]",
                    2,
                    "hueloom-html: --last does not go with --read, which takes the colors from "
                    "the input" +
                        std::string(kTryHelp)},
        FailureCase{"ReadUnknownFormat",
                    {"--read=html"},
                    "a",
                    2,
                    "hueloom-html: unknown format for --read: 'html' (expected auto, font, span, "
                    "bbcode, codes, ansi, template, svg, section, ampersand, minimessage or "
                    "minimessage-gradient)" +
                        std::string(kTryHelp)},
        FailureCase{"ReadTemplateWithoutPattern",
                    {"--read", "template"},
                    "a",
                    2,
                    "hueloom-html: --read template needs --template PATTERN" +
                        std::string(kTryHelp)},
        FailureCase{"PlainWithoutRead",
                    {"--format", "plain"},
                    "a",
                    2,
                    "hueloom-html: --format plain goes with --read" + std::string(kTryHelp)},
        FailureCase{"ReadNoColors",
                    {"--read", "auto", "--format", "bbcode"},
                    "just text\n",
                    1,
                    "hueloom-html: standard input holds no colored text that --read can read\n"},
        FailureCase{"ReadInvalidUtf8",
                    {"--read", "bbcode"},
                    "[color=#FF0000]\xC0[/color]",
                    1,
                    "hueloom-html: input is not valid UTF-8: line 1, byte column 16\n"}),
    [](const testing::TestParamInfo<FailureCase>& testCase) { return testCase.param.name; });

// A forum post converted into the game's MiniMessage and back, a chat line
// into HTML, and the text alone: the colours stay the characters' own.
TEST_F(ProgramTest, ReadConvertsBetweenFormats) {
    struct Conversion {
        std::vector<std::string> arguments;
        std::string input;
        std::string output;
    };
    // Text after a closing tag keeps the color before it, so the blank and "<" in the first case
    // are green, and "<" gets a backslash so that it does not open a tag. With --merge, H and i
    // share one tag. The ansi count of 21 is 15 for the color sequence, 1 for the letter, 4 for
    // the reset and 1 for the line break; é has one byte more, hence 22.
    const Conversion conversions[] = {
        {{"--read", "auto", "--format", "minimessage"},
         "[color=#FF0000]H[/color][COLOR=#00ff00]i[/COLOR] <\n",
         "<#ff0000>H<#00ff00>i<#00ff00> <#00ff00>\\<\n"},
        {{"--read=minimessage", "--format=bbcode", "--merge"},
         "<#ff0000>Hi<#0000ff>!\n",
         "[color=#FF0000]Hi[/color][color=#0000FF]![/color]\n"},
        {{"--read", "codes", "--format", "span"},
         "&#FF0000a&x&0&0&0&0&f&fb\r\n&#00FF00<\n\n",
         "<span style=\"color:#ff0000\">a</span><span style=\"color:#0000ff\">b</span><br>"
         "<span style=\"color:#00ff00\"><</span><br>"},
        {{"--read", "auto", "--format", "plain"},
         "<font color=FF0000>a</font><font color=00FF00>&lt;b&gt;</font><BR>",
         "a<b>\n"},
        {{"--read", "auto", "--format", "ansi", "--count"}, "<font color=FF0000>a</font>", "21\n"},
        // The count is in the unit asked for: "\u00E9" is two bytes of UTF-8.
        {{"--read", "auto", "--format", "ansi", "--count", "--count-unit", "bytes"},
         "<font color=FF0000>\u00E9</font>",
         "22\n"},
    };
    for (const Conversion& conversion : conversions) {
        const Outcome outcome = Run(conversion.arguments, conversion.input);
        EXPECT_EQ(outcome.status, 0) << conversion.input;
        EXPECT_EQ(outcome.out, conversion.output) << conversion.input;
        EXPECT_EQ(outcome.err, "") << conversion.input;
    }
}

// Markup that colours nothing is kept, and said once.
TEST_F(ProgramTest, ReadKeepsUnknownMarkupWithOneWarning) {
    // The three pieces are [b], [/b] and [i], while the color tags are understood and vanish. The
    // warning leaves the status at 0, and it quotes just the first piece with its line.
    const Outcome outcome =
        Run({"--read", "bbcode", "--format", "plain"}, "[b][color=#FF0000]a[/color][/b]\n[i]b\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "[b]a[/b]\n[i]b\n");
    EXPECT_EQ(outcome.err, "hueloom-html: warning: kept as text 3 pieces of markup that set no "
                           "color, the first on line 1: '[b]'\n");
}

// Each line ends in a line break, the last one too. The cast is there because the string
// constructor takes an unsigned size and the callers count in int.
std::string LinesOf(int lines, int characters) {
    std::string text;
    for (int r = 0; r < lines; ++r) {
        text += std::string(static_cast<std::size_t>(characters), 'x') + "\n";
    }
    return text;
}

// Lines of 50 wrap as the window wraps them, into 47 and 3: seven of them
// fill the 14 lines, and the other 13 are left out with one warning.
TEST_F(ProgramTest, LimitsLeaveTextOutWithOneWarning) {
    std::string input = LinesOf(20, 50);
    const Outcome outcome = Run({}, input);
    EXPECT_EQ(outcome.status, 0);
    // A one-byte character takes 27 bytes with its element, and each line adds 4 for <BR>. The
    // seven wrapped lines give 7 rows of 47 and 7 of 3, 9,506 bytes together. The 650 characters
    // in the warning are the 13 remaining lines of 50, with line breaks not counted.
    EXPECT_EQ(outcome.out.size(), 7u * (47 * 27 + 4) + 7u * (3 * 27 + 4));
    EXPECT_EQ(outcome.err, "hueloom-html: warning: left out 650 characters after the first 14 "
                           "lines as the window wraps them\n");
}

TEST_F(ProgramTest, WarningCountsInSingular) {
    const Outcome outcome = Run({}, LinesOf(14, 47) + "y\n");
    EXPECT_EQ(outcome.err, "hueloom-html: warning: left out 1 character after the first 14 "
                           "lines as the window wraps them\n");
}

TEST_F(ProgramTest, NoLimitsTakesEverything) {
    // Both numbers are far beyond the 14 lines of 47 that the limits allow. The output is 3,000 *
    // (120 * 27 + 4) = 9,732,000 bytes. With diagonal-down the gradient starts at the upper left
    // and ends at the lower right, so the first and the last element must show the pure end
    // colors.
    const int lines = 3'000;
    const int characters = 120;
    const Outcome outcome =
        Run({"--no-limits", "--direction", "diagonal-down"}, LinesOf(lines, characters));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out.size(), static_cast<std::size_t>(lines) * (characters * 27 + 4));
    EXPECT_TRUE(outcome.out.starts_with(Element("FF0000", "x")));
    EXPECT_TRUE(outcome.out.ends_with(Element("0000FF", "x") + "<BR>"));
}

// The longest line sets where the last colour falls, also when the line's
// last character comes in two reads of the input.
TEST_F(ProgramTest, NoLimitsEndsALongLineInTheLastColor) {
    // The x characters fill 65,535 bytes, so "e" is byte 65,536 and its combining accent starts
    // just past a 64 KiB boundary. If the two were counted as separate characters, the last one
    // would no longer fall where the gradient ends.
    const std::string line = std::string(64 * 1024 - 1, 'x') + "e\u0301";
    const Outcome outcome = Run({"--no-limits", "--direction", "left-to-right"}, line);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.ends_with(Element("0000FF", "e\u0301") + "<BR>"))
        << outcome.out.substr(outcome.out.size() - 60);
}

TEST_F(ProgramTest, SavingsOnTheCommandLine) {
    // With direction 3, top to bottom, the whole first line has one color, so "AB C" merges into
    // one element with its inner blank. The two leading blanks are written outside any element, as
    // &nbsp; so that a browser does not collapse them.
    const Outcome outcome =
        Run({"--merge", "--plain-blanks", "--keep-spaces", "--direction=3"}, "  AB C\nD");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "&nbsp;&nbsp;" + Element("FF0000", "AB C") + "<BR>" +
                               Element("0000FF", "D") + "<BR>");
}

// The styles as options, and where they cannot go.
TEST_F(ProgramTest, StylesOnTheCommandLine) {
    // The style codes &l and &m come after the color, and are repeated for each character together
    // with it. The empty middle line writes nothing but its line break, yet it counts as a line,
    // so c on the third line has the last color.
    const Outcome styled =
        Run({"--format", "ampersand", "--bold", "--strike", "--direction=3"}, "ab\n\nc");
    EXPECT_EQ(styled.status, 0);
    EXPECT_EQ(styled.out, "&x&f&f&0&0&0&0&l&ma&x&f&f&0&0&0&0&l&mb\n\n&x&0&0&0&0&f&f&l&mc\n");
    // With one line, top to bottom leaves the first color for the whole text, and --merge makes it
    // one element. The style then stands once around that element and closes before the <BR>.
    const Outcome page = Run({"--page", "--italic", "--merge", "--direction=3"}, "ab");
    EXPECT_NE(page.out.find("<i>" + Element("FF0000", "ab") + "</i><BR>"), std::string::npos)
        << page.out;
    struct Refused {
        std::vector<std::string> arguments;
        std::string_view error;
    };
    for (const Refused& refused : std::vector<Refused>{
             {{"--template", "{c}", "--underline"},
              "hueloom-html: --underline goes with a format that has styles, not template\n"},
             {{"--read", "auto", "--italic"},
              "hueloom-html: --italic does not go with --read, which writes the text as it reads "
              "it\n"}}) {
        const Outcome outcome = Run(refused.arguments, "a");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        // Keeps the message up to and including its first line break, so whatever follows on later
        // lines is not part of this comparison.
        EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n') + 1), refused.error);
    }
}

// The rule checked here is that --count prints the number of code points that the same options
// would write without it. The expected number is therefore taken from a second run and not written
// down.
TEST_F(ProgramTest, CountPrintsTheLengthInCharacters) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--count"}, std::vector<std::string>{"--count", "--merge"},
          std::vector<std::string>{"--count", "--bold", "--strike", "--format", "section"},
          std::vector<std::string>{"--count", "--format", "ansi", "--plain-blanks"},
          std::vector<std::string>{"--count", "--merge", "--format", "bbcode"},
          std::vector<std::string>{"--count", "--format", "span", "--page", "--keep-spaces"}}) {
        const Outcome counted = Run(arguments, "Привет\nworld");
        std::vector<std::string> writing = arguments;
        // Drops "--count" to get the writing run. This works by position, so each list above has
        // to begin with that option.
        writing.erase(writing.begin());
        const Outcome written = Run(writing, "Привет\nworld");
        std::size_t codePoints = 0;
        for (const char byte : written.out) {
            // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting
            // the other bytes counts code points: П is D0 9F, and just D0 is counted.
            codePoints += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        }
        EXPECT_EQ(counted.status, 0);
        EXPECT_EQ(counted.out, std::to_string(codePoints) + "\n");
        EXPECT_EQ(counted.err, "");
    }
}

// Counted in UTF-16 units or bytes, as the encoders of another program
// count what is written; a page counts in the same unit.
TEST_F(ProgramTest, CountUnitCountsWhatIsWritten) {
    // The characters differ in their sizes on purpose: the emoji is 4 bytes and 2 UTF-16 units, Ж
    // is 2 bytes and 1 unit, € is 3 bytes and 1 unit. A mix-up of units therefore changes the
    // number.
    const std::string input = "\xF0\x9F\x98\x80 \xD0\x96\n\xE2\x82\xAC";
    const auto utf16 = [](const std::string& text) {
        std::size_t units = 0;
        for (const char byte : text) {
            const auto b = static_cast<unsigned char>(byte);
            // Continuation bytes add nothing. A first byte of F0 or more starts a character beyond
            // U+FFFF, which takes a surrogate pair and so two units; other first bytes stand for
            // one.
            units += (b & 0xC0) != 0x80 ? (b >= 0xF0 ? 2 : 1) : 0;
        }
        return units;
    };
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"--format", "span", "--page"},
          std::vector<std::string>{"--format", "minimessage", "--merge"}}) {
        const std::string written = Run(options, input).out;
        const auto counted = [&](const std::string& unit) {
            std::vector<std::string> arguments = options;
            arguments.insert(arguments.end(), {"--count", "--count-unit", unit});
            return Run(arguments, input).out;
        };
        EXPECT_EQ(counted("bytes"), std::to_string(written.size()) + "\n");
        EXPECT_EQ(counted("utf16"), std::to_string(utf16(written)) + "\n");
        std::vector<std::string> plainCount = options;
        plainCount.push_back("--count");
        // Asking for chars must give what --count gives alone, so characters are the default unit.
        EXPECT_EQ(counted("chars"), Run(plainCount, input).out);
    }
}

// A limit in bytes fits the bytes: a limit that the merged gradient meets in
// characters takes a larger step in bytes, and the message names the unit.
TEST_F(ProgramTest, MaxLengthInBytes) {
    // Each line is 10 characters but 18 bytes, because each of the eight Ж takes two. Over 14
    // lines the same text is 112 bytes longer than its count in characters.
    std::string input;
    for (int r = 0; r < 14; ++r) {
        input += "ab\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\n";
    }
    const std::string merged = Run({"--merge"}, input).out;
    const std::string limit = Run({"--merge", "--count"}, input).out;
    // Cuts the line break off the printed count so that the number can be given back as an
    // argument.
    const std::string limitNumber = limit.substr(0, limit.size() - 1);
    EXPECT_EQ(Run({"--max-length", limitNumber}, input).out, merged);
    // The same number that just fits in characters is 112 too small in bytes for the merged
    // gradient. The program must then give up some colors, so the output differs from the merged
    // one and its size in bytes is within the limit.
    const Outcome bytes = Run({"--max-length", limitNumber, "--count-unit", "bytes"}, input);
    EXPECT_EQ(bytes.status, 0);
    EXPECT_NE(bytes.out, merged);
    EXPECT_LE(bytes.out.size(), std::stoul(limitNumber));
    // The text alone is 14 * 18 = 252 bytes without any markup, so no choice of colors fits into
    // 100, and the status is 3.
    const Outcome tooLong = Run({"--max-length", "100", "--count-unit", "bytes"}, input);
    EXPECT_EQ(tooLong.status, 3);
    EXPECT_TRUE(tooLong.err.starts_with("hueloom-html: the output does not fit into 100 bytes: "))
        << tooLong.err;
    const Outcome one = Run({"--max-length", "1", "--count-unit", "utf16"}, "ab");
    EXPECT_TRUE(one.err.starts_with("hueloom-html: the output does not fit into 1 UTF-16 unit: "))
        << one.err;
}

// The largest block is 17,822 characters; one colour every n characters fits
// it into 10,000, and the smallest such n is chosen.
TEST_F(ProgramTest, MaxLengthFitsWithTheSmallestStep) {
    // The full block of 14 * (47 * 27 + 4) = 17,822 characters. The check that merging alone stays
    // above 10,000 shows that fitting needs a real loss of colors here, and with ASCII text the
    // size in bytes is also the count in characters.
    const std::string input = LinesOf(14, 47);
    const Outcome fitted = Run({"--max-length", "10000"}, input);
    EXPECT_EQ(fitted.status, 0);
    EXPECT_EQ(fitted.err, "");
    EXPECT_LE(fitted.out.size(), 10'000u);
    EXPECT_GT(Run({"--merge"}, input).out.size(), 10'000u);
    // With both options, the count is that of the fitted output, not that of the gradient before
    // fitting.
    EXPECT_EQ(Run({"--max-length", "10000", "--count"}, input).out,
              std::to_string(fitted.out.size()) + "\n");
    // Within the limit already: the plain gradient, merged.
    EXPECT_EQ(Run({"--max-length=20000"}, input).out, Run({"--merge"}, input).out);
}

// The smallest possible output has one element per line: 47 characters, 26 for the markup and 4
// for <BR> make 77, and 14 lines make the 1078 of the message. Asking for the count must fail in
// the same way and not print a number.
TEST_F(ProgramTest, MaxLengthThatCannotFitWritesNothing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--max-length", "100"},
          std::vector<std::string>{"--max-length", "100", "--count"}}) {
        const Outcome outcome = Run(arguments, LinesOf(14, 47));
        EXPECT_EQ(outcome.status, 3);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "hueloom-html: the output does not fit into 100 characters: even "
                               "one color for the whole text takes 1078\n");
    }
}

TEST_F(ProgramTest, MaxLengthOfOneAndWithLeadingZeros) {
    const Outcome one = Run({"--max-length", "1"}, "ab");
    EXPECT_EQ(one.status, 3);
    EXPECT_TRUE(one.err.starts_with("hueloom-html: the output does not fit into 1 character: "))
        << one.err;
    // The number has 34 digits but a value of 1000, so leading zeros must not count as size or
    // overflow. "0000" is taken as a valid limit of zero that the text cannot meet, which is
    // status 3 and not the status 2 of a wrong option.
    EXPECT_EQ(Run({"--max-length", std::string(30, '0') + "1000"}, "ab").out,
              Run({"--max-length", "1000"}, "ab").out);
    EXPECT_EQ(Run({"--max-length", "0000"}, "ab").status, 3);
}

// Every line whole, from a file and through a pipe: the block is held for the
// count and for the fitting, and the answers are those of the text alone.
TEST_F(ProgramTest, CountAndMaxLengthTakeEveryLineWithNoLimits) {
    // Both 30 lines and 120 columns are past the usual limits, so a run that applied them anyway
    // would give other counts.
    const std::string input = LinesOf(30, 120);
    const fs::path file = WriteFile("wide.txt", input);
    for (const bool fromFile : {true, false}) {
        // Puts --no-limits first and the file name last. Without the file the same text goes to
        // standard input, and the answers must not depend on which way it came.
        const auto run = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), "--no-limits");
            if (fromFile) {
                arguments.push_back(file.string());
            }
            return Run(arguments, fromFile ? "" : input);
        };
        const Outcome plain = run({});
        EXPECT_EQ(run({"--count"}).out, std::to_string(plain.out.size()) + "\n");
        const Outcome fitted = run({"--max-length", "20000"});
        EXPECT_EQ(fitted.status, 0);
        EXPECT_LE(fitted.out.size(), 20'000u);
        // The lower bound checks that the fitting does not give away much more than it needs: the
        // result must use over 19,000 of the 20,000 characters.
        EXPECT_GT(fitted.out.size(), 19'000u);
        EXPECT_EQ(run({"--max-length", "20000", "--count"}).out,
                  std::to_string(fitted.out.size()) + "\n");
        // One colour a line: 30 elements and line ends around 3,600 characters.
        const Outcome tooLong = run({"--max-length", "2000"});
        // The 4500 of the message is 3,600 characters of text, 30 * 26 = 780 of markup and 30 * 4
        // = 120 of line ends. It is above 2,000, so nothing is written.
        EXPECT_EQ(tooLong.status, 3);
        EXPECT_EQ(tooLong.out, "");
        EXPECT_EQ(tooLong.err, "hueloom-html: the output does not fit into 2000 characters: even "
                               "one color for the whole text takes 4500\n");
    }
}

// An empty or blank text is counted and held to the limit with and without
// limits alike: the page around no text counts too.
TEST_F(ProgramTest, CountAndMaxLengthOfNoTextAreTheSameWithNoLimits) {
    for (const std::string input : {"", "\n\n"}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--count"}, std::vector<std::string>{"--page", "--count"},
              std::vector<std::string>{"--page", "--max-length", "10"},
              std::vector<std::string>{"--page", "--max-length", "1000"}}) {
            // The same options with --no-limits in front. Both runs are compared with each other
            // in status, output and message, so this part says that they agree and the two checks
            // at the end pin down actual values.
            std::vector<std::string> unlimited = arguments;
            unlimited.insert(unlimited.begin(), "--no-limits");
            const Outcome within = Run(arguments, input);
            const Outcome without = Run(unlimited, input);
            const std::string what = arguments.back() + " on \"" + input + "\"";
            EXPECT_EQ(without.status, within.status) << what;
            EXPECT_EQ(without.out, within.out) << what;
            EXPECT_EQ(without.err, within.err) << what;
        }
    }
    EXPECT_EQ(Run({"--no-limits", "--count"}).out, "0\n");
    // The markup of the page is itself longer than 10 characters, so even a text of blank lines
    // cannot fit.
    EXPECT_EQ(Run({"--no-limits", "--page", "--max-length", "10"}, "\n\n").status, 3);
}

// A file that changes between the two passes of --no-limits: the output
// goes into a pipe that is not read until the change is made, so the first
// pass is over (it writes nothing) and the second has read no further than
// its first pieces, far from the end, where the change is.
struct Change {
    const char* name;
    std::string tail; // what the file ends in afterwards
};

// A suite of its own because it controls the child by hand: Run waits for the child to end, but
// here the file has to change while the child is still working.
class ChangingFileTest : public ProgramTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangingFileTest, FailsWithAMessage) {
    // The file has 20,000 lines of 100 bytes, which turn into more than 53 million bytes of HTML.
    // That is far more than a pipe holds, so the child stops in a write until the test reads, with
    // most of the file still ahead of it.
    const std::string line = std::string(99, 'x') + "\n";
    std::string text;
    for (int i = 0; i < 20'000; ++i) {
        text += line;
    }
    const fs::path file = WriteFile("changing.txt", text + "the last line\n");
    int pipe[2];
    // The leading :: is needed because the local array has the same name as the function and hides
    // it.
    ASSERT_EQ(::pipe(pipe), 0);
    const std::string err = (m_dir / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end is first copied to standard output, then the child drops its copy of the read
    // end, which belongs to the test alone.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string program = HUELOOM_HTML_PROGRAM;
    std::string noLimits = "--no-limits";
    std::string name = file.string();
    char* argv[] = {program.data(), noLimits.data(), name.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test has to close its own write end. While any copy of it is open, read does not report
    // the end of the data, and the loop that empties the pipe below would wait forever after the
    // child has ended.
    close(pipe[1]);
    char byte = 0;
    ASSERT_EQ(read(pipe[0], &byte, 1), 1); // the second pass has begun
    {
        // Rewrites the same file in place, so a child that already has it open sees the new bytes.
        // The first 20,000 lines stay as they were and just the tail differs. The enclosing block
        // closes the stream, so the change is on disk before the pipe is emptied.
        std::ofstream changed(file, std::ios::binary | std::ios::trunc);
        changed << text << GetParam().tail;
    }
    // The content is thrown away; reading it is what lets the child go on. This has to come before
    // waitpid, because a child stuck in a write to a full pipe would not end and both sides would
    // wait for each other.
    std::array<char, 65536> buffer;
    while (read(pipe[0], buffer.data(), buffer.size()) > 0) {
    }
    close(pipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    // Part of the HTML has already gone out by the time the change is noticed, so the status and
    // the message are how a caller learns that the output cannot be used.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(err), "hueloom-html: '" + name + "' changed while it was read\n");
}

// Covers a last line that is shorter, gone, longer or followed by another. "the LAST line" has the
// same 14 bytes as before with its line break, so comparing file sizes would not be enough to
// notice it.
INSTANTIATE_TEST_SUITE_P(Changes, ChangingFileTest,
                         testing::Values(Change{"LastLineShorter", "the last\n"},
                                         Change{"LastLineGone", ""},
                                         Change{"SameSizeOtherBytes", "the LAST line\n"},
                                         Change{"LastLineLonger", std::string(200, 'y') + "\n"},
                                         Change{"AnotherLine", "the last line\nand more\n"}),
                         [](const testing::TestParamInfo<Change>& change) {
                             return std::string(change.param.name);
                         });

// An output that cannot be written must not end with status 0. The help text is tried with a
// closed output too, since it does not depend on any input being converted.
TEST_F(ProgramTest, WriteErrorsFail) {
    const Outcome full = Run({}, "AB\nC", Stdout::ToFullDisk);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "hueloom-html: cannot write the output: No space left on device\n");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"--help"}}) {
        const Outcome closed = Run(arguments, "AB\nC", Stdout::Closed);
        EXPECT_EQ(closed.status, 1);
        EXPECT_EQ(closed.err, "hueloom-html: cannot write the output: Bad file descriptor\n");
    }
}

} // namespace

namespace {

// The text of the HTML with its markup taken out, lines ending in '|'.
std::string TextOf(std::string html) {
    // Walks through the HTML from the left and, at each place, either skips a known tag or copies
    // one byte. Entities such as &nbsp; are not decoded, and text that itself spells one of these
    // tags would be dropped.
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html.compare(at, 4, "<BR>") == 0) {
            text += '|';
            at += 4;
        } else if (html.compare(at, 12, "<font color=") == 0) {
            // The length of "<font color=", six digits and ">": 12 + 6 + 1. It relies on colors
            // being written without '#'.
            at += 19;
        } else if (html.compare(at, 7, "</font>") == 0) {
            at += 7;
        } else {
            text += html[at++];
        }
    }
    return text;
}

// U+0301 is a combining accent, so any number of them after a letter still belongs to that
// letter's character. This makes one character of a chosen length.
std::string Marks(int count) {
    std::string marks;
    for (int i = 0; i < count; ++i) {
        marks += "\u0301";
    }
    return marks;
}

using hueloom::model::Repeat;

// These constants are built from one another, so their order here matters: within one source file
// they are initialized from top to bottom.
const std::string kEmoji = "\U0001F600";
// A zero-width joiner and an emoji. A chain of n emoji is therefore one kEmoji and n - 1 repeats
// of this: 15 repeats for 16 emoji.
const std::string kJoinedEmoji = "\u200D\U0001F600";
// Sixteen emoji joined by fifteen joiners: as long as a character can be.
const std::string kFullEmojiChain = kEmoji + Repeat(kJoinedEmoji, 15);

// The expected text is what TextOf makes of the output, so each line ends in '|', the last one
// included.
struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string text; // of the HTML
};

class ProgramTextTest : public ProgramTest, public testing::WithParamInterface<TextCase> {};

// What reaches the HTML, as the window would copy it for the same text.
TEST_P(ProgramTextTest, TakesTheTextAsTheWindowDoes) {
    const Outcome outcome = Run(GetParam().arguments, GetParam().input);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(TextOf(outcome.out), GetParam().text);
}

// In the first case eight words and seven blanks are exactly 47 characters, and the blank at the
// break is dropped. Inputs with a NUL are given with their length, because a plain literal would
// end there, and the byte order mark stands in its own literal so that "AB" is not read as more
// hex digits. The 300 emoji split into 18 * 16 = 288 and 12 more, written as one and 11 joined. An
// override left open is closed at the end of its line, U+202E by U+202C and U+2067 by U+2069.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ProgramTextTest,
    testing::Values(
        TextCase{"LongLineWrapsAtAWord",
                 {},
                 "abcde abcde abcde abcde abcde abcde abcde abcde abcde abcde",
                 "abcde abcde abcde abcde abcde abcde abcde abcde|abcde abcde|"},
        TextCase{"LongWordSplit",
                 {},
                 std::string(60, 'x'),
                 std::string(47, 'x') + "|" + std::string(13, 'x') + "|"},
        TextCase{"NoLimitsKeepsLinesWhole",
                 {"--no-limits"},
                 std::string(60, 'x'),
                 std::string(60, 'x') + "|"},
        TextCase{"ByteOrderMarkDropped",
                 {},
                 "\xEF\xBB\xBF"
                 "AB",
                 "AB|"},
        TextCase{"ByteOrderMarkDroppedWithoutLimits",
                 {"--no-limits"},
                 "\xEF\xBB\xBF"
                 "AB",
                 "AB|"},
        TextCase{"NulBecomesReplacementCharacter", {}, std::string("a\0b", 3), "a\uFFFDb|"},
        TextCase{"NulWithoutLimits", {"--no-limits"}, std::string("a\0b", 3), "a\uFFFDb|"},
        TextCase{"OpenOverrideClosed", {}, "\u202Eabc\nd", "\u202Eabc\u202C|d|"},
        TextCase{
            "OpenIsolateClosedWithoutLimits", {"--no-limits"}, "\u2067abc", "\u2067abc\u2069|"},
        TextCase{"ThirtyMarksKept", {}, "e" + Marks(40), "e" + Marks(30) + "|"},
        TextCase{"JoinedEmojiBounded",
                 {"--no-limits"},
                 kEmoji + Repeat(kJoinedEmoji, 299),
                 Repeat(kFullEmojiChain, 18) + kEmoji + Repeat(kJoinedEmoji, 11) + "|"},
        TextCase{"PrependCharactersBounded",
                 {"--no-limits"},
                 Repeat("\u0600", 10000) + "ab",
                 Repeat("\u0600", 30) + "ab|"},
        TextCase{"LeadingJamoBounded",
                 {"--no-limits"},
                 Repeat("\u1100", 10000) + "\uAC00",
                 Repeat("\u1100", 30) + "\uAC00|"},
        TextCase{"DashReadsStandardInput", {"-"}, "AB", "AB|"}),
    [](const testing::TestParamInfo<TextCase>& testCase) { return testCase.param.name; });

// A chain of 300 joined emoji is 19 characters, 18 of them as long as one
// can be, each in an element of its own.
TEST_F(ProgramTest, JoinedEmojiMakeCharactersOfSixteen) {
    const Outcome outcome = Run({"--no-limits"}, kEmoji + Repeat(kJoinedEmoji, 299));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::size_t elements = 0;
    // Where the text starts within an element, counted from its "<". The loop finds the text
    // between this place and the next closing tag.
    constexpr std::size_t kOpenTag = 19; // <font color=RRGGBB>
    for (std::size_t at = outcome.out.find("<font color="); at != std::string::npos;
         at = outcome.out.find("<font color=", at)) {
        const std::size_t end = outcome.out.find("</font>", at);
        ASSERT_NE(end, std::string::npos);
        // Elements 0 to 17 hold 16 emoji each, and the last one holds the 12 that are left: 18 *
        // 16 + 12 = 300.
        EXPECT_EQ(outcome.out.substr(at + kOpenTag, end - at - kOpenTag),
                  elements < 18 ? kFullEmojiChain : kEmoji + Repeat(kJoinedEmoji, 11));
        ++elements;
        // Goes on from the closing tag. Searching again from the same place would find the same
        // element without end.
        at = end;
    }
    EXPECT_EQ(elements, 19u);
}

TEST_F(ProgramTest, DoubleDashEndsTheOptions) {
    // The file's name looks like an option, and it does so just as a relative name; with its
    // folder in front it would start with a slash and prove nothing.
    WriteFile("--first", "AB");
    const fs::path previous = fs::current_path();
    // The child inherits the working folder, so the relative name is found there. The path of the
    // program is resolved from the same folder, so it has to be absolute for this test.
    fs::current_path(m_dir);
    const Outcome outcome = Run({"--", "--first"});
    // Restored before any check, since the working folder belongs to the whole process and this
    // one is deleted when the test ends.
    fs::current_path(previous);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(TextOf(outcome.out), "AB|");
}

TEST_F(ProgramTest, ShortHelpAndVersion) {
    const Outcome help = Run({"-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: hueloom-html")) << help.out;
    const Outcome version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The macro has to be a string literal, as it is joined with its neighbors when compiled.
    EXPECT_EQ(version.out, "hueloom-html " HUELOOM_VERSION "\n");
}

TEST_F(ProgramTest, ControlCharactersInMessagesAreEscaped) {
    // ESC ] 0; up to BEL is the sequence that sets a terminal's title. In the message both control
    // bytes must appear as a backslash, x and two capital hex digits, so the terminal just shows
    // them.
    const Outcome file = Run({"no\x1b]0;owned\x07such"});
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.err, "hueloom-html: cannot read 'no\\x1B]0;owned\\x07such': No such file or "
                        "directory\n");
    // The literal is split because \x takes as many hex digits as follow, and "31" would otherwise
    // become part of the byte. The single byte 9B can begin a terminal sequence just as ESC [
    // does.
    const Outcome option = Run({"--bad\x9b"
                                "31m"});
    EXPECT_EQ(option.status, 2);
    EXPECT_TRUE(option.err.starts_with("hueloom-html: unknown option '--bad\\x9B31m'"))
        << option.err;
    const Outcome pattern = Run({"--template", "{\x1b]0;PWNED\x07}{c}"});
    EXPECT_EQ(pattern.status, 2);
    EXPECT_TRUE(pattern.err.starts_with("hueloom-html: invalid pattern for --template: unknown "
                                        "placeholder '{\\x1B]0;PWNED\\x07}'"))
        << pattern.err;
}

// A bidirectional control in a name would reorder the rest of the message on
// the terminal (a name could pass for another), so each shows as its bytes;
// other characters of the same lead bytes show as they are.
TEST_F(ProgramTest, BidiControlsInMessagesAreEscaped) {
    struct Case {
        std::string character;
        std::string shown;
    };
    // The first twelve are controls and must appear as their UTF-8 bytes, for example U+202E as E2
    // 80 AE. The last four must come through unchanged: U+2010 shares the bytes E2 80 with several
    // controls, and U+061B differs from U+061C in its last byte alone, so a test of the leading
    // bytes would escape too much.
    const Case cases[] = {
        {"\u061C", "\\xD8\\x9C"},      {"\u200E", "\\xE2\\x80\\x8E"}, {"\u200F", "\\xE2\\x80\\x8F"},
        {"\u202A", "\\xE2\\x80\\xAA"}, {"\u202B", "\\xE2\\x80\\xAB"}, {"\u202C", "\\xE2\\x80\\xAC"},
        {"\u202D", "\\xE2\\x80\\xAD"}, {"\u202E", "\\xE2\\x80\\xAE"}, {"\u2066", "\\xE2\\x81\\xA6"},
        {"\u2067", "\\xE2\\x81\\xA7"}, {"\u2068", "\\xE2\\x81\\xA8"}, {"\u2069", "\\xE2\\x81\\xA9"},
        {"\u2010", "\u2010"},          {"\u2192", "\u2192"},          {"\u061B", "\u061B"},
        {"\u00E9", "\u00E9"},
    };
    for (const Case& sample : cases) {
        const Outcome file = Run({"no" + sample.character + "txt.such"});
        EXPECT_EQ(file.status, 1);
        EXPECT_EQ(file.err, "hueloom-html: cannot read 'no" + sample.shown +
                                "txt.such': No such file or "
                                "directory\n");
    }
    const Outcome option = Run({"--bad\u202Ex"});
    EXPECT_TRUE(option.err.starts_with("hueloom-html: unknown option '--bad\\xE2\\x80\\xAEx'"))
        << option.err;
}

// What the template and the line end write must be UTF-8 as the text is.
TEST_F(ProgramTest, TemplateAndLineEndAreUtf8) {
    // FF does not occur in UTF-8 at all, and C3 in the second run needs a continuation byte where
    // "(" stands. The position in the message counts from 1. The last run shows that valid
    // characters outside ASCII pass through a template unchanged.
    const Outcome pattern = Run({"--template", "\xff{c}"}, "a");
    EXPECT_EQ(pattern.status, 2);
    EXPECT_EQ(pattern.out, "");
    EXPECT_TRUE(
        pattern.err.starts_with("hueloom-html: invalid UTF-8 in --template at byte 1: '\\xFF{c}'"))
        << pattern.err;
    const Outcome lineEnd = Run({"--template", "{c}", "--line-end", "\xc3("}, "a");
    EXPECT_EQ(lineEnd.status, 2);
    EXPECT_TRUE(
        lineEnd.err.starts_with("hueloom-html: invalid UTF-8 in --line-end at byte 1: '\\xC3('"))
        << lineEnd.err;
    EXPECT_EQ(Run({"--template", "\u00ab{c}\u00bb"}, "a").out, "\u00aba\u00bb\n");
}

// WCAG 2's contrast, written out here from its definition, for the colours
// that a run wrote.
double ModelLuminance(unsigned rgb) {
    // Turns one channel from 0 to 255 into linear light, with the straight part for very dark
    // values and the power curve above it. The argument of the outer function is 0xRRGGBB with
    // nothing above it, as the red channel is shifted down without a mask.
    const auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

// The lighter color goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colors to 1.05 / 0.05 = 21 for black and white.
double ModelRatio(unsigned a, unsigned b) {
    const double la = ModelLuminance(a);
    const double lb = ModelLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of each inked character of a run's <font> output.
std::vector<unsigned> InkedColors(const std::string& html) {
    // Blanks and tabs have elements too, but no ink, so they are passed over. It looks at the
    // first character of each element and adds one color for it, so the output has to be written
    // without merging.
    std::vector<unsigned> colors;
    for (std::size_t at = html.find("<font color="); at != std::string::npos;
         at = html.find("<font color=", at + 1)) {
        const std::size_t text = at + 19;
        if (html.compare(text, 1, " ") != 0 && html.compare(text, 1, "\t") != 0) {
            colors.push_back(
                static_cast<unsigned>(std::stoul(html.substr(at + 12, 6), nullptr, 16)));
        }
    }
    return colors;
}

// "N of M characters below T:1 on BBBBBB (lowest L:1)" from the model.
std::string ModelLine(const std::vector<unsigned>& colors, unsigned background, double threshold,
                      const std::string& backgroundHex) {
    std::size_t below = 0;
    // No ratio is higher than 21, so the first color can only lower this or equal it.
    double lowest = 21;
    for (const unsigned color : colors) {
        const double ratio = ModelRatio(color, background);
        // The comparison adds 1 or 0. A ratio exactly at the threshold is not below it.
        below += ratio < threshold;
        lowest = std::min(lowest, ratio);
    }
    std::array<char, 64> cut;
    // The lowest ratio is cut to one decimal and not rounded, so 4.49 shows as 4.4 and does not
    // seem to reach 4.5. The tiny amount added keeps a value such as 4.5 from falling to 4.4 when
    // its product with 10 comes out slightly under 45.
    std::snprintf(cut.data(), cut.size(), "%.1f:1 on %s (lowest %.1f:1)", threshold,
                  backgroundHex.c_str(), std::floor(lowest * 10 + 1e-9) / 10);
    return std::to_string(below) + " of " + std::to_string(colors.size()) + " characters below " +
           cut.data();
}

TEST_F(ProgramTest, ContrastCountsWhatTheModelCounts) {
    // There are 17 characters with ink on the first line and 18 on the second, 35 together. The
    // blanks and the tab must not be counted.
    const std::string text = "Hello, yellow world\nsecond line\twith a tab";
    struct Case {
        std::vector<std::string> arguments;
        unsigned background;
        std::string hex;
        double threshold;
    };
    const Case cases[] = {
        {{"--stops", "FFFF00,000000"}, 0xFFCC00, "FFCC00", 3.0},
        {{"--stops", "FFFF00,000000", "--min-contrast", "4.5"}, 0xFFCC00, "FFCC00", 4.5},
        {{"--first", "777777", "--background", "#ffffff", "--min-contrast=7:1"},
         0xFFFFFF,
         "FFFFFF",
         7.0},
        {{"--direction", "top-to-bottom", "--space", "oklch"}, 0xFFCC00, "FFCC00", 3.0},
    };
    for (const Case& c : cases) {
        // Builds the run that writes the HTML from which the model takes its colors. It leaves out
        // the options that concern the check, which are the contrast options, the separate value
        // 4.5 and the background, and keeps those that choose the colors.
        std::vector<std::string> writing;
        for (const std::string& argument : c.arguments) {
            if (argument.find("contrast") == std::string::npos && argument != "4.5") {
                writing.push_back(argument);
            }
        }
        if (writing.size() > 2 && writing[2] == "--background") {
            writing.resize(2);
        }
        const Outcome written = Run(writing, text);
        ASSERT_EQ(written.status, 0) << written.err;
        const std::vector<unsigned> colors = InkedColors(written.out);
        ASSERT_EQ(colors.size(), 35u);
        std::vector<std::string> checking = c.arguments;
        checking.push_back("--contrast");
        const Outcome checked = Run(checking, text);
        const std::string expected = ModelLine(colors, c.background, c.threshold, c.hex);
        EXPECT_EQ(checked.out, expected + "\n");
        const bool anyBelow = !expected.starts_with("0 of");
        // In this table a threshold other than 3.0 means that --min-contrast was given. Without
        // that option a low contrast is just reported and the status stays 0; with it the status
        // is 4 if any character is below.
        const bool strict = c.threshold != 3.0;
        EXPECT_EQ(checked.status, anyBelow && strict ? 4 : 0) << expected;
        EXPECT_EQ(checked.err, "");
        // Adds a second line for the dark background 121212. It uses the same colors and the same
        // threshold, and the first line stays as it was.
        checking.push_back("--contrast-dark");
        EXPECT_EQ(Run(checking, text).out,
                  expected + "\n" + ModelLine(colors, 0x121212, c.threshold, "121212") + "\n");
    }
}

TEST_F(ProgramTest, MinContrastFailsWithoutOutputAndReadableMends) {
    // Two light yellows on the default FFCC00 background, far from readable. The text has 16
    // characters, two of them blanks, so 14 are judged.
    const std::vector<std::string> yellow = {"--stops", "FFFF00,FFEE88"};
    std::vector<std::string> strict = yellow;
    strict.insert(strict.end(), {"--min-contrast", "4.5"});
    const Outcome failed = Run(strict, "Yellow on yellow");
    EXPECT_EQ(failed.status, 4);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err,
              "hueloom-html: 14 of 14 characters below 4.5:1 on FFCC00 (lowest 1.2:1)\n");

    // The same strict options plus --readable, so the run now has to pass the check that it failed
    // before.
    std::vector<std::string> mended = strict;
    mended.insert(mended.end(), {"--readable", "4.5"});
    const Outcome written = Run(mended, "Yellow on yellow");
    EXPECT_EQ(written.status, 0) << written.err;
    for (const unsigned color : InkedColors(written.out)) {
        EXPECT_GE(ModelRatio(color, 0xFFCC00), 4.5);
        // The upper bound shows that a color is moved about as far as it needs to go and not
        // straight to black.
        EXPECT_LT(ModelRatio(color, 0xFFCC00), 4.9);
    }
    mended.push_back("--contrast");
    EXPECT_EQ(Run(mended, "Yellow on yellow").out,
              "0 of 14 characters below 4.5:1 on FFCC00 (lowest 4.5:1), 14 moved to be readable\n");
    // A gradient that reads well is written as it always was.
    const std::vector<std::string> dark = {"--stops", "000000,000080"};
    std::vector<std::string> darkReadable = dark;
    darkReadable.insert(darkReadable.end(), {"--readable", "3"});
    EXPECT_EQ(Run(darkReadable, "AB\nC").out, Run(dark, "AB\nC").out);
}

// The presets file of a user whose configuration folder is `folder`, for one
// test: XDG_CONFIG_HOME (and HOME) as a desktop session sets them.
class PresetsTest : public ProgramTest {
protected:
    // The base has to come first, because the paths below are built from m_dir. The program then
    // looks into this folder and not into the settings of whoever runs the tests. The home folder
    // is just named here, not created.
    void SetUp() override {
        ProgramTest::SetUp();
        fs::create_directories(m_dir / "config" / "Hueloom");
        Set("XDG_CONFIG_HOME", (m_dir / "config").string());
        Set("HOME", (m_dir / "home").string());
    }

    void TearDown() override {
        // Puts each variable back to its earlier value, or removes it if it was not set, because
        // the environment is shared with the tests that run later in the same process.
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        ProgramTest::TearDown();
    }

    void Set(const std::string& name, const std::optional<std::string>& value) {
        // The old value is saved the first time a name is set. A second call in the same test
        // would otherwise save the test's own value and TearDown would restore that. The value is
        // copied into a string before setenv, which may invalidate the pointer from getenv.
        if (m_saved.count(name) == 0) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // No value means that the variable is removed, which is not the same as setting it to an
        // empty text.
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    fs::path PresetsPath() const { return m_dir / "config" / "Hueloom" / "presets"; }

    // Replaces the whole file. The stream creates no folders, so this relies on those made in
    // SetUp.
    void WritePresets(std::string_view text) const {
        std::ofstream(PresetsPath(), std::ios::binary) << text;
    }

    // The values from before the test by name; an empty optional records that the variable did not
    // exist.
    std::map<std::string, std::optional<std::string>> m_saved;
};

// Fields are separated by tabs: name, stops and color space, then "mirror" just for presets that
// have it. The order counts as well, since the tests compare this text as the beginning of the
// listing.
const std::string kBuiltInList = "Rainbow\tFF0000,FFFF00,00FF00,00FFFF,0000FF,FF00FF\thsv\n"
                                 "Sunset\t833AB4,FD1D1D,FCB045\toklch\n"
                                 "Ocean\t2193B0,6DD5ED\toklab\n"
                                 "Fire\tF12711,F5AF19\trgb\n"
                                 "Forest\t134E5E,71B280\toklab\n"
                                 "Candy\tFC5C7D,6A82FB\toklch\n"
                                 "Neon\t00F260,0575E6,F00FE6\toklch\tmirror\n";

// A preset gives what its stops, space and mirror give as options; those
// options beside it change it, before or after it alike.
TEST_F(PresetsTest, PresetIsItsStopsSpaceAndMirror) {
    WritePresets("[My warm]\nstops = 102030, 405060, 708090\nspace = hsv-long\nmirror = yes\n");
    using Args = std::vector<std::string>;
    // Each pair must give the same output. Names are matched without regard to case. --first and
    // --last replace one end of the preset's stops, while --stops replaces the whole row and
    // leaves the preset's color space in place. For "--space rgb" with Sunset, the second list
    // names no space because rgb is the default.
    const std::vector<std::pair<Args, Args>> cases = {
        {{"--preset", "sunset"}, {"--stops", "833AB4,FD1D1D,FCB045", "--space", "oklch"}},
        {{"--preset=NEON"}, {"--stops", "00F260,0575E6,F00FE6", "--space", "oklch", "--mirror"}},
        {{"--preset", "Rainbow"},
         {"--stops", "FF0000,FFFF00,00FF00,00FFFF,0000FF,FF00FF", "--space", "hsv"}},
        {{"--space", "rgb", "--preset", "Sunset"}, {"--stops", "833AB4,FD1D1D,FCB045"}},
        {{"--preset", "Sunset", "--first", "000000"},
         {"--stops", "000000,FD1D1D,FCB045", "--space", "oklch"}},
        {{"--last", "FFFFFF", "--preset", "Ocean"},
         {"--stops", "2193B0,FFFFFF", "--space", "oklab"}},
        {{"--preset", "Ocean", "--stops", "FF0000,00FF00"},
         {"--stops", "FF0000,00FF00", "--space", "oklab"}},
        {{"--mirror", "--preset", "Fire"}, {"--stops", "F12711,F5AF19", "--mirror"}},
        {{"--preset", "my warm"},
         {"--stops", "102030,405060,708090", "--space", "hsv-long", "--mirror"}},
    };
    const std::string text = "Presets in the\nwindow and here";
    for (const auto& [preset, options] : cases) {
        const Outcome chosen = Run(preset, text);
        const Outcome expected = Run(options, text);
        EXPECT_EQ(chosen.status, 0) << preset[1];
        EXPECT_EQ(chosen.err, "") << preset[1];
        EXPECT_EQ(chosen.out, expected.out) << preset[1];
        // Guards against a run that ignores its options: if both sides fell back to the default
        // gradient they would be equal, and the comparison above would still pass.
        EXPECT_NE(chosen.out, Run({}, text).out) << preset[1];
    }
}

TEST_F(PresetsTest, ListShowsBuiltInThenTheUsersAndWarnsOfFaults) {
    WritePresets("[Mine]\nstops = 102030, 405060\n\n"
                 "[Broken]\nstops = 102030\n\n"
                 "[Теплый \xE2\x80\x94 2]\nstops = ffffff, 000000\nspace = oklab\nmirror = yes\n");
    const Outcome listed = Run({"--list-presets"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, kBuiltInList + "Mine\t102030,405060\trgb\n"
                                         "Теплый \xE2\x80\x94 2\tFFFFFF,000000\toklab\tmirror\n");
    EXPECT_EQ(listed.err, "hueloom-html: warning: '" + PresetsPath().string() +
                              "', line 5: the stops '102030' are not 2 to 16 colors of six hex "
                              "digits between commas; the preset 'Broken' is left out\n");

    // A preset that was left out counts as unknown. The message lists the names that can be used,
    // the user's after the built-in ones.
    const Outcome unknown = Run({"--preset", "Broken"}, "text");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("hueloom-html: unknown preset 'Broken' (expected one of "
                               "'Rainbow', 'Sunset', 'Ocean', 'Fire', 'Forest', 'Candy', 'Neon', "
                               "'Mine', 'Теплый \xE2\x80\x94 2')\n"),
              std::string::npos)
        << unknown.err;
    EXPECT_EQ(Run({"--preset", ""}).status, 2);
}

// Whatever stands where the file should be, the built-in presets still work,
// and the program neither waits nor fails on it.
TEST_F(PresetsTest, HostileFilesAreWarnedOf) {
    // For one state of the file, checks that a built-in preset gives its usual output with status
    // 0, that the warning appears, and that the listing still begins with the built-in presets.
    const auto check = [this](const std::string& what, const std::string& warning) {
        const Outcome outcome = Run({"--preset", "Fire"}, "AB\nC");
        EXPECT_EQ(outcome.status, 0) << what;
        EXPECT_EQ(outcome.out, Run({"--stops", "F12711,F5AF19"}, "AB\nC").out) << what;
        EXPECT_NE(outcome.err.find(warning), std::string::npos) << what << ": " << outcome.err;
        EXPECT_EQ(Run({"--list-presets"}).out.substr(0, kBuiltInList.size()), kBuiltInList);
    };
    // Opening a named pipe for reading normally waits for a writer, and there is none here. A
    // program that opened it like a file would hang, and this test with it.
    ASSERT_EQ(mkfifo(PresetsPath().c_str(), 0600), 0);
    check("a pipe",
          "cannot read the presets file '" + PresetsPath().string() + "': not a regular file");
    // The path can hold one kind of thing at a time, so each is removed before the next is made.
    fs::remove(PresetsPath());
    fs::create_directory(PresetsPath());
    check("a folder", "not a regular file");
    fs::remove(PresetsPath());
    // The preset at the top is complete, but the long last line together with it takes the file
    // past 256 * 1024 bytes, so size alone is the reason for the warning.
    WritePresets("[Big]\nstops = 000000, FFFFFF\n# " + std::string(256 * 1024, 'x') + "\n");
    check("a large file", "': larger than 256 KiB");
    // The last piece is given with its length because it starts with a NUL byte, which would
    // otherwise end it at once.
    WritePresets("\x1B]0;owned\x07\n[\x1B[31m]\nstops=000000,FFFFFF\n" +
                 std::string("\0\xFF\n", 3));
    check("control characters", "line 1: '\\x1B]0;owned\\x07' is neither");
    const Outcome escaped = Run({"--list-presets"});
    // No raw ESC byte may reach the terminal from the file's content, and the preset with control
    // characters in its name must not be in the listing.
    EXPECT_EQ(escaped.err.find('\x1B'), std::string::npos) << escaped.err;
    EXPECT_EQ(escaped.out, kBuiltInList);
}

// Without XDG_CONFIG_HOME, or with a relative one, the file is in ~/.config.
TEST_F(PresetsTest, HomeConfigWithoutXdg) {
    // Makes the folder that the other tests leave out, below the HOME that SetUp has set.
    fs::create_directories(m_dir / "home" / ".config" / "Hueloom");
    std::ofstream(m_dir / "home" / ".config" / "Hueloom" / "presets")
        << "[At home]\nstops = 000000, FFFFFF\n";
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>(), std::optional<std::string>("config")}) {
        // The first round removes the variable and the second sets a relative path. In both, the
        // listing must show the preset from the home folder, so the relative path is not used.
        Set("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(Run({"--list-presets"}).out, kBuiltInList + "At home\t000000,FFFFFF\trgb\n");
    }
}

} // namespace
