// Design mode played through the app and its script driver, by taps on the
// real scenes: dress, tint, keep the look, name it, photograph it, open it
// again, change it, store it back, leave. Checked on the save file and on the
// pictures folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/picture.h"
#include "engine/storage/faulty_files.h"
#include "engine/ui/rect.h"
#include "game/state/save_data.h"
#include "game/state/save_text.h"
#include "services/gallery.h"
#include "tests/support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

class DesignPlayTest : public testing_support::AppScriptTest {};

TEST_F(DesignPlayTest, DressKeepNamePhotographReopenChangeAndStoreBack) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "expect ArchiveButton shown\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"
                 "tap Category_shirt\n"
                 "tap Item_shirt_1\n"
                 "tap TintButton1\n"
                 "tap DoneButton\n"
                 "expect PicturePanel shown\n"
                 "tap SaveToArchiveButton\n"
                 "wait 0.5\n"
                 "expect ArchivePanel shown\n"
                 "expect AvatarNoExistPopup hidden\n"
                 "tap ArchiveEntry0\n"
                 "expect EditPopup shown\n"
                 "tap RenameField\n"
                 "type Lily\n"
                 "tap RenameButton\n"
                 "wait 0.6\n"
                 "expect-text ArchiveEntry0/Name Lily\n"
                 "tap ArchivePanel/CloseButton\n"
                 "tap DoneButton\n"
                 "tap TakePictureButton\n"
                 "wait 0.3\n"
                 "expect PicturePanel hidden\n"
                 "expect Flash hidden\n"),
            "");
  // The picture is the screen of that moment: the dressed doll, without the panel.
  auto pictures = Photos();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].filename().string().rfind("Doll_", 0), 0u);
  auto picture = engine::platform::LoadImageFile(pictures[0]);
  ASSERT_TRUE(picture);
  game->platform().NewFrame();
  engine::platform::Picture screen = game->platform().Capture();
  ASSERT_EQ(picture->width, screen.width);
  ASSERT_EQ(picture->height, screen.height);
  int differing = 0, samples = 0;
  for (int y = 0; y < screen.height; y += 5)
    for (int x = 0; x < screen.width; x += 5, ++samples) {
      const uint8_t *a = picture->At(x, y), *b = screen.At(x, y);
      differing +=
          std::abs(a[0] - b[0]) > 8 || std::abs(a[1] - b[1]) > 8 || std::abs(a[2] - b[2]) > 8;
    }
  EXPECT_LT(differing, samples / 50);  // sparkles may have moved on

  ASSERT_EQ(Play("wait 0.3\n"
                 "expect PicturePanel shown\n"
                 "tap PicturePanel/CloseButton\n"
                 "tap ArchiveButton\n"
                 "tap ArchiveEntry0\n"
                 "expect-text PreviewName Lily\n"
                 "tap EditButton\n"
                 "expect ArchivePanel hidden\n"
                 "tap Category_eyes\n"
                 "tap Item_eyes_1\n"
                 "tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 // Storing over the saved look asks first.
                 "expect ReplaceConfirmPopup shown\n"
                 "tap ReplaceConfirmPopup/ConfirmButton\n"
                 "wait 0.5\n"
                 "expect-text ArchiveEntry0/Name Lily\n"
                 "tap MenuButton\n"
                 "wait 0.2\n"
                 "expect DesignModeButton shown\n"),
            "");
  nlohmann::json file = SaveFile();
  ASSERT_EQ(file["Characters"].size(), 1u);
  const nlohmann::json& look = file["Characters"][0];
  EXPECT_EQ(look["archiveName"], "Lily");
  EXPECT_TRUE(look["nameAvailableTrue"]);
  EXPECT_TRUE(look["hairTrue"]);
  EXPECT_EQ(look["hairIndex"], 2);
  EXPECT_TRUE(look["shirtTrue"]);
  EXPECT_EQ(look["shirtIndex"], 1);
  EXPECT_TRUE(look["eyesTrue"]);
  EXPECT_EQ(look["eyesIndex"], 1);
  EXPECT_TRUE(look["bgColorTrue"]);
  EXPECT_NEAR(look["bgcolor"]["r"].get<double>(), 250 / 255.0, 1e-3);  // the second tint
  EXPECT_NEAR(look["bgcolor"]["a"].get<double>(), 0.25, 1e-3);         // the slider at its middle
  EXPECT_TRUE(file["isCharacterAvailable"]);
  EXPECT_EQ(Photos().size(), 1u);
}

