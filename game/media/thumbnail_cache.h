#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/ui/sprite.h"

namespace game {

// Thumbnails by file, the least recently used let go once their pixels pass
// the budget. A file that would not load is remembered too (it costs no
// pixels), so that it is not read again at every look; the number of files
// remembered is bounded as well.
class ThumbnailCache {
 public:
  static constexpr size_t kMaxFiles = 4096;

  explicit ThumbnailCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The thumbnail of `file`, marked as just used; nullptr when not kept. An
  // empty sprite: the file would not load.
  const engine::ui::Sprite* Find(const std::string& file);
  void Insert(const std::string& file, engine::ui::Sprite sprite);

  // The pixels kept, in bytes.
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string file;
    engine::ui::Sprite sprite;
    size_t bytes;
  };
  static size_t BytesOf(const engine::ui::Sprite& sprite);

  size_t budget_;
  size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byFile_;
};

}  // namespace game
