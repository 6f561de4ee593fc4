#pragma once
// A date palm: its ripe branches (shown branch renderers, dropped one per shake step), the dates
// its shakes throw onto a ring around it (counted by its FruitManager), and the regrow countdown
// that starts when the last branch drops. Three preferences per palm survive a restart: K (the
// regrow's end, as a timed-end text), K+"fruit" (dates lying under it) and K+"branch" (ripe
// branches left), with K = treeSaveID followed by treeID.
//
// timeObject, the countdown panel, is shown exactly while the palm regrows: the shaker and the
// date helpers test it. The countdown waits real time, so it runs on at time scale 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

class DateTimeBooster;
class FruitManager;

class TreeController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> treeShakingSound;
    engine::Ref<DateTimeBooster> booster;
    std::string treeSaveID;  // the id's text is appended when the palm starts
    int treeID = 0;
    engine::Ref<engine::Text> timerText;  // "n/25" or the countdown "mm:ss"
    engine::Ref<engine::Text> gemTxt;
    engine::Ref<engine::GameObject> timeObject;
    std::string fakeDatePrefab;  // a fallen date: rigid body, capsule collider, isPickableDate
    int duration = 300;          // seconds of a full regrow; the tuning record's when the palm starts
    int gemCost = 0;
    int datesPerBranch = 0;  // the tuning record's when the palm starts
    std::vector<engine::Ref<engine::MeshRenderer>> dateRenderers;  // ripe while shown, in drop order
    std::vector<engine::Ref<engine::Transform>> fruitDropPoints;   // where restored dates are laid
    engine::Ref<engine::Transform> fillerTimer, fillerFruit;       // regrow and harvest bars
    engine::Ref<engine::SpriteRenderer> datePopupImage;
    std::string dateSprite, clockSprite;
    float timeToLandMin = 1, timeToLandMax = 1.5f;  // seconds of a thrown date's flight
    float innerRadius = 1, outerRadius = 2;         // landing ring, world units
    static constexpr const char* Intensity = "_Intesity";
    float _dryIntensity = 1;
    std::string _fruitID, _branchID;  // K+"fruit", K+"branch"
    engine::DateTime _endTime;
    std::shared_ptr<FruitManager> _fruitManager;

    void Start() override;

    // Drops the next ripe branch; true when the palm was just emptied (or had nothing to drop)
    // and has begun to regrow.
    bool DropFruit();
    // A regrow of that many seconds from now.
    void StartANew(int durationInSeconds);
    // A booster starts: a running regrow loses half of what is left.
    void ActiveBoosterDuringTime();
    // The countdown panel's two buttons: finish the regrow for an advertisement's reward, or for
    // gemCost gems (the gem-shortage popup when they are lacking).
    void RewardedAd();
    void WithGems();
    void TreeResetForTutorial();
    engine::Vector3 GetRandomPointInRing() const;

    bool IsRegrowing() const;
    const std::string& Key() const { return treeSaveID; }

private:
    void ResetTree();
    void FinishRegrow();
    void SetEndTime(engine::DateTime end);
    void ShowRipe(int branchesLeft);
    void LayDate(engine::Vector3 at, engine::Quaternion rotation, const engine::Vector3* velocity);
    void SetIcon(const std::string& sprite);
    void SetLabel(const std::string& text);
    void SetIntensity(engine::MeshRenderer& branch, float value);
    static void SetBar(const engine::Ref<engine::Transform>& bar, float x);
    engine::Routine Countdown();

    engine::RoutineHandle countdown_;
};
