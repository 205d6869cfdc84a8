/*
 * Opens the regular and bold faces on first use and resizes the one open font of each face at
 * later calls, so a caller must finish with one size before asking for another.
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
  // An empty variable counts as unset and leaves the folder built in.
  std::filesystem::path folder = dir && *dir ? dir : DRESSUP_FONT_DIR;
  return folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}
}  // namespace

Fonts::Fonts() {
  ready_ = TTF_Init() == 0;  // counted: each Fonts pairs it with one TTF_Quit
  if (!ready_) Log(std::string("Text is off: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts must be closed while SDL_ttf is still running.
  for (Face& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (!ready_) return nullptr;
  Face& face = faces_[bold ? 1 : 0];
  if (!face.tried) {
    // Marked before the attempt, so a file that fails is not opened again.
    face.tried = true;
    std::filesystem::path file = FontFile(bold);
    face.font = TTF_OpenFont(file.c_str(), pixelSize);
    face.size = pixelSize;
    if (!face.font && !warned_) {
      warned_ = true;
      Log("Cannot open the font " + file.string() + ": " + TTF_GetError());
    }
  }
  if (face.font && face.size != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0)
    face.size = pixelSize;
  // After a failed resize the old size is still recorded, so this gives nullptr instead of a font
  // of the wrong size.
  return face.font && face.size == pixelSize ? face.font : nullptr;
}

}  // namespace engine::platform
