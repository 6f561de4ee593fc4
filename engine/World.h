#pragma once
// The runtime that owns every scene object and steps frames. Headless and deterministic: time
// moves only when Step() is called.
//
// One frame runs, in order:
//  0 queued main-thread results, pause notices, systems' FrameStart (input sampling)
//  1 pending Awake/OnEnable of scene-built objects, then Start of every new component
//  2 fixed steps of 0.02 s: FixedUpdate, systems' FixedStep (simulation, triggers, particles),
//    routines waiting for the fixed step
//  3 queued interface events        4 Update            5 routines      6 delayed calls
//  7 tweens                         8 navigation agents 9 animators     10 LateUpdate
//  11 routines waiting for the end of frame             12 destruction  13 a requested scene change
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/DispatchList.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// Background scene load. Progress rises evenly to 0.9 over the configured frames, holds there
// until activation is allowed, then the swap happens at the end of a frame and progress reads 1.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class World;
    int scene_ = 0;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int frames_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool unload_ = false;
};

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void(World&)> builder;
};

// A prefab builds a fresh object tree; its root's transform is the initial local transform.
using PrefabFactory = std::function<GameObject*(World&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to (the most recent one made and still alive).
    static World* current();

    // --- frames ---
    // One frame of dt seconds of real time (1/targetFrameRate when dt < 0), capped at 1/3 s.
    void Step(double dt = -1);
    void StepFrames(int frames, double dt = -1);
    // Steps whole frames until at least seconds of real time have passed.
    void StepSeconds(double seconds, double dt = -1);

    // --- objects ---
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);
    const std::vector<GameObject*>& objects() const { return objects_; }
    GameObject* FindPath(const std::string& path) const;
    GameObject* FindWithTag(const std::string& tag) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* g : objects_) {
            if (g->destroyed() || (!includeInactive && !g->activeInHierarchy())) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* g : objects_) {
            if (g->destroyed() || (!includeInactive && !g->activeInHierarchy())) continue;
            for (T* t : g->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // --- prefabs ---
    void RegisterPrefab(const std::string& name, PrefabFactory factory);
    bool HasPrefab(const std::string& name) const { return prefabs_.count(name) > 0; }
    // nullptr (with an error log line) for an unknown prefab.
    GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // --- scenes ---
    void RegisterScene(int index, const std::string& name, std::function<void(World&)> builder);
    // Takes effect at the end of the requesting frame.
    void LoadScene(int index);
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int index);
    // Loads a scene now, outside any frame (start-up, tests).
    void LoadSceneImmediate(int index);
    int activeScene() const { return active_scene_; }
    std::string activeSceneName() const;
    int SceneIndexOf(const std::string& name) const;
    int async_load_frames = 10;

    // --- time ---
    float deltaTime() const { return in_fixed_ ? fixed_delta_ : static_cast<float>(delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaled_delta_); }
    float fixedDeltaTime() const { return fixed_delta_; }
    float timeScale() const { return time_scale_; }
    void set_timeScale(float s) { time_scale_ = s < 0 ? 0 : s; }
    int64_t frameCount() const { return frame_count_; }
    double time() const { return time_; }
    double timeSinceLevelLoad() const { return level_time_; }
    double unscaledTime() const { return unscaled_time_; }
    int64_t fixedStepCount() const { return fixed_steps_; }
    int targetFrameRate() const { return target_frame_rate_; }
    void set_targetFrameRate(int fps) { target_frame_rate_ = fps; }

    // --- the device clock ---
    Clock& clock() { return *clock_; }
    // The simulated clock, or nullptr when a wall clock is installed.
    SimulatedClock* simulatedClock() { return simulated_; }
    void SetClock(std::unique_ptr<Clock> clock);

    // --- main-thread results ---
    // Thread-safe: runs fn at the start of the next frame.
    void Post(std::function<void()> fn);
    // Main thread only: runs fn at the start of the first frame whose real time has reached
    // now + delaySeconds (and never in the current frame).
    void PostAfterRealtime(double delaySeconds, std::function<void()> fn);

    // --- application ---
    // Delivered to every active component at the start of the next frame.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool quitRequested() const { return quit_requested_; }
    void RequestQuit() { quit_requested_ = true; }

    // --- systems ---
    template <class T>
    T& System() {
        auto it = system_index_.find(std::type_index(typeid(T)));
        if (it != system_index_.end()) return static_cast<T&>(*systems_[it->second]);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        system_index_.emplace(std::type_index(typeid(T)), systems_.size());
        systems_.push_back(std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        auto it = system_index_.find(std::type_index(typeid(T)));
        return it == system_index_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // --- engine internals used by Component and GameObject ---
    void OnComponentAdded(GameObject& go, Component& c);
    void RefreshActive(GameObject& go);
    void RefreshComponent(Component& c);
    RoutineHandle StartRoutineOn(Component& owner, Routine routine, const std::string& name = {});
    void StopRoutine(RoutineHandle h);
    void StopRoutinesNamed(Component& owner, const std::string& name);
    void StopRoutinesOf(Component& owner);
    bool IsRunning(RoutineHandle h) const;
    void ScheduleInvoke(Component& c, const std::string& name, double delay, double interval);
    void CancelInvokes(Component& c, const std::string* name);
    bool IsInvoking(const Component& c, const std::string* name) const;
    // Current phase, for awaitables.
    enum class Phase { Idle, FrameStart, Pending, Fixed, Interface, Update, Routines, Invokes, Tweens,
                       Navigation, Animators, LateUpdate, EndOfFrame, Destruction, SceneChange };
    Phase phase() const { return phase_; }
    bool building() const { return build_depth_ > 0; }
    size_t live_routines() const;
    // How many components each per-frame callback reaches now (live, started, overriding it).
    size_t fixedUpdateCount() const { return fixed_updates_.size(); }
    size_t updateCount() const { return updates_.size(); }
    size_t lateUpdateCount() const { return late_updates_.size(); }

private:
    struct RoutineEntry {
        uint64_t id = 0;
        Ref<Component> owner;
        Component* owner_raw = nullptr;
        Routine::Handle root;
        std::string name;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeEntry {
        Ref<Component> target;
        Component* target_raw;
        std::string name;
        double due;
        double interval;  // < 0: once
        int64_t frame;
        uint64_t seq;
        bool cancelled = false;
    };
    struct TimedPost {
        double at;       // real time, or game time when scaled
        bool scaled;
        int64_t frame;
        uint64_t seq;
        std::function<void()> fn;
    };

    void WakeObject(GameObject& go);
    void ApplyLive(Component& c, bool live);
    void QueueStart(Component& c);
    void RunPending();
    void RunFixedSteps();
    void RunRoutines(WaitKind kind);
    bool WaitReady(const WaitState& w, WaitKind phaseKind) const;
    void ResumeEntry(RoutineEntry& e);
    void KillEntry(RoutineEntry& e);
    void CompactRoutines();
    void RunInvokes();
    void RunDestruction();
    void RunSceneChange();
    void RunAsyncLoads();
    void DeliverPosts();
    void MarkDestroyed(GameObject& go);
    void BuildScene(int index);
    void DestroySceneObjects(int sceneIndexOrAll);
    GameObject* InstantiateImpl(const std::string& prefab, Transform* parent, const Vector3* pos,
                                const Quaternion* rot);
    // Puts c in, or takes it out of, the lists of the callbacks it overrides, by whether it is
    // live and started now.
    void SyncDispatch(Component& c);

    std::vector<GameObject*> objects_;                    // creation order, live
    std::vector<std::unique_ptr<GameObject>> owned_;      // storage
    std::vector<Component*> components_;                  // creation order
    DispatchList fixed_updates_, updates_, late_updates_;
    std::vector<Component*> to_start_;
    std::vector<GameObject*> held_;                       // scene-built, awaiting the pending phase
    std::vector<GameObject*> destroy_queue_;
    std::vector<Component*> destroy_components_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<TimedPost> timed_posts_;
    std::vector<std::function<void()>> posts_;
    std::mutex posts_mutex_;
    std::vector<int> pause_notices_;  // 1 pause, 0 resume, 2 quit
    std::map<int, SceneInfo> scenes_;
    std::unordered_map<std::string, PrefabFactory> prefabs_;
    std::vector<std::shared_ptr<AsyncOperation>> async_ops_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, size_t> system_index_;
    std::unique_ptr<Clock> clock_;
    SimulatedClock* simulated_ = nullptr;

    int pending_scene_ = -1;
    int active_scene_ = -1;
    int build_scene_ = 0;
    int build_depth_ = 0;
    int hold_depth_ = 0;
    std::vector<GameObject*>* instantiate_collect_ = nullptr;
    uint64_t next_routine_id_ = 0;
    uint64_t invoke_seq_ = 0;
    uint64_t post_seq_ = 0;
    size_t next_creation_ = 0;
    uint64_t next_component_order_ = 0;
    bool components_dirty_ = false;
    bool routines_dirty_ = false;
    bool quit_requested_ = false;

    Phase phase_ = Phase::Idle;
    bool in_fixed_ = false;
    double delta_ = 0, unscaled_delta_ = 0;
    float fixed_delta_ = 0.02f;
    float time_scale_ = 1.0f;
    int64_t frame_count_ = 0;
    int64_t fixed_steps_ = 0;
    double time_ = 0, level_time_ = 0, unscaled_time_ = 0, fixed_accumulator_ = 0;
    int target_frame_rate_ = 60;
    World* previous_current_ = nullptr;
};

// Game-code conveniences on the current world.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
void DontDestroyOnLoad(GameObject* object);
GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::current()->FindObjectsOfType<T>(includeInactive);
}
// The first component of type T in the world, else a new object named name carrying one.
template <class T>
T* FindOrCreate(const std::string& name) {
    if (T* t = FindObjectOfType<T>(true)) return t;
    return World::current()->CreateGameObject(name)->AddComponent<T>();
}

}  // namespace engine
