/*
 * Turns a two-finger pinch into a field-of-view change by comparing the finger distance now with
 * that of the previous touch positions.
 */
#include "core/ZoomInOut.h"

#include "engine/Time.h"
#include "engine/input/Input.h"

void ZoomInOut::Update() {
    engine::Input& input = engine::Input::Get();
    if (input.touchCount() != 2) return;
    engine::Touch t0 = input.GetTouch(0);
    engine::Touch t1 = input.GetTouch(1);
    if (t0.phase != engine::TouchPhase::Moved || t1.phase != engine::TouchPhase::Moved) return;
    engine::Camera* camera = m_Camera.get();
    if (!camera) return;

    engine::Vector2 cur = t0.position - t1.position;
    // Position minus delta gives the earlier position. Fingers at x 100 and 300 that moved by -10
    // and +10 were at 110 and 290, so the distance grew from 180 to 200 and touchDelta is 20.
    engine::Vector2 prev = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    curDist = {cur.x, cur.y, 0};
    prevDist = {prev.x, prev.y, 0};
    touchDelta = curDist.magnitude() - prevDist.magnitude();
    speedTouch0 = t0.deltaPosition.magnitude() / t0.deltaTime;
    speedTouch1 = t1.deltaPosition.magnitude() / t1.deltaTime;
    bool fast = speedTouch0 > minPinchSpeed && speedTouch1 > minPinchSpeed;
    if (!fast) return;
    float step = speed * engine::Time::deltaTime();
    // With the variance at 5, a touchDelta of -4 or less widens the view and a larger one narrows
    // it.
    float fov =
        touchDelta + varianceInDistances <= 1 ? camera->fieldOfView + step : camera->fieldOfView - step;
    camera->fieldOfView = engine::Mathf::Clamp(fov, kMinFieldOfView, kMaxFieldOfView);
}
