/*
 * Helpers that throw fruit and regrow a tree, keeping no state of their own. A point drawn from
 * the ring can serve as the target of the launch velocity, while the countdown is a coroutine
 * working through pointers into the tree that runs it. It rereads the end time and the duration on
 * every pass, so a shortened regrow shows within about a second. The saved branch count stays 0
 * from its start until its loop has ended.
 */
#include "farm/TreeFruit.h"

#include <cmath>

#include <fmt/format.h>

#include <algorithm>

#include "core/TimeDifferenceManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"

engine::Vector3 TreeFruit::GetRandomPointInRing(engine::Vector3 center, float innerRadius, float outerRadius) {
    const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
    // Drawing the squared radius evenly spreads the points over the area; drawing the radius
    // itself would crowd them near the inner edge. With radii 1 and 2, s runs from 1 to 4 and its
    // middle, 2.5, gives r = 1.58 rather than 1.5.
    const float s = engine::Random::Range(innerRadius * innerRadius, outerRadius * outerRadius);
    const float r = std::sqrt(s);
    return center + engine::Vector3{r * std::cos(angle), 0.2f, r * std::sin(angle)};
}

engine::Vector3 TreeFruit::LaunchVelocity(engine::Vector3 start, engine::Vector3 target, float time,
                                          engine::Vector3 gravity) {
    const float dx = target.x - start.x, dz = target.z - start.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // A target straight above or below has no sideways direction; zero here avoids dividing by a
    // zero distance.
    const float hx = d > 0.00001f ? dx / d : 0, hz = d > 0.00001f ? dz / d : 0;
    // The upward speed adds what gravity takes away on the way: from height 3 to 0.2 in 1 s at
    // 9.81 it is -2.8 + 4.905 = 2.105. time must not be 0, and gravity counts as downward whatever
    // its sign.
    return {d / time * hx, (target.y - start.y) / time + 0.5f * std::fabs(gravity.y) * time, d / time * hz};
}

std::string TreeFruit::CountdownText(engine::TimeSpan remaining) {
    return fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
}

void TreeFruit::SetBar(const engine::Ref<engine::Transform>& bar, float x) {
    if (engine::Transform* t = bar.get()) t->set_localPosition({x, 0, 0});
}

engine::Routine TreeFruit::Countdown(Regrow tree) {
    constexpr float kFruitBarSpan = 1.8f, kTimerBarSpan = 2;
    const auto& branches = *tree.branches;
    auto setLabel = [&tree](const std::string& text) {
        if (auto* t = tree.label.get()) t->text = text;
    };
    auto setIcon = [&tree](const std::string& sprite) {
        if (auto* icon = tree.icon.get()) icon->spriteId = sprite;
    };
    double remaining = (*tree.endTime - TimeDifferenceManager::UtcNow()).TotalSeconds();
    // Read once, before the loop overwrites the same material value, so that the blend keeps a
    // fixed starting point.
    const float startIntensity =
        !branches.empty() && branches[0] ? branches[0]->material().GetFloat(Intensity) : tree.dryIntensity;
    const float endIntensity = 1;
    engine::PlayerPrefs::SetInt(tree.branchKey, 0);
    for (const auto& r : branches) {
        if (!r) continue;
        r->gameObject().SetActive(true);
        r->transform().set_localScale(engine::Vector3::zero());
    }
    SetBar(tree.fruitBar, -kFruitBarSpan);

    // The test sees the time measured before the wait, so a last pass runs with the end already
    // reached; p is then at least 1 and the branches get their full size.
    while (remaining > 0) {
        const engine::TimeSpan left = *tree.endTime - TimeDifferenceManager::UtcNow();
        remaining = left.TotalSeconds();
        setLabel(CountdownText(left));
        setIcon(tree.clockSprite);
        const int duration = *tree.duration;
        // Measured against the full duration, also when the regrow was halved.
        const float p = duration > 0 ? static_cast<float>((duration - remaining) / duration) : 1;
        // With a duration of 300 and 150 s left, p is 0.5: the timer bar stands at 2 * 0.5 - 2 =
        // -1 and the branches at half size.
        const float c = std::clamp(p, 0.0f, 1.0f);
        SetBar(tree.timerBar, kTimerBarSpan * c - kTimerBarSpan);
        for (const auto& r : branches) {
            if (!r) continue;
            r->material().SetFloat(Intensity, startIntensity + (endIntensity - startIntensity) * c);
            r->transform().set_localScale(p >= 0 && p <= 1 ? engine::Vector3{p, p, p} : engine::Vector3::one());
        }
        co_await engine::WaitSecondsRealtime(1);
    }

    for (const auto& r : branches)
        if (r) r->material().SetFloat(Intensity, endIntensity);
    setLabel(tree.ripeLabel);
    setIcon(tree.ripeSprite);
    SetBar(tree.timerBar, -kTimerBarSpan);
    engine::PlayerPrefs::SetInt(tree.branchKey, static_cast<int>(branches.size()));
    if (auto* panel = tree.timeObject.get()) panel->SetActive(false);
    if (auto* shown = tree.filler.get()) shown->SetActive(true);
}
