/*
 * Runs the game frame by frame: Step advances the clocks, then takes components, routines, delayed
 * calls and systems through a fixed order of phases. A new component is woken when its object is
 * active, started in RunPending, and listed for updates from then on. Destroy only marks and
 * queues, so handles read empty at once while the callbacks and the freeing wait for
 * RunDestruction. build_depth_ and hold_depth_ put off waking while a scene or a prefab is being
 * put together. The free functions at the end act on the world in g_current.
 */
#include "engine/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Debug.h"
#include "engine/Time.h"

namespace engine {
namespace {

// The World made last. Each World remembers the one before it and puts it back on destruction, so
// worlds can be nested.
World* g_current = nullptr;
// Slack for rounding in summed steps: ten steps of 0.01 add up to slightly less than 0.1, and a
// wait of 0.1 should still end on the tenth.
constexpr double kTimeEpsilon = 1e-6;

// Follows the child links to the routine being awaited deepest down. That one holds the wait that
// counts, since its parents are suspended until it ends.
Routine::Handle Innermost(Routine::Handle h) {
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

// Parents come before their children, which lets RefreshActive work out a child from its parent's
// new state.
void CollectPreOrder(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* ch : go.transform().children()) CollectPreOrder(ch->gameObject(), out);
}

// Children come before their parents, so in RunDestruction a child gets its last callbacks while
// its parent has yet to get its own.
void CollectPostOrder(GameObject& go, std::vector<GameObject*>& out) {
    for (Transform* ch : go.transform().children()) CollectPostOrder(ch->gameObject(), out);
    out.push_back(&go);
}

// Drops the destroyed entries of a list kept in creation order, looking only from the first
// place an entry of rank `from` or later could stand: the older part is left unread.
template <class V, class Rank, class Gone>
void EraseDestroyedFrom(V& list, uint64_t from, Rank rank, Gone gone) {
    // The binary search needs ranks that rise along the list. With ranks 3, 5, 8, 9 and from = 5
    // it lands on 5, and 3 is not tested for removal.
    auto first =
        std::partition_point(list.begin(), list.end(), [&](const auto& e) { return rank(e) < from; });
    list.erase(std::remove_if(first, list.end(), gone), list.end());
}

}  // namespace

namespace detail {
// Stamps a wait with the frame and fixed-step counts at which it began, so that WaitReady can tell
// a later frame from the same one. For timed waits, 0.5 seconds begun at 12.0 gives an until of
// 12.5, in real time for Realtime and in game time otherwise.
void BeginWait(WaitState& w, WaitKind kind, double seconds) {
    World* world = World::current();
    w.kind = kind;
    // WaitUntil and WaitWhile store their predicate after this call; stored earlier, it would be
    // lost here.
    w.predicate = nullptr;
    if (!world) return;
    w.frame = world->frameCount();
    w.fixed_step = world->fixedStepCount();
    w.began_in_end_of_frame = world->phase() == World::Phase::EndOfFrame;
    w.until = (kind == WaitKind::Realtime ? world->unscaledTime() : world->time()) + seconds;
}
}  // namespace detail

World::World() : previous_current_(g_current) {
    g_current = this;
    auto sim = std::make_unique<SimulatedClock>(UtcTicksFromCivil(2025, 1, 1), [this] { return unscaled_time_; });
    simulated_ = sim.get();
    clock_ = std::move(sim);
}

// Routines go first, while their owners still exist. Objects follow while this World is still
// current and its systems are still there to be told, because their callbacks may use both.
World::~World() {
    for (auto& e : routines_)
        if (!e->stopped) {
            e->stopped = true;
            KillEntry(*e);
        }
    // Roots are enough, since Destroy marks the whole subtree below each one.
    for (GameObject* go : objects_)
        if (!go->destroyed() && !go->transform().parent()) Destroy(go);
    RunDestruction();
    routines_.clear();
    invokes_.clear();
    owned_.clear();
    systems_.clear();
    // A World made later may be the current one, and then it stays so.
    if (g_current == this) g_current = previous_current_;
}

World* World::current() { return g_current; }

void World::SetClock(std::unique_ptr<Clock> clock) {
    // A borrowed pointer to the clock that clock_ owns, null when the new clock is of another
    // kind. It is taken before the move empties the argument.
    simulated_ = dynamic_cast<SimulatedClock*>(clock.get());
    clock_ = std::move(clock);
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name));
    GameObject* go = owned.get();
    go->creation_index_ = next_creation_++;
    // During a build the new scene is not yet active_scene_, so its objects take their scene from
    // build_scene_.
    go->scene_ = build_depth_ > 0 ? build_scene_ : active_scene_;
    owned_.push_back(std::move(owned));
    objects_.push_back(go);
    go->transform_ = go->AddComponent<Transform>();
    // Objects from a scene builder, including those of prefabs it instantiates, wait in held_ for
    // RunPending. Objects from a prefab factory outside a build wait in the list of the outermost
    // Instantiate.
    if (build_depth_ > 0) held_.push_back(go);
    else if (hold_depth_ > 0 && instantiate_collect_) instantiate_collect_->push_back(go);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void World::OnComponentAdded(GameObject& go, Component& c) {
    // Appending with a rising number keeps components_ sorted by order_, which the binary search
    // in EraseDestroyedFrom depends on.
    c.order_ = ++next_component_order_;
    components_.push_back(&c);
    if (build_depth_ > 0 || hold_depth_ > 0) return;
    if (go.activeInHierarchy()) RefreshComponent(c);
}

