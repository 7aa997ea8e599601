/*
 * Plans a request's length from lengths kept for each line, dropping them when anything but the
 * lines' text has changed; PlanLength calls back into OutputLength for the sum.
 */
#include "core/length_memo.h"

#include <utility>

namespace hueloom {

LengthPlan LengthMemo::Plan(GradientRequest request) {
    // Taken out so that neither the comparison nor the kept request involves the text, and put
    // back before planning.
    TextBlock text = std::exchange(request.text, TextBlock());
    if (request != m_request || text.lineCount() != m_lineCount ||
        text.longestLine() != m_longestLine) {
        m_request = request;
        m_lineCount = text.lineCount();
        m_longestLine = text.longestLine();
        m_lines.Forget();
    }
    request.text = std::move(text);
    return PlanLength(std::move(request), {},
                      [this](const GradientRequest& unfitted) { return OutputLength(unfitted); });
}

std::size_t LengthMemo::OutputLength(const GradientRequest& request) {
    std::size_t length = 0;
    for (const std::size_t line :
         m_lines.Update(request.text.lines(), [&request](const auto&changed, const auto&keep) {
             CountLines(request, changed, keep);
         })) {
        length += line;
    }
    return length;
}

} // namespace hueloom
