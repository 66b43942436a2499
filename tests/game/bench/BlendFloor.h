#pragma once

namespace lumora::test {

// The CPU milliseconds of one blended copy of an opaque picture as large as
// a width x height screen onto it, through SDL's software renderer into an
// RGBA surface as the headless application draws: the least a frame that
// changes the whole screen can cost. The median of a few copies, so a
// moment of load on a shared machine does not move it.
double blendedScreenCopyMs(int width, int height);

}  // namespace lumora::test
