// World-space effects: popups pop in and out, coins fly their paths, unfed icons face the camera
// and trees show the chosen model.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/TreesCustomization.h"
#include "core/UnFedIconsLookAt.h"
#include "core/WorldSpacePopUpAnimation.h"
#include "core/tweenAnimator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WorldDisplayEffectsTest : public testing_support::TestWorld {
  protected:
    float Scale(GameObject* go) { return go->transform().localScale().x; }
};

TEST_F(WorldDisplayEffectsTest, APopupPopsInAndIsHiddenWhenItsShrinkEnds) {
    GameObject* popup = w().CreateGameObject("Popup");
    GameObject* panel = w().CreateGameObject("Panel", &popup->transform());
    // Inactive before the component is added, so each SetActive(true) in the loop is what starts
    // the pop-in.
    popup->SetActive(false);
    auto* anim = popup->AddComponent<WorldSpacePopUpAnimation>();
    // The second round proves that a closed popup can be shown again and starts over from scale
    // zero.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup->SetActive(true);
        EXPECT_EQ(anim->m_Popup.get(), &panel->transform()) << "the first child";
        EXPECT_EQ(Scale(panel), 0) << "every showing replays from nothing";
        Seconds(0.3);
        EXPECT_NEAR(Scale(panel), 1.2f, 0.02f);
        // 0.62 s after showing, just past the 0.6 s that growing and settling take together.
        Seconds(0.32);
        EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
        anim->Close();
        // Part way through the shrink the popup must still be active, or the animation would be
        // cut off; 0.35 s after Close it has to be gone.
        Seconds(0.2);
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_LT(Scale(panel), 1);
        Seconds(0.15);
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_EQ(Scale(panel), 0);
    }
    GameObject* bare = w().CreateGameObject("Bare");
    // There is no child to shrink here, so Close has no animation whose end could hide the object.
    bare->AddComponent<WorldSpacePopUpAnimation>()->Close();
    Seconds(0.5);
    EXPECT_TRUE(bare->activeSelf()) << "without a panel Close does nothing";
}

// Raw pointers to one flight's objects in the world; coins[i] here is the object behind
// anim->coins[i].
struct Flight {
    GameObject* root;
    tweenAnimator* anim;
    std::vector<GameObject*> coins;
};

class CoinFlightTest : public WorldDisplayEffectsTest {
  protected:
    // Returns the flight still inactive, because activating the root starts it: callers set their
    // options on anim first and then call SetActive(true). The end point is at x = 10, so a coin's
    // x shows its progress. With zero coins the list stays empty, which suits the single-object
    // mode.
    Flight Make(int coins) {
        Flight f;
        GameObject* start = w().CreateGameObject("Start");
        GameObject* end = w().CreateGameObject("End");
        end->transform().set_position({10, 0, 0});
        f.root = w().CreateGameObject("Flight");
        f.root->SetActive(false);
        f.anim = f.root->AddComponent<tweenAnimator>();
        f.anim->startPoint = &start->transform();
        f.anim->EndPoint = &end->transform();
        for (int i = 0; i < coins; ++i) {
            f.coins.push_back(w().CreateGameObject("Coin" + std::to_string(i), &f.root->transform()));
            f.anim->coins.emplace_back(&f.coins.back()->transform());
        }
        return f;
    }
    // The small tolerance absorbs float rounding at the end point.
    static bool Arrived(GameObject* coin) { return coin->transform().position().x >= 10 - 1e-4f; }
};

