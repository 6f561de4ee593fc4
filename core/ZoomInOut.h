#pragma once
// Two-finger pinch zoom of the main camera's field of view, kept within 20..40 degrees. Zooms
// only while exactly two touches are down, both moving faster than minPinchSpeed (pixels per
// second): fingers closing (or spreading by no more than varianceInDistances) zoom out at
// speed degrees per second, fingers spreading further zoom in.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"

class ZoomInOut : public engine::Component {
public:
    static constexpr float kMinFieldOfView = 20;
    static constexpr float kMaxFieldOfView = 40;

    float touchDelta = 0, speedTouch0 = 0, speedTouch1 = 0;  // working values
    float varianceInDistances = 5;                           // pixels
    float minPinchSpeed = 5;                                 // pixels per second
    float speed = 50;                                        // degrees per second
    engine::Vector3 curDist, prevDist;                       // working values
    engine::Ref<engine::Camera> m_Camera;
    float maxZ = 27, minZ = 13, maxY = 25, minY = 15;  // not read

    void Awake() override { m_Camera = engine::Camera::main(); }
    void Update() override;
};
