#pragma once
// What the date palm and the olive tree share: where a thrown fruit lands, the velocity that
// carries it there, and the regrow countdown with its text. World units, seconds, radians.
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

struct TreeFruit {
    // The branch materials' float that dries and greens the branches (spelled so).
    static constexpr const char* Intensity = "_Intesity";

    // What a regrow countdown moves. The pointers are fields of the tree that runs the countdown,
    // which owns the routine, so they outlive it.
    struct Regrow {
        const std::vector<engine::Ref<engine::MeshRenderer>>* branches = nullptr;
        const engine::DateTime* endTime = nullptr;
        const int* duration = nullptr;  // the full regrow, also when it was halved
        float dryIntensity = 1;
        std::string branchKey;  // the ripe branches left; 0 while regrowing, all at the end
        std::string ripeLabel, ripeSprite, clockSprite;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::SpriteRenderer> icon;
        engine::Ref<engine::Transform> fruitBar, timerBar;
        engine::Ref<engine::GameObject> timeObject;  // hidden at the end
        engine::Ref<engine::GameObject> filler;      // shown at the end, when the tree has one
    };

    // A point of the flat ring [innerRadius, outerRadius] around center, uniform over its area,
    // 0.2 above center.
    static engine::Vector3 GetRandomPointInRing(engine::Vector3 center, float innerRadius, float outerRadius);
    // The launch velocity that brings a body from start to target in time seconds under gravity.
    static engine::Vector3 LaunchVelocity(engine::Vector3 start, engine::Vector3 target, float time,
                                          engine::Vector3 gravity);
    // "mm:ss" of the remaining time's minutes and seconds components; hours are not shown.
    static std::string CountdownText(engine::TimeSpan remaining);
    // The regrow: the branches grow back from nothing and green up once a real second until the
    // end time, which may move meanwhile; then the tree is ripe.
    static engine::Routine Countdown(Regrow tree);
    // A bar's fill, as its local x.
    static void SetBar(const engine::Ref<engine::Transform>& bar, float x);
};
