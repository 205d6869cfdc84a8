/*
 * Reads the asset pictures and keeps what it reads in one map, by path, until the program ends.
 * Source fills an entry on first use: an SVG keeps its text and a size taken from its opening tag,
 * while other files are opened for their size alone and decoded again when RasterSource's callable
 * runs. A path carrying swaps is built from the plain file's entry, then stored under its own key.
 * SVG callables point into the stored text, so entries must stay in place and unchanged. The map
 * has no lock, so calls to Source must not overlap across threads.
 */
#include "engine/platform/picture_sources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine::platform {
namespace {

// The number in an SVG length attribute ("800", "800px"); 0 for anything
// relative ("100%") or absent.
float SvgLength(const std::string& tag, const char* attribute) {
  // The leading space keeps "width" from matching inside "stroke-width"; SvgSize turns line breaks
  // and tabs into spaces first, so an attribute on a new line is found too.
  std::string key = std::string(" ") + attribute + "=";
  size_t at = tag.find(key);
  if (at == std::string::npos) return 0;
  at += key.size();
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return 0;
  size_t end = tag.find(tag[at], at + 1);
  std::string value = tag.substr(at + 1, end - at - 1);
  if (value.find('%') != std::string::npos) return 0;
  return std::strtof(value.c_str(), nullptr);
}

// The size nanosvg gives an SVG: its width and height, else its view box.
Vec2 SvgSize(const std::string& svg) {
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
  for (char& ch : tag)
    if (ch == '\n' || ch == '\t' || ch == '\r') ch = ' ';
  Vec2 size{SvgLength(tag, "width"), SvgLength(tag, "height")};
  if (size.x > 0 && size.y > 0) return size;
  size_t vb = tag.find("viewBox=");
  // Nine characters are skipped: the eight of "viewBox=" and the opening quote.
  if (vb == std::string::npos || vb + 9 >= tag.size()) return {};
  std::istringstream in(tag.substr(vb + 9));
  float x = 0, y = 0, w = 0, h = 0;
  char comma;
  if (!(in >> x)) return {};
  // Reading skips spaces but not commas, so both "0 0 24 24" and "0,0,24,24" give 24 x 24. A
  // failed read leaves w or h at 0, and so an empty size.
  if (in.peek() == ',') in >> comma;
  in >> y;
  if (in.peek() == ',') in >> comma;
  in >> w;
  if (in.peek() == ',') in >> comma;
  in >> h;
  return w > 0 && h > 0 ? Vec2{w, h} : Vec2{};
}

// Only the end of `s` is lowered, so `suffix` must be given in lower case.
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  return std::equal(s.end() - n, s.end(), suffix, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// An unordered_map keeps its elements where they are as it grows, which the references Source
// returns depend on.
std::unordered_map<std::string, SourceInfo>& Sources() {
  static std::unordered_map<std::string, SourceInfo> sources;
  return sources;
}

constexpr char kSwapsMark = '|';

bool IsHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "#aaaaaa=#bbbbbb,..." as a map from the first value (lower case, no '#') to
// the second; "*=#bbbbbb" is kept under "*", for every value not named.
std::unordered_map<std::string, std::string> ParseSwaps(std::string_view swaps) {
  std::unordered_map<std::string, std::string> out;
  while (!swaps.empty()) {
    size_t comma = swaps.find(',');
    std::string_view pair = swaps.substr(0, comma);
    swaps = comma == std::string_view::npos ? std::string_view{} : swaps.substr(comma + 1);
    size_t eq = pair.find('=');
    if (eq == 1 && pair[0] == '*' && pair.size() == 9 && pair[2] == '#') {
      out["*"] = std::string(pair.substr(3, 6));
      continue;
    }
    // A full pair is 15 characters: '#' at 0, '=' at 7, the second '#' at 8. A pair of another
    // shape is skipped, and of two pairs for one colour the later wins.
    if (eq != 7 || pair.size() != 15 || pair[0] != '#' || pair[8] != '#') continue;
    out[Lower(pair.substr(1, 6))] = std::string(pair.substr(9, 6));
  }
  return out;
}

}  // namespace

std::string RecolouredPath(std::string_view assetPath,
                           const std::vector<std::pair<std::string, std::string>>& swaps) {
  // The swaps of "#8d5a3b" to "#102030" and "*" to "#000000" on "a.svg" give
  // "a.svg|#8d5a3b=#102030,*=#000000". The same pairs in another order make a different path,
  // hence a separate entry.
  std::string path(assetPath);
  if (swaps.empty()) return path;
  path += kSwapsMark;
  for (size_t i = 0; i < swaps.size(); ++i) {
    if (i) path += ',';
    path += swaps[i].first + "=" + swaps[i].second;
  }
  return path;
}

std::string SwapColours(const std::string& svg, std::string_view swaps) {
  const auto map = ParseSwaps(swaps);
  const auto others = map.find("*");
  std::string out;
  out.reserve(svg.size());
  for (size_t i = 0; i < svg.size(); ++i) {
    out += svg[i];
    if (svg[i] != '#' || i + 7 > svg.size()) continue;
    // A seventh hex digit means a longer value, so "#8d5a3bff" is left as it is, and so is a short
    // "#fff".
    bool six = std::all_of(svg.begin() + i + 1, svg.begin() + i + 7, IsHex) &&
               (i + 7 == svg.size() || !IsHex(svg[i + 7]));
    if (!six) continue;
    auto it = map.find(Lower(std::string_view(svg).substr(i + 1, 6)));
    if (it == map.end()) it = others;
    out += it != map.end() ? it->second : svg.substr(i + 1, 6);
    // The '#' is already written; stepping over the six digits goes on after the value just
    // replaced.
    i += 6;
  }
  return out;
}

const SourceInfo& Source(const std::string& assetPath) {
  auto& sources = Sources();
  if (auto it = sources.find(assetPath); it != sources.end()) return it->second;
  if (size_t mark = assetPath.find(kSwapsMark); mark != std::string::npos) {
    SourceInfo info = Source(assetPath.substr(0, mark));  // a copy: the map may grow
    // Swapping colours leaves the size alone, so the file's size is kept. A failed entry is copied
    // as failed.
    if (info.ok && info.svg) info.bytes = SwapColours(info.bytes, assetPath.substr(mark + 1));
    return sources.emplace(assetPath, std::move(info)).first->second;
  }
  SourceInfo info;
  std::filesystem::path file = AssetPath(assetPath);
  info.svg = EndsWith(assetPath, ".svg");
  if (info.svg) {
    // Read in one go: a stream copied through its buffer goes a character at
    // a time in the browser's C++ library (a screen's hundred pictures took
    // 60-100 ms of its first frame there).
    size_t size = 0;
    void* bytes = SDL_LoadFile(file.c_str(), &size);
    const bool read = bytes != nullptr;
    if (read) info.bytes.assign(static_cast<const char*>(bytes), size);
    SDL_free(bytes);
    info.size = SvgSize(info.bytes);
    // SvgSize gives both sides or neither, so testing x is enough. Asking for 0 x 0 leaves the
    // size to the SVG itself.
    if (read && info.size.x <= 0) {  // no usable header: ask the rasteriser
      SDL_RWops* rw = SDL_RWFromConstMem(info.bytes.data(), static_cast<int>(info.bytes.size()));
      SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
      SDL_RWclose(rw);
      if (s) info.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    }
    info.ok = read && info.size.x > 0 && info.size.y > 0;
  } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
    info.ok = true;
    info.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
  }
  if (!info.ok) Log("Cannot read the picture " + file.string());
  // Failures are stored as well, so a missing file is neither tried nor logged again.
  return sources.emplace(assetPath, std::move(info)).first->second;
}

std::function<SDL_Surface*()> RasterSource(const std::string& assetPath, const SourceInfo& src,
                                           int w, int h) {
  if (!src.svg) return [file = AssetPath(assetPath)] { return IMG_Load(file.c_str()); };
  // The callable holds a pointer, not a copy: `src` must be an entry that outlives it, as those
  // from Source do.
  return SvgRasterSource{&src.bytes, w, h};
}

// Each call opens its own reader over the shared text, and the caller owns the surface it gets.
SDL_Surface* SvgRasterSource::operator()() const {
  SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return s;
}

}  // namespace engine::platform