// Brings one component in line with its object. Awake runs the first time the object is active,
// even if the component is disabled; enabling and disabling then go through ApplyLive. The
// conditions are read again after Awake, because Awake may change them.
void World::RefreshComponent(Component& c) {
    if (build_depth_ > 0 || hold_depth_ > 0 || c.destroyed()) return;
    GameObject& go = c.gameObject();
    if (!c.awoken_ && go.activeInHierarchy()) {
        // Set before the call, so a refresh caused from inside Awake does not run it again.
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed()) return;
    }
    ApplyLive(c, c.awoken_ && go.activeInHierarchy() && c.enabled_ && !c.destroyed());
}

// Puts a component on the lists of the callbacks it has, but only while it is live and started.
// Comparing with listed_ finds the lists that change: if it is listed for Update and now wants
// Update and LateUpdate, only the late list is touched.
void World::SyncDispatch(Component& c) {
    bool on = c.live_ && c.started_ && !c.destroyed();
    uint8_t want = on ? static_cast<uint8_t>(c.callbacks_ & (Component::kFixedUpdate | Component::kUpdate |
                                                             Component::kLateUpdate))
                      : 0;
    uint8_t diff = want ^ c.listed_;
    if (!diff) return;
    auto apply = [&](uint8_t bit, DispatchList& list) {
        if (!(diff & bit)) return;
        if (want & bit) list.Add(&c, c.order_);
        else list.Remove(c.order_);
    };
    apply(Component::kFixedUpdate, fixed_updates_);
    apply(Component::kUpdate, updates_);
    apply(Component::kLateUpdate, late_updates_);
    c.listed_ = want;
}

void World::ApplyLive(Component& c, bool live) {
    if (c.live_ == live) return;
    // The flag and the lists change before the callback, so a refresh from inside OnEnable or
    // OnDisable sees the new state and does not repeat the call.
    c.live_ = live;
    SyncDispatch(c);
    if (live) {
        c.OnEnable();
        if (!c.started_) QueueStart(c);
    } else {
        c.OnDisable();
    }
}

void World::QueueStart(Component& c) {
    // A component switched on, off and on again before RunPending is queued once.
    if (c.queued_start_) return;
    c.queued_start_ = true;
    to_start_.push_back(&c);
}

// Works in two passes: the first settles the active flags of the whole subtree from the top down,
// the second runs callbacks on the objects whose flag changed. A child that was already inactive
// by itself is therefore left alone when its parent is switched off.
void World::RefreshActive(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectPreOrder(root, subtree);
    std::vector<GameObject*> changed;
    for (GameObject* go : subtree) {
        Transform* p = go->transform().parent();
        bool now = go->active_self_ && (!p || p->gameObject().active_in_hierarchy_);
        if (now != go->active_in_hierarchy_) {
            go->active_in_hierarchy_ = now;
            changed.push_back(go);
        }
    }
    // While a scene or prefab is being built only the flags are kept up to date; WakeObject runs
    // the callbacks later.
    if (build_depth_ > 0 || hold_depth_ > 0) return;
    for (GameObject* go : changed) {
        // Callbacks on an earlier object may have destroyed this one. The flag is also read afresh
        // below, as they may have switched it back.
        if (go->destroyed()) continue;
        if (go->active_in_hierarchy_) {
            // Awake or OnEnable may add components to this object, which could invalidate an
            // iterator, so the loop goes by index.
            for (size_t i = 0; i < go->components_.size(); ++i) RefreshComponent(*go->components_[i]);
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                if (c.destroyed()) continue;
                // Deactivation stops routines but leaves delayed calls scheduled.
                StopRoutinesOf(c);
                ApplyLive(c, false);
            }
        }
    }
}

void World::WakeObject(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        // Checked before each component, since the previous one's Awake may have switched off or
        // destroyed the object.
        if (go.destroyed() || !go.activeInHierarchy()) return;
        RefreshComponent(*go.components_[i]);
    }
}

void World::MarkDestroyed(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectPreOrder(root, subtree);
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            if (c->destroyed()) continue;
            // Routines and delayed calls are ended before Invalidate, because KillEntry lowers the
            // owner's count only while the owner is not marked destroyed.
            StopRoutinesOf(*c);
            CancelInvokes(*c, nullptr);
            c->Invalidate();
            // Comes after Invalidate, since being destroyed is what takes the component off the
            // update lists. live_ stays set, so that RunDestruction knows OnDisable is still owed.
            SyncDispatch(*c);
        }
        go->Invalidate();
    }
}

