/*
 * Keeps the object tree, its cached active state and the positions worked out from it. SetActive
 * and SetParent share one course: note which objects were active, make the change, refresh the
 * cached flags from this object down, then hand the scene those that woke or fell asleep. Layouts
 * are not cached; each request climbs to the root and resolves back down.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

// Reads the parent's cached flag, so an object's own is set before its children are visited. Where
// the result is unchanged, the children's input is too, and the walk stops.
void GameObject::RefreshActiveInHierarchy() {
    const bool now = !destroyed_ && activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    // Only the first change in a snapshot saves the old state; hiding and showing again within one
    // keeps that first value.
    if (changedAt_ != scene_->snapshot_) {
        changedAt_ = scene_->snapshot_;
        activeBeforeChange_ = activeInHierarchy_;
    }
    activeInHierarchy_ = now;
    for (auto* c : children_) c->RefreshActiveInHierarchy();
}

// Meant for an object active in the hierarchy: its own flags are not looked at, only those below.
void GameObject::CollectActiveSubtree(std::vector<GameObject*>& out) {
    // This object, then every descendant that is active on its own, in tree order.
    out.push_back(this);
    for (auto* c : children_)
        if (c->activeSelf_ && !c->destroyed_) c->CollectActiveSubtree(out);
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || active == activeSelf_) return;
    const bool wasActive = activeInHierarchy();
    std::vector<GameObject*> woke, slept;
    if (wasActive) CollectActiveSubtree(slept);
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (!wasActive && activeInHierarchy()) CollectActiveSubtree(woke);
    scene_->OnObjectsActivated(woke, slept);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (!newParent) newParent = &scene_->root();
    // A parent from below this object would close the tree into a ring, and walks through it would
    // not end.
    if (newParent == parent_ || newParent == this || newParent->IsDescendantOf(this)) return;
    // Taken before the move, because afterwards the layout follows the new parent.
    const Vec2 world = WorldPosition();
    const bool wasActive = activeInHierarchy();
    std::vector<GameObject*> woke, slept;
    if (wasActive) CollectActiveSubtree(slept);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    scene_->StructureChanged();
    if (keepWorldPosition) SetWorldPosition(world);
    const bool nowActive = activeInHierarchy();
    if (wasActive == nowActive) return;
    if (nowActive)
        CollectActiveSubtree(woke);
    else
        woke.clear();
    scene_->OnObjectsActivated(woke, nowActive ? std::vector<GameObject*>{} : slept);
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
    for (auto* c : children_) {
        // Skips everything below a destroyed object as well.
        if (c->destroyed_) continue;
        if (c->name_ == name) return c;
        if (auto* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (auto* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

ResolvedLayout GameObject::Layout() const {
    if (!parent_) return scene_->RootLayoutNow();
    return ResolveChildLayout(parent_->Layout(), rect);
}

Vec2 GameObject::WorldPosition() const {
    const Vec2 p = Layout().ScreenPivot();
    return {p.x / kPixelsPerUnit, p.y / kPixelsPerUnit};
}

void GameObject::SetWorldPosition(Vec2 units) {
    if (!parent_) return;
    // The parent's layout once, and this object's from it, as Layout() would work it out.
    const ResolvedLayout parentLayout = parent_->Layout();
    const Vec2 pivot = ResolveChildLayout(parentLayout, rect).ScreenPivot();
    const Vec2 now{pivot.x / kPixelsPerUnit, pivot.y / kPixelsPerUnit};
    // A parent scaled to zero would mean dividing by zero below.
    const float sx = parentLayout.scale.x != 0.0f ? parentLayout.scale.x : 1.0f;
    const float sy = parentLayout.scale.y != 0.0f ? parentLayout.scale.y : 1.0f;
    // A shift of localPosition reaches the screen multiplied by the parent's scale, so that is
    // divided out: one unit right under a scale of 2 adds 100 / 2 = 50.
    rect.localPosition.x += (units.x - now.x) * kPixelsPerUnit / sx;
    rect.localPosition.y += (units.y - now.y) * kPixelsPerUnit / sy;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->StructureChanged();
    // A component added to a live, active object wakes at once, as authored ones did at load.
    if (scene_->loaded() && activeInHierarchy()) scene_->WakeAddedComponent(*raw);
}
