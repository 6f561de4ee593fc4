#pragma once
// The farm scene's camera rig: glides after its follow target every frame, can be paused while
// a caller moves it, switches the depth camera of the tutorial highlight and plays the camera
// bursts by class (exact class: a subclass never answers for its base).
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/CameraEffect.h"
#include "core/TypeNames.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CameraFollow : public engine::Component {
public:
    static engine::Ref<CameraFollow> CF;

    std::vector<engine::Ref<engine::Transform>> cameraTransform;  // not read
    engine::Ref<engine::Transform> targetFollow;
    engine::Ref<engine::GameObject> depthCamera;
    float travelSpeed = 20;    // not read
    float m_FollowSpeed = 10;  // share of the remaining distance closed per second
    std::unordered_map<std::type_index, engine::Ref<CameraEffect>> m_CameraVFX;
    // While true the rig does not follow; callers that move the rig set and clear it.
    bool IsPaused = false;

    // Where a returning player's rig starts (world units).
    static constexpr engine::Vector3 kReturningPlayerPosition{-2.7f, 0.0f, -28.0f};

    void SetTarget(engine::Transform* target) { targetFollow = target; }
    void ToggleDepthCamera(bool state);

    template <class T>
    void PlayVfx() {
        auto it = m_CameraVFX.find(std::type_index(typeid(T)));
        CameraEffect* effect = it == m_CameraVFX.end() ? nullptr : it->second.get();
        if (!effect) {
            engine::Debug::LogError("No camera effect registered for " + FullTypeName(typeid(T)));
            return;
        }
        effect->Play();
    }

    // Moves to target in d = m_FollowSpeed / distance(target, targetFollow) seconds, waits
    // previewDelay seconds, and moves back to where targetFollow was at the call.
    void PreviewLocation(engine::Transform* target, float previewDelay);

    void Awake() override;
    void Start() override;
    void Update() override;
};