void World::Destroy(Object* object) {
    if (!object || object->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Transform* parent = go->transform().parent();
        MarkDestroyed(*go);
        // Once detached, the object no longer appears among its parent's children. If the parent
        // is destroyed later in the same frame, its subtree walk does not collect this object a
        // second time.
        if (parent) go->transform().DetachFromParent();
        destroy_queue_.push_back(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    // A GameObject keeps a plain pointer to its Transform, and the subtree walks go through it, so
    // the two can only go together.
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject instead.");
        return;
    }
    StopRoutinesOf(*c);
    CancelInvokes(*c, nullptr);
    c->Invalidate();
    SyncDispatch(*c);
    destroy_components_.push_back(c);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed()) return;
    // Holds a handle instead of the pointer, so nothing happens if the object is destroyed before
    // the delay is over. The delay is game time: 2 seconds asked for at 10.0 falls due at 12.0,
    // and a negative delay counts as zero.
    Ref<Object> ref(object);
    timed_posts_.push_back(TimedPost{time_ + std::max(0.0f, delaySeconds), true, frame_count_, ++post_seq_,
                                     [this, ref] {
                                         if (Object* o = ref.get()) Destroy(o);
                                     }});
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->destroyed()) return;
    // DestroySceneObjects looks for kept_ on roots, so the object has to become a root for the
    // mark to protect it.
    if (go->transform().parent()) go->transform().SetParent(nullptr, true);
    std::vector<GameObject*> subtree;
    CollectPreOrder(*go, subtree);
    for (GameObject* g : subtree) {
        g->kept_ = true;
        g->scene_ = -1;
    }
}

