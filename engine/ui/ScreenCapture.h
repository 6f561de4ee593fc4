#pragma once
// A picture of the screen as it stands at the end of a frame: width x height pixels of 8-bit red,
// green and blue, rows top to bottom. Headless there is no renderer, so the capture paints every
// shown interface picture as a flat rectangle in a colour taken from its sprite: enough to tell
// what was on screen, and the same frame always gives the same picture.
#include <cstdint>
#include <vector>

namespace engine {

class World;

struct CapturedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

CapturedImage CaptureScreen(World& world);

}  // namespace engine
