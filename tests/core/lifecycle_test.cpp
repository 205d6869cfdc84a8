/*
 * Pins down the order in which the engine wakes, enables, starts, updates, disables and destroys
 * components, and what happens to objects and references when scenes change. Small components
 * write their steps to a shared event list through a global pointer that the fixture sets; a test
 * registers scenes, loads one, runs frames and compares the list. Loads through LoadScene and
 * calls to Destroy take effect at the end of a frame, so tests run Frames before they look at the
 * result.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/test_support.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

// Writes every lifecycle step it goes through as "<tag>.<step>".
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Steps are dropped while no list is set, so a recorder can run outside a test's set-up and
  // tear-down.
  void Note(const char* step) {
    if (g_events) g_events->push_back(tag + "." + step);
  }
};

// The class-wide Instance field of a screen controller.
class Controller : public Component {
 public:
  // Nothing here resets this field when the object dies; the tests rely on the Ref itself reading
  // empty from then on.
  static inline Ref<Controller> Instance;
  void Awake() override { Instance = this; }
};

// The first copy to wake becomes the instance and a later one destroys its own object. The tests
// tell the two apart by value: 7 is written to the first, while a fresh copy holds 0.
class Persistent : public Component {
 public:
  static inline Ref<Persistent> Instance;
  int value = 0;
  void Awake() override {
    if (!Instance)
      Instance = this;
    else
      Engine::Current().Destroy(gameObject());
    // Runs for the second copy as well. Its object is still valid at this point because Destroy
    // only takes effect at the end of the frame.
    Engine::Current().DontDestroyOnLoad(gameObject());
  }
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events = &events;
  }
  void TearDown() override {
    // The base goes first, while the event list is still set, so steps noted during its tear-down
    // have somewhere to go.
    EngineTest::TearDown();
    g_events = nullptr;
  }
  std::vector<std::string> events;
};

TEST_F(LifecycleTest, SceneBuildAndLoadRunStepsInOrder) {
  eng().RegisterScene("A", 0, [](GameObject& root) {
    root.AddChild("a1").AddComponent<Recorder>("a1");
    GameObject& hidden = root.AddChild("a2");
    hidden.AddComponent<Recorder>("a2");
    hidden.SetActive(false);
  });
  eng().RegisterScene("B", 1,
                      [](GameObject& root) { root.AddChild("b1").AddComponent<Recorder>("b1"); });
  ASSERT_TRUE(eng().LoadSceneNow(0));
  // Creation for every component (hidden too), then enabling the active ones.
  EXPECT_EQ(events, (std::vector<std::string>{"a1.Awake", "a2.Awake", "a1.OnEnable"}));
  events.clear();
  // Start comes once, just before the first Update, so two frames give one Start and two Updates.
  // The hidden a2 gets neither.
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"a1.Start", "a1.Update", "a1.Update"}));
  events.clear();

  eng().LoadScene("B");
  EXPECT_EQ(eng().activeScene()->name, "A");  // the load waits for the end of the frame
  // The old scene still gets its Update in this frame. Then it is torn down, where a2 has no
  // OnDisable because it was never enabled, and b1 wakes in the same frame but has not started
  // yet.
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"a1.Update", "a1.OnDisable", "a1.OnDestroy",
                                              "a2.OnDestroy", "b1.Awake", "b1.OnEnable"}));
  EXPECT_EQ(eng().activeScene()->name, "B");
}

TEST_F(LifecycleTest, HidingAndShowingDisablesAndEnables) {
  eng().RegisterScene("A", 0, [](GameObject& root) {
    root.AddChild("p").AddChild("c").AddComponent<Recorder>("c");
  });
  eng().LoadSceneNow(0);
  Frames(1);
  events.clear();
  GameObject* p = eng().sceneRoot()->Find("p");
  p->SetActive(false);
  // Hiding the parent is enough to disable the child. After it is shown again there is an Update
  // but no second Start.
  Frames(1);  // no Update while hidden
  p->SetActive(true);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    // Update runs in each frame, so without this flag the second frame would add another recorder
    // and the last event would not be the first one's Update.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().AddChild("late").AddComponent<Recorder>("late");
    }
  };
  eng().RegisterScene("A", 0, [](GameObject& root) { root.AddComponent<Spawner>(); });
  eng().LoadSceneNow(0);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(events.back(), "late.Update");
}

TEST_F(LifecycleTest, RefsAndInstanceFieldsReadEmptyAfterDestruction) {
  eng().RegisterScene("A", 0,
                      [](GameObject& root) { root.AddChild("ctrl").AddComponent<Controller>(); });
  eng().RegisterScene("B", 1, [](GameObject&) {});
  eng().LoadSceneNow(0);
  GameObject* obj = eng().sceneRoot()->Find("ctrl");
  Ref<GameObject> ref(obj);
  Ref<Controller> comp(obj->GetComponent<Controller>());
  ASSERT_TRUE(Controller::Instance);
  eng().Destroy(*obj);
  EXPECT_TRUE(ref);  // destruction is deferred to the end of the frame
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(Controller::Instance);

  // Loading the scene again builds a new controller whose Awake fills the field anew.
  eng().LoadSceneNow(0);
  ASSERT_TRUE(Controller::Instance);
  eng().LoadScene(1);
  Frames(1);
  EXPECT_FALSE(Controller::Instance);  // cleared with its scene
}

TEST_F(LifecycleTest, PersistingObjectSurvivesLoadAndSecondCopyDestroysItself) {
  eng().RegisterScene("Start", 0, [](GameObject& root) {
    root.AddChild("GameManager").AddComponent<Persistent>();
  });
  eng().RegisterScene("Other", 1, [](GameObject&) {});
  eng().LoadSceneNow(0);
  Persistent* first = Persistent::Instance.get();
  ASSERT_NE(first, nullptr);
  first->value = 7;
  eng().LoadScene(1);
  Frames(1);
  ASSERT_EQ(Persistent::Instance.get(), first);
  eng().LoadScene(0);  // brings a second copy
  // The load happens at the end of the first frame; the second gives the extra copy's deferred
  // destruction time to finish.
  Frames(2);
  EXPECT_EQ(Persistent::Instance.get(), first);
  EXPECT_EQ(Persistent::Instance->value, 7);
  EXPECT_EQ(eng().FindAll("GameManager").size(), 1u);
}

TEST_F(LifecycleTest, ObjectsMovedToThePersistentAreaInAwakeAreEnabledOnce) {
  // A music-like object keeps itself across scenes from its Awake, and a
  // sibling moves another object there: both still get OnEnable, once.
  struct KeepSelf : Recorder {
    KeepSelf() : Recorder("self") {}
    void Awake() override {
      // The override must call the recorder's Awake itself, or "self.Awake" would be missing from
      // the list.
      Recorder::Awake();
      Engine::Current().DontDestroyOnLoad(gameObject());
    }
  };
  struct KeepOther : Component {
    void Awake() override {
      // mover is added before other, so other changes its place before its own Awake has run and
      // must still be woken.
      Engine::Current().DontDestroyOnLoad(*gameObject().parent()->Find("other"));
    }
  };
  eng().RegisterScene("Start", 0, [](GameObject& root) {
    root.AddChild("music").AddComponent<KeepSelf>();
    root.AddChild("mover").AddComponent<KeepOther>();
    root.AddChild("other").AddComponent<Recorder>("other");
  });
  eng().RegisterScene("Next", 1, [](GameObject&) {});
  ASSERT_TRUE(eng().LoadSceneNow(0));
  EXPECT_EQ(events, (std::vector<std::string>{"self.Awake", "other.Awake", "self.OnEnable",
                                              "other.OnEnable"}));
  events.clear();
  // Neither object gets OnDisable at the scene change, and both Starts come before the first
  // Update.
  eng().LoadScene(1);
  Frames(1);
  // Both live on in the persistent area, updated and never enabled twice.
  EXPECT_EQ(events,
            (std::vector<std::string>{"self.Start", "other.Start", "self.Update", "other.Update"}));
  events.clear();
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"self.Update", "other.Update"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndPointsInnerRefsAtTheCopy) {
  // One reference points inside the template and one outside it. In the copy the first must lead
  // to the copied badge, the second still to the original object.
  struct Holder : Component {
    Ref<GameObject> inner;
    Ref<GameObject> outer;
  };
  eng().RegisterScene("A", 0, [](GameObject& root) {
    GameObject& outside = root.AddChild("outside");
    GameObject& tmpl = root.AddChild("template");
    GameObject& badge = tmpl.AddChild("badge");
    badge.SetActive(false);
    Holder& h = tmpl.AddComponent<Holder>();
    h.inner = &badge;
    h.outer = &outside;
  });
  eng().LoadSceneNow(0);
  GameObject& root = *eng().sceneRoot();
  GameObject& copy = eng().Instantiate(*root.Find("template"), root);
  auto* h = copy.GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->inner.get(), copy.Find("badge"));
  EXPECT_FALSE(h->inner->activeSelf());
  EXPECT_EQ(h->outer.get(), root.Find("outside"));
  EXPECT_NE(copy.GetComponent<Holder>(), root.Find("template")->GetComponent<Holder>());
}

TEST_F(LifecycleTest, FindAllMatchesNamesAndPathTailsOfShownObjects) {
  eng().RegisterScene("Menu", 0, [](GameObject& root) {
    root.AddChild("SettingPanel").AddChild("CloseButton");
    root.AddChild("ShopPanel").AddChild("CloseButton");
    GameObject& hidden = root.AddChild("Hidden");
    hidden.AddChild("CloseButton");
    hidden.SetActive(false);
  });
  eng().LoadSceneNow(0);
  // The third button is itself active but has a hidden parent, so it is counted only when the
  // second argument is true.
  EXPECT_EQ(eng().FindAll("CloseButton").size(), 2u);
  EXPECT_EQ(eng().FindAll("CloseButton", true).size(), 3u);
  auto tail = eng().FindAll("SettingPanel/CloseButton");
  ASSERT_EQ(tail.size(), 1u);
  EXPECT_EQ(tail[0]->Path(), "Menu/SettingPanel/CloseButton");
  EXPECT_TRUE(eng().FindAll("Panel/CloseButton").empty());  // tails match whole names
}

}  // namespace
