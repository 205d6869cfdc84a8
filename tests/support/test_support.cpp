/*
 * Gives each test its own data folder through the environment and steps the engine in fixed
 * frames. The folder must exist before the engine is built and outlast it and its pending writes.
 * Removing it also puts the environment back.
 */
#include "tests/support/test_support.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/storage/store_writer.h"

namespace testing_support {

TempDataDir::TempDataDir() {
  if (const char* p = std::getenv("DRESSUP_DATA_DIR")) {
    // Copied, because the setenv below may invalidate the pointer from getenv.
    previous_ = p;
    hadPrevious_ = true;
  }
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            ("dressup-test-" + std::to_string(rd()) + std::to_string(rd()));
    // False means the name is already taken, so another is drawn and no existing folder is shared.
    if (std::filesystem::create_directory(path_)) break;
  }
  setenv("DRESSUP_DATA_DIR", path_.c_str(), 1);
  // Pictures the game saves land in the test's folder, never in the user's.
  if (const char* p = std::getenv("DRESSUP_PICTURES_DIR")) previousPictures_ = p;
  setenv("DRESSUP_PICTURES_DIR", (path_ / "Pictures").c_str(), 1);
}

TempDataDir::~TempDataDir() {
  std::error_code ec;
  // The error code form does not throw on a file system error, which matters in a destructor.
  std::filesystem::remove_all(path_, ec);
  if (hadPrevious_)
    setenv("DRESSUP_DATA_DIR", previous_.c_str(), 1);
  else
    unsetenv("DRESSUP_DATA_DIR");
  if (previousPictures_)
    setenv("DRESSUP_PICTURES_DIR", previousPictures_->c_str(), 1);
  else
    unsetenv("DRESSUP_PICTURES_DIR");
}

void EngineTest::SetUp() {
  data_ = std::make_unique<TempDataDir>();
  engine_ = std::make_unique<engine::Engine>();
  engine_->random().Seed(1234);
}

void EngineTest::TearDown() {
  engine_.reset();
  engine::storage::WaitForStoreWrites();  // before the data folder goes
  data_.reset();
}

void EngineTest::Advance(float seconds) {
  // Rounded, since the division can land just under a whole number: 0.5 seconds must give 30
  // frames, not 29.
  int n = static_cast<int>(std::lround(seconds / kFrame));
  Frames(n);
}

void EngineTest::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->Step(kFrame);
    engine::storage::WaitForStoreWrites();  // what a frame saved is on disk before the next
  }
}

}  // namespace testing_support
