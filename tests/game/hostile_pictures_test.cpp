// Pictures the game did not make, in the pictures folder where the album and
// the picker find them: crashers of the kinds PNG decoders have met, other
// formats under a picture's name, huge declared sizes, an empty file, a link
// to an endless device, a named pipe. Each is skipped, logged, within the
// frames the album takes for its pictures; the good picture beside them shows.
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/picture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "game/media/album_images.h"
#include "game/media/take_screenshot.h"
#include "game/state/pref_keys.h"
#include "services/gallery.h"
#include "tests/support/ui_fixture.h"

namespace fs = std::filesystem;
using engine::storage::Preferences;

namespace {

std::string BigEndian32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// One PNG chunk with its CRC.
std::string Chunk(const std::string& type, const std::string& data) {
  std::string body = type + data;
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return BigEndian32(static_cast<uint32_t>(data.size())) + body +
         BigEndian32(static_cast<uint32_t>(crc));
}

std::string Deflated(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

// An 8-bit RGB header of the given size.
std::string Header(uint32_t w, uint32_t h) {
  return Chunk("IHDR", BigEndian32(w) + BigEndian32(h) + std::string("\x08\x02\x00\x00\x00", 5));
}

struct Case {
  const char* what;
  const char* name;
  std::function<void(const fs::path&)> make;
  bool shows = false;  // a picture after all, with the harm left out
};

std::function<void(const fs::path&)> Bytes(std::string bytes) {
  return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
}

std::vector<Case> Cases() {
  const std::string row(1 + 3 * 4, '\0');  // a 4-pixel RGB row, filter byte first
  std::string rows;
  for (int y = 0; y < 4; ++y) rows += row;
  const std::string pixels = Deflated(rows);
  std::string badCrc = Chunk("IDAT", pixels);
  badCrc.back() ^= 1;
  // A chunk declaring 2 GB, in a file of a few dozen bytes.
  const std::string hugeChunk = BigEndian32(0x7FFFFFF0) + "tEXt" + std::string(8, 'x');
  // A text chunk that inflates to 64 MB.
  const std::string bomb = Deflated(std::string(size_t{64} << 20, 'a'));
  return {
      {"a chunk longer than the file", "Doll_chunk.png",
       Bytes(kSignature + Header(4, 4) + hugeChunk)},
      {"a bad checksum", "Doll_crc.png",
       Bytes(kSignature + Header(4, 4) + badCrc + Chunk("IEND", ""))},
      {"pixel data cut short", "Doll_cut.png",
       Bytes(kSignature + Header(4, 4) + Chunk("IDAT", pixels.substr(0, pixels.size() / 2)))},
      {"pixel data that is not deflate", "Doll_zlib.png",
       Bytes(kSignature + Header(4, 4) + Chunk("IDAT", "garbage!") + Chunk("IEND", ""))},
      {"no pixel data at all", "Doll_noidat.png",
       Bytes(kSignature + Header(4, 4) + Chunk("IEND", ""))},
      {"a text chunk that inflates to 64 MB", "Doll_bomb.png",
       Bytes(kSignature + Header(4, 4) + Chunk("zTXt", std::string("k\0\0", 3) + bomb) +
             Chunk("IDAT", pixels) + Chunk("IEND", "")),
       true},
      {"a header of 0 x 0", "Doll_zero.png",
       Bytes(kSignature + Header(0, 0) + Chunk("IDAT", pixels) + Chunk("IEND", ""))},
      {"a header of 30000 x 30000", "Doll_huge.png",
       Bytes(kSignature + Header(30000, 30000) + Chunk("IDAT", pixels) + Chunk("IEND", ""))},
      {"a JPEG frame of 65000 x 65000", "Doll_huge.jpg",
       Bytes(std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\xFD\xE8\xFD\xE8\x03", 12) +
             std::string(9, '\x11'))},
      {"a JPEG cut after its header", "Doll_cut.jpg",
       Bytes(std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11"
                         "\x01\x03\x11\x01",
                         21))},
      {"a BMP of 30000 x 30000 named .png", "Doll_bmp.png",
       Bytes(std::string("BM") + std::string(16, '\0') + std::string("\x30\x75\x00\x00", 4) +
             std::string("\x30\x75\x00\x00", 4) + std::string("\x01\x00\x18\x00", 4) +
             std::string(100, '\0'))},
      {"a PNM of 16000 x 16000 named .png", "Doll_pnm.png", Bytes("P6\n16000 16000\n255\n")},
      {"an SVG of 16000 pixels named .png", "Doll_svg.png",
       Bytes("<svg xmlns='http://www.w3.org/2000/svg' width='16000' height='16000'/>")},
      {"an empty file", "Doll_empty.png", Bytes("")},
      {"a link to an endless device", "Doll_zero_device.png",
       [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"a named pipe", "Doll_pipe.png",
       [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
  };
}

class HostilePicturesTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Preferences::ResetSharedForTests();
  }
  void TearDown() override {
    Preferences::ResetSharedForTests();
    UiTest::TearDown();
  }
  fs::path Album() const { return dataDir() / "Pictures" / "DressUp"; }
  // The album folder with one good picture and the case's file.
  void Prepare(const Case& c) {
    fs::remove_all(dataDir() / "Pictures");
    fs::create_directories(Album());
    engine::platform::Picture good;
    good.width = 9, good.height = 16, good.channels = 3;
    good.pixels.assign(9 * 16 * 3, 200);
    ASSERT_TRUE(engine::platform::SavePng(good, Album() / "Doll_good.png"));
    c.make(Album() / c.name);
    Preferences::Shared().SetString(game::PrefKeys::ImageName, "Doll_");
    Preferences::Shared().SetString(game::PrefKeys::OldPath, (Album() / "Doll_good.png").string());
  }
};

// Whether a listing offers the file at all: a regular file by its name.
bool Listed(const fs::path& file, bool jpegToo) {
  const std::string ext = file.extension().string();
  return fs::is_regular_file(file) && (ext == ".png" || (jpegToo && ext == ".jpg"));
}

TEST_F(HostilePicturesTest, TheAlbumSkipsEachAndShowsTheGoodPicture) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Prepare(c);
    engine::GameObject& host = root().AddChild("Album");
    host.SetActive(false);
    auto& album = host.AddComponent<game::AlbumImages>();
    album.Parent = &engine::ui::AddRectObject(host, "Parent", {0, 0}, {900, 300});
    album.ImgCreatePrefeb =
        &engine::ui::AddImage(host, "Template", {0, 0}, {150, 267}, {}).gameObject();
    album.ImgCreatePrefeb->SetActive(false);
    engine::LogCapture log;
    host.SetActive(true);
    const bool listed = Listed(Album() / c.name, false);
    EXPECT_EQ(album.files.size(), listed ? 2u : 1u);
    Frames(1);
    platform().graphics().WaitBesideFrame();  // decoded beside the frames
    Frames(2);                                // taken in, a broken one taken out
    EXPECT_EQ(album.Parent->childCount(), c.shows ? 2u : 1u);
    if (listed && !c.shows) {
      EXPECT_TRUE(log.Contains("skipped " + (Album() / c.name).string()));
    }
    // Read by its path too (a listing that raced with a change of the
    // folder): the reading rules alone keep it out.
    EXPECT_EQ(services::Gallery::LoadImageAtPath(Album() / c.name, 360).has_value(), c.shows);
    eng().Destroy(host);
    Frames(1);
  }
}

TEST_F(HostilePicturesTest, ThePickerOffersEachWithoutAThumbnail) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Prepare(c);
    engine::LogCapture log;
    services::Gallery::GetImageFromGallery([](std::optional<std::string>) {}, "", "image/*");
    Frames(1);
    const bool listed = Listed(Album() / c.name, true);
    const auto offered = services::Gallery::PickablePictures();
    EXPECT_EQ(offered.size(), listed ? 2u : 1u);
    // The good picture has its thumbnail, the other none.
    int thumbnails = 0;
    for (size_t i = 0; i < offered.size(); ++i)
      thumbnails += static_cast<int>(
          eng().FindAll("PickerPicture" + std::to_string(i) + "/Thumbnail").size());
    EXPECT_EQ(thumbnails, c.shows ? 2 : 1);
    if (listed && !c.shows) {
      EXPECT_TRUE(log.Contains("skipped " + (Album() / c.name).string()));
    }
    ASSERT_TRUE(Tap("GalleryPicker/CloseButton"));
    Frames(1);
  }
}

}  // namespace
