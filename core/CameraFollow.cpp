/*
 * Keeps the rig moving toward its follow target and fills the burst table that PlayVfx searches.
 * Awake publishes the rig, Start registers the effects found in the world, and Update closes part
 * of the gap each frame. PreviewLocation moves the same transform as Update, which stands still
 * only while IsPaused is set or there is no target.
 */
#include "core/CameraFollow.h"

#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

engine::Ref<CameraFollow> CameraFollow::CF;

void CameraFollow::Awake() {
    CF = this;
}

void CameraFollow::Start() {
    for (CameraEffect* effect : gameObject().world().FindObjectsOfType<CameraEffect>(true)) {
        // typeid on the dereferenced pointer gives the object's real class, so a CoinsVfx is filed
        // under CoinsVfx and not under CameraEffect.
        std::type_index type(typeid(*effect));
        if (m_CameraVFX.count(type) && m_CameraVFX[type]) {
            engine::Debug::LogError("Duplicate camera effect " + FullTypeName(typeid(*effect)) + " on " +
                                    effect->gameObject().name + " is ignored");
            continue;
        }
        m_CameraVFX[type] = effect;
    }
    GameSavedDataManager* saves = GameSavedDataManager::Get("CameraFollow");
    if (saves && saves->tutorialCompleted() == 1) transform().set_position(kReturningPlayerPosition);
}

void CameraFollow::Update() {
    engine::Transform* target = targetFollow.get();
    if (!target || IsPaused) return;
    // With a speed of 10, a frame of 0.02 s closes 0.2 of the gap and one of 0.1 s or more closes
    // all of it; the clamp prevents overshoot.
    float t = engine::Mathf::Clamp01(m_FollowSpeed * engine::Time::deltaTime());
    engine::Vector3 goal = target->position();
    if (t >= 1.0f) {
        transform().set_position(goal);  // a long frame lands on the target exactly
        return;
    }
    engine::Vector3 pos = transform().position();
    transform().set_position(pos + (goal - pos) * t);
}

void CameraFollow::ToggleDepthCamera(bool state) {
    if (engine::GameObject* cam = depthCamera.get()) cam->SetActive(state);
}

void CameraFollow::PreviewLocation(engine::Transform* target, float previewDelay) {
    engine::Transform* follow = targetFollow.get();
    if (!target || !follow) {
        engine::Debug::LogError("CameraFollow.PreviewLocation needs a target and a follow target");
        return;
    }
    // The farther the target, the shorter the move (as the game has always done it).
    float d = m_FollowSpeed / engine::Vector3::Distance(target->position(), follow->position());
    engine::Vector3 back = follow->position();
    engine::Tweens& tweens = engine::Tweens::Get();
    engine::SequencePtr preview = tweens.NewSequence();
    // The appended steps run one after another; at speed 10 and a distance of 20 each move lasts
    // 0.5 s.
    preview->Append(tweens.Move(transform(), target->position(), d));
    preview->AppendInterval(previewDelay);
    preview->Append(tweens.Move(transform(), back, d));
}
