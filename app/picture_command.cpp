/*
 * Makes a PNG of the gradient text from the command line, without opening the window. The
 * arguments are split into the picture's own options and the rest, which goes to hueloom-html's
 * parser; then the input is read, and only after that is Qt started and the picture drawn and
 * written. Helpers hand problems back as an error text or an empty optional, and each failure ends
 * as a message on standard error and a nonzero exit status.
 */
#include "app/picture_command.h"

#include "cli/options.h"
#include "cli/printable.h"
#include "cli/window_block.h"
#include "core/gradient.h"
#include "platform/atomic_file.h"
#include "platform/fonts.h"
#include "platform/picture.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

using cli::Quoted;

// 1 stands for input that cannot be read, a font that is not installed or a file that cannot be
// written, 2 for wrong options, and 3 for a picture over its size budget.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitTooLong = 3;

void Complain(const std::string& message) {
    std::fprintf(stderr, "hueloom: %s\n", message.c_str());
}

// A whole number from `least` to `most`, digits only.
std::optional<int> ReadNumber(std::string_view text, int least, int most) {
    // Nine digits give at most 999,999,999, which fits an int, so stoi below cannot throw. Signs
    // and blanks are refused, and so is a number padded to ten digits with zeros.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(std::string(text));
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

// What only the picture takes, apart from hueloom-html's options.
struct PictureOptions {
    std::string path;
    int scale = 1;
    // Set by either budget option; Draw then searches for a scale instead of using `scale`.
    bool fit = false;
    PictureBudget budget;
    // These are views into argv, not copies, so argv must outlive them.
    std::vector<std::string_view> rest; // for hueloom-html's parser
    std::string error;
};

constexpr int kMostPixels = 100'000;

// Applies the picture's option `name` with `value`; returns the error, or nothing.
std::string ApplyPictureValue(PictureOptions& picture, std::string_view name,
                              std::string_view value) {
    if (name == "--picture") {
        picture.path = value;
        return picture.path.empty() ? "the picture's file name is empty" : std::string();
    }
    if (name == "--scale") {
        const std::optional<int> scale = ReadNumber(value, 1, 3);
        // The 0 never reaches the drawing: the error returned with it makes SplitOptions stop at
        // once.
        picture.scale = scale.value_or(0);
        return scale ? std::string()
                     : "invalid scale for --scale: " + Quoted(value) + " (expected 1, 2 or 3)";
    }
    if (name == "--max-kb") {
        picture.budget.maxKilobytes = ReadNumber(value, 1, 1'000'000);
        picture.fit = true;
        return picture.budget.maxKilobytes
                   ? std::string()
                   : "invalid size for --max-kb: " + Quoted(value) + " (expected kilobytes)";
    }
    // What is left is --max-size, as SplitOptions passes in no other name. For 500x150 the cross
    // is at 3, giving 500 and 150. Without a cross the height stays empty, and in 500x150x2 the
    // height would be "150x2", so both are refused.
    const std::size_t cross = value.find('x');
    const std::optional<int> width = ReadNumber(value.substr(0, cross), 1, kMostPixels);
    const std::optional<int> height = cross == std::string_view::npos
                                          ? std::nullopt
                                          : ReadNumber(value.substr(cross + 1), 1, kMostPixels);
    if (!width || !height) {
        return "invalid size for --max-size: " + Quoted(value) +
               " (expected WIDTHxHEIGHT in pixels, such as 500x150)";
    }
    picture.budget.maxPixels = QSize(*width, *height);
    picture.fit = true;
    return {};
}

// Stops at the first error, which the caller finds in `error`; an empty one means that all went
// well.
PictureOptions SplitOptions(int argc, char** argv) {
    PictureOptions picture;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") {
            // From "--" on, nothing is looked at here: the mark and all after it go to the parser,
            // so a file named --scale is not taken for the option.
            picture.rest.insert(picture.rest.end(), argv + index, argv + argc);
            break;
        }
        // Without an equals sign, substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (name == "--picture" || name == "--scale" || name == "--max-size" ||
            name == "--max-kb") {
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (index + 1 < argc) {
                // The next argument is used up as the value whatever it looks like, and the loop
                // then goes on after it.
                value = argv[++index];
            } else {
                picture.error = "option " + std::string(name) + " needs a value";
                return picture;
            }
            picture.error = ApplyPictureValue(picture, name, value);
            if (!picture.error.empty()) {
                return picture;
            }
        } else if (name == "--format" || name == "--page" || name == "--count" ||
                   name == "--no-limits") {
            // RunPictureCommand adds a --format of its own, so the user's is refused. The name is
            // compared without its value, so --format=svg is caught as well as --format.
            picture.error = std::string(name) + " does not go with --picture";
            return picture;
        } else {
            picture.rest.push_back(argument);
        }
    }
    // Checked after the loop so that the order of the options does not matter. An explicit --scale
    // 1 equals the default and passes beside a budget.
    if (picture.scale != 1 && picture.fit) {
        picture.error = "--scale and a size budget (--max-size, --max-kb) do not go together: "
                        "with a budget the largest scale that fits is taken";
    }
    return picture;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The window's block of the input that hueloom-html would read.
