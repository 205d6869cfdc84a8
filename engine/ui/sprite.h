#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/picture.h"

namespace engine::ui {

// Where a sprite lands inside its frame, in frame units, y down from the
// frame's top-left corner.
struct Placement {
  float x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A picture reference: a file in the asset folder ("sprites/hair/hair_03.svg")
// or a picture in memory, optionally placed inside a frame. An empty sprite
// draws nothing.
struct Sprite {
  std::string path;
  std::optional<Placement> placement;
  std::shared_ptr<const platform::Picture> picture;  // instead of a file

  Sprite() = default;
  Sprite(std::string file) : path(std::move(file)) {}
  Sprite(const char* file) : path(file) {}
  Sprite(std::string file, Placement where) : path(std::move(file)), placement(where) {}
  static Sprite FromPicture(std::shared_ptr<const platform::Picture> p) {
    Sprite s;
    s.picture = std::move(p);
    return s;
  }

  bool empty() const { return path.empty() && !picture; }
  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.path == b.path && a.placement == b.placement && a.picture == b.picture;
  }
};

}  // namespace engine::ui
