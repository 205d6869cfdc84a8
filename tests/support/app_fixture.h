#pragma once
// The real app, headless, played by scripts given inline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script_driver.h"
#include "engine/storage/queued_writes.h"
#include "engine/storage/store_writer.h"
#include "game/state/tarvin_save_load.h"
#include "services/gallery.h"
#include "tests/support/advert_view_guard.h"
#include "tests/support/test_support.h"

namespace testing_support {

// From the main menu of a fresh start: design mode, then the first kept look
// opened for editing from the archive.
inline constexpr const char* kEditFirstKeptLook =
    "wait 5.3\n"
    "tap DesignModeButton\n"
    "wait 5.3\n"
    "tap ArchiveButton\n"
    "tap ArchiveEntry0\n"
    "tap EditButton\n"
    "expect ArchivePanel hidden\n";

// A box on the canvas: left, bottom, right, top.
struct Box {
  float left, bottom, right, top;
};

// Unless a test asks for the outside services as a first start meets them
// (a consent form, adverts that fill), they answer as for a returning player
// whose network gives banners but no full-screen adverts (they would cover
// the screen): no form (answered in the next frame). Every play-through is
// watched: it fails when two advert views are ever on screen at once.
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
          << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill", )"
          << R"("units": {"ca-app-pub-3940256099942544/6300978111": "fill"}}})";  // banners
    Start();
  }
  void TearDown() override {
    CheckAdvertViews();
    game.reset();
  }
  // Quits the game and starts it again on the same data folder, as a new run
  // of the program: nothing of the last run's save state is kept in memory.
  void StartAgain() {
    CheckAdvertViews();
    game.reset();
    game::Tarvin_SaveLoad::StartNewRunForTests();
    Start();
  }
  // The save file as it stands on disk.
  nlohmann::json SaveFile() {
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }
  // The photographs the game has kept in the album's folder.
  std::vector<std::filesystem::path> Photos() const {
    return services::Gallery::ListPictures(data.path() / "Pictures" / "DressUp");
  }
  // Runs a script; "" when it passed, else the driver's message.
  // What the script saved (and photographed) is on disk once it returns.
  std::string Play(const std::string& script, const std::string& name = "play.txt") {
    app::ScriptDriver driver(*game);
    std::istringstream in(script);
    const int code = driver.Run(in, name);
    engine::storage::WaitForStoreWrites();
    if (engine::storage::PictureWrites().Busy()) {  // a photograph still being written
      engine::storage::PictureWrites().Wait();
      if (!game->quitting()) game->Frame();  // and taken in
    }
    return code == 0 ? "" : driver.error();
  }
  // A frame, stepped once the rasters the frames before asked for are made
  // (the worker pool's speed then does not decide what the frame shows).
  void FrameWithItsRasters() {
    game->platform().graphics().WaitForRasters();
    game->Frame();
  }
  // Whether some object of that name or path is on screen.
  bool Shown(const std::string& name) {
    for (engine::GameObject* g : game->engine().FindAll(name))
      if (g->activeInHierarchy()) return true;
    return false;
  }
  // How many times the analytics events file holds the event.
  int EventCount(const std::string& name) {
    int n = 0;
    std::ifstream in(data.path() / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);)
      n += nlohmann::json::parse(line).at("name") == name;
    return n;
  }
  TempDataDir data;
  std::unique_ptr<app::App> game;
  bool profileDone = true;  // set before SetUp

 private:
  // Starts the game with a guard over what it shows of the adverts.
  void Start() {
    app::Options o;
    o.headless = true;
    o.seed = seed_;
    game = std::make_unique<app::App>(o);
    guard_ = &game->engine()
                  .persistentRoot()
                  .AddChild("AdvertViewGuard")
                  .AddComponent<AdvertViewGuard>();
  }
  void CheckAdvertViews() {
    AdvertViewGuard* g = guard_.get();
    if (!g) return;
    EXPECT_LE(g->most, 1) << "two advert views at once, first on " << g->firstTwo;
    std::cout << "advert views on screen at once: at most " << g->most
              << " (over all play-throughs so far: " << AdvertViewGuard::mostOverAllPlayThroughs
              << ")\n";
  }
  uint32_t seed_;
  bool services_;
  engine::Ref<AdvertViewGuard> guard_;
};

}  // namespace testing_support
