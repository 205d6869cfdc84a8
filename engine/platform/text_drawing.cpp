// Text: blocks rendered once in white and cached, tinted when drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/fonts.h"
#include "engine/platform/graphics_internal.h"

namespace engine::platform {

// The cut falls at the first byte of the first character past the limit, so no UTF-8 sequence is
// split. Continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts once.
std::string ShortenedForDrawing(const std::string& utf8) {
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (++characters > kMaxDrawnCharacters) return utf8.substr(0, i) + "\u2026";
  }
  return utf8;
}

TextBlock Graphics::Text(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                         TextAlign align) {
  if (text.empty() || pixelSize <= 0) return {};
  const std::string utf8 = ShortenedForDrawing(text);
  // Capped before the key is built, so requests at 600 and 900 share the one raster made at 512.
  pixelSize = std::min(pixelSize, 512);
  std::string key = "text:" + std::to_string(pixelSize) + (bold ? "b" : "r") +
                    std::to_string(wrapWidth) + "a" + std::to_string(static_cast<int>(align)) +
                    ":" + utf8;
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e) {
    int wrapped = align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                  : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT;
    // The source runs on the main thread, now and for a tinted copy later.
    Fonts* fonts = fonts_.get();
    e = &cache_->Insert(key,
                        MakeEntry(
                            renderer_,
                            [fonts, pixelSize, bold, wrapped, utf8, wrapWidth]() -> SDL_Surface* {
                              TTF_Font* font = fonts->Get(pixelSize, bold);
                              if (!font) return nullptr;
                              // SDL_ttf keeps the alignment in the font instead of taking it with
                              // the render call, so it is set before each rendering.
                              TTF_SetFontWrappedAlign(font, wrapped);
                              // A wrap width of 0 breaks lines only at newlines; negative widths
                              // are treated the same.
                              return TTF_RenderUTF8_Blended_Wrapped(
                                  font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                  static_cast<Uint32>(std::max(wrapWidth, 0)));
                            },
                            target_ != nullptr));
    ++madeInFrame_;
  }
  // A block that failed to render stays cached without a texture, so asking again gives an empty
  // block without another attempt while that entry lasts.
  return e->texture ? TextBlock{e->texture, e->width, e->height, key} : TextBlock{};
}

void Graphics::RenderText(const std::string& key, const void* texture, const Quad& quad,
                          Color tint) {
  const TextureCache::Entry* e = cache_->Find(key);
  // The cache may have dropped or remade the texture since the block was handed out, so the
  // pointer is compared with the current entry's before drawing.
  if (e && e->texture == texture) DrawRaster({e, key}, quad, {}, tint);
}

}  // namespace engine::platform
