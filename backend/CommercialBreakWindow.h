#pragma once
// The commercial break's countdown: "5s" down to "1s" over 2 s of time with the HUD up (and the
// level-up window closed), then the rewarded interstitial, whose reward pays 100 coins.
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class CommercialBreakWindow : public Window {
  public:
    static constexpr int kBreakCoins = 100;

    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Text> timerText;
    int countDown = 0;                                              // not used
    std::vector<engine::Ref<engine::GameObject>> objectsToTurnOff;  // not used
    engine::RoutineHandle a;                                        // the running countdown

    void Init(UIManager* ui) override;
    void Show() override;
    // Also stops the countdown, so a window on its way out never starts the advertisement.
    void Close() override;
    void StopCountdown();
    void DelayInvoking();
    void afterad();

  private:
    engine::Routine Countdown();
};

}  // namespace Assets::Brimvale::Scripts::UI