std::optional<TextBlock> ReadBlock(const cli::Options& options) {
    const bool standardInput = options.inputPath.empty() || options.inputPath == "-";
    const std::string name = standardInput ? "standard input" : Quoted(options.inputPath);
    // Owns only a file opened here; for standard input it stays empty, so stdin is not closed.
    std::unique_ptr<std::FILE, FileCloser> file;
    if (!standardInput) {
        file.reset(std::fopen(options.inputPath.c_str(), "rb"));
        if (!file) {
            Complain("cannot read " + name + ": " + std::strerror(errno));
            return std::nullopt;
        }
    }
    const cli::WindowBlock read = cli::ReadWindowBlock(standardInput ? stdin : file.get(), name);
    if (!read.error.empty()) {
        Complain(read.error);
        return std::nullopt;
    }
    // Text that does not fit is a warning only: the lines that were kept are still drawn, and the
    // exit status does not show it.
    if (read.leftOut > 0) {
        Complain("warning: left out " + std::to_string(read.leftOut) +
                 (read.leftOut == 1 ? " character" : " characters") +
                 " after the first 14 lines as the window wraps them");
    }
    return TextBlock::FromLines(
        std::vector<std::string_view>(read.lines.begin(), read.lines.end()));
}

// Needs a running QGuiApplication, as it asks for fonts and draws.
int Draw(const PictureOptions& picture, const cli::Options& options, const TextBlock& block) {
    // The font that the preview draws with, not a stand-in that would put
    // other glyphs into other cells.
    const QString family = FixedFont().family();
    if (!QFontDatabase::families().contains(family)) {
        Complain("cannot draw the picture: the font " + family.toStdString() +
                 " is not installed (on Debian: apt install fonts-dejavu-core)");
        return kExitFailure;
    }
    GradientRequest request = options.gradient;
    request.text = block;
    // As the preview shows it: fitted into --max-length where that is given.
    const LengthPlan plan = PlanLength(std::move(request));
    const PictureLook look{options.background, options.transparent};
    // Taken from the plan, not from `block`, so that the text handed on with the picture is the
    // one drawn. `request` has been moved from and must not be used any more.
    const QString text = PlainText(plan.request.text);
    QByteArray png;
    if (picture.fit) {
        const FittedPicture fitted = FitPicture(plan.request, look, text, picture.budget);
        // Scale 0 means that not even 1x fits. smallestBytes then tells which bound failed: 0 for
        // the pixels, otherwise the size of the file. Kilobytes are rounded up, so 2049 bytes are
        // reported as 3 KB, never as a size that seems to fit a limit of 2.
        if (fitted.scale == 0) {
            const QSize size = fitted.smallestSize;
            Complain(fitted.smallestBytes == 0
                         ? "the picture does not fit --max-size: even at 1x it is " +
                               std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                               " pixels"
                         : "the picture does not fit --max-kb: even at 1x it takes " +
                               std::to_string((fitted.smallestBytes + 1023) / 1024) + " KB");
            return kExitTooLong;
        }
        png = fitted.png;
    } else {
        png = EncodePng(DrawPicture(plan.request, look, picture.scale), text);
    }
    const QString error = WriteFileAtomically(QString::fromStdString(picture.path), png);
    if (!error.isEmpty()) {
        Complain("cannot write " + Quoted(picture.path) + ": " + error.toStdString());
        return kExitFailure;
    }
    return 0;
}

} // namespace

// Stops at "--" as SplitOptions does, so both agree on what is an option. A last --picture without
// a value counts too, and SplitOptions then reports the missing value.
bool AsksForPicture(int argc, char** argv) {
    for (int index = 1; index < argc && std::string_view(argv[index]) != "--"; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--picture" || argument.starts_with("--picture=")) {
            return true;
        }
    }
    return false;
}

// Wrong options end the run before any input is read, and unreadable input ends it before Qt is
// started.
int RunPictureCommand(int argc, char** argv) {
    PictureOptions picture = SplitOptions(argc, argv);
    cli::ParsedOptions parsed;
    if (picture.error.empty()) {
        // The picture's background and transparency are those of an SVG picture.
        picture.rest.push_back("--format=svg");
        parsed = cli::ParseOptions(picture.rest);
        picture.error = parsed.error;
    }
    if (!picture.error.empty()) {
        Complain(picture.error + "\nTry 'hueloom-html --help' for the options of the text.");
        return kExitUsage;
    }
    const std::optional<TextBlock> block = ReadBlock(parsed.options);
    if (!block) {
        return kExitFailure;
    }
    // Drawn into an image: no display is needed, and none is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // With a count of 1, Qt sees only the program's name and cannot take an argument such as
    // -platform for its own, which would override the setting above. Qt keeps a reference to the
    // count, so the variable must outlive `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return Draw(picture, parsed.options, *block);
}

} // namespace hueloom
