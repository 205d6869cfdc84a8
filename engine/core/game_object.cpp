/*
 * Keeps the object tree, where each parent owns its children, and turns changes in it into
 * OnEnable and OnDisable calls. SetActive and SetParent compare activeInHierarchy before and after
 * the change and pass a difference to PropagateActivity, which walks down the tree. World
 * transforms are worked out from the parent chain on every request, so a changed local value takes
 * effect at once.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go before children, the reverse of creation.
  components_.clear();
  children_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (on == activeSelf_) return;
  bool was = activeInHierarchy();
  activeSelf_ = on;
  bool now = activeInHierarchy();
  // Showing a child of a hidden parent changes only its own flag; its components hear of it when
  // the parent is shown.
  if (was != now) PropagateActivity(now);
}

void GameObject::PropagateActivity(bool nowActive) {
  // Callbacks may add components or children and so reallocate the vectors, hence the loops run
  // over copied pointers.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (nowActive) {
      if (c->awoken_ && c->enabled_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
      }
      // Stops routines of disabled components too, since disabling alone leaves them running.
      if (Engine::Exists()) Engine::Current().scheduler().StopAllOf(c);
    }
  }
  std::vector<GameObject*> kids;
  kids.reserve(children_.size());
  for (auto& k : children_) kids.push_back(k.get());
  // A child hidden by itself was inactive before and stays so. The parent test skips a child that
  // a callback has moved elsewhere.
  for (GameObject* k : kids)
    if (k->activeSelf_ && k->parent_ == this) k->PropagateActivity(nowActive);
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

// The returned pointer is the sole owner, so dropping it deletes this object. It is null for a
// root.
std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == &other) return true;
  return false;
}

void GameObject::SetParent(GameObject& newParent, bool keepWorldPosition) {
  // Moving an object below itself would close a loop in the parent chain, and the walks up to the
  // root would not end.
  if (&newParent == parent_ || &newParent == this || newParent.IsDescendantOf(*this)) return;
  if (!parent_) {
    Log("SetParent: " + name_ + " is a root and cannot move");
    return;
  }
  bool was = activeInHierarchy();
  // Read before Detach, while the old parents still count. Only the position is preserved later;
  // local rotation and scale keep their numbers under the new parent.
  Vec3 world = position();
  auto self = Detach();
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  if (keepWorldPosition) SetPosition(world);
  bool now = activeInHierarchy();
  if (was != now) PropagateActivity(now);
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = siblingIndex();
  // With five children, the huge index from SetAsLastSibling becomes 4. After the erase four
  // remain, and inserting at 4 appends.
  int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == to) return;
  auto self = std::move(s[from]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + to, std::move(self));
}

// Takes one name per round and goes to the first direct child that bears it, hidden or not. An
// empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part && !c->destroyPending_) {
        next = c.get();
        break;
      }
    at = next;
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

Affine GameObject::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const GameObject* g = parent_; g; g = g->parent_) m = g->LocalMatrix() * m;
  return m;
}

void GameObject::SetPosition(Vec3 world) {
  // For a parent at x = 100 with scale 2, world x = 140 gives local x = 20.
  localPosition = parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world;
}

Vec3 GameObject::eulerAngles() const {
  Vec3 e;
  for (const GameObject* g = this; g; g = g->parent_) e = e + g->localEulerAngles;
  return e;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // The component is already in the list, so its Awake can find it through GetComponent. Without
  // an engine it is stored but not woken.
  if (Engine::Exists()) Engine::Current().OnAttached(ref);
}

}  // namespace engine
