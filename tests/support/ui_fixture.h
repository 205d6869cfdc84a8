#pragma once
// A headless platform and the interface on top of the stepped engine of
// EngineTest, with a tap driver and pixel probes. Header-only, so that only
// the test programs that draw or tap link the platform.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/ui/recycled_grid.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_support.h"

namespace testing_support {

// A 100 x 100 picture, red on its left half and blue on its right.
inline constexpr const char* kRedBlueSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
    R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";

using Rgb = std::array<int, 3>;

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::platform::PlatformOptions o;
    o.headless = true;
    o.sound = sound_;
    platform_ = std::make_unique<engine::platform::Platform>(o);
    ui_ = std::make_unique<engine::ui::UiSystem>(eng(), *platform_);
    eng().RegisterScene("Test", 0, [](engine::GameObject&) {});
    eng().LoadSceneNow("Test");
  }
  void TearDown() override {
    ui_.reset();
    EngineTest::TearDown();
    platform_.reset();
  }

  engine::GameObject& root() { return *eng().sceneRoot(); }
  engine::platform::Platform& platform() { return *platform_; }

  // A freshly drawn frame of what is there now.
  engine::platform::Picture Draw() {
    platform_->NewFrame();
    return platform_->Capture();
  }

 public:
  // The colour at a canvas point (origin at the centre, y up).
  static Rgb Pixel(const engine::platform::Picture& p, engine::Vec2 canvas) {
    int x = static_cast<int>(std::floor(canvas.x + p.width / 2.0f));
    int y = static_cast<int>(std::floor(p.height / 2.0f - canvas.y));
    const uint8_t* px = p.At(x, y);
    return {px[0], px[1], px[2]};
  }
  static ::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 3) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(got[i] - want[i]) > tolerance)
        return ::testing::AssertionFailure()
               << "got (" << got[0] << ", " << got[1] << ", " << got[2] << ") want (" << want[0]
               << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
  }

 protected:
  // Taps an object the way the script driver does: through the hit test at
  // the centre of its rect, then one frame.
  ::testing::AssertionResult Tap(const std::string& nameOrPath) {
    auto found = eng().FindAll(nameOrPath);
    if (found.empty() && engine::ui::RevealByName(eng(), nameOrPath))  // a long list's entry
      found = eng().FindAll(nameOrPath);
    if (found.size() != 1)
      return ::testing::AssertionFailure() << found.size() << " shown objects match " << nameOrPath;
    std::string why;
    auto p = engine::ui::TapPoint(eng(), *found.front(), why);
    if (!p) return ::testing::AssertionFailure() << why;
    TapAt(*p);
    return ::testing::AssertionSuccess();
  }
  void TapAt(engine::Vec2 p) {
    platform_->Inject(engine::platform::InputEvent::Down(p));
    platform_->Inject(engine::platform::InputEvent::Up(p));
    Frames(1);
  }
  // Presses at one point, moves to another in steps (a frame each), releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
    platform_->Inject(engine::platform::InputEvent::Down(from));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      platform_->Inject(
          engine::platform::InputEvent::Move(from + (to - from) * (static_cast<float>(i) / steps)));
      Frames(1);
    }
    platform_->Inject(engine::platform::InputEvent::Up(to));
    Frames(1);
  }

  // Writes a file into the test's data folder and returns its absolute path
  // (asset paths may be absolute).
  std::string WriteFile(const std::string& name, const std::string& content) {
    auto path = dataDir() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  bool sound_ = false;

 private:
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
};

}  // namespace testing_support
