#pragma once

// How far the module is through a whole text, for the page's progress bar:
// reading the text, then counting (and fitting) it, then colouring it, a
// third each. The page hears it in thousandths, only as they grow, through
// the module's onProgress, when the page set one.

namespace hueloom::web {

class WholeTextProgress {
public:
    enum class Stage { Reading, Counting, Coloring };

    void Enter(Stage stage) { m_stage = static_cast<int>(stage); }
    // `part` of the present stage is done, from 0 to 1.
    void Tell(double part);
    // For a request's WalkProgress, with this as its context.
    static void LineDone(void* context, int walked, int lines);

private:
    int m_stage = 0;
    int m_told = -1;
};

} // namespace hueloom::web