// A kept look shows in the archive as a small screen inside its frame's
// window, with its name on the frame below: beside each corner of the small
// screen the window's blue shows, and the name lies inside the entry.
TEST_F(DesignPlayTest, AKeptLookSitsInsideItsFrameWithItsNameBelow) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 "wait 1\n"
                 "expect ArchiveEntry0 shown\n"),
            "");
  const engine::GameObject& entry = *game->engine().FindAll("ArchiveEntry0").front();
  const engine::platform::Quad box = engine::ui::WorldQuad(entry);
  const engine::platform::Quad name = engine::ui::WorldQuad(*entry.Find("Name"));
  const engine::platform::Quad screenQuad = engine::ui::WorldQuad(*entry.Find("Backdrop"));
  EXPECT_GE(name.p[0].y, box.p[0].y);
  EXPECT_LE(name.p[2].y, screenQuad.p[0].y);
  game->platform().NewFrame();
  engine::platform::Picture shot = game->platform().Capture();
  ASSERT_FALSE(shot.empty());
  const engine::Vec2 middle = (box.p[0] + box.p[2]) * 0.5f;
  for (const engine::Vec2 corner : screenQuad.p) {
    const float x = corner.x + (corner.x < middle.x ? -5 : 5);
    const float y = corner.y + (corner.y < middle.y ? 8 : -8);
    const uint8_t* at =
        shot.At(static_cast<int>(x + shot.width / 2.0f), static_cast<int>(shot.height / 2.0f - y));
    const bool blue =
        at[2] > 240 && at[2] > at[0] + 25;  // the pale blue, not the frame's paper or the room
    EXPECT_TRUE(blue) << "beside the corner at (" << corner.x << ", " << corner.y
                      << "): " << int(at[0]) << ", " << int(at[1]) << ", " << int(at[2]);
  }
}

// An empty album says so between its arrows, not under them.
TEST_F(DesignPlayTest, AnEmptyAlbumSaysSoBetweenItsArrows) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap PicturePanel/AlbumButton\n"
                 "wait 0.5\n"
                 "expect EmptyAlbumText shown\n"),
            "");
  const engine::platform::Quad notice =
      engine::ui::WorldQuad(*game->engine().FindAll("EmptyAlbumText").front());
  const engine::platform::Quad previous =
      engine::ui::WorldQuad(*game->engine().FindAll("AlbumPanel/PreviousButton").front());
  const engine::platform::Quad next =
      engine::ui::WorldQuad(*game->engine().FindAll("AlbumPanel/NextButton").front());
  auto rightOf = [](const engine::platform::Quad& q) { return std::max(q.p[0].x, q.p[1].x); };
  auto leftOf = [](const engine::platform::Quad& q) { return std::min(q.p[0].x, q.p[1].x); };
  EXPECT_LE(rightOf(previous), leftOf(notice));
  EXPECT_LE(rightOf(notice),
            leftOf(next));  // the next arrow is mirrored: its corners come in turned order
}

// A photograph the game may not keep says so after the flash, and the notice
// goes by itself; nothing is written to the pictures folder.
TEST_F(DesignPlayTest, APhotographThatCannotBeKeptSaysSo) {
  setenv("DRESSUP_REFUSE_PERMISSIONS", "all", 1);
  const std::string error = Play(
      "wait 5.3\n"
      "tap DesignModeButton\n"
      "wait 5.3\n"
      "tap DoneButton\n"
      "expect PictureNotSavedPopup hidden\n"
      "tap TakePictureButton\n"
      "wait 0.5\n"
      "expect PictureNotSavedPopup shown\n"
      "expect-text PictureNotSavedPopup/Text Ask a grown-up to let the game keep pictures.\n"
      "wait 2.5\n"
      "expect PictureNotSavedPopup hidden\n"
      "expect PicturePanel shown\n");
  unsetenv("DRESSUP_REFUSE_PERMISSIONS");
  ASSERT_EQ(error, "");
  EXPECT_TRUE(Photos().empty());
  // Once allowed, a photograph is kept and no notice comes.
  ASSERT_EQ(Play("tap TakePictureButton\n"
                 "wait 0.5\n"
                 "expect PictureNotSavedPopup hidden\n"),
            "");
  EXPECT_EQ(Photos().size(), 1u);
}

// A photograph taken as the game closes is written before it ends, and the
// album shows it when the game is opened again, though it was the first.
TEST_F(DesignPlayTest, APhotographTakenAsTheGameClosesIsInTheAlbumNextTime) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap TakePictureButton\n"
                 "wait 0.13\n"),  // taken, its flash not over: the game closes before its answer
            "");
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap PicturePanel/AlbumButton\n"
                 "wait 0.5\n"
                 "expect EmptyAlbumText hidden\n"
                 "expect Thumbnail0 shown\n"),
            "");
  EXPECT_EQ(Photos().size(), 1u);
}

