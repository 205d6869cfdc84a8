#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::platform {

// Textures by key (a file at a raster size, a text block, a picture), least
// recently used evicted once their memory passes the budget. Textures used in
// the current frame are never evicted, so a frame that needs more than the
// budget goes over it rather than rasterising again and again. Textures made
// ahead for a first frame (a loading screen's next screen) are held until
// they are drawn, up to a part of the budget, so that what comes in
// meanwhile cannot push them out before that frame draws them.
class TextureCache {
 public:
  explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;  // nullptr and no surface: known to be unreadable
    // Pixels kept in memory instead of a texture (ARGB8888), for drawing
    // straight into a software renderer's target.
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    // What the key points at, if anything. Once the cache is its last owner
    // nothing can draw it again (its key is its address): the entry goes,
    // and so do the entries made from it (their keys are its key, "#" and
    // more: tinted copies).
    std::shared_ptr<const void> keepAlive;
    // Every pixel's alpha is 255: drawn by copying, without blending.
    bool opaque = false;
    // Makes the raster's pixels again (a new surface the caller frees), so that
    // tinted copies can be baked from it; empty when it cannot.
    std::function<SDL_Surface*()> source;
  };

  // What an entry was made for: a frame drawing it now; the frames ahead; the
  // first frame of what shows next, held until it is drawn.
  enum class Made { now, ahead, forFirstFrame };

  // The entry, marked as used and drawn in this frame; nullptr when absent.
  const Entry* Find(const std::string& key);
  // The entry, marked as used in this frame but not drawn (a picture being
  // prepared again; for a first frame, it is held as if made for it now);
  // nullptr when absent.
  const Entry* FindAhead(const std::string& key, Made made = Made::ahead);
  // Takes the texture over (it may be nullptr to remember a failure).
  const Entry& Insert(const std::string& key, Entry entry, Made made = Made::now);
  // The first frame the held entries were made for has been drawn: those it
  // did not draw may be evicted again.
  void ReleaseHeld();
  // Starts a frame: entries kept for what nothing else holds any more go.
  void NextFrame();
  void SetBudget(size_t bytes) {
    budget_ = bytes;
    EvictOverBudget();
  }

  size_t bytes() const { return bytes_; }
  // The bytes of every entry let go so far.
  size_t bytesFreed() const { return bytesFreed_; }
  size_t size() const { return map_.size(); }
  size_t heldBytes() const { return heldBytes_; }
  // Entries made ahead and evicted before anything drew them, so far.
  int droppedUndrawn() const { return droppedUndrawn_; }
  // The most the entries held for a first frame take: a first frame draws
  // far less than the budget (about 30 MB of 96 at most), and a screen that
  // prepares more cannot pin the whole cache.
  size_t heldLimit() const { return budget_ / 2; }

 private:
  struct Node {
    std::string key;
    Entry entry;
    uint64_t lastUsed;
    bool undrawn = false;  // made ahead, not drawn yet
    bool held = false;     // for a first frame: not evicted until drawn or released
  };
  Node* Touch(const std::string& key);  // marked as used now; nullptr when absent
  void Hold(Node& node);                // up to heldLimit()
  void Unhold(Node& node);
  void EvictOverBudget();
  void Erase(std::list<Node>::iterator node);
  std::list<Node>::iterator Erased(std::list<Node>::iterator node);  // the one after it

  size_t budget_;
  size_t bytes_ = 0, bytesFreed_ = 0;
  size_t heldBytes_ = 0;
  int droppedUndrawn_ = 0;
  uint64_t frame_ = 1;
  std::list<Node> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Node>::iterator> map_;
  std::vector<std::string> keptAlive_;  // the keys of entries with a keepAlive
};

}  // namespace engine::platform
