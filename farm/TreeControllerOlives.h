#pragma once
// An olive tree: its ripe branches, dropped one per raked slice of the ring around it, the olives
// each branch throws onto a half ring beside the tree (counted by its FruitManager), and the palm's
// regrow countdown after the last branch. K = treeSaveID followed by treeID holds the regrow's
// end, K+"fruit" the olives lying under the tree and K+"branch" the ripe branches left; a restart
// lays the olives again and shows the branches that were left.
//
// timeObject, the countdown panel, is shown exactly while the tree regrows; filler (the ring's
// circle) is shown exactly while it is ripe.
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
#include "farm/TreeFruit.h"

class DateTimeBooster;
class FruitManager;

class TreeControllerOlives : public engine::Component {
public:
    std::string fakeDatePrefab;  // a fallen olive: rigid body, capsule collider, isPickableOlive
    engine::Ref<engine::Transform> dummyTransform;  // where the olive helper re-shows a hidden olive
    engine::Ref<engine::AudioSource> treeShakingSound;
    engine::Ref<engine::GameObject> filler;  // shown while ripe
    engine::Ref<DateTimeBooster> booster;
    std::string treeSaveID;  // the id's text is appended when the tree is created
    int treeID = 0;
    engine::Ref<engine::Text> timerText;  // "n/20" or the countdown "mm:ss"
    engine::Ref<engine::Text> gemTxt;
    engine::Ref<engine::GameObject> timeObject;
    int duration = 300;  // the tuning record's when the tree starts
    int gemCost = 0;
    int olivesPerBranch = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> olivesRenderers;  // ripe while shown, in drop order
    engine::Ref<engine::Transform> fillerTimer, fillerFruit;         // regrow and harvest bars
    engine::Ref<engine::SpriteRenderer> olivesPopupImage;
    std::string olivesSprite, clockSprite;
    float timeToLandMin = 1, timeToLandMax = 1.5f;
    int uiUnitsPerBranch = 5;  // what one branch counts for in the harvest label
    float innerRadius = 1, outerRadius = 2;
    bool flipDirection = false;  // the olives land towards -z instead of +z
    static constexpr const char* Intensity = TreeFruit::Intensity;
    float _dryIntensity = 1;
    std::string _fruitID, _branchID;  // K+"fruit", K+"branch"
    engine::DateTime _endTime;
    std::shared_ptr<FruitManager> _fruitManager;

    void Awake() override;
    void Start() override;

    // Drops the next ripe branch; true when the tree was just emptied and has begun to regrow, or
    // has no branches at all.
    bool DropFruitOne();
    void StartANew(int durationInSeconds);
    void ActiveBoosterDuringTime();
    void RewardedAd();
    void WithGems();
    void TreeResetForTutorial();
    // A landing point on the tree's half ring.
    engine::Vector3 GetRandomPointInRing() const;

    bool IsRegrowing() const;
    const std::string& Key() const { return treeSaveID; }

private:
    void ResetTree();
    void FinishRegrow();
    void SetEndTime(engine::DateTime end);
    void LayOlive(engine::Vector3 at, engine::Quaternion rotation, const engine::Vector3* velocity);
    void SetIcon(const std::string& sprite);
    void SetLabel(const std::string& text);
    void ShowFiller(bool on);
    std::string HarvestLabel(int shown) const;
    engine::Routine Countdown();

    engine::RoutineHandle countdown_;
};