// A full disk is not blamed on the permission: the notice says there is no
// room for more pictures, and once there is room the next photograph is kept.
TEST_F(DesignPlayTest, AFullPicturesDiskSaysThereIsNoRoom) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"),
            "");
  {
    engine::storage::FaultyFiles disk;
    engine::storage::ScopedFileCalls scope(disk);
    disk.RefuseChanges(ENOSPC);
    ASSERT_EQ(
        Play("tap TakePictureButton\n"
             "wait 0.5\n"
             "expect PictureNotSavedPopup shown\n"
             "expect PictureNotSavedPopup/NoRoomText shown\n"
             "expect PictureNotSavedPopup/Text hidden\n"
             "expect-text PictureNotSavedPopup/NoRoomText There's no room for more pictures.\n"
             "wait 2.5\n"
             "expect PictureNotSavedPopup hidden\n"),
        "");
  }
  const fs::path album = data.path() / "Pictures" / "DressUp";
  EXPECT_TRUE(Photos().empty());
  EXPECT_TRUE(fs::is_empty(album));  // no temporary file left either
  ASSERT_EQ(Play("tap TakePictureButton\n"
                 "wait 0.5\n"
                 "expect PictureNotSavedPopup hidden\n"),
            "");
  EXPECT_EQ(Photos().size(), 1u);
}

// A player with a long archive: 300 saved looks, written as the game saves
// them before the game starts.
class LongArchivePlayTest : public DesignPlayTest {
 protected:
  static constexpr int kLooks = 300;
  void SetUp() override {
    game::SaveData saved;
    saved.isCharacterAvailable = true;
    for (int k = 0; k < kLooks; ++k) {
      auto look = std::make_shared<game::CharacterElements>();
      look->hairTrue = true;
      look->hairIndex = k % 4;
      look->nameAvailableTrue = true;
      look->archiveName = "Look " + std::to_string(k);
      saved.Characters.push_back(std::move(look));
    }
    game::CharacterElements& star = *saved.Characters[250];
    star.archiveName = "Star";
    star.shirtTrue = true;
    star.shirtIndex = 2;
    std::ofstream(data.path() / "SavedGame.json") << game::SaveDataText(saved);
    DesignPlayTest::SetUp();
  }
  // The entries that exist as objects: the ones the panel shows.
  size_t BuiltEntries() {
    size_t n = 0;
    game->engine().sceneRoot()->Walk([&](engine::GameObject& g) {
      n += g.name().rfind("ArchiveEntry", 0) == 0 && g.name() != "ArchiveEntryTemplate" &&
           !g.isDestroyed();
    });
    return n;
  }
};

// The archive opens on the first looks with only those built; a look far down
// the list is scrolled to, opened on the doll, changed and stored back in its
// place, and the rest of the archive is kept as it was.
TEST_F(LongArchivePlayTest, OpensTheArchiveScrollsToALookFarDownAndDressesItAgain) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap ArchiveButton\n"
                 "expect ArchivePanel shown\n"
                 "expect AvatarNoExistPopup hidden\n"
                 "expect-text ArchiveEntry0/Name Look 0\n"),
            "");
  const size_t opened = BuiltEntries();
  EXPECT_GT(opened, 0u);
  EXPECT_LE(opened, 18u);  // the rows in view, not 300 entries
  ASSERT_EQ(Play("tap ArchiveEntry250\n"
                 "expect EditPopup shown\n"
                 "expect-text PreviewName Star\n"
                 "expect-text ArchiveEntry250/Name Star\n"
                 "tap EditButton\n"
                 "expect ArchivePanel hidden\n"
                 "tap Category_eyes\n"
                 "tap Item_eyes_1\n"
                 "tap DoneButton\n"
                 "tap SaveToArchiveButton\n"
                 // Storing over the saved look asks first.
                 "expect ReplaceConfirmPopup shown\n"
                 "tap ReplaceConfirmPopup/ConfirmButton\n"
                 "wait 0.5\n"
                 "expect ArchivePanel shown\n"
                 "expect-text ArchiveEntry250/Name Star\n"
                 "tap ArchiveEntry3\n"
                 "expect-text PreviewName Look 3\n"),
            "");
  EXPECT_LE(BuiltEntries(), 18u);
  game.reset();  // quitting waits for the last save
  nlohmann::json file = SaveFile();
  ASSERT_EQ(file["Characters"].size(), static_cast<size_t>(kLooks));
  const nlohmann::json& star = file["Characters"][250];
  EXPECT_EQ(star["archiveName"], "Star");
  EXPECT_TRUE(star["shirtTrue"]);
  EXPECT_EQ(star["shirtIndex"], 2);
  EXPECT_EQ(star["hairIndex"], 250 % 4);
  EXPECT_TRUE(star["eyesTrue"]);
  EXPECT_EQ(star["eyesIndex"], 1);
  for (int k : {0, 249, 251, kLooks - 1}) {
    EXPECT_EQ(file["Characters"][k]["archiveName"], "Look " + std::to_string(k));
    EXPECT_FALSE(file["Characters"][k]["eyesTrue"]) << k;
  }
}

}  // namespace
