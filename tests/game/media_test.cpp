// Screenshots into the gallery album, the album in both modes and picking a
// picture, on a headless platform with the pictures folder in the test's
// data folder.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/picture.h"
#include "engine/storage/preferences.h"
#include "engine/storage/queued_writes.h"
#include "engine/ui/builders.h"
#include "engine/ui/grid_layout.h"
#include "game/media/album_images.h"
#include "game/media/take_screenshot.h"
#include "game/state/pref_keys.h"
#include "services/gallery.h"
#include "tests/support/ui_fixture.h"

namespace fs = std::filesystem;
using engine::storage::Preferences;

namespace {

// 5 March 2024, 14:07:09 in the zone the test fixes.
std::time_t FixedLocalTime() {
  // The fields of tm count years from 1900 and months from 0, so 124 and 2 stand for March 2024.
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 14, t.tm_min = 7, t.tm_sec = 9;
  // A negative value leaves it to mktime to find out whether summer time applies. The zone set in
  // SetUp has none, so the answer does not depend on the machine running the tests.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Builds a picture in one shade of grey: three bytes a pixel, each equal to r. A test can then
// tell which picture it sees by reading the red of a single pixel.
engine::platform::Picture Solid(int w, int h, uint8_t r) {
  engine::platform::Picture p;
  p.width = w, p.height = h, p.channels = 3;
  // The cast comes before the multiplications so that the whole product is worked out in size_t,
  // not in int.
  p.pixels.assign(static_cast<size_t>(w) * h * 3, r);
  return p;
}

class MediaTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Preferences::ResetSharedForTests();
    previousZone_ = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "CET-1", 1);
    tzset();
    game::TakeScreenshot::wallClock = FixedLocalTime;
    engine::GameObject& host = root().AddChild("Camera");
    camera = &host.AddComponent<game::TakeScreenshot>();
    camera->GameName = "DressUp";
    camera->ScreenShotName = "Doll_";
    flash = &engine::ui::AddBox(root(), "Flash", {0, 0}, {1080, 1920}, engine::Color::White())
                 .gameObject();
    flash->SetActive(false);
    camera->blink = flash;
    view = &engine::ui::AddRectObject(root(), "PickedView", {0, 0}, {1000, 1000});
    view->SetActive(false);
    shown = &engine::ui::AddImage(*view, "Picked", {0, 0}, {1000, 1000}, {});
    camera->ScreenImg = shown;
    camera->pickedView = view;
  }
  void TearDown() override {
    game::TakeScreenshot::wallClock = [] { return std::time(nullptr); };
    unsetenv("DRESSUP_REFUSE_PERMISSIONS");
    setenv("TZ", previousZone_.c_str(), 1);
    tzset();
    Preferences::ResetSharedForTests();
    UiTest::TearDown();
  }
  fs::path Album() const { return dataDir() / "Pictures" / "DressUp"; }
  // A capture and the two frames of its flash; true when the flash was seen.
  bool Capture() {
    camera->TakeAShot();
    bool flashed = false;
    for (int i = 0; i < 4; ++i) {
      Frames(1);
      flashed = flashed || flash->activeSelf();
    }
    engine::storage::PictureWrites().Wait();  // written beside the frames
    Frames(1);                                // and taken in
    return flashed;
  }
  game::AlbumImages& AddAlbum(bool oneByOne) {
    engine::GameObject& g = root().AddChild(oneByOne ? "OneByOne" : "Thumbnails");
    g.SetActive(false);
    auto& album = g.AddComponent<game::AlbumImages>();
    album.isOneByOne = oneByOne;
    album.ScreenImg = &engine::ui::AddImage(g, "Shown", {0, 0}, {540, 960}, {});
    album.Parent = &engine::ui::AddRectObject(g, "Parent", {0, 0}, {900, 300});
    album.ImgCreatePrefeb =
        &engine::ui::AddImage(root(), "Template", {0, 0}, {150, 267}, {}).gameObject();
    album.ImgCreatePrefeb->SetActive(false);
    return album;
  }
  // Three pictures in the album, as three captures would leave them.
  void ThreePictures() {
    fs::create_directories(Album());
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(
          engine::platform::SavePng(Solid(9, 16, static_cast<uint8_t>(50 * i)),
                                    Album() / ("Doll_2024-03-0" + std::to_string(i + 1) + ".png")));
    Preferences::Shared().SetString(game::PrefKeys::OldPath,
                                    (Album() / "Doll_2024-03-03.png").string());
  }
  // Pictures are decoded beside the frames: waits for those under way and
  // plays the frame that takes them in.
  void TakeInDecodes() {
    platform().graphics().WaitBesideFrame();
    Frames(1);
  }
  // The red of the picture the one-at-a-time album shows, once decoded; -1
  // while it shows none.
  int ShownRed(game::AlbumImages& album) {
    TakeInDecodes();
    const auto& picture = album.ScreenImg->sprite.picture;
    return picture ? picture->At(1, 1)[0] : -1;
  }

  game::TakeScreenshot* camera = nullptr;
  engine::GameObject* flash = nullptr;
  engine::ui::Image* shown = nullptr;
  engine::GameObject* view = nullptr;  // where a picked picture shows, `shown` in it

 private:
  std::string previousZone_;
};

