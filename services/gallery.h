#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/picture.h"
#include "engine/platform/picture_load.h"

namespace services {

// The gallery bridge: albums are folders in the user's pictures folder
// (engine::storage::PicturesFolder), pictures are PNG files in them.
class Gallery {
 public:
  // Where pictures picked or listed are read at most this large: thumbnails.
  static constexpr int kThumbnailSize = 256;

  static std::filesystem::path AlbumFolder(const std::string& album);

  // What a save into the gallery came to.
  struct Saved {
    std::optional<std::filesystem::path> file;  // the saved file's full path
    bool noRoom = false;                        // nothing saved because the pictures' disk is full
  };
  // A save being made beside the frame: its answer, read on the main thread
  // once done() says it is there.
  class SavedPicture {
   public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    const Saved& saved() const { return saved_; }  // once done

   private:
    friend class Gallery;
    void Finish(Saved saved);
    Saved saved_;
    std::atomic<bool> done_{false};
  };
  // Saves the picture as PNG into the album under `fileName` (which ends in
  // ".png"), asking for the storage permission first. The picture is encoded
  // and written beside the frame by the pictures' writer
  // (engine::storage::PictureWrites, which the game's close waits for): a
  // name already taken gets "_2", "_3", ... before its extension, so no
  // picture is overwritten, and the file is written to a temporary file and
  // renamed into place. No file (logged) when nothing was saved; the answer
  // is there at once when nothing is to be written.
  // How many pictures the gallery has saved in this run, counted as each
  // reaches the disk: a list of pictures made before it changed is old.
  static int PicturesSaved();
  static std::shared_ptr<const SavedPicture> SaveImageToGallery(engine::platform::Picture picture,
                                                                const std::string& album,
                                                                const std::string& fileName);

  // The PNG files of one folder (not its subfolders), sorted by name. Empty
  // when the folder is missing or cannot be listed. The temporary files of
  // writers that are gone are removed first.
  static std::vector<std::filesystem::path> ListPictures(const std::filesystem::path& folder);

  // Reads a picture file of the player's with at most maxSize pixels on its
  // longer side (on any thread: it touches nothing but the file): a regular file of at most
  // kMaxPictureFileBytes, PNG or JPEG by its content, its header checked before anything is decoded
  // (see engine::platform::DecodePicture). nullopt (logged) when it cannot.
  static std::optional<engine::platform::Picture> LoadImageAtPath(const std::filesystem::path& file,
                                                                  int maxSize) {
    return LoadImageAtPath(file, maxSize, maxSize);
  }
  // The same, fitted inside maxWidth x maxHeight (see engine::platform::FittedSize).
  static std::optional<engine::platform::Picture> LoadImageAtPath(const std::filesystem::path& file,
                                                                  int maxWidth, int maxHeight);

  // The same read by those rules now and decoded beside the frame: a large
  // photograph's decode never holds up a frame.
  static std::shared_ptr<engine::platform::PictureLoad> LoadImageBesideFrame(
      const std::filesystem::path& file, int maxWidth, int maxHeight);

  // Lets the player pick a picture: a picker drawn over the current scene
  // lists the pictures of the pictures folder and of its albums, newest name
  // last, with a cancel button. The answer is the picked file's path, or
  // nullopt when the player cancelled; it comes on the main thread when the
  // player taps. Only "image/*" pictures (PNG and JPEG files) are offered.
  static void GetImageFromGallery(std::function<void(std::optional<std::string>)> answer,
                                  const std::string& title, const std::string& mime);
  // Every picture the picker offers, in its order.
  static std::vector<std::filesystem::path> PickablePictures();
};

}  // namespace services
