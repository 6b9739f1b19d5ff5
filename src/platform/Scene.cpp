/*
 * Holds the screen's object tree and drives it one frame at a time. Changes to the tree only set
 * orderDirty_, and Frame rebuilds its flat lists of components, players and trigger areas between
 * phases, so a phase never sees its list change under it. Each rise of snapshot_ marks the start
 * of a new phase group, and InPhase uses it to leave out objects switched on midway. Destroying is
 * put off to the end of the frame, where objects are flagged and unlinked but stay in objects_,
 * which keeps raw pointers to them valid.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/AdService.h"
#include "platform/AnimationPlayer.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/TranslationTable.h"
#include "platform/TriggerArea.h"

Vec2 ScreenMetrics::CanvasSize() const {
    // An empty or unknown screen gets the shortest canvas rather than a division by zero.
    if (!(widthPixels > 0.0f) || !(heightPixels > 0.0f)) return {kReferenceWidth, kReferenceHeight};
    // The width stays fixed and the height follows the screen's shape: 1080 x 2400 pixels gives
    // 720 * 2400 / 1080 = 1600, while 540 x 1440 would give 1920 and is cut to 1800.
    const float tall = kReferenceWidth * heightPixels / widthPixels;
    return {kReferenceWidth, std::clamp(tall, kReferenceHeight, kTallestCanvasHeight)};
}

// metrics() hands out a mutable reference, so nothing reports a resize; the size last used is
// compared instead. The reference returned is to the cached layout, whose contents change on the
// first call after a resize.
const ResolvedLayout& Scene::RootLayoutNow() const {
    if (metrics_.widthPixels != rootWidth_ || metrics_.heightPixels != rootHeight_) {
        rootWidth_ = metrics_.widthPixels;
        rootHeight_ = metrics_.heightPixels;
        rootLayout_ = RootLayout(metrics_.CanvasSize());
    }
    return rootLayout_;
}

Scene::Scene(Services services, ScreenMetrics metrics) : services_(std::move(services)), metrics_(metrics) {
    objects_.push_back(std::make_unique<GameObject>(*this, "Screen"));
    root_ = objects_.back().get();
}

Scene::~Scene() = default;

GameObject& Scene::Create(const std::string& name, GameObject* parent, const LayoutRect& rect) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject* o = objects_.back().get();
    o->rect = rect;
    // Only the root is left with a null parent_, which is what ends upward walks such as the one
    // in IsDrawn.
    o->parent_ = parent ? parent : root_;
    o->parent_->children_.push_back(o);
    // It was in no phase of the frame that creates it.
    o->activeInHierarchy_ = o->parent_->activeInHierarchy_;
    // With changedAt_ equal to snapshot_ and activeBeforeChange_ false, InPhase rejects the object
    // until snapshot_ next rises. One created in an Update() therefore misses that frame's
    // updates, but its clips may already advance in the same frame, because Frame raises snapshot_
    // again before AdvancePlayers.
    o->changedAt_ = snapshot_;
    o->activeBeforeChange_ = false;
    StructureChanged();
    if (loaded_ && o->activeInHierarchy()) OnObjectsActivated({o}, {});
    return *o;
}

namespace {
// Depth first: the first object named parts[i] below `at` under which the rest of the path
// is found too, so "A/B" reaches a B below any A, not only below the first A.
GameObject* FindPathFrom(const GameObject& at, const std::vector<std::string>& parts, std::size_t i, bool activeOnly) {
    for (auto* c : at.children()) {
        if (c->destroyed()) continue;
        // An inactive child hides its whole subtree from the search, not only itself.
        if (activeOnly && !c->activeSelf()) continue;
        if (c->name() == parts[i]) {
            if (i + 1 == parts.size()) return c;
            if (auto* f = FindPathFrom(*c, parts, i + 1, activeOnly)) return f;
        }
        // The same part is looked for deeper down, so other levels may lie between two parts:
        // "A/B" also finds A/X/B.
        if (auto* f = FindPathFrom(*c, parts, i, activeOnly)) return f;
    }
    return nullptr;
}

GameObject* FindPath(const GameObject& root, const std::string& path, bool activeOnly) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        // An empty part, as in "/A" or "A//B", makes the whole path match nothing.
        if (part.empty()) return nullptr;
        parts.push_back(part);
    }
    // getline yields no empty last part for "A/", so the trailing slash needs its own test. An
    // empty path leaves parts empty, and that is tested first because back() must not be called on
    // an empty string.
    if (parts.empty() || path.back() == '/') return nullptr;
    return FindPathFrom(root, parts, 0, activeOnly);
}
}  // namespace

GameObject* Scene::Find(const std::string& name) const { return FindPath(*root_, name, true); }

GameObject* Scene::FindAny(const std::string& name) const { return FindPath(*root_, name, false); }

void Scene::CollectActive(GameObject& object, std::vector<GameObject*>& out) const {
    if (!object.activeSelf() || object.destroyed()) return;
    out.push_back(&object);
    for (auto* c : object.children()) CollectActive(*c, out);
}

void Scene::Wake(Component& c) {
    if (c.awakened_) return;
    // Set before Awake() runs, so that an Awake() which leads back here for the same component
    // does not wake it twice.
    c.awakened_ = true;
    pendingStarts_.push_back(&c);
    c.Awake();
}

// Inactive objects are listed too and filtered by InPhase at use, so switching an object on or off
// needs no rebuild. treeOrder_ counts components across the whole tree: after an object with two
// of them (0 and 1), the next object's first gets 2.
void Scene::RebuildOrder() {
    orderDirty_ = false;
    updaters_.clear();
    players_.clear();
    triggers_.ClearAreas();
    std::uint32_t order = 0;
    ForEachObject([&](GameObject& o) {
        if (auto* area = o.GetComponent<TriggerArea>()) triggers_.AddArea(o, *area);
        for (auto& owned : o.components_) {
            Component* c = owned.get();
            c->treeOrder_ = order++;
            if (!c->noFrameWork_) updaters_.push_back({c, &o});
            if (auto* player = dynamic_cast<AnimationPlayer*>(c)) players_.push_back(player);
        }
    });
}

void Scene::Load() {
    if (loaded_) return;
    // Set before anything wakes, so that objects created inside an Awake() are woken through
    // OnObjectsActivated; they are not in the list collected below.
    loaded_ = true;
    std::vector<GameObject*> active;
    CollectActive(*root_, active);
    // Every object active at load is created before any of them is enabled or started.
    for (auto* o : active)
        for (size_t i = 0; i < o->components_.size(); ++i) Wake(*o->components_[i]);
    for (auto* o : active) {
        // An Awake() or an earlier OnEnable() may have switched this object off since the list was
        // made.
        if (!o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabled) c.OnEnable();
        }
    }
    // Without this, the first frame would take any revision other than 0 for a change of language
    // and refresh every label.
    if (services_.translations) phraseRevision_ = services_.translations->revision();
}

// Objects going to sleep are dealt with before those waking. Wake does nothing for a component
// already awakened, so Awake() runs once per component while OnEnable() runs at each activation.
void Scene::OnObjectsActivated(const std::vector<GameObject*>& woke, const std::vector<GameObject*>& slept) {
    if (!loaded_) return;
    for (auto* o : slept) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Routines stop with their object, as they would on a device.
            StopRoutines(&c);
            if (c.awakened_ && c.enabled) c.OnDisable();
        }
    }
    for (auto* o : woke) {
        if (!o->activeInHierarchy()) continue;
        // Walked by index with the size read anew each time, because a callback may add a
        // component and so reallocate the vector.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            Wake(c);
            // Checked after Wake, since the Awake() just run may have disabled the component or
            // hidden its object.
            if (c.enabled && o->activeInHierarchy()) c.OnEnable();
        }
    }
}

// Tests neither loaded_ nor the object's activity, so the caller has to have settled both.
void Scene::WakeAddedComponent(Component& c) {
    Wake(c);
    if (c.enabled) c.OnEnable();
}

// Active now and when the running phase began.
bool Scene::InPhase(const GameObject& o) const {
    // An object switched on at snapshot 8 has activeBeforeChange_ false and stays out while
    // snapshot_ is 8; at 9 only its present state counts. One switched off drops out at once.
    return o.activeInHierarchy_ && (o.changedAt_ == snapshot_ ? o.activeBeforeChange_ : true);
}

void Scene::RunStarts() {
    if (pendingStarts_.empty()) return;
    // In tree order, as a walk over the screen would meet them. Components woken by a
    // Start() join the list behind and start next frame.
    const std::size_t count = pendingStarts_.size();
    std::sort(pendingStarts_.begin(), pendingStarts_.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Component* a, const Component* b) { return a->treeOrder_ < b->treeOrder_; });
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *pendingStarts_[i];
        const GameObject& o = c.gameObject();
        // Components passed over here stay in the list and are tried again next frame, so a
        // disabled one starts once it is enabled on an active object.
        if (c.started_ || !c.enabled || !InPhase(o)) continue;
        c.started_ = true;
        c.Start();
    }
    std::erase_if(pendingStarts_, [](const Component* c) { return c->started_ || c->gameObject().destroyed(); });
}

void Scene::UpdateComponents() {
    bool idle = false;
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [c, o] = updaters_[i];
        // Starts run earlier in the same frame, so a component can get its first Update() in the
        // frame of its Start(), but not before it.
        if (!InPhase(*o) || !c->started_ || !c->enabled) continue;
        c->Update();
        idle = idle || c->noFrameWork_;
    }
    // Those whose Update turned out to be the empty one are not asked again.
    if (idle) std::erase_if(updaters_, [](const auto& u) { return u.first->noFrameWork_; });
}

void Scene::AdvancePlayers(double dt) {
    const std::size_t count = players_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimationPlayer& player = *players_[i];
        const GameObject& o = player.gameObject();
        // Unlike the updates, this does not ask for started_, so a clip can play before its
        // component's Start() has run.
        if (player.enabled && InPhase(o)) player.Advance(dt);
    }
}

void Scene::Frame(double dt) {
    if (!loaded_) Load();
    // Returning before the clock moves also holds back routines and timers, whose due times are
    // measured on time_. A back press made meanwhile stays in pendingBack_ for the first frame
    // after the pause.
    if (paused_) return;
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
    // Moves a back press reported between frames into exactly one frame.
    input_.backDown_ = input_.pendingBack_;
    input_.pendingBack_ = false;

    if (orderDirty_) RebuildOrder();
    ++snapshot_;  // starts and updates go by what was active as the frame began
    RunStarts();
    ProcessInput();
    UpdateComponents();
    // The advertising service reports here, between the updates and the routines, so its
    // listeners run on the main thread as part of a frame like every other entry point.
    if (services_.ads) services_.ads->DeliverPending(dt);
    scheduler_.RunRoutines(time_);
    scheduler_.RunTimers(time_);

    if (orderDirty_) RebuildOrder();
    ++snapshot_;  // clips go by what was active once the frame's code had run
    AdvancePlayers(dt);

    if (orderDirty_) RebuildOrder();
    triggers_.Check();  // tells the objects whose trigger areas began to overlap

    if (services_.translations && services_.translations->revision() != phraseRevision_) {
        // Inactive labels are refreshed too, so they already show the right language when they
        // appear.
        phraseRevision_ = services_.translations->revision();
        ForEachObject([](GameObject& o) {
            for (auto& c : o.components())
                if (auto* label = dynamic_cast<Label*>(c.get())) label->RefreshPhrase();
        });
    }
    FinishDestroys();
}

void Scene::AddRoutine(Component* owner, Routine routine) {
    // Before Load an inactive owner does not count as asleep, so its routine is kept.
    const bool ownerAsleep = loaded_ && owner && !owner->gameObject().activeInHierarchy();
    scheduler_.AddRoutine(owner, std::move(routine), time_, ownerAsleep);
}

void Scene::StopRoutines(Component* owner) { scheduler_.StopRoutines(owner); }

void Scene::AddTimer(Component* owner, std::function<void()> call, double delay, double period, std::string tag) {
    // The delay becomes a moment on the game clock: at time 3.0, a delay of 0.5 is due at 3.5.
    scheduler_.AddTimer(owner, std::move(call), time_ + delay, period, std::move(tag));
}

void Scene::CancelTimers(Component* owner, const std::string& tag) { scheduler_.CancelTimers(owner, tag); }

void Scene::Destroy(GameObject& object) {
    // The root cannot be destroyed, as the tree hangs from it.
    if (object.destroyed_ || &object == root_) return;
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
        pendingDestroy_.push_back(&object);
}

void Scene::DestroyNow(GameObject& object) {
    // An object marked together with its ancestor is already gone when its own turn in the batch
    // comes.
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (auto* c : o->children_) stack.push_back(c);
    }
    // The callbacks run before any object of the subtree is flagged, so an OnDestroy() still finds
    // its relatives undestroyed.
    for (auto* o : subtree) {
        const bool wasActive = o->activeInHierarchy();
        for (auto& c : o->components_) {
            scheduler_.StopRoutines(c.get());
            scheduler_.CancelTimers(c.get(), {});
            if (wasActive && c->awakened_ && c->enabled) c->OnDisable();
            if (c->awakened_) c->OnDestroy();
        }
    }
    for (auto* o : subtree) o->destroyed_ = true;
    object.RefreshActiveInHierarchy();
    StructureChanged();
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    }
    pointer_.ForgetDestroyed();
}

void Scene::FinishDestroys() {
    while (!pendingDestroy_.empty()) {
        // An OnDestroy() may mark further objects. Moving the list out keeps those additions off
        // the vector being walked, and the loop repeats until a pass marks nothing new.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto* o : batch) DestroyNow(*o);
    }
}

void Scene::ReportPause(bool paused) {
    paused_ = paused;
    // Inactive objects are told as well, provided their components were awakened at some time.
    ForEachObject([paused](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->awakened_) o.components_[i]->OnApplicationPause(paused);
    });
}

void Scene::ReportQuit() {
    ForEachObject([](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i)
            if (o.components_[i]->awakened_) o.components_[i]->OnApplicationQuit();
    });
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::vector<GameObject*> stack{root_};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->destroyed_) continue;
        visit(*o);
        // Pushed in reverse so that the first child is popped first and its whole subtree comes
        // before the second child. The children are read after the visit, so ones the visit adds
        // are walked too.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

bool Scene::IsDrawn(const GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent_) {
        if (auto* canvas = o->GetComponent<Canvas>())
            if (!canvas->drawingEnabled) return false;
    }
    return true;
}

void Scene::ProcessInput() {
    // Frame calls this between starts and updates, so whatever the delivery changes is in place
    // for this frame's updates.
    if (!input_.pending_.empty()) pointer_.Deliver(input_.pending_);
}
