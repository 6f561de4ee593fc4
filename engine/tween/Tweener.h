#pragma once
// A tween of one value: a transform's position, scale or rotation, a jump, a punch, or a float
// reached through a getter and a setter. Made by the Tweens system.
#include <functional>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenKind {
    Move,
    LocalMove,
    MoveAxis,
    LocalMoveAxis,
    Jump,
    LocalJump,
    Scale,
    PunchScale,
    PunchRotation,
    Rotate,
    LocalRotate,
    Float
};

// Fast: the shortest way round; FastBeyond360: the angles as given (720 turns twice);
// WorldAxisAdd / LocalAxisAdd: the given Euler angles added about world or local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

class Tweener final : public Tween {
  public:
    Tweener(TweenKind kind, Transform* transform, Vector3 to, double duration);
    Tweener(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);

    TweenKind kind() const { return kind_; }
    Vector3 startValue() const { return start_; }
    Vector3 endValue() const { return end_; }

    // Kind settings, set by the factory right after construction.
    int axis = 1;         // MoveAxis: 0 x, 1 y, 2 z
    float jumpPower = 1;  // world units above the straight path at each peak
    int jumpCount = 1;
    int vibrato = 10;      // swings of a punch
    float elasticity = 1;  // 0..1: how far a punch swings back past the start
    RotateMode rotateMode = RotateMode::Fast;

    // Reads the start value from the target; the factory calls it once the settings are in.
    void Capture();

  private:
    void Render(double localTime, bool forward) override;
    void OnFirstReach() override;
    void ApplyFrom() override;
    void ResolveEnd() override;
    Vector3 Current() const;
    void Apply(float eased, bool atEnd);
    bool Alive() const;

    TweenKind kind_;
    Transform* transform_ = nullptr;  // valid while tref_ reads non-empty
    Ref<Transform> tref_;
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    Vector3 given_;
    Vector3 start_, end_;
    Quaternion start_rot_;
};

}  // namespace engine
