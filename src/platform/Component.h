#pragma once
#include <cstdint>
#include <functional>
#include <string>

class GameObject;
class Scene;
class Routine;

// Behaviour attached to a screen object. The runtime calls the hooks below:
//   Awake()   once, the first time the object is active in the hierarchy, before OnEnable
//   OnEnable  each time the object becomes active in the hierarchy
//   Start()   once, before the first Update, never before every object active at load woke
//   Update()  every frame while the object is active in the hierarchy (a component that
//             does not override it is not called again after its first frame)
//   OnApplicationPause / OnApplicationQuit  delivered to every component that has woken
//   OnDestroy when its object is destroyed (at the end of the frame of the Destroy call)
//   OnTriggerEnter  when another object's trigger area begins to overlap this object's
//             (both carry a TriggerArea; see TriggerArea.h)
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    bool enabled = true;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Overrides do not call this one: it tells the frame loop there is no frame work.
    virtual void Update() { noFrameWork_ = true; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}

    // Routines run their first step at once; the component owns them.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();
    // Delayed and repeating calls on the game clock.
    void Invoke(std::function<void()> call, double delaySeconds, std::string tag = {});
    void InvokeRepeating(std::function<void()> call, double delaySeconds, double periodSeconds, std::string tag = {});
    void CancelInvoke(const std::string& tag = {});

    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool awakened_ = false;
    bool started_ = false;
    bool noFrameWork_ = false;     // its Update is the empty one
    std::uint32_t treeOrder_ = 0;  // position in drawing order, as of the last tree change
};
