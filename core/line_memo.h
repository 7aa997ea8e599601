#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hueloom {

// Figures kept for each line of a text that changes a line at a time, as the
// window's text changes on every key: only the lines that differ from those
// the figures were made for are worked out again.
template <typename Figures> class LineMemo {
public:
    // The next update works out every line.
    void Forget() { m_lines.clear(); }

    // The figures of each of `lines`. `work(changed, keep)` works out those
    // of every line r for which changed(r) holds and hands each to keep(r, figures).
    template <typename Work>
    const std::vector<Figures>& Update(const std::vector<std::string>& lines, Work&& work) {
        std::vector<bool> changed(lines.size());
        for (std::size_t r = 0; r < lines.size(); ++r) {
            changed[r] = r >= m_lines.size() || m_lines[r] != lines[r];
        }
        m_lines.resize(lines.size());
        m_figures.resize(lines.size());
        const std::function<bool(int)> isChanged = [&changed](int r) {
            return static_cast<bool>(changed[static_cast<std::size_t>(r)]);
        };
        const std::function<void(int, const Figures&)> keep =
            [this, &lines](int r, const Figures& figures) {
                const auto at = static_cast<std::size_t>(r);
                m_figures[at] = figures;
                m_lines[at] = lines[at];
            };
        work(isChanged, keep);
        return m_figures;
    }

private:
    std::vector<std::string> m_lines;
    std::vector<Figures> m_figures; // of each of m_lines
};

} // namespace hueloom
