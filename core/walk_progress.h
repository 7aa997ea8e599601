#pragma once

namespace hueloom {

// Told after each line of each walk over a request's text (counting, fitting,
// writing, colouring), with the lines walked so far and the lines in all: a
// caller that shows its progress through a long text sets it. None by
// default, and then a walk only sees that there is none.
struct WalkProgress {
    void (*lineDone)(void* context, int walked, int lines) = nullptr;
    void* context = nullptr;

    friend bool operator==(const WalkProgress&, const WalkProgress&) = default;
};

} // namespace hueloom
