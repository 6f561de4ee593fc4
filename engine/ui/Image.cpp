/*
 * Keeps one process-wide table of sprite pixel sizes and lets an image take its size from it. A
 * mutex guards lookups and registrations, which may therefore come from different threads.
 */
#include "engine/ui/Image.h"

#include <map>
#include <mutex>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::mutex g_sizes_mutex;
std::map<std::string, Vector2>& Sizes() {
    // Built on first use, so a registration during static initialisation finds the map ready.
    static std::map<std::string, Vector2> sizes;
    return sizes;
}
}  // namespace

void Image::RegisterSpriteSize(const std::string& spriteId, Vector2 pixels) {
    std::lock_guard lock(g_sizes_mutex);
    // Registering a sprite again replaces its size.
    Sizes()[spriteId] = pixels;
}

bool Image::SpriteSize(const std::string& spriteId, Vector2& out) {
    std::lock_guard lock(g_sizes_mutex);
    auto it = Sizes().find(spriteId);
    if (it == Sizes().end()) return false;
    // The size is copied out under the lock; on a miss, out stays untouched.
    out = it->second;
    return true;
}

void Image::SetNativeSize() {
    Vector2 px;
    if (spriteId.empty() || !SpriteSize(spriteId, px)) {
        Debug::LogWarningf("Image: no size known for sprite '{}' on {}", spriteId, gameObject().name);
        return;
    }
    auto* rt = GetComponent<RectTransform>();
    if (!rt) {
        Debug::LogWarningf("Image: {} has no RectTransform", gameObject().name);
        return;
    }
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = px;
}

}  // namespace engine
