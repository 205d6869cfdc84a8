#pragma once
// The real app, headless, played by scripts given inline.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/script_driver.h"
#include "tests/support/test_support.h"

namespace testing_support {

class AppScriptTest : public ::testing::Test {
 protected:
  explicit AppScriptTest(uint32_t seed = 7) : seed_(seed) {}
  void SetUp() override {
    app::Options o;
    o.headless = true;
    o.seed = seed_;
    game = std::make_unique<app::App>(o);
  }
  void TearDown() override { game.reset(); }
  // Runs a script; "" when it passed, else the driver's message.
  std::string Play(const std::string& script, const std::string& name = "play.txt") {
    app::ScriptDriver driver(*game);
    std::istringstream in(script);
    return driver.Run(in, name) == 0 ? "" : driver.error();
  }
  TempDataDir data;
  std::unique_ptr<app::App> game;

 private:
  uint32_t seed_;
};

}  // namespace testing_support
