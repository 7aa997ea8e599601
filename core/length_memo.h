#pragma once

#include "core/gradient.h"
#include "core/gradient_request.h"
#include "core/line_memo.h"

#include <cstddef>

namespace hueloom {

// PlanLength for a text that changes a line at a time, as the window's status
// line plans on every key: each line's share of the length is kept, and a
// plan counts again only the lines that differ from the last plan's. Any
// other change to the request, or to the block's shape, counts every line; a
// fitted plan is counted afresh.
class LengthMemo {
public:
    // What PlanLength(request) gives.
    LengthPlan Plan(GradientRequest request);

private:
    std::size_t OutputLength(const GradientRequest& request);

    // The request of the kept lengths, without its text, and its block's shape.
    GradientRequest m_request;
    int m_lineCount = 0;
    int m_longestLine = 0;
    LineMemo<std::size_t> m_lines;
};

} // namespace hueloom