TEST_F(MediaTest, ACaptureIsNamedByTheLocalTimeAndLandsInTheAlbum) {
  EXPECT_TRUE(Capture());
  // The clock is fixed, so the full file name is known beforehand, down to the second.
  const fs::path file = Album() / "Doll_2024-03-05_14-07-09.png";
  ASSERT_TRUE(fs::exists(file));
  auto picture = engine::platform::LoadImageFile(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 1080);
  EXPECT_EQ(picture->height, 1920);
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::ImageName), "Doll_");
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::OldPath), file.string());
  EXPECT_FALSE(flash->activeSelf());
  // The values follow the order of the members of tm: second, minute, hour, day, month, year.
  // Month 2 is printed as 03 and year 124 as 2024. The last two fill the zone fields that glibc
  // and similar libraries add.
  EXPECT_EQ(game::PictureFileName("Doll_", std::tm{9, 7, 14, 5, 2, 124, 0, 0, 0, 0, nullptr}),
            "Doll_2024-03-05_14-07-09.png");
}

// A photograph is encoded and written beside the frames, into the same bytes
// as one encoded at once, and it reaches the disk when its screen is gone
// before it is written, for the game's close waits for it; the album already
// names the folder it goes to.
TEST_F(MediaTest, APhotographWrittenBesideTheFramesHasItsBytesAndOutlivesItsScreen) {
  engine::ui::AddBox(root(), "Paint", {-200, 300}, {500, 700}, engine::Color{0.9f, 0.3f, 0.5f, 1});
  platform().NewFrame();
  const auto expected = engine::platform::EncodePng(platform().Capture());
  ASSERT_TRUE(expected);
  camera->TakeAShot();
  Frames(1);  // captured at the end of this frame and handed over
  eng().Destroy(camera->gameObject());
  Frames(1);
  engine::storage::PictureWrites().Wait();  // as the game's close does
  const fs::path file = Album() / "Doll_2024-03-05_14-07-09.png";
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(written == *expected) << written.size() << " bytes against " << expected->size();
  EXPECT_EQ(fs::path(Preferences::Shared().GetString(game::PrefKeys::OldPath)).parent_path(),
            Album());
}

// The clock stands still, so both captures ask for the same name. The second one gets the suffix
// _2 instead of overwriting the first, and it is the one remembered as the latest.
TEST_F(MediaTest, TwoCapturesInOneSecondKeepBothPictures) {
  Capture();
  Capture();
  EXPECT_TRUE(fs::exists(Album() / "Doll_2024-03-05_14-07-09.png"));
  EXPECT_TRUE(fs::exists(Album() / "Doll_2024-03-05_14-07-09_2.png"));
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::OldPath),
            (Album() / "Doll_2024-03-05_14-07-09_2.png").string());
  for (const auto& entry : fs::directory_iterator(Album()))  // no temporary file left behind
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

TEST_F(MediaTest, RefusedPermissionSavesNothingButStillFlashes) {
  // A made-up earlier path is stored first, so the check below can tell a path left alone from one
  // that was cleared or replaced.
  Preferences::Shared().SetString(game::PrefKeys::OldPath, "/earlier/picture.png");
  setenv("DRESSUP_REFUSE_PERMISSIONS", "android.permission.WRITE_EXTERNAL_STORAGE", 1);
  engine::LogCapture log;
  EXPECT_TRUE(Capture());
  EXPECT_FALSE(fs::exists(Album() / "Doll_2024-03-05_14-07-09.png"));
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::OldPath), "/earlier/picture.png");
  EXPECT_TRUE(log.Contains("storage permission is refused"));
}

// An album open while a photograph is written shows it once it lands.
TEST_F(MediaTest, AnOpenAlbumShowsAPhotographOnceItIsWritten) {
  ThreePictures();
  game::AlbumImages& album = AddAlbum(false);
  album.gameObject().SetActive(true);
  ASSERT_EQ(album.files.size(), 3u);
  Capture();
  EXPECT_EQ(album.files.size(), 4u);
  EXPECT_EQ(album.Parent->childCount(), 4u);
}

