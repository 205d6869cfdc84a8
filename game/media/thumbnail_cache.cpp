/*
 * A list ordered by last use and a map from file name into that list change together here, so that
 * bytes_ stays the sum of the entries' sizes.
 */
#include "game/media/thumbnail_cache.h"

#include <utility>

#include "engine/platform/picture.h"

namespace game {

size_t ThumbnailCache::BytesOf(const engine::ui::Sprite& sprite) {
  return sprite.picture ? sprite.picture->pixels.size() : 0;
}

const engine::ui::Sprite* ThumbnailCache::Find(const std::string& file) {
  auto it = byFile_.find(file);
  if (it == byFile_.end()) return nullptr;
  // Relinks the node without copying it, so the iterator held in byFile_ stays valid.
  entries_.splice(entries_.begin(), entries_, it->second);
  return &it->second->sprite;
}

void ThumbnailCache::Insert(const std::string& file, engine::ui::Sprite sprite) {
  if (auto it = byFile_.find(file); it != byFile_.end()) {
    bytes_ -= it->second->bytes;
    entries_.erase(it->second);
    byFile_.erase(it);
  }
  const size_t size = BytesOf(sprite);
  entries_.push_front({file, std::move(sprite), size});
  byFile_[file] = entries_.begin();
  bytes_ += size;
  // The newest stays even when it alone is past the budget.
  while (entries_.size() > 1 && (bytes_ > budget_ || entries_.size() > kMaxFiles)) {
    // The size and the map key are read from the last entry before pop_back destroys it.
    bytes_ -= entries_.back().bytes;
    byFile_.erase(entries_.back().file);
    entries_.pop_back();
  }
}

}  // namespace game
