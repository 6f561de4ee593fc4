/*
 * Builds the objects of both wheels and connects them to the hub's SpinController. The lucky
 * window is created whole under the canvas, while the premium wheel is added to the popup of a
 * PremiumSpinWindow that has to exist already. Small helpers create one object each, and the two
 * builders store the results in the controller's fields, through which it later turns, labels and
 * switches them.
 */
#include "goals/SpinScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/RewardsScene.h"
#include "goals/SpinController.h"
#include "goals/SpinWindow.h"

using Assets::Brimvale::Scripts::UI::PremiumSpinWindow;
using Assets::Brimvale::Scripts::UI::SpinWindow;
using engine::GameObject;

namespace {

using Slice = SpinController::SpinWheelDetails;
using RewardId = SpinController::RewardId;

// The slices the scene gives the wheels; the wheel data set replaces them.
const std::vector<Slice> kLuckySlices = {
    {30, RewardId::Coins, 40}, {10, RewardId::Coins, 120}, {25, RewardId::Coins, 20}, {4, RewardId::Gems, 2},
    {15, RewardId::Coins, 60}, {8, RewardId::Coins, 150},  {2, RewardId::Gems, 5},    {6, RewardId::Coins, 80}};
// In both tables the weights add up to 100, so each draw from 0 to 99 finds a slice. Here a draw
// of 49 passes the sums 25 and 35 and stops at 50, which is slice 2 with 4000 coins. A changed
// weight needs a matching change in another slice.
const std::vector<Slice> kPremiumSlices = {
    {25, RewardId::Coins, 1500}, {10, RewardId::Gems, 15},   {15, RewardId::Coins, 4000}, {25, RewardId::Coins, 800},
    {3, RewardId::Gems, 40},     {12, RewardId::Coins, 2500}, {2, RewardId::Coins, 8000}, {8, RewardId::Gems, 8}};

GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    // A null parent is allowed and creates the object without one.
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

GameObject* AddImage(engine::World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = sprite;
    return go;
}

engine::Text* AddText(engine::World& w, const std::string& name, GameObject* parent, const std::string& text = "") {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

template <class Owner>
GameObject* AddButton(engine::World& w, const std::string& name, GameObject* parent, Owner* owner,
                      void (Owner::*action)()) {
    // The name also serves as the sprite id, so renaming a button changes its picture.
    GameObject* go = AddImage(w, name, parent, name);
    engine::Ref<Owner> ref(owner);
    // The listener holds a Ref instead of the raw pointer, so a click after the owner is gone does
    // nothing.
    go->AddComponent<engine::Button>()->onClick.AddListener(owner, [ref, action] {
        if (Owner* o = ref.get()) (o->*action)();
    });
    return go;
}

// A wheel: its rotating disc with one amount text per slice, slice i at 45 * i degrees.
engine::Transform* AddRotor(engine::World& w, GameObject* popup, const std::string& sprite,
                            std::vector<engine::Ref<engine::Text>>& texts) {
    GameObject* rotor = AddImage(w, "Rotor", popup, sprite);
    for (int i = 0; i < SpinController::kSlices; ++i) {
        GameObject* slice = UiObject(w, fmt::format("Slice{}", i), rotor);
        // Slices are laid out against the turning direction: slice 3 sits at -135 degrees, and
        // turning the disc by 45 * 3 = 135 brings it to the top position that slice 0 has at rest.
        slice->transform().set_localEulerAngles({0, 0, -45.0f * static_cast<float>(i)});
        // Appended in slice order, because FillTexts pairs text i with slice i. The list has to be
        // empty beforehand for the indexes to agree.
        texts.emplace_back(AddText(w, "Amount", slice));
    }
    // A child of the popup and not of the rotor, so it stays still while the disc turns.
    AddImage(w, "Pointer", popup, "spin_pointer");
    return &rotor->transform();
}

void BuildLuckyWindow(engine::World& w, SpinController& wheel, GameObject* canvas) {
    GameObject* go = UiObject(w, "SpinWindow", canvas);
    auto* window = go->AddComponent<SpinWindow>();
    GameObject* popup = AddImage(w, "Popup", go, "panel");
    wheel.spinRotor = AddRotor(w, popup, "spin_wheel_lucky", wheel.luckyRewardsText);
    wheel.freeSpinBtn = AddButton(w, "FreeSpinBtn", popup, &wheel, &SpinController::freeSpin);
    wheel.rewardSpinBtn = AddButton(w, "RewardSpinBtn", popup, &wheel, &SpinController::watchAdtoFreeSpin);
    // A plain image without a listener, since this state offers no spin to start.
    wheel.claimedSpinBtn = AddImage(w, "ClaimedSpinBtn", popup, "spin_used");
    wheel.closeBTN = AddButton(w, "CloseBtn", popup, window, &SpinWindow::CloseSpinWindow);
    AddButton(w, "PremiumWheelBtn", popup, window, &SpinWindow::OpenPremiumWheel);
    // The window starts hidden with just the free button on; SetSpinPanel picks the real state
    // before the window is opened.
    wheel.rewardSpinBtn->SetActive(false);
    wheel.claimedSpinBtn->SetActive(false);
    go->SetActive(false);
}

void CompletePremiumWindow(engine::World& w, SpinController& wheel) {
    auto* window = w.FindObjectOfType<PremiumSpinWindow>(true);
    // The popup is taken to be the window's first child, so another object placed before it would
    // receive the wheel.
    GameObject* popup =
        window && window->transform().childCount() > 0 ? &window->transform().GetChild(0)->gameObject() : nullptr;
    if (!popup) {
        MissingReference("PremiumSpinWindow (its popup)");
        return;
    }
    wheel.spinRotorPremium = AddRotor(w, popup, "spin_wheel_premium", wheel.premiumRewardsText);
    wheel.PremiumSpinBtnWithSpinText = AddButton(w, "PremiumSpinBtn", popup, &wheel, &SpinController::PremiumSpin);
    wheel.PremiumSpinBtnWithoutSpinText = AddImage(w, "NoPremiumSpinBtn", popup, "spin_none_left");
    wheel.premiumSpinLeftText = AddText(w, "SpinsLeft", popup, "0");
    AddButton(w, "CloseBtn", popup, window, &PremiumSpinWindow::CloseSpinWindow);
}

}  // namespace

void BuildSpinWheels(engine::World& world, GameManager& hub) {
    SpinController* wheel = hub.spinWheelManager.get();
    if (!wheel) {
        MissingReference("GameManager.spinWheelManager");
        return;
    }
    // The slices and reminder texts are set before the canvas is looked up, so the controller has
    // its data even when no window can be built.
    wheel->loopTimes = 5;
    wheel->luckySpinWheelData = {SpinController::SpinWheels{kLuckySlices}};
    wheel->premiumSpinWheelData = {SpinController::SpinWheels{kPremiumSlices}};
    LoadReminderTexts("SpinWheelReminders", wheel->dailyNotificationTitle_English,
                      wheel->dailyNotificationMessage_English, wheel->dailyNotificationTitle_Arabic,
                      wheel->dailyNotificationMessage_Arabic);
    GameObject* canvas = world.FindPath("Canvas");
    if (!canvas) {
        MissingReference("the interface canvas (the lucky wheel window)");
        return;
    }
    BuildLuckyWindow(world, *wheel, canvas);
    CompletePremiumWindow(world, *wheel);
}