// Splits at the first slash, so "Farm/Barn" looks for an object named Farm and then for Barn below
// it. Inactive objects are found too.
GameObject* World::FindPath(const std::string& path) const {
    std::string first = path, rest;
    if (auto slash = path.find('/'); slash != std::string::npos) {
        first = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    auto resolve = [&](GameObject* go) -> GameObject* {
        if (rest.empty()) return go;
        Transform* t = go->transform().Find(rest);
        return t ? &t->gameObject() : nullptr;
    };
    // The first pass accepts only roots, so a root wins over an older nested object of the same
    // name.
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* go : objects_) {
            if (go->destroyed() || go->name != first) continue;
            if (pass == 0 && go->transform().parent()) continue;
            if (GameObject* found = resolve(go)) return found;
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (GameObject* go : objects_)
        if (!go->destroyed() && go->activeInHierarchy() && go->tag == tag) return go;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Prefabs

void World::RegisterPrefab(const std::string& name, PrefabFactory factory) { prefabs_[name] = std::move(factory); }

GameObject* World::Instantiate(const std::string& prefab, Transform* parent) {
    return InstantiateImpl(prefab, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateImpl(prefab, parent, &position, &rotation);
}

// Runs the factory with waking held back, places the result, and only then wakes the objects, so
// that Awake sees the final parent and position. A prefab instantiated inside another adds its
// objects to the outer call's list and is woken with it.
GameObject* World::InstantiateImpl(const std::string& prefab, Transform* parent, const Vector3* pos,
                                   const Quaternion* rot) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        Debug::LogError("Instantiate: no prefab named \"" + prefab + "\"");
        return nullptr;
    }
    std::vector<GameObject*> collected;
    bool outermost = instantiate_collect_ == nullptr;
    if (outermost) instantiate_collect_ = &collected;
    ++hold_depth_;
    GameObject* root = it->second(*this);
    if (root) {
        Vector3 local_pos = root->transform().localPosition();
        Quaternion local_rot = root->transform().localRotation();
        // The parent is set first, because the given position and rotation are world values and
        // are converted through it.
        if (parent) root->transform().SetParent(parent, false);
        if (pos) root->transform().set_position(*pos);
        else root->transform().set_localPosition(local_pos);
        if (rot) root->transform().set_rotation(*rot);
        else root->transform().set_localRotation(local_rot);
    }
    --hold_depth_;
    if (outermost) {
        // Cleared before waking, so an Instantiate called from an Awake collects and wakes its own
        // objects.
        instantiate_collect_ = nullptr;
        if (hold_depth_ == 0 && build_depth_ == 0)
            for (GameObject* go : collected)
                if (!go->destroyed() && go->activeInHierarchy()) WakeObject(*go);
    }
    return root;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::RegisterScene(int index, const std::string& name, std::function<void(World&)> builder) {
    scenes_[index] = SceneInfo{index, name, std::move(builder)};
}

int World::SceneIndexOf(const std::string& name) const {
    for (auto& [i, s] : scenes_)
        if (s.name == name) return i;
    return -1;
}

std::string World::activeSceneName() const {
    auto it = scenes_.find(active_scene_);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void World::LoadScene(int index) {
    if (!scenes_.count(index)) {
        Debug::LogError("LoadScene: no scene with index " + std::to_string(index));
        return;
    }
    // Only noted here and carried out by RunSceneChange at the end of the frame. A second request
    // in the same frame replaces the first.
    pending_scene_ = index;
}

void World::LoadScene(const std::string& name) {
    int i = SceneIndexOf(name);
    if (i < 0) {
        Debug::LogError("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    LoadScene(i);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!scenes_.count(index)) {
        Debug::LogError("LoadSceneAsync: no scene with index " + std::to_string(index));
        // Returned as finished, so that code polling the operation does not wait for ever. It is
        // not queued, so its completed callback is not called.
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    op->scene_ = index;
    op->mode_ = mode;
    async_ops_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int i = SceneIndexOf(name);
    if (i < 0) {
        Debug::LogError("LoadSceneAsync: no scene named \"" + name + "\"");
        auto op = std::make_shared<AsyncOperation>();
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    return LoadSceneAsync(i, mode);
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = index;
    op->unload_ = true;
    async_ops_.push_back(op);
    return op;
}

void World::LoadSceneImmediate(int index) {
    if (!scenes_.count(index)) {
        Debug::LogError("LoadScene: no scene with index " + std::to_string(index));
        return;
    }
    // The old scene is gone before the new one is built, except for objects marked as kept.
    DestroySceneObjects(-1);
    BuildScene(index);
}

// Destroys the roots that belong to one scene, or to all scenes when the number is negative. Kept
// objects are passed over.
void World::DestroySceneObjects(int scene) {
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_)
        if (!go->destroyed() && !go->transform().parent() && !go->kept_ && (scene < 0 || go->scene_ == scene))
            roots.push_back(go);
    for (GameObject* go : roots) Destroy(go);
    // Run at once, so the old objects have had their last callbacks before the caller goes on to
    // build a scene.
    RunDestruction();
}

// Runs the builder with waking held back, then makes the scene active and tells the systems. Its
// objects exist by then, but their Awake waits for the next RunPending.
void World::BuildScene(int index) {
    const SceneInfo& info = scenes_.at(index);
    int saved_scene = build_scene_;
    build_scene_ = index;
    ++build_depth_;
    info.builder(*this);
    --build_depth_;
    build_scene_ = saved_scene;
    active_scene_ = index;
    level_time_ = 0;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneActivated(index);
}

void World::RunSceneChange() {
    phase_ = Phase::SceneChange;
    RunAsyncLoads();
    if (pending_scene_ >= 0) {
        int index = pending_scene_;
        // Cleared before loading, so a LoadScene requested while this one loads is kept for the
        // next scene change.
        pending_scene_ = -1;
        LoadSceneImmediate(index);
    }
}

void World::RunAsyncLoads() {
    // Works on a copy, because callbacks may queue more operations. Those take their first step in
    // the next frame.
    auto ops = async_ops_;
    for (auto& op : ops) {
        if (op->done_) continue;
        if (op->unload_) {
            DestroySceneObjects(op->scene_);
            op->done_ = true;
            op->progress_ = 1;
        } else {
            ++op->frames_;
            int frames = std::max(1, async_load_frames);
            // With async_load_frames at 3 the progress reads 0.3, 0.6 and 0.9. It stays at 0.9
            // until activation is allowed, and reaches 1 only when the scene is built.
            op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->frames_) / static_cast<float>(frames));
            if (op->frames_ < frames || !op->allowSceneActivation) continue;
            if (op->mode_ == LoadSceneMode::Single) DestroySceneObjects(-1);
            int saved_active = active_scene_;
            BuildScene(op->scene_);
            // BuildScene made the new scene active. An additive load gives that back to the
            // earlier scene, if there was one.
            if (op->mode_ == LoadSceneMode::Additive) active_scene_ = saved_active >= 0 ? saved_active : op->scene_;
            op->progress_ = 1;
            op->done_ = true;
        }
        if (op->completed) op->completed();
    }
    std::erase_if(async_ops_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

// ---------------------------------------------------------------------------------------------
// The frame

void World::Step(double dt) {
    // A negative step asks for one frame at the target rate, such as 1/60 second at 60.
    if (dt < 0) dt = 1.0 / std::max(1, target_frame_rate_);
    // After a long stall the game advances by at most a third of a second, which also limits how
    // many fixed steps must be caught up.
    dt = std::min(dt, 1.0 / 3.0);
    unscaled_delta_ = dt;
    delta_ = dt * time_scale_;
    ++frame_count_;
    time_ += delta_;
    level_time_ += delta_;
    unscaled_time_ += dt;

    phase_ = Phase::FrameStart;
    DeliverPosts();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameStart();

    phase_ = Phase::Pending;
    RunPending();

    phase_ = Phase::Fixed;
    RunFixedSteps();

    phase_ = Phase::Interface;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->InterfaceEvents();

    phase_ = Phase::Update;
    updates_.ForEach([](Component& c) { c.Update(); });

    phase_ = Phase::Routines;
    // This pass also covers the timed waits and the predicates; see WaitReady.
    RunRoutines(WaitKind::NextFrame);

    phase_ = Phase::Invokes;
    RunInvokes();

    float fdt = static_cast<float>(delta_);
    phase_ = Phase::Tweens;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tweens(fdt);
    phase_ = Phase::Navigation;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Navigation(fdt);
    phase_ = Phase::Animators;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animators(fdt);

    phase_ = Phase::LateUpdate;
    late_updates_.ForEach([](Component& c) { c.LateUpdate(); });

    phase_ = Phase::EndOfFrame;
    RunRoutines(WaitKind::EndOfFrame);

    // Destruction comes before compaction, and the scene change comes last, so objects built there
    // are first woken in the next frame's pending phase.
    RunDestruction();
    CompactRoutines();
    RunSceneChange();
    phase_ = Phase::Idle;
}

void World::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames && !quit_requested_; ++i) Step(dt);
}

void World::StepSeconds(double seconds, double dt) {
    // The slack keeps rounding from adding a step: 0.1 seconds in steps of 0.01 from zero takes
    // ten steps, not eleven. Real time is counted, so a time scale of zero does not keep the loop
    // from ending.
    double end = unscaled_time_ + seconds - kTimeEpsilon;
    while (unscaled_time_ < end && !quit_requested_) Step(dt);
}

void World::DeliverPosts() {
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard<std::mutex> lock(posts_mutex_);
        // Taken under the lock and run outside it, so a posted function can call Post without
        // blocking itself. What it posts runs in the next frame.
        posts.swap(posts_);
    }
    for (auto& fn : posts) fn();

    std::vector<TimedPost> due;
    for (auto& p : timed_posts_) {
        // The frame test keeps a post with no delay from running in the frame that made it.
        bool ready = p.frame < frame_count_ && (p.scaled ? time_ : unscaled_time_) + kTimeEpsilon >= p.at;
        if (ready) due.push_back(std::move(p)), p.fn = nullptr;
    }
    // The due posts were moved out and their functions emptied, which marks them for removal. This
    // is done before they run, because they may add new ones to the list.
    std::erase_if(timed_posts_, [](const TimedPost& p) { return !p.fn; });
    // Posts due in the same frame run in the order they were made, not by due time: one made first
    // with a delay of 2 seconds precedes one made later with 1.
    std::stable_sort(due.begin(), due.end(), [](const TimedPost& a, const TimedPost& b) { return a.seq < b.seq; });
    for (auto& p : due) p.fn();

    // The codes are 0 for resume, 1 for pause and 2 for quit. A notice sent from one of these
    // callbacks waits for the next frame.
    auto notices = std::move(pause_notices_);
    pause_notices_.clear();
    for (int n : notices) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c->live_ || c->destroyed()) continue;
            if (n == 2) c->OnApplicationQuit();
            else c->OnApplicationPause(n == 1);
        }
    }
}

