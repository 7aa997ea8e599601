#pragma once

namespace hueloom {

// Whether the arguments ask for a picture rather than the window.
bool AsksForPicture(int argc, char** argv);

// `hueloom --picture FILE.png [--scale N] [--transparent] [--max-size WxH]
// [--max-kb K]` with hueloom-html's options and input: the PNG that Save
// Picture As writes for that text, drawn offscreen, so that no display is
// needed. Returns the exit status.
int RunPictureCommand(int argc, char** argv);

} // namespace hueloom
