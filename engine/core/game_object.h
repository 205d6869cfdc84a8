#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct Scene;

// A scene object: a name, shown or hidden, a place in the hierarchy, a local
// transform, and components. Its parent (or its scene) owns it.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- shown or hidden ----
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // ---- hierarchy ----
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // The child at index i, or nullptr when there is none.
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  GameObject& AddChild(std::string name);
  // Moves this object under another parent (at the end of its children),
  // keeping its world position when asked.
  void SetParent(GameObject& newParent, bool keepWorldPosition = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
  bool IsDescendantOf(const GameObject& other) const;
  // The object at a path of names below this one ("Panel/CloseButton").
  GameObject* Find(std::string_view path) const;
  // Names from the top of the hierarchy down to this object, joined by '/'.
  std::string Path() const;
  // Calls fn on this object and every descendant, parents first.
  template <class F>
  void Walk(F&& fn) {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(fn);
  }

  // ---- transform ----
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;
  Affine LocalMatrix() const { return Affine::Trs(localPosition, localEulerAngles, localScale); }
  Affine WorldMatrix() const;
  Vec3 position() const { return WorldMatrix().t; }
  void SetPosition(Vec3 world);
  Vec3 eulerAngles() const;  // sum of the Euler angles up the hierarchy

  // ---- components ----
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_copy_constructible_v<T>)
      c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(src));
      };
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object's and its descendants' components of type T, in hierarchy
  // order; hidden objects only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  size_t componentCount() const { return components_.size(); }
  Component* component(size_t i) const {
    return i < components_.size() ? components_[i].get() : nullptr;
  }

  bool isDestroyed() const { return destroyPending_; }

 private:
  friend class Engine;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) {
    if (!includeHidden && !activeSelf_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (size_t i = 0; i < children_.size(); ++i)
      children_[i]->CollectInChildren<T>(out, includeHidden);
  }
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> Detach();
  // Runs OnEnable or OnDisable on the components whose activity changed.
  void PropagateActivity(bool nowActive);

  std::string name_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object when it still exists (a panel, a popup, a badge).
inline void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->SetActive(on);
}

}  // namespace engine
