/*
 * Steps a window through its opening and closing animation and checks the popup's scale and the
 * window's active flag along the way. The fixture's scene callback creates the objects and stores
 * raw pointers to them, so Build has to run before anything reads window or popup. Each test then
 * calls Show or Close and advances simulated time to a chosen point of the curve. Growing peaks at
 * 0.3 s and settles by 0.6 s; shrinking takes 0.3 s.
 */
#include <gtest/gtest.h>

#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using Assets::Brimvale::Scripts::UI::Window;
using engine::GameObject;

namespace {

class PlainWindow : public Window {};

class WindowTest : public testing_support::TestWorld {
protected:
    PlainWindow* window = nullptr;
    GameObject* popup = nullptr;

    // A window authored inactive whose first child is its popup panel.
    void Build(bool withPopup = true) {
        w().RegisterScene(1, "GamePlay", [this, withPopup](engine::World& wd) {
            GameObject* go = wd.CreateGameObject("PlainWindow");
            window = go->AddComponent<PlainWindow>();
            if (withPopup) {
                // Created before Close so that it is the first child, the one m_Popup is expected
                // to hold.
                popup = wd.CreateGameObject("Popup", &go->transform());
                wd.CreateGameObject("Close", &go->transform());
            }
            go->SetActive(false);
        });
        w().LoadSceneImmediate(1);
        Frames(1);
    }
    // Reads popup without a null check, so cases built without a popup must not call it.
    float Scale() const { return popup->transform().localScale().x; }
    bool Active() const { return window->gameObject().activeSelf(); }
};

TEST_F(WindowTest, ShowGrowsThePopupToOnePointTwoThenSettlesAtOneInSixTenths) {
    Build();
    window->Show();
    EXPECT_TRUE(Logged("Show"));
    EXPECT_TRUE(Active());
    EXPECT_EQ(window->m_Popup.get(), &popup->transform());
    EXPECT_EQ(Scale(), 0.0f);
    Seconds(0.15);
    // Out-quad at half of 0.3 s gives 1 - 0.5 x 0.5 = 0.75 of the 1.2 peak, about 0.9.
    EXPECT_NEAR(Scale(), 1.2f * 0.75f, 0.07f);  // out-quad at half time
    float peak = 0;
    // The peak lasts only an instant, so it is sampled every frame.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, Scale());
    }
    EXPECT_NEAR(peak, 1.2f, 1e-4);
    EXPECT_LE(peak, 1.2f + 1e-5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().z, 1.0f);
    EXPECT_TRUE(Active());
}

TEST_F(WindowTest, CloseShrinksInQuadAndDeactivatesAtZero) {
    Build();
    window->Show();
    Seconds(0.7);
    window->Close();
    Seconds(0.15);
    EXPECT_TRUE(Active());
    EXPECT_NEAR(Scale(), 1.0f - 0.25f, 0.07f);  // in-quad at half time
    Seconds(0.2);
    EXPECT_FALSE(Active());
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(WindowTest, CloseRightAfterShowEndsInactiveAndTheNextShowStartsFromZero) {
    Build();
    window->Show();
    Seconds(0.1);
    // The growth is still running here; if it kept going it would lift the scale off zero again.
    window->Close();
    Seconds(0.35);
    EXPECT_FALSE(Active());
    EXPECT_EQ(Scale(), 0.0f);

    window->Show();
    EXPECT_EQ(Scale(), 0.0f);
    Seconds(0.7);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Showing while it shrinks cancels the shrink: it stays active and grows in anew.
    window->Close();
    Seconds(0.1);
    window->Show();
    // Long enough that a surviving shrink would have deactivated the window.
    Seconds(0.7);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(WindowTest, WithoutAnimationOrWithoutPopupShowAndCloseAreInstant) {
    for (bool withPopup : {true, false}) {
        SCOPED_TRACE(withPopup ? "canAnimate false" : "no popup child");
        Build(withPopup);
        if (withPopup) {
            window->canAnimate = false;
            // Half size is neither the start nor the end of an animation, so an unchanged 0.5
            // proves the scale was left alone.
            popup->transform().set_localScale({0.5f, 0.5f, 0.5f});
        }
        window->Show();
        EXPECT_TRUE(Active());
        if (withPopup) {
            EXPECT_FALSE(engine::Tweens::Get().IsTweening(&popup->transform()));
            EXPECT_EQ(Scale(), 0.5f);
        }
        window->Close();
        EXPECT_FALSE(Active());
        // The second Build creates no popup and would leave the pointer from the first scene in
        // place.
        popup = nullptr;
    }
}

}  // namespace
