#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/LayoutRect.h"

class Scene;

// A screen object: a named node of the screen tree with a layout rectangle and components.
// Objects are owned by their Scene and live until it ends, even after Destroy, so a
// reference held by a component never dangles.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Scene& scene() const { return *scene_; }

    LayoutRect rect;
    float alpha = 1.0f;          // group opacity, multiplied down the tree when drawing
    bool clipsChildren = false;  // children are drawn and hit only inside this rectangle
    // Drawn and pressable beyond the canvas too, out to the screen's edges (the backdrop,
    // the shades behind windows); everything else stops at the canvas edge.
    bool drawsBeyondCanvas = false;

    // Active state. Whether an object is active in the hierarchy is kept up to date when it,
    // an object above it or its place in the tree changes, so asking costs nothing.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* FirstChild() const { return children_.empty() ? nullptr : children_.front(); }
    // Re-parents; with keepWorldPosition the object stays where it is on screen.
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    // The first object named `name` below this one (depth first), or nullptr.
    GameObject* FindDescendant(const std::string& name) const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Positions in world units (kPixelsPerUnit reference pixels each), y up, origin at the
    // lower-left of the reference canvas. The position is the pivot point.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 units);
    void Translate(Vec2 deltaUnits) { SetWorldPosition(WorldPosition() + deltaUnits); }

    ResolvedLayout Layout() const;
    Rect ScreenRect() const { return Layout().Screen(); }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void AttachComponent(std::unique_ptr<Component> c);
    void CollectActiveSubtree(std::vector<GameObject*>& out);
    // Recomputes activeInHierarchy for this object and, where it changed, below it.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    // The state before the first change since the scene's snapshot `changedAt_`: a frame's
    // phases go by the state at their start (Scene::InPhase), so an object shown halfway
    // through a phase joins at the next.
    bool activeBeforeChange_ = false;
    std::uint64_t changedAt_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The first component of type T on `object`, or nullptr when there is no object or none.
template <class T>
T* ComponentOf(const GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}
