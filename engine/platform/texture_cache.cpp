/*
 * A list in order of use and a map of iterators into it are kept in step by lookups and inserts,
 * while a byte count drives eviction from the list's tail.
 */
#include "engine/platform/texture_cache.h"

#include <SDL.h>

namespace engine::platform {
namespace {
// Four bytes per pixel: a 1080 x 1920 raster counts 8294400. A remembered failure counts 0.
size_t BytesOf(const TextureCache::Entry& e) {
  return (e.texture || e.surface) ? static_cast<size_t>(e.width) * e.height * 4 : 0;
}
void Free(TextureCache::Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.surface) SDL_FreeSurface(e.surface);
}
}  // namespace

TextureCache::~TextureCache() {
  for (auto& n : order_) Free(n.entry);
}

const TextureCache::Entry* TextureCache::Find(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  it->second->lastUsed = frame_;
  // Splicing relinks the node without moving it, so the map's iterators and pointers handed out
  // earlier stay valid.
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->entry;
}

const TextureCache::Entry& TextureCache::Insert(const std::string& key, Entry entry) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= BytesOf(it->second->entry);
    Free(it->second->entry);
    order_.erase(it->second);
    map_.erase(it);
  }
  bytes_ += BytesOf(entry);
  order_.push_front({key, std::move(entry), frame_});
  map_[key] = order_.begin();
  // The new node carries the current frame number, so eviction stops before it and the returned
  // reference holds.
  EvictOverBudget();
  return order_.front().entry;
}

void TextureCache::EvictOverBudget() {
  while (bytes_ > budget_ && !order_.empty()) {
    Node& oldest = order_.back();
    if (oldest.lastUsed >= frame_) return;  // everything left is in use now
    bytes_ -= BytesOf(oldest.entry);
    Free(oldest.entry);
    map_.erase(oldest.key);
    order_.pop_back();
  }
}

}  // namespace engine::platform
