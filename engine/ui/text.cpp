#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {
// The smallest pixel size fitting goes down to; below it text is unreadable.
constexpr int kSmallestPx = 6;
// Tries of the shrinking search: each guesses from the last measure.
constexpr int kFitTries = 8;

// Where each UTF-8 character of a text starts.
std::vector<size_t> CharacterStarts(const std::string& s) {
  std::vector<size_t> out;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
  return out;
}

// The first `count` characters of a text, without the spaces at their end,
// and "…".
std::string CutAfter(const std::string& s, const std::vector<size_t>& starts, size_t count) {
  std::string out = s.substr(0, count < starts.size() ? starts[count] : s.size());
  while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
  return out + "\u2026";
}
}  // namespace

Text::Placement Text::Place(platform::Graphics& g, bool withGroup) {
  Placement out;
  if (text.empty() || fontSize <= 0) return out;
  const GameObject& object = gameObject();
  Affine m = object.WorldMatrix();
  // The label's scale on the canvas sets its pixel size, so scaled labels stay sharp.
  float sx = std::hypot(m.m[0][0], m.m[1][0]), sy = std::hypot(m.m[0][1], m.m[1][1]);
  if (sx < 1e-4f || sy < 1e-4f) return out;
  const Rect* rect = object.GetComponent<Rect>();
  float l = rect ? rect->left() : 0, r = rect ? rect->right() : 0;
  float b = rect ? rect->bottom() : 0, t = rect ? rect->top() : 0;
  int px = static_cast<int>(std::lround(fontSize * sy));
  int wrapPx = wrap && r > l ? static_cast<int>((r - l) * sx) : 0;
  // A label without a box (zero width or height) is not held to one.
  int boxW = static_cast<int>(std::floor((r - l) * sx)),
      boxH = static_cast<int>(std::floor((t - b) * sy));
  bool boxed = boxW > 0 && boxH > 0;

  Fitted key{text, px, wrapPx, boxW, boxH, bold, align, 0, {}};
  bool known = fitted_.fittedPx > 0 && fitted_.text == key.text && fitted_.px == px &&
               fitted_.wrapPx == wrapPx && fitted_.boxWidthPx == boxW &&
               fitted_.boxHeightPx == boxH && fitted_.bold == bold && fitted_.align == align;
  int size = known ? fitted_.fittedPx : px;
  std::string shown = known ? fitted_.shown : text;
  platform::TextBlock block = g.Text(shown, size, bold, wrapPx, align);
  const int floorPx = std::max(kSmallestPx, static_cast<int>(std::lround(smallestSize * sy)));
  auto fits = [&] { return block.width <= boxW && block.height <= boxH; };
  if (!known && boxed) {
    // Shrink until the block fits: guess from how far it overflows, then
    // step down a pixel at a time where glyph rounding keeps it just over.
    for (int i = 0; i < kFitTries && block.texture && size > floorPx; ++i) {
      if (fits()) break;
      float ratio =
          std::min(static_cast<float>(boxW) / block.width, static_cast<float>(boxH) / block.height);
      if (wrapPx > 0) ratio = std::sqrt(ratio);  // wrapped text gains lines as well as width
      int next = std::min(size - 1, static_cast<int>(std::floor(size * ratio)));
      size = std::max(next, floorPx);
      block = g.Text(text, size, bold, wrapPx, align);
    }
    while (block.texture && size > floorPx && !fits())
      block = g.Text(text, --size, bold, wrapPx, align);
    if (block.texture && !fits()) {
      // At the smallest size: keep the longest start of the text that fits
      // with "…" after it (a search over the number of characters kept).
      const std::vector<size_t> starts = CharacterStarts(text);
      size_t lo = 0, hi = starts.size() - 1;
      while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        block = g.Text(CutAfter(text, starts, mid), size, bold, wrapPx, align);
        if (block.texture && fits())
          lo = mid;
        else
          hi = mid - 1;
      }
      shown = CutAfter(text, starts, lo);
      block = g.Text(shown, size, bold, wrapPx, align);
    }
  }
  if (!known) {
    key.shown = shown;
    key.fittedPx = size;
    fitted_ = std::move(key);
  }
  if (withGroup && sameSize) {
    // The group's smallest fitted size, each measured on its own.
    float smallest = size / sy;
    for (const Ref<Text>& ref : *sameSize)
      if (Text* other = ref.get();
          other && other != this && other->gameObject().activeInHierarchy())
        if (Placement p = other->Place(g, false); p.block.texture)
          smallest = std::min(smallest, p.drawnSize);
    if (const int groupPx = static_cast<int>(std::lround(smallest * sy)); groupPx < size) {
      size = groupPx;
      block = g.Text(shown, size, bold, wrapPx, align);
    }
  }
  if (!block.texture) return out;
  float w = block.width / sx, h = block.height / sy;
  out.block = block;
  out.left = align == platform::TextAlign::Left    ? l
             : align == platform::TextAlign::Right ? r - w
                                                   : (l + r - w) / 2;
  out.bottom = vertical == VerticalAlign::Top      ? t - h
               : vertical == VerticalAlign::Bottom ? b
                                                   : (b + t - h) / 2;
  out.right = out.left + w;
  out.top = out.bottom + h;
  out.drawnSize = size / sy;
  out.cut = shown != text;
  return out;
}

void Text::Draw(platform::Graphics& g) {
  Color c = drawnColor();
  if (text.empty() || c.a <= 0 || fontSize <= 0) return;
  Placement p = Place(g);
  if (!p.block.texture) return;
  g.DrawText(p.block, WorldQuad(gameObject(), p.left, p.bottom, p.right, p.top), c);
}

}  // namespace engine::ui
