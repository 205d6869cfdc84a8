/*
 * Keeps entries in a list ordered by use, with a map from key to list position and running totals
 * of the bytes stored, held and freed. Lookups and inserts bring an entry to the front, and
 * eviction walks from the back until the total fits the budget. Removals before destruction go
 * through Erase, which keeps list, map and totals in step. NextFrame has to run between frames,
 * because entries stamped with the current frame number cannot be evicted.
 */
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

TextureCache::Node* TextureCache::Touch(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  it->second->lastUsed = frame_;
  // Splicing relinks the node without moving it, so the iterators in the map and pointers to the
  // entry stay valid.
  order_.splice(order_.begin(), order_, it->second);
  return &*it->second;
}

void TextureCache::Hold(Node& node) {
  const size_t bytes = BytesOf(node.entry);
  if (node.held || heldBytes_ + bytes > heldLimit()) return;
  node.held = true;
  heldBytes_ += bytes;
}

void TextureCache::Unhold(Node& node) {
  if (node.held) heldBytes_ -= BytesOf(node.entry);
  node.held = false;
}

const TextureCache::Entry* TextureCache::Find(const std::string& key) {
  Node* node = Touch(key);
  if (!node) return nullptr;
  node->undrawn = false;
  Unhold(*node);
  return &node->entry;
}

const TextureCache::Entry* TextureCache::FindAhead(const std::string& key, Made made) {
  Node* node = Touch(key);
  if (node && made == Made::forFirstFrame) Hold(*node);
  return node ? &node->entry : nullptr;
}

void TextureCache::ReleaseHeld() {
  for (Node& node : order_) Unhold(node);
  EvictOverBudget();
}

void TextureCache::NextFrame() {
  ++frame_;
  std::erase_if(keptAlive_, [this](const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return true;
    if (it->second->entry.keepAlive.use_count() > 1) return false;
    Erase(it->second);
    // The "#" ends the prefix, so dropping "pic1" takes "pic1#..." along but leaves "pic12#..."
    // alone.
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
  // Unhold comes first, while the node is still marked held and its size can be subtracted from
  // the held total. The map entry goes before the list node, which owns the key used to find it.
  Unhold(*node);
  bytes_ -= BytesOf(node->entry);
  bytesFreed_ += BytesOf(node->entry);
  Free(node->entry);
  map_.erase(node->key);
  order_.erase(node);
}

const TextureCache::Entry& TextureCache::Insert(const std::string& key, Entry entry, Made made) {
  if (auto it = map_.find(key); it != map_.end()) Erase(it->second);
  if (entry.keepAlive) keptAlive_.push_back(key);
  bytes_ += BytesOf(entry);
  order_.push_front({key, std::move(entry), frame_, made != Made::now});
  map_[key] = order_.begin();
  if (made == Made::forFirstFrame) Hold(order_.front());
  EvictOverBudget();
  return order_.front().entry;
}

void TextureCache::EvictOverBudget() {
  auto node = order_.end();
  while (bytes_ > budget_ && node != order_.begin()) {
    --node;
    // The list is ordered by use, so the nodes further forward are at least as recent. This also
    // keeps the entry Insert has just added, whose reference it returns.
    if (node->lastUsed >= frame_) return;  // everything left is in use now
    if (node->held) continue;
    if (node->undrawn) ++droppedUndrawn_;
    node = Erased(node);
  }
}

}  // namespace engine::platform
