#include "engine/platform/texture_cache.h"

#include <SDL.h>

namespace engine::platform {
namespace {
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
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->entry;
}

void TextureCache::NextFrame() {
  ++frame_;
  std::erase_if(keptAlive_, [this](const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return true;
    if (it->second->entry.keepAlive.use_count() > 1) return false;
    Erase(it->second);
    const std::string made = key + "#";
    for (auto node = order_.begin(); node != order_.end();)
      node = node->key.starts_with(made) ? Erased(node) : std::next(node);
    return true;
  });
}

std::list<TextureCache::Node>::iterator TextureCache::Erased(std::list<Node>::iterator node) {
  auto next = std::next(node);
  Erase(node);
  return next;
}

void TextureCache::Erase(std::list<Node>::iterator node) {
  bytes_ -= BytesOf(node->entry);
  bytesFreed_ += BytesOf(node->entry);
  Free(node->entry);
  map_.erase(node->key);
  order_.erase(node);
}

const TextureCache::Entry& TextureCache::Insert(const std::string& key, Entry entry) {
  if (auto it = map_.find(key); it != map_.end()) Erase(it->second);
  if (entry.keepAlive) keptAlive_.push_back(key);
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
    Erase(std::prev(order_.end()));
  }
}

}  // namespace engine::platform
