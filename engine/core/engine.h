#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"

namespace engine {

// Builds a scene's objects under its root; the engine then runs the
// components' creation and enable steps.
using SceneBuilder = std::function<void(GameObject& root)>;

struct Scene {
  std::string name;
  int buildIndex = -1;
  std::unique_ptr<GameObject> root;  // named after the scene
};

// When in a frame a hook runs: before the components' frame step (input,
// trigger contacts), or at the drawing point.
enum class FramePhase { BeforeUpdate, Draw };

// The engine: the clock, the random source, the scenes and their objects, and
// the frame loop that calls everything in a fixed order.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this program (exactly one exists at a time).
  static Engine& Current();
  static bool Exists();

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Tweens& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }

  // ---- scenes ----
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  // Replaces the current scene at the end of the frame; the last request of a
  // frame wins. Unknown names or numbers are logged and ignored.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Builds a scene at once (start-up, tests), replacing the current one.
  bool LoadSceneNow(const std::string& name);
  bool LoadSceneNow(int buildIndex);
  const Scene* activeScene() const { return scene_.get(); }
  // Scenes built so far: a new number for each load, the same scene's too.
  int scenesBuilt() const { return scenesBuilt_; }
  GameObject* sceneRoot() { return scene_ ? scene_->root.get() : nullptr; }
  GameObject& persistentRoot() { return *persistent_; }
  // A look ahead at a scene: its objects as its builder makes them, under a
  // root of their own that is no part of the world (no creation, enable or
  // frame step runs on them, and nothing finds them). nullptr for an unknown
  // name.
  std::unique_ptr<GameObject> BuildDetached(const std::string& name);
  // Asks that the pictures of a scene about to be loaded be made beside the
  // next frames (a loading screen's idle time), so that its first frame
  // finds them ready; the interface takes the request.
  void PrepareScene(std::string name) { sceneToPrepare_ = std::move(name); }
  std::string TakeSceneToPrepare() { return std::exchange(sceneToPrepare_, {}); }
  // Keeps a scene built apart (BuildDetached) for its load: the next build
  // of that scene takes these objects instead of running its builder again
  // (the frame that loads it does not build it, nor does an earlier one drop
  // a copy); a build of another scene drops them.
  void KeepBuilt(std::unique_ptr<GameObject> root) { built_ = std::move(root); }
  // Moves a root-level object to the area that survives scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // ---- objects ----
  // Destroyed at the end of the frame, after drawing.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // A copy of a template (and its descendants) under a parent.
  GameObject& Instantiate(const GameObject& original, GameObject& parent);
  // Every shown object whose name is `nameOrPath`, or whose path ends with it
  // ("SettingPanel/CloseButton"), in the scene then the persistent area.
  std::vector<GameObject*> FindAll(const std::string& nameOrPath, bool includeHidden = false);

  // ---- frames ----
  void Step(float realDeltaSeconds);
  int AddHook(FramePhase phase, std::function<void()> fn);
  void RemoveHook(int id);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Called by GameObject and Component; not for game code.
  void OnAttached(Component& c);

 private:
  struct Registered {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  int FindScene(const std::string& name) const;
  int FindScene(int buildIndex) const;
  void BuildScene(int index);
  void UnloadScene();
  void RunHooks(FramePhase phase);
  void FrameStep();
  void SweepDestroyed();
  void Teardown(GameObject& object);
  void DestroyComponentNow(Component& c);
  void AwakeAndEnable(GameObject& subtree);

  Clock clock_;
  Random random_;
  Tweens tweens_;
  Scheduler scheduler_{clock_};
  std::vector<Registered> registry_;
  std::unique_ptr<Scene> scene_;
  int scenesBuilt_ = 0;
  std::unique_ptr<GameObject> persistent_;
  int pendingLoad_ = -1;  // index in registry_
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  int building_ = 0;  // inside a scene builder or a copy: creation steps wait
  bool quitRequested_ = false;
  bool inStep_ = false;
  std::string sceneToPrepare_;
  std::unique_ptr<GameObject> built_;  // see KeepBuilt
};

}  // namespace engine