TEST_F(MediaTest, OneAtATimeWrapsBothWays) {
  ThreePictures();
  game::AlbumImages& album = AddAlbum(true);
  album.gameObject().SetActive(true);
  ASSERT_EQ(album.files.size(), 3u);
  // Until its picture is decoded, its place shows the stand-in colour.
  EXPECT_TRUE(album.ScreenImg->sprite.empty());
  EXPECT_TRUE(album.ScreenImg->colorBox);
  EXPECT_EQ(album.ScreenImg->color, album.standIn);
  EXPECT_EQ(ShownRed(album), 0);
  EXPECT_FALSE(album.ScreenImg->colorBox);
  album.previous();  // from the first to the last
  EXPECT_EQ(album.a, 2);
  EXPECT_EQ(ShownRed(album), 100);
  album.Next();  // from the last to the first
  EXPECT_EQ(album.a, 0);
  EXPECT_EQ(ShownRed(album), 0);
  album.Next();
  EXPECT_EQ(ShownRed(album), 50);
}

TEST_F(MediaTest, AnEmptyAlbumShowsNothingWhicheverWayItIsTurned) {
  // Two ways to have no pictures: no path remembered at all, and a remembered path whose folder
  // does not exist.
  for (const char* oldPath : {"", "/no/such/folder/Doll_x.png"}) {
    SCOPED_TRACE(oldPath);
    Preferences::Shared().SetString(game::PrefKeys::OldPath, oldPath);
    game::AlbumImages& album = AddAlbum(true);
    album.a = 7;  // a position left from a fuller album
    album.gameObject().SetActive(true);
    album.previous();
    album.Next();
    album.previous();
    // With no files there is no last position to wrap to, so steps in both directions leave the
    // position at 0, and the 7 set above is gone too.
    EXPECT_EQ(album.a, 0);
    EXPECT_TRUE(album.ScreenImg->sprite.empty());
    game::AlbumImages& thumbnails = AddAlbum(false);
    thumbnails.gameObject().SetActive(true);
    EXPECT_EQ(thumbnails.Parent->childCount(), 0u);
  }
}

TEST_F(MediaTest, TheAlbumListsOnlyThePngFilesOfItsOwnFolderAndSkipsWhatDoesNotLoad) {
  ThreePictures();
  // A prefix that also names a folder, other files, a subfolder and a broken picture.
  Preferences::Shared().SetString(game::PrefKeys::ImageName, "Doll_");
  fs::create_directories(Album() / "Doll_sub");
  engine::platform::SavePng(Solid(4, 4, 9), Album() / "Doll_sub" / "inner.png");
  std::ofstream(Album() / "notes.txt") << "x";
  std::ofstream(Album() / "Doll_broken.png") << "not a picture";
  game::AlbumImages& album = AddAlbum(false);
  engine::LogCapture log;
  album.gameObject().SetActive(true);
  ASSERT_EQ(album.files.size(), 4u);  // the three pictures and the broken one, by name
  EXPECT_EQ(fs::path(album.files[0]).filename(), "Doll_2024-03-01.png");
  EXPECT_EQ(fs::path(album.files[3]).filename(), "Doll_broken.png");
  Frames(1);
  TakeInDecodes();
  Frames(1);  // the broken one is taken out
  EXPECT_EQ(album.Parent->childCount(), 3u);
  EXPECT_TRUE(log.Contains("Couldn't load texture from " + (Album() / "Doll_broken.png").string()));
  // Opened again, the pictures read before come back at once.
  album.gameObject().SetActive(false);
  album.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(album.Parent->childCount(), 3u);
}

// A photograph's writer killed halfway left "<name>.png.tmp-<pid>" in the
// album: the album removes it once that process is gone, not while it runs.
TEST_F(MediaTest, TheAlbumRemovesTheTemporaryFilesOfWritersThatAreGone) {
  ThreePictures();
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = "Doll_2024-03-04.png.tmp-" + std::to_string(gone);
  const std::string running = "Doll_2024-03-05.png.tmp-" + std::to_string(::getpid());
  std::ofstream(Album() / dead) << "half a picture";
  std::ofstream(Album() / running) << "a picture being written";
  game::AlbumImages& album = AddAlbum(false);
  album.gameObject().SetActive(true);
  EXPECT_EQ(album.files.size(), 3u);
  EXPECT_FALSE(fs::exists(Album() / dead));
  EXPECT_TRUE(fs::exists(Album() / running));
}

