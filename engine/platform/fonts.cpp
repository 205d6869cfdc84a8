/*
 * Opens font faces on demand and keeps each handle by pixel size and weight until destruction, so
 * callers borrow what Get returns and must not close it.
 */
#include "engine/platform/fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace engine::platform {
namespace {
std::filesystem::path FontFile(bool bold) {
  const char* dir = std::getenv("DRESSUP_FONT_DIR");
  // A variable set to nothing counts as unset.
  std::filesystem::path folder = dir && *dir ? dir : DRESSUP_FONT_DIR;
  return folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}
}  // namespace

Fonts::Fonts() {
  ready_ = TTF_Init() == 0;  // counted: each Fonts pairs it with one TTF_Quit
  if (!ready_) Log(std::string("Text is off: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still initialised, hence before TTF_Quit.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (!ready_) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  std::filesystem::path file = FontFile(bold);
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && !warned_) {
    warned_ = true;
    Log("Cannot open the font " + file.string() + ": " + TTF_GetError());
  }
  // A failed open is stored as null too, so later calls for that size and weight return at the
  // lookup without touching the disk again.
  open_[key] = font;
  return font;
}

}  // namespace engine::platform
