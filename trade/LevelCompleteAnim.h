#pragma once
// The level-up reward screen. The grant pays the reached level's row (coins, gems, its skin); the
// screen, shown with the level-up window, hides the HUD controls, lays out the reward and offers
// the claim, or the claim twice after a rewarded advertisement. The end of its "levelclose"
// animation returns to play (paying the second copy of a claim twice) and closes the window.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelUpRewards.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}
class AdjustLocalizedText;
class LevelUpIconsData;

class LevelCompleteAnim : public engine::Component {
public:
    // Animation states of the screen.
    static constexpr const char* kLevelUpState = "levelup";
    static constexpr const char* kCompleteState = "LevelUpComplete";
    static constexpr const char* kCloseState = "levelclose";

    // Start and end points of the screen's own coin and gem bursts.
    engine::Ref<engine::Transform> coinstart, coinEnd, gemStart, gemEnd;
    engine::Ref<engine::Animator> levelCompleteAnim;
    engine::Ref<engine::GameObject> animationContainer;  // the screen's visible content
    engine::Ref<engine::GameObject> joyStickk;           // hidden while the screen shows
    engine::Ref<engine::GameObject> freeRvBTN;           // the HUD's free advertisement button
    std::vector<engine::Ref<engine::GameObject>> objectToClose, objectstodeactive;  // HUD parts
    std::vector<engine::Ref<engine::Text>> levelTxt;  // every text that shows the level number
    engine::Ref<engine::Text> coinTxt, gemTxt;
    engine::Ref<engine::RectTransform> coinContainer, gemContainer, xpContainer;
    std::string coinPref, gemPref;  // prefabs of a flying coin and gem
    int effectCount = 50;           // objects per burst
    std::shared_ptr<LevelUpRewards> levelUpRewards;  // taken from the hub
    engine::Ref<engine::GameObject> ftuePopUpForChickenEggTutorial, taskPopupForChickenEggTutorial;
    engine::Ref<engine::Transform> coinAnimStartPoint, gemAnimStartPoint;
    // The season-pass button of the screen; the sale counters add season-pass points while it
    // is shown.
    engine::Ref<engine::GameObject> ramadanPassBtn;
    bool animStarted = false;
    engine::Ref<engine::GameObject> completeAnimBtn;  // skips the opening animation
    engine::Ref<engine::GameObject> skinObject;
    engine::Ref<engine::Image> skinImage;
    engine::Ref<AdjustLocalizedText> skinText;
    engine::Ref<engine::GameObject> areaObject, featureObject;
    engine::Ref<engine::Image> areaImage, featureImage;
    engine::Ref<AdjustLocalizedText> areaText, featureText;
    std::shared_ptr<const LevelUpIconsData> isonsData;
    int multiplyer = 0;  // 1 after a claim twice, until the return to play

    // Pays the reward of reaching the saved level L (row L - 1): coins and gems through the save
    // manager's adding setters, and the row's skin. A level without a row pays nothing.
    void GiveAllRewards();
    // The claim button: above level 2 marks "ClaimedPressed" (a tutorial step waits for it), plays
    // "levelclose" and the HUD's coin and gem fly effects, and tells the tutorial.
    void playLevelclose();
    // The claim-twice button: a rewarded advertisement, whose reward (one frame later) closes like
    // the claim and marks the second copy for the return to play.
    void PlayAdWithLevelClose();
    // Bound to the end of "levelclose": returns to play and closes the level-up window.
    void endAnim();
    // The skip button: jumps to the end of "levelup".
    void EndAnim();
    void playLevelUp();
    void UpdateLevelTxt();
    void AssignSkin(bool giveSkin);
    // The area and feature boxes, shown like the skin box from the icon table; they only show.
    void AssignArea(bool giveArea);
    void AssignFeature(bool giveFeature);
    // The screen's own bursts of the row's coins and gems, bound to its opening animation.
    void playCoinEffect();
    void playGemEffect();
    // The one-time store hint once the first sheep area is owned.
    void PopUpTrggers();
    // True when the table holds a row past the current level, so the screen has content.
    bool HasRowPastLevel() const;

    void Awake() override;
    void OnEnable() override;

private:
    const LevelUpReward* CurrentRow() const;
    void returnToGameFlow();
    void SeasonPassChecks();
    void PlayFlyEffects();
    engine::Routine PlayLevelUpLater();
    // A claim in the first half second must not be overtaken by the opening animation.
    void StopOpening();
    engine::RoutineHandle opening_{};
    engine::Routine ClaimTwiceNextFrame();
    void Burst(const std::string& prefab, engine::Transform* start, engine::Transform* end);
};
