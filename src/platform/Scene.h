#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerRouter.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TriggerWatcher.h"

class AnimationPlayer;
class Button;
class ScrollView;

// The size of the device screen the game is shown on, for the fitting components.
struct ScreenMetrics {
    float widthPixels = 540.0f;
    float heightPixels = 960.0f;
    Rect safeArea{0, 0, 540.0f, 960.0f};  // in screen pixels, origin lower-left
    float AspectRatio() const { return widthPixels / heightPixels; }
    // The canvas the screen is laid out on, in reference units: 720 wide and as tall as the
    // screen's shape makes it, kept within 1280..1800. A screen wider or taller than that
    // range shows the canvas centred, with the backdrop around it.
    Vec2 CanvasSize() const;
};

// One screen: the tree of objects, the frame loop and the game clock. Three rooms of its own
// do the rest: the Scheduler (routines and timers), the PointerRouter (hit testing and
// pointer delivery) and the TriggerWatcher (trigger areas meeting).
class Scene {
public:
    explicit Scene(Services services, ScreenMetrics metrics = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Authoring. Objects are created active; `parent` nullptr means the screen root.
    GameObject& Create(const std::string& name, GameObject* parent = nullptr, const LayoutRect& rect = {});
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }

    // Look-ups. `Find` finds an object active in the hierarchy, like a player would see it;
    // `FindAny` also finds inactive ones. A name "A/B" means B somewhere below A.
    GameObject* Find(const std::string& name) const;
    GameObject* FindAny(const std::string& name) const;

    // Wakes every object active at load (all Awake calls, then all OnEnable calls).
    void Load();
    bool loaded() const { return loaded_; }

    // One frame of `dt` game seconds: starts, input, updates, the advertising service's
    // reports, routines and timers, clips, trigger checks, then the destruction of objects
    // marked during the frame. Nothing runs while paused.
    void Frame(double dt);
    void Destroy(GameObject& object);

    // Game clock.
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Application state reports from the platform.
    void ReportPause(bool paused);
    void ReportQuit();
    bool paused() const { return paused_; }

    // The frame rate the game asks for, in frames per second (0: the platform's own). The
    // desktop loop never draws faster than the display refreshes, whatever is asked.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    Input& input() { return input_; }
    const Services& services() const { return services_; }
    ScreenMetrics& metrics() { return metrics_; }
    // The root's layout for the present metrics (see ScreenMetrics::CanvasSize), worked out
    // again only when the screen's size has changed.
    const ResolvedLayout& RootLayoutNow() const;
    const ScreenMetrics& metrics() const { return metrics_; }

    // Objects in drawing order (tree order, parents before children), including inactive.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // True when the object is active and no disabled Canvas (on it or above it) hides it.
    bool IsDrawn(const GameObject& object) const;
    // The button a press at `point` (reference pixels) reaches, or nullptr: the topmost
    // drawn pointer target under the point, then its nearest Button up the tree.
    Button* HitTest(Vec2 point) const { return pointer_.HitTest(point); }
    ScrollView* ScrollViewAt(Vec2 point) const { return pointer_.ScrollViewAt(point); }

    // Used by Component.
    void AddRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    void AddTimer(Component* owner, std::function<void()> call, double delay, double period, std::string tag);
    void CancelTimers(Component* owner, const std::string& tag);

    // Called by GameObject when activation changes.
    void OnObjectsActivated(const std::vector<GameObject*>& woke, const std::vector<GameObject*>& slept);
    void WakeAddedComponent(Component& c);
    // Called by GameObject when an object moves in the tree or gains a component.
    void StructureChanged() {
        orderDirty_ = true;
        ++structureRevision_;
    }
    // Grows whenever an object is created, moved, destroyed or given a component, so that
    // what a drawing keeps about the tree knows when to look again.
    std::uint64_t structureRevision() const { return structureRevision_; }

private:
    friend class GameObject;

    void CollectActive(GameObject& object, std::vector<GameObject*>& out) const;
    // The per-frame lists in tree order, made again after the tree has changed.
    void RebuildOrder();
    void UpdateComponents();
    bool InPhase(const GameObject& o) const;
    void AdvancePlayers(double dt);
    void RunStarts();
    void ProcessInput();
    void FinishDestroys();
    void DestroyNow(GameObject& object);
    void Wake(Component& c);

    Services services_;
    ScreenMetrics metrics_;
    Input input_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    GameObject* root_ = nullptr;
    bool loaded_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    // The rooms of their own. The scheduler comes after the objects, so routines and calls
    // end before the objects they use.
    Scheduler scheduler_;
    PointerRouter pointer_{*this};
    TriggerWatcher triggers_;
    std::vector<GameObject*> pendingDestroy_;

    // What a frame works through, kept up to date rather than gathered every frame: the
    // components with frame work and the clip players, in tree order (made again when the
    // tree changes), and the components woken but not started yet. Each phase of a frame
    // takes the objects that were active when it began (InPhase).
    std::vector<std::pair<Component*, GameObject*>> updaters_;
    std::vector<AnimationPlayer*> players_;
    std::vector<Component*> pendingStarts_;
    bool orderDirty_ = true;
    std::uint64_t structureRevision_ = 0;
    mutable ResolvedLayout rootLayout_;
    mutable float rootWidth_ = -1.0f, rootHeight_ = -1.0f;
    std::uint64_t snapshot_ = 1;
    int phraseRevision_ = 0;
    int targetFrameRate_ = 0;
};