void World::Post(std::function<void()> fn) {
    // The lock lets other threads hand work to the one that steps the world. timed_posts_ has no
    // lock, so timed posts must come from the stepping thread.
    std::lock_guard<std::mutex> lock(posts_mutex_);
    posts_.push_back(std::move(fn));
}

void World::PostAfterRealtime(double delaySeconds, std::function<void()> fn) {
    timed_posts_.push_back(TimedPost{unscaled_time_ + std::max(0.0, delaySeconds), false, frame_count_,
                                     ++post_seq_, std::move(fn)});
}

void World::SendApplicationPause(bool paused) { pause_notices_.push_back(paused ? 1 : 0); }
void World::SendApplicationQuit() { pause_notices_.push_back(2); }

void World::RunPending() {
    // All held objects are woken before the first Start below, so a Start can rely on the Awake of
    // other active objects in its scene.
    auto held = std::move(held_);
    held_.clear();
    for (GameObject* go : held)
        if (!go->destroyed() && go->activeInHierarchy()) WakeObject(*go);
    // Starting a component may queue others, for example by creating objects. The loop goes on
    // until none are left, so those start in this frame too.
    while (!to_start_.empty()) {
        auto list = std::move(to_start_);
        to_start_.clear();
        for (Component* c : list) {
            // Cleared even when the component is skipped. If it was switched off in the meantime,
            // enabling it later can then queue it again.
            c->queued_start_ = false;
            if (c->destroyed() || !c->live_ || c->started_) continue;
            c->started_ = true;
            SyncDispatch(*c);
            c->Start();
        }
    }
}

