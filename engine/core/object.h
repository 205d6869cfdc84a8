#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class RefBase;

// Base of everything a scene owns (objects and components). Its alive token
// expires when it is destroyed, which is what makes every Ref read empty.
class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new thing with its own token (templates are copied this way).
  Object(const Object&) : alive_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

 private:
  friend class RefBase;
  std::shared_ptr<char> alive_;
};

// While a template is being copied, every Ref copied into the new components
// is recorded here, so that Refs pointing inside the template can be moved to
// the matching parts of the copy once the copy is complete.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;
  static CloneContext* Current();
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  void Track(RefBase* ref) { refs_.push_back(ref); }
  // Points every tracked Ref whose target was copied at the copy.
  void Remap();

 private:
  std::unordered_map<const Object*, Object*> map_;
  std::vector<RefBase*> refs_;
  CloneContext* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* o) { Bind(o); }
  RefBase(const RefBase& other) : token_(other.token_), target_(other.target_) {
    if (CloneContext* c = CloneContext::Current()) c->Track(this);
  }
  RefBase& operator=(const RefBase& other) = default;

  bool Alive() const { return target_ && !token_.expired(); }
  Object* Raw() const { return Alive() ? target_ : nullptr; }
  void Reset() {
    token_.reset();
    target_ = nullptr;
  }

 protected:
  void Bind(Object* o) {
    target_ = o;
    token_ = o ? std::weak_ptr<char>(o->alive_) : std::weak_ptr<char>();
  }

 private:
  friend class CloneContext;
  std::weak_ptr<char> token_;
  Object* target_ = nullptr;
};

// A weak reference to a scene thing: reads empty (nullptr) once it is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* t) : RefBase(t) {}
  Ref(T& t) : RefBase(&t) {}

  T* get() const { return static_cast<T*>(Raw()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return Alive(); }
  bool operator==(const T* other) const { return get() == other; }
  Ref& operator=(T* t) {
    Bind(t);
    return *this;
  }
};

}  // namespace engine
