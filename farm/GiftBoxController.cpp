/*
 * Plays a box's appearing, idling and sinking animations in answer to the player entering and
 * leaving a trigger. Each move is a routine that builds one tween sequence and then waits for
 * currentSequence to be cleared. When the spawn sequence completes it hands over to IdleLoop; when
 * the retreat sequence completes it hides the box. Both start methods go through StopCurrentTween
 * first, so two moves do not pull at the same transform.
 */
#include "farm/GiftBoxController.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "farm/Carrier.h"

void GiftBoxController::Start() {
    if (engine::Transform* box = giftBox.get()) {
        // Read before anything moves the box: every later height is worked out from this point.
        groundPosition = box->position();
        box->gameObject().SetActive(false);
    }
    currentState = GiftBoxState::Hidden;
}

bool GiftBoxController::Reacts(const engine::Collider& other) const {
    const engine::GameObject* a = activeObject.get();
    return Carrier::IsPlayer(other) && a && a->activeSelf();
}

void GiftBoxController::OnTriggerEnter(engine::Collider& other) {
    if (Reacts(other)) StartSpawning();
}

void GiftBoxController::OnTriggerExit(engine::Collider& other) {
    if (Reacts(other)) StartRetreating();
}

// The breath tween is killed separately because IdleLoop creates it outside currentSequence. Left
// running, it would go on scaling the box against the next move.
void GiftBoxController::StopCurrentTween() {
    StopRoutine(currentRoutine);
    currentRoutine = {};
    if (currentSequence && currentSequence->IsActive()) currentSequence->Kill();
    currentSequence.reset();
    if (breath_ && breath_->IsActive()) breath_->Kill();
    breath_.reset();
}

void GiftBoxController::StartSpawning() {
    StopCurrentTween();
    currentRoutine = StartRoutine(SpawnSequence());
}

void GiftBoxController::StartRetreating() {
    StopCurrentTween();
    currentRoutine = StartRoutine(RetreatSequence());
}

engine::Routine GiftBoxController::SpawnSequence() {
    engine::Transform* box = giftBox.get();
    if (!box) co_return;
    currentState = GiftBoxState::Spawning;
    box->gameObject().SetActive(true);
    // The pose is reset in full, so entering again in the middle of a retreat starts at normal
    // size on the ground, not from the sunken, shrunken state.
    box->set_localScale(engine::Vector3::one());
    box->set_rotation(engine::Quaternion::identity());
    box->set_position(groundPosition);

    {
        auto& tweens = engine::Tweens::Get();
        auto seq = tweens.NewSequence();
        // Append opens a new step and Join runs alongside it. From 0 to 0.8 s the box makes two
        // turns, grows to 1.5 and rises by 1; from 0.8 to 1.3 s it drops back and returns to size
        // 1; then the dust plays.
        seq->Append(tweens.Rotate(*box, {0, 720, 0}, kSpawnSeconds, engine::RotateMode::FastBeyond360));
        seq->Join(tweens.Scale(*box, 1.5f, kSpawnSeconds));
        seq->Join(tweens.MoveY(*box, groundPosition.y + 1, kSpawnSeconds));
        seq->Append(tweens.MoveY(*box, groundPosition.y, kSettleSeconds)->SetEase(engine::Ease::OutQuart));
        seq->Join(tweens.Scale(*box, 1, kSettleSeconds));
        seq->AppendCallback([this] {
            if (engine::ParticleSystem* dust = dustEffect.get()) dust->Play();
        });
        seq->OnComplete([this] {
            currentSequence.reset();
            // The state must be Idle before IdleLoop starts, since its loop tests it.
            // currentRoutine then holds the idle loop, so a later stop reaches that one; the spawn
            // routine ends by itself once its wait sees the cleared sequence.
            currentState = GiftBoxState::Idle;
            currentRoutine = StartRoutine(IdleLoop());
        });
        currentSequence = seq;
    }
    // The completion clears the reference; a stop kills the sequence along with this routine.
    co_await engine::WaitUntil([this] { return !currentSequence; });
}

engine::Routine GiftBoxController::IdleLoop() {
    auto& tweens = engine::Tweens::Get();
    // One breath lasts 2 s, 1 s up to 1.05 and 1 s back. The state is tested only between breaths,
    // so a retreat relies on StopCurrentTween to cut one short.
    while (currentState == GiftBoxState::Idle) {
        engine::Transform* box = giftBox.get();
        if (!box) co_return;
        breath_ = tweens.Scale(*box, 1.05f, kBreathSeconds)->SetEase(engine::Ease::InOutSine);
        co_await engine::WaitSeconds(kBreathSeconds);
        breath_ = tweens.Scale(*box, 1, kBreathSeconds)->SetEase(engine::Ease::InOutSine);
        co_await engine::WaitSeconds(kBreathSeconds);
    }
}

engine::Routine GiftBoxController::RetreatSequence() {
    engine::Transform* box = giftBox.get();
    if (!box) co_return;
    currentState = GiftBoxState::Retreating;
    {
        auto& tweens = engine::Tweens::Get();
        auto seq = tweens.NewSequence();
        // No reset here: the tweens start from the current pose, and end 1 below the rest height
        // at scale 0.
        seq->Append(tweens.Rotate(*box, {0, -720, 0}, kRetreatSeconds, engine::RotateMode::FastBeyond360));
        seq->Join(tweens.MoveY(*box, groundPosition.y - 1, kRetreatSeconds)->SetEase(engine::Ease::InBack));
        seq->Join(tweens.Scale(*box, 0, kRetreatSeconds));
        seq->OnComplete([this] {
            currentSequence.reset();
            // The box is looked up again because it may have gone during the 0.8 s of the
            // sequence.
            if (engine::Transform* b = giftBox.get()) b->gameObject().SetActive(false);
            currentState = GiftBoxState::Hidden;
        });
        currentSequence = seq;
    }
    co_await engine::WaitUntil([this] { return !currentSequence; });
}