// A long album holds the pixels of the thumbnails in or near its window
// only, and a few more in its cache, wherever it is scrolled: 60 pictures
// take no more memory than a dozen.
TEST_F(MediaTest, ThumbnailsHoldTheirPixelsOnlyNearTheViewWithinTheCacheBound) {
  fs::create_directories(Album());
  constexpr int kPictures = 60;
  for (int i = 0; i < kPictures; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Doll_%03d.png", i);
    ASSERT_TRUE(
        engine::platform::SavePng(Solid(180, 320, static_cast<uint8_t>(i)), Album() / name));
  }
  Preferences::Shared().SetString(game::PrefKeys::OldPath, (Album() / "Doll_000.png").string());
  engine::GameObject& window = engine::ui::AddRectObject(root(), "Window", {0, 0}, {920, 300});
  window.SetActive(false);
  auto& album = window.AddComponent<game::AlbumImages>();
  engine::GameObject& strip = engine::ui::AddRectObject(window, "Strip", {0, 0}, {920, 300});
  auto& grid = strip.AddComponent<engine::ui::GridLayout>();
  grid.cellSize = {150, 267};
  grid.spacing = 16;
  grid.minimumSize = {920, 300};
  album.Parent = &strip;
  album.viewport = &window;
  album.ImgCreatePrefeb =
      &engine::ui::AddImage(root(), "Template", {0, 0}, {150, 267}, {}).gameObject();
  album.ImgCreatePrefeb->SetActive(false);
  window.SetActive(true);
  const size_t pictureBytes = 180 * 320 * 4;
  // A window of 920 shows five or six cells of 166; half a window more on
  // each side makes at most a dozen.
  const size_t mostHeld = 12;
  size_t mostCached = 0;
  std::vector<bool> seen(kPictures, false);
  for (float scrolled = 0; scrolled <= kPictures * 166.0f; scrolled += 500) {
    strip.localPosition.x -= scrolled == 0 ? 0 : 500;
    for (int i = 0; i < 5; ++i) TakeInDecodes();  // a few decoded at a time
    size_t held = 0;
    for (size_t i = 0; i < strip.childCount(); ++i) {
      const auto* image = strip.child(i)->GetComponent<engine::ui::Image>();
      if (!image->sprite.picture) continue;
      ++held;
      seen[static_cast<size_t>(image->sprite.picture->At(0, 0)[0])] = true;
    }
    EXPECT_GE(held, 5u) << scrolled;  // what is in view shows
    EXPECT_LE(held, mostHeld) << scrolled;
    EXPECT_LE(album.cachedBytes(), game::AlbumImages::kThumbnailCacheBytes) << scrolled;
    mostCached = std::max(mostCached, album.cachedBytes());
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kPictures);  // each came into view
  EXPECT_GT(mostCached, 4 * pictureBytes);                           // the cache does keep some
  EXPECT_EQ(strip.childCount(), static_cast<size_t>(kPictures));
}

TEST_F(MediaTest, APickedPictureIsShownWithinTheSizeLimitUntilTheChildClosesIt) {
  fs::create_directories(dataDir() / "Pictures");
  ASSERT_TRUE(
      engine::platform::SavePng(Solid(4000, 3000, 200), dataDir() / "Pictures" / "big.png"));
  camera->GetFromGaller();
  Frames(1);
  ASSERT_TRUE(Tap("PickerPicture0"));
  ASSERT_TRUE(shown->gameObject().activeInHierarchy());
  const auto& picture = *shown->sprite.picture;
  EXPECT_EQ(picture.width, 1024);
  EXPECT_EQ(picture.height, 768);
  EXPECT_TRUE(eng().FindAll("GalleryPicker").empty());
  Advance(10);
  EXPECT_TRUE(shown->gameObject().activeInHierarchy());
}

TEST_F(MediaTest, ACancelledPickChangesNothing) {
  ThreePictures();
  shown->sprite = engine::ui::Sprite("sprites/ui/logo.svg");
  engine::LogCapture log;
  camera->GetFromGaller();
  Frames(1);
  EXPECT_EQ(eng().FindAll("Content/PickerPicture2").size(), 1u);
  ASSERT_TRUE(Tap("GalleryPicker/CloseButton"));
  Frames(1);
  EXPECT_TRUE(eng().FindAll("GalleryPicker").empty());
  EXPECT_FALSE(shown->gameObject().activeInHierarchy());
  EXPECT_EQ(shown->sprite.path, "sprites/ui/logo.svg");
  EXPECT_TRUE(log.Contains("Image path: "));
}

TEST_F(MediaTest, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
  // A PNG signature and header chunk claiming 100000 x 100000 pixels, then nothing.
  const unsigned char header[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                  0,    13,  'I',  'H',  'D',  'R',  0,    1,    0x86, 0xA0,
                                  0,    1,   0x86, 0xA0, 8,    6,    0,    0,    0};
  const fs::path file = dataDir() / "huge.png";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  auto size = engine::platform::PictureSize(
      std::string_view(reinterpret_cast<const char*>(header), sizeof header));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->first, 100000);
  engine::LogCapture log;
  EXPECT_FALSE(services::Gallery::LoadImageAtPath(file, 1024));
  EXPECT_TRUE(log.Contains("its header claims 100000 x 100000 pixels"));
}

}  // namespace
