#include "engine/platform/texture_cache.h"

#include <SDL.h>

namespace engine::platform {
namespace {
size_t BytesOf(const TextureCache::Entry& e) {
  return e.texture ? static_cast<size_t>(e.width) * e.height * 4 : 0;
}
}  // namespace

TextureCache::~TextureCache() {
  for (auto& n : order_)
    if (n.entry.texture) SDL_DestroyTexture(n.entry.texture);
}

const TextureCache::Entry* TextureCache::Find(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  it->second->lastUsed = frame_;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->entry;
}

const TextureCache::Entry& TextureCache::Insert(const std::string& key, Entry entry) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= BytesOf(it->second->entry);
    if (it->second->entry.texture) SDL_DestroyTexture(it->second->entry.texture);
    order_.erase(it->second);
    map_.erase(it);
  }
  bytes_ += BytesOf(entry);
  order_.push_front({key, std::move(entry), frame_});
  map_[key] = order_.begin();
  EvictOverBudget();
  return order_.front().entry;
}

void TextureCache::EvictOverBudget() {
  while (bytes_ > budget_ && !order_.empty()) {
    Node& oldest = order_.back();
    if (oldest.lastUsed >= frame_) return;  // everything left is in use now
    bytes_ -= BytesOf(oldest.entry);
    if (oldest.entry.texture) SDL_DestroyTexture(oldest.entry.texture);
    map_.erase(oldest.key);
    order_.pop_back();
  }
}

}  // namespace engine::platform
