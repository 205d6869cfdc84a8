/*
 * Builds registered scenes into object trees, drives the components' steps over them and takes
 * them down again. Work that would disturb a running frame is queued: Destroy fills two lists that
 * SweepDestroyed empties after drawing, and LoadScene leaves an index that Step builds once that
 * sweep is done. AwakeAndEnable and FrameStep hold their components as weak Refs, since one may be
 * gone when its turn comes. While building_ is above zero, attached components get no creation
 * steps; AwakeAndEnable runs them when the tree is complete.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

// Every component of a subtree, hidden objects included, in hierarchy order.
std::vector<Component*> ComponentsOf(GameObject& root) {
  std::vector<Component*> out;
  root.Walk([&](GameObject& g) {
    for (size_t i = 0; i < g.componentCount(); ++i) out.push_back(g.component(i));
  });
  return out;
}
}  // namespace

Engine::Engine() : persistent_(std::make_unique<GameObject>("DontDestroyOnLoad")) {
  if (g_current) {
    Log("A second engine was created; the program has one at a time");
    std::abort();
  }
  g_current = this;
}

// The current-engine pointer is cleared last because OnDisable and OnDestroy run during these
// teardowns and may still call Engine::Current(). The scene goes before the persistent area, so
// its components can still reach persistent objects while they shut down.
Engine::~Engine() {
  built_.reset();
  UnloadScene();
  Teardown(*persistent_);
  persistent_.reset();
  scheduler_.Clear();
  tweens_.Clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) {
    Log("No engine exists");
    std::abort();
  }
  return *g_current;
}

bool Engine::Exists() {
  return g_current != nullptr;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

int Engine::FindScene(const std::string& name) const {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Engine::FindScene(int buildIndex) const {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].buildIndex == buildIndex) return static_cast<int>(i);
  return -1;
}

void Engine::LoadScene(const std::string& name) {
  int i = FindScene(name);
  if (i < 0) {
    Log("Scene not found: " + name);
    return;
  }
  // Only the index is kept, so a later request in the same frame overwrites this one. Scenes are
  // only ever appended to the registry, which keeps the index valid until Step uses it.
  pendingLoad_ = i;
}

void Engine::LoadScene(int buildIndex) {
  int i = FindScene(buildIndex);
  if (i < 0) {
    Log("No scene has build number " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = i;
}

bool Engine::LoadSceneNow(const std::string& name) {
  int i = FindScene(name);
  if (i < 0 || inStep_) {
    LoadScene(name);  // logs an unknown name; inside a frame it waits for the end
    return false;
  }
  BuildScene(i);
  return true;
}

bool Engine::LoadSceneNow(int buildIndex) {
  int i = FindScene(buildIndex);
  if (i < 0 || inStep_) {
    LoadScene(buildIndex);
    return false;
  }
  BuildScene(i);
  return true;
}

void Engine::UnloadScene() {
  if (!scene_) return;
  Teardown(*scene_->root);
  scene_.reset();
}

void Engine::BuildScene(int index) {
  const Registered& entry = registry_[index];
  UnloadScene();
  // Flushes what was queued before the load or by the old scene's OnDestroy hooks, so that no
  // leftover request is carried into the new scene.
  SweepDestroyed();
  scene_ = std::make_unique<Scene>();
  ++scenesBuilt_;
  scene_->name = entry.name;
  scene_->buildIndex = entry.buildIndex;
  // Taken out whatever its name is: a kept tree for another scene is not used and is deleted when
  // this function returns.
  std::unique_ptr<GameObject> built = std::move(built_);
  if (built && built->name() == entry.name) {
    scene_->root = std::move(built);
  } else {
    scene_->root = std::make_unique<GameObject>(entry.name);
    ++building_;
    entry.builder(*scene_->root);
    --building_;
  }
  AwakeAndEnable(*scene_->root);
}

std::unique_ptr<GameObject> Engine::BuildDetached(const std::string& name) {
  const int i = FindScene(name);
  if (i < 0) return nullptr;
  // The root gets the registered scene name, which is what BuildScene compares when it decides
  // whether a kept tree can be used.
  auto root = std::make_unique<GameObject>(registry_[i].name);
  ++building_;
  registry_[i].builder(*root);
  --building_;
  return root;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  if (&object == persistent_.get() || object.IsDescendantOf(*persistent_)) return;
  object.SetParent(*persistent_, true);
}

// ---- objects ----

void Engine::OnAttached(Component& c) {
  if (building_ > 0) return;  // the scene build runs the creation steps in order
  c.awoken_ = true;
  c.Awake();
  if (c.isActiveAndEnabled() && !c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    c.OnEnable();
  }
}

void Engine::AwakeAndEnable(GameObject& subtree) {
  // One list for both steps: an Awake may move its object out of the subtree
  // (into the persistent area), and that component is still enabled here.
  std::vector<Ref<Component>> created;
  for (Component* c : ComponentsOf(subtree)) created.emplace_back(c);
  // Two passes, so each listed component has had its Awake before the first OnEnable of the list.
  // The flags are tested again at each turn because an earlier hook may have deleted, disabled or
  // already enabled the component.
  for (auto& ref : created)
    if (Component* c = ref.get(); c && !c->awoken_ && !c->destroyed_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (auto& ref : created)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled() && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
    }
}

// Only queues the object; it stays in the tree until the sweep. The pending mark keeps it from
// being queued twice, and the two root objects are refused because the engine owns them directly.
void Engine::Destroy(GameObject& object) {
  if (object.destroyPending_ || &object == persistent_.get()) return;
  if (scene_ && &object == scene_->root.get()) return;
  object.destroyPending_ = true;
  pendingObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  // A component can be queued twice. The sweep deletes it at the first entry, and the second Ref
  // then reads empty and is skipped.
  pendingComponents_.emplace_back(&component);
}

// Copies the tree in three steps: objects, then components, then Refs. The context must live
// through all three, since it records each Ref copied meanwhile and Remap points those with a
// copied target at the copy. It ends before AwakeAndEnable, so Refs that the hooks copy are not
// tracked by it.
GameObject& Engine::Instantiate(const GameObject& original, GameObject& parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  GameObject* top = nullptr;
  {
    CloneContext ctx;
    // Objects first, so that Refs copied with the components can find them.
    auto copyTree = [&](auto& self, const GameObject& from, GameObject& under) -> GameObject& {
      GameObject& to = under.AddChild(from.name());
      to.activeSelf_ = from.activeSelf_;
      to.localPosition = from.localPosition;
      to.localScale = from.localScale;
      to.localEulerAngles = from.localEulerAngles;
      ctx.Map(&from, &to);
      pairs.emplace_back(&from, &to);
      for (size_t i = 0; i < from.childCount(); ++i)
        if (!from.child(i)->destroyPending_) self(self, *from.child(i), to);
      return to;
    };
    top = &copyTree(copyTree, original, parent);
    for (auto [from, to] : pairs)
      for (auto& c : from->components_) {
        if (c->destroyed_) continue;
        // AddComponent sets a cloner only for copy-constructible types; other components are left
        // out and the rest of the copy goes on.
        if (!c->cloner_) {
          Log("Instantiate: a component of " + from->name() + " cannot be copied");
          continue;
        }
        std::unique_ptr<Component> copy = c->cloner_(*c);
        copy->owner_ = to;
        // The copy constructor leaves the cloner empty, so it is passed on here; without it the
        // copy could not itself be instantiated.
        copy->cloner_ = c->cloner_;
        ctx.Map(c.get(), copy.get());
        to->components_.push_back(std::move(copy));
      }
    ctx.Remap();
  }
  // Inside a scene builder the steps wait, and BuildScene runs them for the whole tree.
  if (building_ == 0) AwakeAndEnable(*top);
  return *top;
}

std::vector<GameObject*> Engine::FindAll(const std::string& nameOrPath, bool includeHidden) {
  std::vector<GameObject*> out;
  bool isPath = nameOrPath.find('/') != std::string::npos;
  // The leading slash makes the match start at a whole name: "A/B" gives "/A/B", which ends
  // "Root/A/B" but not "Root/XA/B".
  std::string tail = "/" + nameOrPath;
  auto visit = [&](auto& self, GameObject& g) -> void {
    // Returning here also skips the children, so a shown object under a hidden parent is not found
    // unless hidden ones are asked for.
    if (g.destroyPending_ || (!includeHidden && !g.activeSelf())) return;
    bool match = isPath
                     ? (g.Path() == nameOrPath ||
                        (g.Path().size() > tail.size() &&
                         g.Path().compare(g.Path().size() - tail.size(), tail.size(), tail) == 0))
                     : g.name() == nameOrPath;
    if (match) out.push_back(&g);
    for (size_t i = 0; i < g.childCount(); ++i) self(self, *g.child(i));
  };
  if (scene_) visit(visit, *scene_->root);
  visit(visit, *persistent_);
  return out;
}

// Runs the closing hooks but frees nothing; the caller deletes the component. OnDisable runs only
// if an OnEnable is still unmatched, and destroyed_ makes a second call do nothing.
void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    c.OnDisable();
  }
  scheduler_.StopAllOf(&c);
  scheduler_.CancelInvokesOf(&c);
  c.OnDestroy();
  c.destroyed_ = true;
}

void Engine::Teardown(GameObject& object) {
  // Marked first, so a hook that calls Destroy on this object does not queue it again. The tree
  // stays whole until the hooks have run.
  object.destroyPending_ = true;
  for (Component* c : ComponentsOf(object)) DestroyComponentNow(*c);
  tweens_.Kill(object);
}

void Engine::SweepDestroyed() {
  // Closing hooks may destroy more things, so this repeats until both lists stay empty. Each list
  // is moved to a local first, because a hook that adds to it during the loop would invalidate the
  // iteration.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      DestroyComponentNow(*c);
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objects) {
      GameObject* g = ref.get();
      if (!g) continue;  // went with an ancestor
      Teardown(*g);
      g->Detach();  // the returned owner deletes it here
    }
  }
}

// ---- frames ----

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
  hooks_.push_back({nextHookId_, phase, std::move(fn)});
  return nextHookId_++;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  // Iterates over a copy so a hook may add or remove hooks. One added now first runs in the next
  // pass, and one removed now still runs in this pass.
  auto snapshot = hooks_;
  for (auto& h : snapshot)
    if (h.phase == phase) h.fn();
}

void Engine::FrameStep() {
  // The list is fixed before any hook runs, so a component attached during this step gets its
  // Start and Update from the next frame on. All Starts come before the first Update, and activity
  // is checked again at each turn.
  std::vector<Ref<Component>> active;
  auto collect = [&](auto& self, GameObject& g) -> void {
    if (!g.activeSelf()) return;
    for (auto& c : g.components_)
      if (c->enabled_ && !c->destroyed_ && c->awoken_) active.emplace_back(c.get());
    for (auto& k : g.children_) self(self, *k);
  };
  if (scene_) collect(collect, *scene_->root);
  collect(collect, *persistent_);
  for (auto& r : active) {
    Component* c = r.get();
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (auto& r : active) {
    Component* c = r.get();
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Engine::Step(float realDeltaSeconds) {
  inStep_ = true;
  clock_.Advance(realDeltaSeconds);
  RunHooks(FramePhase::BeforeUpdate);
  FrameStep();
  tweens_.Update(clock_);
  scheduler_.RunFrameStep();
  RunHooks(FramePhase::Draw);
  scheduler_.RunEndOfFrame();
  // Last among the frame's work, so objects destroyed during the frame are still there for the
  // Draw hooks and the end-of-frame routines.
  SweepDestroyed();
  inStep_ = false;
  if (pendingLoad_ >= 0) {
    int i = pendingLoad_;
    // Reset before the build, so a LoadScene called by an Awake in the new scene is kept for the
    // end of the next Step.
    pendingLoad_ = -1;
    BuildScene(i);
  }
}

}  // namespace engine
