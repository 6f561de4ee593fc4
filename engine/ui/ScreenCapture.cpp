/*
 * Paints each visible Image as a flat block whose colour comes from a hash of its sprite id,
 * multiplied by its tint. Images are drawn in the order FindObjectsOfType gives them, and where
 * they overlap the later one replaces the earlier, without blending.
 */
#include "engine/ui/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

uint8_t Channel(uint32_t hash, int shift, float tint) {
    const float base = static_cast<float>((hash >> shift) & 0xFF);
    // A tint above 1 could leave the byte range: 200 * 1.5 is held at 255.
    return static_cast<uint8_t>(std::clamp(base * tint, 0.0f, 255.0f));
}

}  // namespace

// Pass the current world: the picture's size comes from this world's Screen, but screenRect
// measures a canvas root by Screen::Get().
CapturedImage CaptureScreen(World& world) {
    Screen& screen = world.System<Screen>();
    CapturedImage out;
    out.width = screen.width();
    out.height = screen.height();
    out.rgb.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3, 40);
    for (Image* image : world.FindObjectsOfType<Image>()) {
        if (!image->enabled() || image->color.a <= 0) continue;
        const RectTransform* rect = image->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        uint32_t hash = 2166136261u;  // FNV-1a of the sprite id
        // The cast keeps a negative char from being sign-extended, so the hash does not depend on
        // whether char is signed.
        for (char c : image->spriteId) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        const uint8_t r = Channel(hash, 0, image->color.r), g = Channel(hash, 8, image->color.g),
                      b = Channel(hash, 16, image->color.b);
        const Rect area = rect->screenRect();
        // Rounds outwards, so partly covered pixels are painted whole: 10.4 to 12.2 fills columns
        // 10, 11 and 12.
        const int x0 = std::max(0, static_cast<int>(std::floor(area.xMin())));
        const int x1 = std::min(out.width, static_cast<int>(std::ceil(area.xMax())));
        const int y0 = std::max(0, static_cast<int>(std::floor(area.yMin())));
        const int y1 = std::min(out.height, static_cast<int>(std::ceil(area.yMax())));
        for (int y = y0; y < y1; ++y) {
            // Screen y grows upwards; the picture's rows run top to bottom.
            uint8_t* px = &out.rgb[(static_cast<size_t>(out.height - 1 - y) * static_cast<size_t>(out.width) +
                                    static_cast<size_t>(x0)) * 3];
            for (int x = x0; x < x1; ++x, px += 3) {
                px[0] = r;
                px[1] = g;
                px[2] = b;
            }
        }
    }
    return out;
}

}  // namespace engine
