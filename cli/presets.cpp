/*
 * Turns the user's presets file into presets and warnings, lists presets as text, and merges a
 * chosen one into the command-line options. ReadUserPresets comes first, since its presets are
 * what PresetList and ApplyPreset take beside the built-in ones. Nothing is cached: each call
 * reads the file again. Problems come back as text for the caller to print.
 */
#include "cli/presets.h"

#include "cli/printable.h"
#include "core/presets_file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hueloom::cli {

namespace {

// Closes the descriptor on every return path of ReadSmallFile. It must have one owner, as a copy
// would close the same number twice.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// The file's bytes, or why they were not read. Opened without waiting, so
// that a pipe put where the file should be cannot hold the program up.
std::string ReadSmallFile(const std::string& path, std::string& bytes) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        // A missing file counts as success with `bytes` left empty, so the caller parses an empty
        // text and warns of nothing.
        return errno == ENOENT ? std::string() : std::strerror(errno);
    }
    struct stat status {};
    // Checked on the open descriptor, not the path, so the file tested is the one read even if the
    // path is replaced meanwhile.
    if (fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t got = read(file.fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::strerror(errno);
        }
        if (got == 0) {
            return {};
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        // Tested after each append, so at most one buffer (16384 bytes) is held past the limit; a
        // file of exactly the limit passes.
        if (bytes.size() > kLargestPresetsFile) {
            bytes.clear();
            return "larger than " + std::to_string(kLargestPresetsFile / 1024) + " KiB";
        }
    }
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

} // namespace

UserPresets ReadUserPresets() {
    UserPresets user;
    const std::string path = PresetsFilePath(Environment("XDG_CONFIG_HOME"), Environment("HOME"));
    if (path.empty()) {
        return user;
    }
    std::string bytes;
    if (const std::string failure = ReadSmallFile(path, bytes); !failure.empty()) {
        user.warnings.push_back("cannot read the presets file " + Quoted(path) + ": " + failure);
        return user;
    }
    ParsedPresets parsed = ParsePresets(bytes);
    for (const PresetsError& error : parsed.errors) {
        user.warnings.push_back(
            Quoted(path) + ", " +
            PresetsErrorMessage(
                error, [](const char* text) { return std::string(text); }, Quoted));
    }
    // Kept even when there were errors, so one bad entry need not cost the presets that did parse.
    user.presets = std::move(parsed.presets);
    return user;
}

std::string PresetList(std::span<const Preset> users) {
    std::string list;
    for (const std::span<const Preset> presets : {BuiltInPresets(), users}) {
        for (const Preset& preset : presets) {
            // Printable turns a tab in a name into \x09 and a line feed into \x0A, so a name
            // cannot split its line or shift the fields.
            list += Printable(preset.name);
            list += '\t';
            for (std::size_t i = 0; i < preset.stops.size(); ++i) {
                if (i > 0) {
                    list += ',';
                }
                list += HexColor(preset.stops[i]);
            }
            list += '\t';
            list += ColorSpaceName(preset.space);
            list += preset.mirror ? "\tmirror\n" : "\n";
        }
    }
    return list;
}

std::string ApplyPreset(Options& options, std::span<const Preset> users) {
    const std::optional<Preset> preset = FindPreset(options.preset, users);
    if (!preset) {
        std::string names;
        for (const std::span<const Preset> presets : {BuiltInPresets(), users}) {
            for (const Preset& each : presets) {
                names += (names.empty() ? "" : ", ") + Quoted(each.name);
            }
        }
        return "unknown preset " + Quoted(options.preset) + " (expected one of " + names + ")";
    }
    GradientRequest& gradient = options.gradient;
    const PresetOverrides& given = options.overrides;
    // With --stops the preset's stops are ignored whole. Otherwise --first and --last replace only
    // the ends: FF0000,00FF00,0000FF with --first FFFFFF gives FFFFFF,00FF00,0000FF. Both lists
    // must be non-empty here.
    if (!given.stops) {
        std::vector<Rgb> stops = preset->stops;
        if (given.first) {
            stops.front() = gradient.stops.front();
        }
        if (given.last) {
            stops.back() = gradient.stops.back();
        }
        gradient.stops = std::move(stops);
    }
    if (!given.space) {
        gradient.colorSpace = preset->space;
    }
    // Mirror needs no override flag: either side can turn it on and neither can turn it off.
    gradient.mirror = gradient.mirror || preset->mirror;
    return {};
}

} // namespace hueloom::cli
