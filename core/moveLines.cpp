/*
 * Moves the rect by speed scaled to frame time; the wrap resets y as well as x.
 */
#include "core/moveLines.h"

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

void moveLines::Update() {
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    rect->anchoredPosition.x += static_cast<float>(speed) * engine::Time::deltaTime();
    if (rect->anchoredPosition.x > kWrapX) rect->anchoredPosition = {0, 0};
}
