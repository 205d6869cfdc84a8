#include "services/gallery.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_in_parts.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/queued_writes.h"
#include "services/gallery_picker.h"
#include "services/permission.h"

namespace services {

namespace fs = std::filesystem;
using engine::platform::Picture;

namespace {

std::string Lower(std::string s) {
  // The parameter is an unsigned char because tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// One plain name, with no folder in it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// The wanted extensions must be lower case and include the dot, since only the file's own
// extension is lowered: "CAT.PNG" matches ".png". A folder that cannot be opened sets ec, which
// skips the loop and gives an empty list.
std::vector<fs::path> FilesWithExtensions(const fs::path& folder,
                                          std::initializer_list<const char*> extensions) {
  std::vector<fs::path> out;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec so that one entry whose type cannot be read is skipped without ending the
    // whole scan.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string ext = Lower(it->path().extension().string());
    for (const char* wanted : extensions)
      if (ext == wanted) out.push_back(it->path());
  }
  // Directory iteration has no defined order, so the sort is what makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// The first free name in the folder: the name itself, else "stem_2.ext", ...
std::optional<fs::path> FreeName(const fs::path& folder, const std::string& fileName) {
  const fs::path name(fileName);
  const std::string stem = name.stem().string(), ext = name.extension().string();
  // With cat.png and cat_2.png present, n = 3 gives cat_3.png. The last name tried ends in _999. A
  // candidate whose existence cannot be determined counts as taken.
  for (int n = 1; n < 1000; ++n) {
    fs::path candidate = folder / (n == 1 ? fileName : stem + "_" + std::to_string(n) + ext);
    std::error_code ec;
    if (!fs::exists(candidate, ec) && !ec) return candidate;
  }
  return std::nullopt;
}

// A failure that more room on the disk would mend.
bool NoRoom(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Writes the picture's PNG bytes into the album's folder, whole: the last
// part of a save, which runs beside the frame.
Gallery::Saved WriteIntoAlbum(const std::optional<std::string>& bytes, const fs::path& folder,
                              const std::string& fileName) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::Log("Gallery: cannot create the album " + folder.string() + ": " + ec.message());
    return {std::nullopt, NoRoom(ec.value())};
  }
  engine::storage::RemoveStaleTemporariesIn(folder);
  if (!bytes) return {};
  auto target = FreeName(folder, fileName);
  if (!target) {
    engine::Log("Gallery: no free name for " + fileName + " in " + folder.string());
    return {};
  }
  int error = 0;
  if (!engine::storage::WriteFileAtomically(*target, *bytes, &error))
    return {std::nullopt, NoRoom(error)};
  return {target, false};
}

}  // namespace

fs::path Gallery::AlbumFolder(const std::string& album) {
  return engine::storage::PicturesFolder() / album;
}

namespace {
std::atomic<int> g_picturesSaved{0};
}  // namespace

int Gallery::PicturesSaved() {
  return g_picturesSaved.load(std::memory_order_acquire);
}

void Gallery::SavedPicture::Finish(Saved saved) {
  if (saved.file) g_picturesSaved.fetch_add(1, std::memory_order_acq_rel);
  saved_ = std::move(saved);
  done_.store(true, std::memory_order_release);
}

std::shared_ptr<const Gallery::SavedPicture> Gallery::SaveImageToGallery(
    Picture picture, const std::string& album, const std::string& fileName) {
  auto answer = std::make_shared<SavedPicture>();
  const char* permission = RuntimePermissions::kWriteStorage;
  if (!RuntimePermissions::HasPermission(permission))
    RuntimePermissions::RequestPermission(permission);
  if (!RuntimePermissions::HasPermission(permission)) {
    engine::Log("Gallery: the storage permission is refused; " + fileName + " was not saved");
    answer->Finish({});
    return answer;
  }
  if (!IsPlainName(album) || !IsPlainName(fileName)) {
    engine::Log("Gallery: \"" + album + "\" / \"" + fileName +
                "\" is not a plain album and file name; nothing saved");
    answer->Finish({});
    return answer;
  }
  // Encoded in parts (in the browser, by the page beside its frames), then
  // written whole: a tab closed meanwhile leaves the album as it was.
  auto encoding = std::make_shared<engine::platform::PngInParts>(std::move(picture));
  engine::storage::PictureWrites().SubmitInParts(
      [answer, encoding, folder = AlbumFolder(album), fileName](auto until) {
        if (!encoding->Step(until)) return false;
        answer->Finish(WriteIntoAlbum(encoding->Take(), folder, fileName));
        return true;
      });
  return answer;
}

std::vector<fs::path> Gallery::ListPictures(const fs::path& folder) {
  // A photograph whose writer was killed left its temporary file behind.
  std::error_code ec;
  if (fs::is_directory(folder, ec)) engine::storage::RemoveStaleTemporariesIn(folder);
  return FilesWithExtensions(folder, {".png"});
}

namespace {
// Any file may lie in the pictures folder: it is read by the rules for files
// from outside (a regular file of bounded size, opened without blocking) and
// decoded by its content, whatever its name says.
std::optional<std::string> ReadPictureFile(const fs::path& file) {
  engine::storage::FileRead read =
      engine::storage::ReadBoundedFile(file, engine::storage::kMaxPictureFileBytes);
  if (read.outcome == engine::storage::ReadOutcome::Read) return std::move(read.bytes);
  engine::Log("Gallery: skipped " + file.string() + ": it cannot be read as a picture file");
  return std::nullopt;
}

std::optional<Picture> DecodePictureFile(const fs::path& file, std::string_view bytes, int maxWidth,
                                         int maxHeight) {
  std::string why;
  auto picture = engine::platform::DecodePicture(bytes, maxWidth, maxHeight, why);
  if (!picture) engine::Log("Gallery: skipped " + file.string() + ": " + why);
  return picture;
}
}  // namespace

std::optional<Picture> Gallery::LoadImageAtPath(const fs::path& file, int maxWidth, int maxHeight) {
  std::optional<std::string> bytes = ReadPictureFile(file);
  if (!bytes) return std::nullopt;
  return DecodePictureFile(file, *bytes, maxWidth, maxHeight);
}

std::shared_ptr<engine::platform::PictureLoad> Gallery::LoadImageBesideFrame(const fs::path& file,
                                                                             int maxWidth,
                                                                             int maxHeight) {
  // The file is read here, on the main thread, as every file of the game is;
  // only its decode goes to the workers.
  std::optional<std::string> bytes = ReadPictureFile(file);
  if (!bytes) return engine::platform::PictureLoad::Done(std::nullopt);
  return engine::platform::PictureLoad::Start(
      [file, bytes = std::move(*bytes), maxWidth, maxHeight] {
        return DecodePictureFile(file, bytes, maxWidth, maxHeight);
      });
}

std::vector<fs::path> Gallery::PickablePictures() {
  const fs::path root = engine::storage::PicturesFolder();
  // Pictures lying directly in the root come first, then each album's in album order: root/z.png
  // precedes root/Album/a.png. Only one level of folders is searched.
  std::vector<fs::path> out = FilesWithExtensions(root, {".png", ".jpg", ".jpeg"});
  std::error_code ec;
  fs::directory_iterator it(root, ec), end;
  std::vector<fs::path> albums;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) albums.push_back(it->path());
  }
  std::sort(albums.begin(), albums.end());
  for (const fs::path& album : albums) {
    auto pictures = FilesWithExtensions(album, {".png", ".jpg", ".jpeg"});
    out.insert(out.end(), pictures.begin(), pictures.end());
  }
  return out;
}

void Gallery::GetImageFromGallery(std::function<void(std::optional<std::string>)> answer,
                                  const std::string& title, const std::string& mime) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (mime != "image/*" && mime.rfind("image/", 0) != 0) {
    engine::Log("Gallery: cannot pick \"" + mime + "\"; only pictures");
    // A refusal answers inside this call, whereas a shown picker answers later, from a tap;
    // callers must cope with both.
    if (answer) answer(std::nullopt);
    return;
  }
  if (!engine::Engine::Exists() || !engine::Engine::Current().sceneRoot()) {
    engine::Log("Gallery: no scene to show the picker over");
    if (answer) answer(std::nullopt);
    return;
  }
  ShowGalleryPicker(*engine::Engine::Current().sceneRoot(), PickablePictures(), title,
                    std::move(answer));
}

}  // namespace services
