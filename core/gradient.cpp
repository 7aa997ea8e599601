#include "core/gradient.h"

#include "core/line_walk.h"
#include "core/output_format.h"
#include "core/output_writer.h"
#include "core/spelling_traits.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace hueloom {

namespace {

using namespace detail;

// Streamed text is handed on at least this often, also inside one long line.
constexpr std::size_t kStreamChunk = 64 * 1024;

// Writes the lines, handing the output on to `flush`, if any, whenever it
// reaches a chunk, after a character or a line, and once at the end. Handing
// it on after every line cost more than writing short lines: the string was
// cut and grown again each time, and a writer to a stream buffers it anyway.
// A block held whole comes here too, so that the walk is compiled twice for
// each spelling, not four times: with nothing to check after a character,
// where the output is kept whole, and with the check for a chunk.
template <typename Spelling>
void WriteStreamed(const GradientRequest& request, const Spelling& spelling, BlockShape shape,
                   const std::function<StreamedLine(int)>& lineAt, OutputWriter<Spelling>& writer,
                   const std::function<void(std::string&)>& flush) {
    const auto pairAt = [&lineAt](int r) {
        const StreamedLine line = lineAt(r);
        return std::pair<std::string_view, int>(line.text, line.length);
    };
    if (!flush) {
        WriteLines(
            request, spelling, shape, pairAt, writer, [](std::string_view, Rgb) {},
            [] { return true; });
        writer.Commit();
        return;
    }
    const auto handOnAChunk = [&] {
        if (writer.Used() >= kStreamChunk) [[unlikely]] {
            flush(writer.Commit());
            writer.Resume();
        }
    };
    WriteLines(
        request, spelling, shape, pairAt, writer, [&](std::string_view, Rgb) { handOnAChunk(); },
        [&] {
            handOnAChunk();
            return true;
        });
    flush(writer.Commit());
}

} // namespace

void WriteGradient(const GradientRequest& request, std::string& out,
                   const std::function<void(std::string&)>& flush) {
    const TextBlock& block = request.text;
    const std::function<StreamedLine(int)> lineAt = [&block](int r) {
        const auto line = static_cast<std::size_t>(r);
        return StreamedLine{block.lines()[line], block.lineLengths()[line]};
    };
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        const StyleTexts styles = StyleTextsFor<Spelling>(request);
        OutputWriter<Spelling> writer(spelling, out, styles);
        // Room for all of it at once, or for a chunk when it is handed on,
        // where its size is known; a spelling whose texts vary would reserve
        // its whole room for each character.
        if constexpr (kFixedTexts<Spelling>) {
            const std::size_t size = OutputSize(block, spelling, styles);
            writer.Reserve(flush ? std::min(size, kStreamChunk) : size);
        }
        WriteStreamed(request, spelling, ShapeOf(block), lineAt, writer, flush);
    });
}

void WriteGradient(const GradientRequest& request, BlockShape shape,
                   const std::function<StreamedLine(int)>& lineAt, std::string& out,
                   const std::function<void(std::string&)>& flush) {
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        const StyleTexts styles = StyleTextsFor<Spelling>(request);
        OutputWriter<Spelling> writer(spelling, out, styles);
        WriteStreamed(request, spelling, shape, lineAt, writer, flush);
    });
}

} // namespace hueloom