// Spends the frame's game time in steps of fixed size and carries the rest over: with a frame of
// 0.05 and steps of 0.02, two steps run and 0.01 is left for the next frame.
void World::RunFixedSteps() {
    fixed_accumulator_ += delta_;
    while (fixed_accumulator_ + kTimeEpsilon >= fixed_delta_) {
        fixed_accumulator_ -= fixed_delta_;
        in_fixed_ = true;
        fixed_updates_.ForEach([](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(fixed_delta_);
        // Raised before the routines run, so a wait begun in this step's FixedUpdate ends in this
        // step, while one begun by a resumed routine lasts until the next.
        ++fixed_steps_;
        RunRoutines(WaitKind::FixedStep);
        in_fixed_ = false;
    }
    // The slack can let a step run slightly early and leave a tiny negative remainder.
    if (fixed_accumulator_ < 0) fixed_accumulator_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle World::StartRoutineOn(Component& owner, Routine routine, const std::string& name) {
    if (!routine.valid()) return {};
    if (owner.destroyed() || owner.gameObject().destroyed() || !owner.gameObject().activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                          "' is inactive!");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++next_routine_id_;
    entry->owner = Ref<Component>(&owner);
    // The handle reads empty once the owner is destroyed. The plain pointer is kept beside it for
    // finding the owner's routines by address.
    entry->owner_raw = &owner;
    // From here the entry owns the coroutine frame, and KillEntry destroys it.
    entry->root = routine.release();
    entry->name = name;
    // Resuming may start more routines and make the vector grow. The entry itself is allocated
    // separately, so this reference stays valid.
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    // Counted before the first run, since a routine that never suspends ends inside ResumeEntry,
    // which lowers the count again.
    ++owner.routine_count_;
    ResumeEntry(e);
    return RoutineHandle{e.id};
}

// Tells whether a wait ends in the pass named by phaseKind. Waits on time, frames and predicates
// all belong to the NextFrame pass and need a later frame than the one they began in, so a wait of
// zero seconds still lasts one frame.
bool World::WaitReady(const WaitState& w, WaitKind phaseKind) const {
    switch (w.kind) {
        case WaitKind::None: return false;
        case WaitKind::Seconds:
            return phaseKind == WaitKind::NextFrame && frame_count_ > w.frame && time_ + kTimeEpsilon >= w.until;
        case WaitKind::Realtime:
            return phaseKind == WaitKind::NextFrame && frame_count_ > w.frame &&
                   unscaled_time_ + kTimeEpsilon >= w.until;
        case WaitKind::NextFrame: return phaseKind == WaitKind::NextFrame && frame_count_ > w.frame;
        case WaitKind::EndOfFrame:
            // A wait begun earlier in the frame ends in the same frame's end phase. One begun
            // during that phase waits for the next frame, or a loop around it could not be left
            // within the frame.
            return phaseKind == WaitKind::EndOfFrame && (frame_count_ > w.frame || !w.began_in_end_of_frame);
        case WaitKind::FixedStep: return phaseKind == WaitKind::FixedStep && fixed_steps_ > w.fixed_step;
        case WaitKind::Until:
            return phaseKind == WaitKind::NextFrame && frame_count_ > w.frame && w.predicate && w.predicate();
        case WaitKind::While:
            return phaseKind == WaitKind::NextFrame && frame_count_ > w.frame && (!w.predicate || !w.predicate());
    }
    return false;
}

void World::RunRoutines(WaitKind kind) {
    // Routines started during the pass have already run to their first wait, so they are left for
    // a later pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped || e.running) continue;
        Routine::Handle leaf = Innermost(e.root);
        if (WaitReady(leaf.promise().wait, kind)) ResumeEntry(e);
    }
}

// Runs the innermost routine until it suspends or ends. When an awaited routine ends, its frame is
// destroyed and its parent resumes in the same pass, and so on outward until one suspends or the
// root ends.
void World::ResumeEntry(RoutineEntry& e) {
    e.running = true;
    for (;;) {
        Routine::Handle leaf = Innermost(e.root);
        // The old wait is wiped first; the next co_await on a wait fills it in again.
        leaf.promise().wait = WaitState{};
        leaf.resume();
        // The routine may have stopped itself or destroyed its owner. A running frame must not be
        // destroyed, so the stop was only flagged, and KillEntry follows after the loop.
        if (e.stopped) break;
        Routine::Handle now = Innermost(e.root);
        if (!now.done()) break;
        // An error in an awaited routine ends the whole chain: it is logged here and not passed on
        // to the parent.
        if (now.promise().error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(now.promise().error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            Debug::LogError("A routine on '" + (e.owner ? e.owner->gameObject().name : std::string("?")) +
                            "' ended with an error: " + what);
            e.stopped = true;
            break;
        }
        if (now == e.root) {
            e.stopped = true;
            break;
        }
        Routine::Handle parent = now.promise().parent;
        // Unlinked before the frame is destroyed, so the next call of Innermost ends at the
        // parent.
        parent.promise().child = nullptr;
        now.destroy();
    }
    e.running = false;
    if (e.stopped) KillEntry(e);
}

void World::KillEntry(RoutineEntry& e) {
    if (!e.root) return;
    // Destroy from the innermost frame out; a parent does not own its child's frame.
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = e.root; h; h = h.promise().child) chain.push_back(h);
    // Cleared before the frames go, so if the destructor of a local in them leads back to this
    // entry, the second call returns at once.
    e.root = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
    if (Component* owner = e.owner.get()) --owner->routine_count_;
    else if (e.owner_raw && !e.owner_raw->destroyed()) --e.owner_raw->routine_count_;
    // The entry stays in routines_, because callers may be looping over it. CompactRoutines
    // removes it later.
    routines_dirty_ = true;
}

void World::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& e : routines_) {
        if (e->id != h.id) continue;
        if (e->stopped) return;
        e->stopped = true;
        if (!e->running) KillEntry(*e);
        return;
    }
}