TEST_F(CoinFlightTest, InARoutineFlightCoinIArrivesAfterOnePlusATenthISeconds) {
    Flight f = Make(10);
    f.anim->useIenum = true;
    f.root->SetActive(true);
    EXPECT_NEAR(f.coins[0]->transform().position().x, 5, 1e-4) << "the first coin starts half way";
    const double t0 = engine::Time::timePrecise();
    // Steps to a time counted from t0 rather than by a duration, so the overshoot of single frames
    // does not add up over the ten coins.
    auto until = [&](double t) {
        while (engine::Time::timePrecise() - t0 < t) Frames(1);
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Coin 3, for example, is due at 1.3 s: it must still be flying at 1.26 s and have landed
        // by 1.34 s.
        const double arrives = 1 + 0.1 * i;
        until(arrives - 0.04);
        EXPECT_FALSE(Arrived(f.coins[static_cast<size_t>(i)]));
        until(arrives + 0.04);
        EXPECT_TRUE(Arrived(f.coins[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(f.root->activeSelf()) << "the last coin lands at 1.9 s";
    until(2.04);
    EXPECT_FALSE(f.root->activeSelf()) << "hidden at 2 s";
}

TEST_F(CoinFlightTest, TweenedFlights) {
    Flight coins = Make(3);
    // Scaling runs along with the flight, from startScale at once on activation to endScale on
    // arrival.
    coins.anim->shouldScale = true;
    coins.anim->startScale = {0.5f, 0.5f, 0.5f};
    coins.anim->endScale = {2, 2, 2};
    coins.root->SetActive(true);
    EXPECT_EQ(coins.coins[2]->transform().localScale().x, 0.5f);
    // Coin 0 needs 0.5 s and coin 2 needs 0.7 s, so 0.55 s falls between the two landings and the
    // later check at 0.75 s comes after both.
    Seconds(0.55);
    EXPECT_TRUE(Arrived(coins.coins[0]));
    EXPECT_FALSE(Arrived(coins.coins[2]));
    Seconds(0.2);
    EXPECT_TRUE(Arrived(coins.coins[2])) << "0.5 + 0.1 x 2 s";
    EXPECT_FLOAT_EQ(coins.coins[2]->transform().localScale().x, 2);

    Flight one = Make(0);
    GameObject* flier = w().CreateGameObject("Flier");
    GameObject* label = w().CreateGameObject("Amount");
    // In this mode objectToAnimate flies instead of the coin list, and the amount text is hidden
    // as soon as the flight starts.
    one.anim->newAnimations = true;
    one.anim->objectToAnimate = flier;
    one.anim->amountText = label->AddComponent<engine::Text>();
    one.root->SetActive(true);
    EXPECT_FALSE(label->activeSelf());
    // The two checks, at 1.3 s and 1.45 s, bracket the landing; the root has to stay active until
    // then, since hiding it stops the flight.
    Seconds(1.3);
    EXPECT_FALSE(Arrived(flier));
    EXPECT_TRUE(one.root->activeSelf());
    Seconds(0.15);
    EXPECT_TRUE(Arrived(flier));
    EXPECT_FALSE(one.root->activeSelf()) << "hidden on arrival";

    // Hidden mid-flight, the flight stops where it is.
    Flight cut = Make(1);
    cut.root->SetActive(true);
    // About half of the 0.5 s flight, so the coin is clearly between the two ends.
    Seconds(0.25);
    cut.root->SetActive(false);
    const float x = cut.coins[0]->transform().position().x;
    // Long enough for a flight that was still running to finish, which would change x.
    Seconds(0.5);
    EXPECT_EQ(cut.coins[0]->transform().position().x, x);
    EXPECT_LT(x, 10);
}

TEST_F(WorldDisplayEffectsTest, AnUnfedIconFacesTheMainCamera) {
    GameObject* icon = w().CreateGameObject("UnFedIcon");
    icon->AddComponent<UnFedIconsLookAt>();
    // These frames run without any main camera: the icon has to cope with that and keep looking
    // for one.
    Frames(2);
    GameObject* cam = w().CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().set_position({0, 0, -10});
    Frames(1);
    // The camera lies along negative z from the icon, so the unit vector towards it is (0, 0, -1);
    // after the move to x = 10 it becomes (1, 0, 0).
    EXPECT_NEAR(icon->transform().forward().z, -1, 1e-4) << "found once there is one";
    cam->transform().set_position({10, 0, 0});
    Frames(1);
    EXPECT_NEAR(icon->transform().forward().x, 1, 1e-4);
}

TEST_F(WorldDisplayEffectsTest, ATreeShowsTheChosenModelWhileItIsShown) {
    GameObject* tree = w().CreateGameObject("Tree");
    auto* looks = tree->AddComponent<TreesCustomization>();
    for (int i = 0; i < 3; ++i)
        looks->selectedTree.emplace_back(w().CreateGameObject("Model" + std::to_string(i), &tree->transform()));
    Frames(1);
    // The event is static and carries the index of the model to show; the other models are
    // switched off.
    GameManager::treeCustomization.Raise(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(looks->selectedTree[static_cast<size_t>(i)]->activeSelf(), i == 2);
    tree->SetActive(false);
    GameManager::treeCustomization.Raise(0);
    EXPECT_FALSE(looks->selectedTree[0]->activeSelf()) << "hidden, it does not listen";
    tree->SetActive(true);
    // Raised again because the choice made while the tree was hidden did not reach it; this one
    // shows that listening resumes on activation.
    GameManager::treeCustomization.Raise(0);
    EXPECT_TRUE(looks->selectedTree[0]->activeSelf());
    EXPECT_FALSE(looks->selectedTree[2]->activeSelf());
}

}  // namespace
