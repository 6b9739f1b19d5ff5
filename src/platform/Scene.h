#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/Services.h"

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

// One screen: the tree of objects, the frame loop, the game clock, routines and timers.
class Scene {
public:
    explicit Scene(Services services, ScreenMetrics metrics = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Authoring. Objects are created active; `parent` nullptr means the screen root.
    GameObject& Create(const std::string& name, GameObject* parent = nullptr,
                       const LayoutRect& rect = {});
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
    // reports, routines and timers, clips, then the destruction of objects marked during the
    // frame. Nothing runs while paused.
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
    const ScreenMetrics& metrics() const { return metrics_; }

    // Objects in drawing order (tree order, parents before children), including inactive.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    // True when the object is active and no disabled Canvas (on it or above it) hides it.
    bool IsDrawn(const GameObject& object) const;
    // The button a press at `point` (reference pixels) reaches, or nullptr: the topmost
    // drawn pointer target under the point, then its nearest Button up the tree.
    Button* HitTest(Vec2 point) const;
    ScrollView* ScrollViewAt(Vec2 point) const;

    // Used by Component.
    void AddRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    void AddTimer(Component* owner, std::function<void()> call, double delay, double period,
                  std::string tag);
    void CancelTimers(Component* owner, const std::string& tag);

    // Called by GameObject when activation changes.
    void OnObjectsActivated(const std::vector<GameObject*>& woke,
                            const std::vector<GameObject*>& slept);
    void WakeAddedComponent(Component& c);

private:
    struct ActiveRoutine {
        Component* owner;
        Routine::Handle handle;
        double resumeAt;
    };
    struct Timer {
        Component* owner;
        std::function<void()> call;
        double dueAt;
        double period;  // <= 0: once
        std::string tag;
        bool cancelled = false;
    };

    void CollectActive(GameObject& object, std::vector<GameObject*>& out) const;
    // The last-drawn pointer target under `point` (optionally counting scroll views too).
    const GameObject* TopmostTargetAt(Vec2 point, bool withScrollViews) const;
    void RunStarts(const std::vector<GameObject*>& active);
    void ProcessInput();
    void RunRoutines();
    void RunTimers();
    void FinishDestroys();
    // Tells the objects whose trigger areas began to overlap in this frame.
    void RunTriggers(const std::vector<GameObject*>& active);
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
    std::vector<ActiveRoutine> routines_;
    // The routine being resumed, and whether its own step stopped it: it cannot be destroyed
    // while it runs, so it is destroyed once the step has reached its wait.
    Routine::Handle resuming_{};
    bool resumingStopped_ = false;
    std::vector<Timer> timers_;
    std::vector<GameObject*> pendingDestroy_;
    // Pointer press in progress.
    Button* pressedButton_ = nullptr;
    ScrollView* dragScroll_ = nullptr;
    Vec2 pressPosition_{};
    Vec2 lastPointer_{};
    bool dragging_ = false;
    int phraseRevision_ = 0;
    // Pairs of trigger areas overlapping at the end of the last frame.
    std::vector<std::pair<const GameObject*, const GameObject*>> touching_;
    int targetFrameRate_ = 0;
};
