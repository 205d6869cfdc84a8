#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace testing_support {

// A fresh temporary folder that DRESSUP_DATA_DIR points at while it lives,
// with DRESSUP_PICTURES_DIR at its "Pictures" subfolder.
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
  std::optional<std::string> previousPictures_;
};

// A headless engine with a seeded random source and a temporary data folder,
// advanced by explicit frame steps.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override;
  void TearDown() override;
  // Steps whole frames of kFrame until `seconds` of real time have passed.
  void Advance(float seconds);
  void Frames(int n);
  engine::Engine& eng() { return *engine_; }
  const std::filesystem::path& dataDir() const { return data_->path(); }

 private:
  std::unique_ptr<TempDataDir> data_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