void World::StopRoutinesNamed(Component& owner, const std::string& name) {
    for (auto& e : routines_) {
        if (e->stopped || e->owner_raw != &owner || e->name != name) continue;
        e->stopped = true;
        if (!e->running) KillEntry(*e);
    }
}

void World::StopRoutinesOf(Component& owner) {
    if (owner.routine_count_ <= 0) return;
    for (auto& e : routines_) {
        if (e->stopped || e->owner_raw != &owner) continue;
        e->stopped = true;
        // A routine that is running now cannot be freed yet. Its share of the count is settled
        // here and its links to the owner are cut, because KillEntry comes later and must not
        // count it twice.
        if (!e->running) KillEntry(*e);
        else --owner.routine_count_, e->owner_raw = nullptr, e->owner.reset();
    }
}

bool World::IsRunning(RoutineHandle h) const {
    if (!h) return false;
    for (auto& e : routines_)
        if (e->id == h.id) return !e->stopped;
    return false;
}

size_t World::live_routines() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e->stopped) ++n;
    return n;
}

void World::CompactRoutines() {
    if (!routines_dirty_) return;
    // Only entries that are stopped, no longer running and already freed can go.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running && !e->root; });
    routines_dirty_ = false;
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

void World::ScheduleInvoke(Component& c, const std::string& name, double delay, double interval) {
    if (!c.HasMethod(name)) {
        Debug::LogError("Trying to Invoke method: " + c.TypeName() + "." + name + " couldn't be called.");
        return;
    }
    if (c.destroyed()) return;
    // A negative interval means a single call. The frame number keeps a call without delay from
    // running in the frame that scheduled it.
    invokes_.push_back(InvokeEntry{Ref<Component>(&c), &c, name, time_ + std::max(0.0, delay), interval, frame_count_,
                                   ++invoke_seq_});
    ++c.invoke_count_;
}

// A null name cancels all of the component's calls. Entries are only flagged, since RunInvokes may
// be partway through the list, and it erases them at its end.
void World::CancelInvokes(Component& c, const std::string* name) {
    if (c.invoke_count_ <= 0) return;
    for (auto& e : invokes_) {
        if (e.cancelled || e.target_raw != &c) continue;
        if (name && e.name != *name) continue;
        e.cancelled = true;
        --c.invoke_count_;
    }
}

bool World::IsInvoking(const Component& c, const std::string* name) const {
    if (c.invoke_count_ <= 0) return false;
    for (auto& e : invokes_)
        if (!e.cancelled && e.target_raw == &c && (!name || e.name == *name)) return true;
    return false;
}

void World::RunInvokes() {
    if (invokes_.empty()) return;
    std::vector<std::pair<double, uint64_t>> due;
    for (auto& e : invokes_)
        if (!e.cancelled && e.frame < frame_count_ && time_ + kTimeEpsilon >= e.due) due.emplace_back(e.due, e.seq);
    if (due.empty()) return;
    // Orders by due time, then by the order of scheduling. The pairs hold numbers instead of
    // pointers, because a called method may add entries and move the list.
    std::sort(due.begin(), due.end());
    for (auto& [when, seq] : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [s = seq](const InvokeEntry& e) { return e.seq == s; });
        // A call made earlier in this loop may have cancelled this one.
        if (it == invokes_.end() || it->cancelled) continue;
        Component* target = it->target.get();
        std::string name = it->name;
        if (!target) {
            it->cancelled = true;
            continue;
        }
        if (it->interval >= 0) {
            // Counted from the due time and not from now, so repeats do not drift: due at 2.0 but
            // run at 2.03 with an interval of 0.5, the next is due at 2.5. An entry runs at most
            // once a frame, even when it is behind.
            it->due += it->interval;
            it->frame = frame_count_;
        } else {
            // Settled before the call, so the method can schedule itself again and IsInvoking no
            // longer counts the call in progress.
            it->cancelled = true;
            --target->invoke_count_;
        }
        target->CallMethod(name);  // may add invokes: `it` is not used after this
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::RunDestruction() {
    // Outside a frame, as in the destructor, the phase stays Idle.
    phase_ = phase_ == Phase::Idle ? Phase::Idle : Phase::Destruction;
    bool freed_any = false;
    while (!destroy_queue_.empty() || !destroy_components_.empty()) {
        auto queue = std::move(destroy_queue_);
        destroy_queue_.clear();
        std::vector<GameObject*> doomed;
        for (GameObject* root : queue) CollectPostOrder(*root, doomed);
        // The oldest object and component going: the lists below are compacted from there on.
        uint64_t oldestObject = UINT64_MAX, oldestComponent = UINT64_MAX;
        for (GameObject* go : doomed) {
            oldestObject = std::min<uint64_t>(oldestObject, go->creation_index_);
            for (size_t i = 0; i < go->components_.size(); ++i)
                oldestComponent = std::min(oldestComponent, go->components_[i]->order_);
        }
        for (Component* c : destroy_components_) oldestComponent = std::min(oldestComponent, c->order_);
        for (GameObject* go : doomed) {
            // The object's components all get OnDisable before the first of them gets OnDestroy,
            // and the systems are told last, while the object is still in memory.
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                if (c.live_) {
                    c.live_ = false;
                    c.OnDisable();
                }
            }
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                // A component that never had Awake gets no OnDestroy.
                if (c.awoken_) {
                    c.awoken_ = false;
                    c.OnDestroy();
                }
            }
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectDestroyed(*go);
        }
        auto comps = std::move(destroy_components_);
        destroy_components_.clear();
        for (Component* c : comps) {
            // If the component's object went in this pass too, its callbacks have already run
            // above, and the cleared flags keep them from running twice.
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
        }
        // Free: components first (their owners stay alive), then whole objects.
        if (!comps.empty() || !doomed.empty()) {
            freed_any = true;
            EraseDestroyedFrom(
                components_, oldestComponent, [](Component* c) { return c->order_; },
                [](Component* c) { return c->destroyed(); });
            // The waiting lists hold plain pointers, so destroyed entries leave them before the
            // memory is freed.
            std::erase_if(to_start_, [](Component* c) { return c->destroyed(); });
            std::erase_if(held_, [](GameObject* g) { return g->destroyed(); });
        }
        for (Component* c : comps) {
            // Removed from the receivers first, because the erase below frees the component.
            std::erase(c->gameObject().trigger_receivers_, c);
            auto& list = c->gameObject().components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        if (!doomed.empty()) {
            EraseDestroyedFrom(
                objects_, oldestObject, [](GameObject* g) { return g->creation_index_; },
                [](GameObject* g) { return g->destroyed(); });
            for (GameObject* go : doomed) {
                // The links between the doomed transforms are cut while all of them still exist,
                // and the version rises as for other changes of parent.
                go->transform_->children_.clear();
                go->transform_->parent_ = nullptr;
                ++go->transform_->version_;
            }
            EraseDestroyedFrom(
                owned_, oldestObject, [](const std::unique_ptr<GameObject>& g) { return g->creation_index_; },
                [](const std::unique_ptr<GameObject>& g) { return g->destroyed(); });
        }
    }
    (void)freed_any;
}

// ---------------------------------------------------------------------------------------------
// Conveniences

void Destroy(Object* object) { World::current()->Destroy(object); }
// The delay is in game time and stands still while the time scale is zero. Like the functions
// around it, this needs a World to exist.
void Destroy(Object* object, float delaySeconds) { World::current()->Destroy(object, delaySeconds); }
void DontDestroyOnLoad(GameObject* object) { World::current()->DontDestroyOnLoad(object); }
GameObject* Instantiate(const std::string& prefab, Transform* parent) {
    return World::current()->Instantiate(prefab, parent);
}
GameObject* Instantiate(const std::string& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return World::current()->Instantiate(prefab, position, rotation, parent);
}

// ---------------------------------------------------------------------------------------------
// Time

float Time::deltaTime() { return World::current()->deltaTime(); }
float Time::unscaledDeltaTime() { return World::current()->unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return World::current()->fixedDeltaTime(); }
float Time::timeScale() { return World::current()->timeScale(); }
void Time::set_timeScale(float s) { World::current()->set_timeScale(s); }
int64_t Time::frameCount() { return World::current()->frameCount(); }
// A float gets coarser as it grows: from 131072 seconds on, neighbouring values are at least 1/64
// second apart. timePrecise keeps the double.
float Time::time() { return static_cast<float>(World::current()->time()); }
double Time::timePrecise() { return World::current()->time(); }
float Time::timeSinceLevelLoad() { return static_cast<float>(World::current()->timeSinceLevelLoad()); }
float Time::unscaledTime() { return static_cast<float>(World::current()->unscaledTime()); }
// The same value as unscaledTime: it moves only when Step runs, so it does not change within a
// frame.
float Time::realtimeSinceStartup() { return static_cast<float>(World::current()->unscaledTime()); }
int Application::targetFrameRate() { return World::current()->targetFrameRate(); }
void Application::set_targetFrameRate(int fps) { World::current()->set_targetFrameRate(fps); }
void Application::Quit() { World::current()->RequestQuit(); }

// Starting a running stopwatch changes nothing, so the first start time is kept.
void Stopwatch::Start() {
    if (running_) return;
    running_ = true;
    started_at_ = World::current()->unscaledTime();
}
void Stopwatch::Stop() {
    if (!running_) return;
    // Finished stretches add up: 2 seconds, a stop and 3 more seconds read as 5.
    accumulated_ += World::current()->unscaledTime() - started_at_;
    running_ = false;
}
// Also stops the watch, which is why Restart calls Start afterwards.
void Stopwatch::Reset() {
    running_ = false;
    accumulated_ = 0;
}
// Adds the stretch still running, if there is one, so it can be read without stopping.
double Stopwatch::ElapsedSeconds() const {
    return accumulated_ + (running_ ? World::current()->unscaledTime() - started_at_ : 0.0);
}

}  // namespace engine
