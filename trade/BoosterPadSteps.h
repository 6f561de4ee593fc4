#pragma once
// The steps every booster pad takes alike: its stored end time, the countdown text, paying with
// gems, asking for a rewarded advertisement, going back to the HUD and closing its offer.
#include <functional>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Object.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace booster_pad {

// The end stored under key. Empty means never bought; a text the codec cannot read counts as no
// end, with a log line naming the pad, and the next purchase overwrites it.
std::optional<engine::DateTime> StoredEnd(const std::string& key, const std::string& pad);
void StoreEnd(const std::string& key, engine::DateTime end);
// "MM:SS" of the minutes and seconds components (hours are not shown).
std::string CountdownText(engine::TimeSpan left);
void ShowCountdown(engine::Text* text, engine::TimeSpan left);
void ShowNumber(engine::Text* text, const std::string& value);

bool IsPlayer(const engine::Collider& other);
bool TutorialDone();
// False, with the gem-shortage window opened and nothing charged, when the balance is below price;
// otherwise the price is spent.
bool SpendGems(int price);
// The rewarded advertisement; grant runs one frame after its reward, on pad, and never when the
// advertisement is not watched to its end.
void RequestAd(engine::Component& pad, std::function<void()> grant);
void BackToHud();
void SetActive(const engine::Ref<engine::GameObject>& object, bool on);
// The offer's close animation, or hiding it at once when it has none.
void ClosePopup(engine::GameObject* popup);

}  // namespace booster_pad
