#pragma once
// The real app, headless, played by scripts given inline.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/script_driver.h"
#include "engine/storage/store_writer.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/test_support.h"

namespace testing_support {

// A box on the canvas: left, bottom, right, top.
struct Box {
  float left, bottom, right, top;
};

// Unless a test asks for the outside services as a first start meets them
// (a consent form, adverts that fill), they answer as for a returning player
// whose network has no adverts to give: no form (answered in the next
// frame), no fill.
class AppScriptTest : public ::testing::Test {
 protected:
  explicit AppScriptTest(uint32_t seed = 7, bool services = false)
      : seed_(seed), services_(services) {}
  void SetUp() override {
    // A player who has filled in the profile, so that the main menu opens
    // without its editor (a first start opens it over the menu).
    if (profileDone) std::ofstream(data.path() / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
    if (!services_)
      std::ofstream(data.path() / "services.json")
          << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"}})";
    app::Options o;
    o.headless = true;
    o.seed = seed_;
    game = std::make_unique<app::App>(o);
  }
  void TearDown() override { game.reset(); }
  // Runs a script; "" when it passed, else the driver's message.
  // What the script saved is on disk once it returns.
  std::string Play(const std::string& script, const std::string& name = "play.txt") {
    app::ScriptDriver driver(*game);
    std::istringstream in(script);
    const int code = driver.Run(in, name);
    engine::storage::WaitForStoreWrites();
    return code == 0 ? "" : driver.error();
  }
  // Quits the game and starts it again on the same data folder, as a new run
  // of the program: nothing of the last run's save state is kept in memory.
  void StartAgain() {
    game.reset();
    game::Tarvin_SaveLoad::StartNewRunForTests();
    app::Options o;
    o.headless = true;
    o.seed = seed_;
    game = std::make_unique<app::App>(o);
  }
  TempDataDir data;
  std::unique_ptr<app::App> game;
  bool profileDone = true;  // set before SetUp

 private:
  uint32_t seed_;
  bool services_;
};

}  // namespace testing_support
