#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/preferences.h"
#include "game/state/save_data.h"
#include "tests/support/ui_fixture.h"

// The real main menu (and the other scenes) on a headless platform, with the
// wall clock fed: it starts at 2026-03-01 10:00:00 UTC and moves only when a
// test moves it.
class MainMenuTest : public testing_support::UiTest {
 protected:
  static constexpr double kStart = 1772359200;  // 2026-03-01T10:00:00Z
  void SetUp() override;
  void TearDown() override;
  // Opens the main menu, one frame in.
  void OpenMainMenu();
  // Starts the advert facade (it lives from the splash scene on) with a
  // network that fills every request, then opens the main menu.
  void OpenMainMenuWithAdverts();
  // Steps the engine in tenths of a second (long waits in few frames).
  void Coarse(float seconds);
  // Taps the close button of the advert on screen; false when there is none.
  bool CloseAdvert();
  // Marks the profile complete, so that the main menu opens without its editor.
  void ProfileDone();
  // Moves the wall clock and steps the engine by the same time.
  void Pass(double seconds);
  engine::storage::Preferences& prefs() { return engine::storage::Preferences::Shared(); }
  game::SaveData& data() { return *game::SaveData::Instance; }
  nlohmann::json SaveFile() const;
  bool Shown(const std::string& nameOrPath);
  std::string TextOf(const std::string& nameOrPath);
  template <class T>
  T& Get(const std::string& nameOrPath) {
    return *eng().FindAll(nameOrPath, true).at(0)->GetComponent<T>();
  }
};
