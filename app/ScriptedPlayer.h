#pragma once
// A new player played by the machine, through the joystick and button presses only. Twice a game
// second it looks at the farm as a player would and picks what to do: the tutorial's step while
// the tutorial runs, then the current guided task's target first (its area or helper, the goods
// it asks to sell, the trough it asks to fill or whose animals it needs, the lucky wheel) and
// otherwise the main loop (herd the animals to milking, pick the goods up, what the customers ask
// for first, carry them to a counter or the train, collect the coins, feed the troughs from the
// fields) and any buy zone, helper or character upgrade it can pay for.
// Everything is found in the running scene, by kind or by name, never by position, so a
// rearranged farm plays the same. Walks follow the navigation mesh around fences.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Math.h"

class CropBaseInteraction;
struct baseData;
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace app {

class ScriptedPlayer {
  public:
    static constexpr double kThinkEvery = 0.5;  // game seconds between two choices
    static constexpr int kLongSaving = 3000;    // coins: a task's target dearer than this holds nothing back
    static constexpr int kRichPile = 100;       // coins: a pile this large comes before growing feed
    static constexpr int kLowTrough = 1;        // feed: a trough the task needs is seen to below this

    // Before each frame: chooses (every kThinkEvery) and feeds the joystick and the presses.
    void BeforeFrame(engine::World& world);
    // What it is doing, in a few words ("herding 2 camels", "paying for shCamelArea2").
    const std::string& doing() const { return doing_; }
    // Lets the joystick go.
    void Stop();

  private:
    struct Goal {
        std::string what;
        engine::Vector3 at;
        float reach = 0.8f;
        bool stand = false;  // stay still there (buy zones, hire rings) until the goal changes
        int hire = -1;       // the helper a hire ring sells, as a number
        bool pays = false;   // a zone paid a few coins at a time: stood in until paid
    };
    void Think(engine::World& world);
    bool HandleWindow(engine::World& world);
    std::optional<Goal> TutorialGoal(engine::World& world);
    std::optional<Goal> SideTutorialGoal(engine::World& world);
    std::optional<Goal> LoopGoal(engine::World& world);
    // The kind of animal whose trough the current task needs kept fed, if any.
    static std::optional<AnimalType> TaskTroughKind(const baseData* task);
    std::optional<Goal> FieldGoal(engine::World& world, const engine::Vector3& me, bool hungryOnly,
                                  const std::vector<ItemType>* crops = nullptr);
    void Steer(engine::World& world);
    std::optional<engine::Vector3> ThroughGate(const engine::Vector3& me, const engine::Vector3& to, double now);

    // A bought pen: its rectangle on the ground and its gate, with the points just inside and
    // outside it.
    struct Pen {
        engine::Vector3 centre, half, gate, inward;
        bool Holds(const engine::Vector3& p, float margin = 0.3f) const;
        engine::Vector3 Inside() const;
        engine::Vector3 Outside() const;
        float Across(const engine::Vector3& p) const;  // off the line through the gate
    };
    static std::vector<Pen> Pens(const engine::World& world);
    std::vector<Pen> pens_;  // looked up again every 2 s
    bool inPen_ = false;     // the pen the player is in, by its centre
    engine::Vector3 penCentre_{};
    std::optional<engine::Vector3> exitTo_;  // leaving a pen: the point before its gate
    engine::Vector3 exitPen_{};
    double exitUntil_ = 0;
    static std::vector<engine::Vector3> SweepOf(const CropBaseInteraction& field);
    const CropBaseInteraction* sweepField_ = nullptr;  // compared only, never followed
    std::vector<engine::Vector3> sweep_;
    size_t sweepAt_ = 0;
    double nextPens_ = 0;
    std::optional<Goal> goal_;
    std::string doing_ = "starting";
    double nextThink_ = 0;
    double windowSince_ = -1;
    std::string windowName_;
    double standingSince_ = -1;  // in the current goal's ring
    double offerPressedAt_ = -10;
    // Giving up a walk that gets no closer: the closest it came, since when, and the places left.
    float closest_ = 1e9f;
    double closerAt_ = 0;
    std::vector<std::pair<engine::Vector3, double>> blocked_;
    // A coin pile stood on for a while without paying is stepped off, then walked onto again.
    double onPileSince_ = -1;
    std::optional<engine::Vector3> leavingPile_;
    std::set<int> refused_;      // hire rings that opened no window to hire from
    std::string upgradePanel_;   // the upgrade window's panel to buy from at the profile pad
    // The walk: the path's corners, re-planned with the goal.
    std::vector<engine::Vector3> path_;
    size_t corner_ = 0;
    engine::Vector3 plannedTo_{1e9f, 0, 1e9f};
    // Unstuck: where the player was when last checked and since when it has not moved.
    engine::Vector3 lastAt_{};
    double stuckSince_ = 0;
    double sidestepUntil_ = 0;
    int sidesteps_ = 0;
};

}  // namespace app
