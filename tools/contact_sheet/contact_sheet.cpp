// Contact sheets of the game's art, drawn headless with SDL's software renderer.
//
//   contact_sheet ASSETS_DIR OUT_DIR
//
// For each of the 18 categories, OUT_DIR/sheet_<category>.png shows the doll
// wearing every item of the category (over a default look: skin tone 1, eyes,
// mouth and hair 0, frock 0), drawn in the catalogue's layer order with the
// game's sleeve and leg rules, and the item's icon under it. The background
// sheet shows each background with the doll where the gameplay screen puts her.
// OUT_DIR/sheet_ui.png lays out every interface picture of ui.json.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kDollScale = 0.25f;   // doll frame units to sheet pixels
constexpr int kCellW = 220;
constexpr int kCellH = 660;
constexpr int kIcon = 110;
constexpr int kColumns = 5;
constexpr float kCanvasW = 1080.f;
constexpr float kCanvasH = 1920.f;
constexpr float kGameplayDollScale = 0.55f;
const SDL_Color kCellColour{238, 244, 255, 255};

class Sheet {
 public:
  Sheet(fs::path assets, int w, int h) : assets_(std::move(assets)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) {
      SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
      SDL_RenderClear(renderer_);
    }
  }
  ~Sheet() {
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  void Box(int x, int y, int w, int h, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer_, &r);
  }

  // Draws an SVG rasterised at w x h pixels with its top-left at (x, y),
  // multiplied by the colour. Returns false when the file does not load.
  bool Draw(const std::string& file, float x, float y, float w, float h, SDL_Color mod = {255, 255, 255, 255}) {
    int iw = std::max(1, static_cast<int>(std::lround(w)));
    int ih = std::max(1, static_cast<int>(std::lround(h)));
    SDL_Texture* t = Texture(file, iw, ih);
    if (!t) return false;
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), iw, ih};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    return true;
  }

  // Natural size of an SVG (its width and height attributes), read by loading it.
  bool NaturalSize(const std::string& file, int& w, int& h) {
    SDL_Surface* s = IMG_Load((assets_ / file).string().c_str());
    if (!s) return false;
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return true;
  }

  bool Save(const fs::path& path) {
    SDL_RenderPresent(renderer_);
    return IMG_SavePNG(surface_, path.string().c_str()) == 0;
  }

  int missing = 0;

 private:
  SDL_Texture* Texture(const std::string& file, int w, int h) {
    std::string key = file + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile((assets_ / file).string().c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
      std::fprintf(stderr, "cannot load %s: %s\n", file.c_str(), SDL_GetError());
      ++missing;
      return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[key] = t;
    return t;
  }

  fs::path assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, SDL_Texture*> textures_;
};

SDL_Color ParseColour(const std::string& hex) {
  auto byte = [&](size_t i) { return static_cast<Uint8>(std::stoi(hex.substr(i, 2), nullptr, 16)); };
  return {byte(1), byte(3), byte(5), 255};
}

// The pictures of one doll, by slot name, plus the body tone.
struct Outfit {
  SDL_Color tone{255, 255, 255, 255};
  std::map<std::string, json> slots;  // slot name -> picture entry
};

class Catalogue {
 public:
  explicit Catalogue(json data) : data_(std::move(data)) {
    for (const auto& c : data_["categories"]) categories_[c["name"].get<std::string>()] = &c;
  }
  const json& doll() const { return data_["doll"]; }
  const json& items(const std::string& category) const { return (*categories_.at(category))["items"]; }
  const json& categories() const { return data_["categories"]; }

  // Puts item i of a category on the outfit, following the game's rules:
  // a frock replaces shirt and trousers (entries 2 and 3 keep the trousers),
  // a shirt replaces the frock, sleeves show as a pair or all four, legs as a pair.
  void Wear(Outfit& o, const std::string& category, int i) const {
    const json& item = items(category).at(static_cast<size_t>(i));
    if (category == "skin") {
      o.tone = ParseColour(item["colour"].get<std::string>());
      return;
    }
    if (category == "frock" || category == "shirt") {
      for (const char* g : {"frockSleeve", "shirtSleeve"})
        for (int k = 0; k < 4; ++k) o.slots.erase(std::string(g) + std::to_string(k));
      o.slots.erase(category == "frock" ? "shirt" : "frock");
      if (category == "frock" && i != 2 && i != 3) {
        for (const char* s : {"pant", "pantRightLeg", "pantLeftLeg"}) o.slots.erase(s);
      }
      const json& sl = item["sleeves"];
      std::string prefix = category + "Sleeve";
      bool lowerEmpty = sl[2].is_null() && sl[3].is_null();
      bool lowerSet = !sl[2].is_null() && !sl[3].is_null();
      bool upperSet = !sl[0].is_null() && !sl[1].is_null();
      if ((lowerEmpty && upperSet) || lowerSet) {
        o.slots[prefix + "0"] = sl[0];
        o.slots[prefix + "1"] = sl[1];
      }
      if (lowerSet) {
        o.slots[prefix + "2"] = sl[2];
        o.slots[prefix + "3"] = sl[3];
      }
    }
    if (category == "pant") {
      const json& legs = item["legs"];
      if (legs[0].is_null() && legs[1].is_null()) {
        o.slots.erase("pantRightLeg");
        o.slots.erase("pantLeftLeg");
      } else if (!legs[0].is_null() && !legs[1].is_null()) {
        o.slots["pantRightLeg"] = legs[0];
        o.slots["pantLeftLeg"] = legs[1];
      }
    }
    o.slots[category] = item["picture"];
  }

  Outfit DefaultLook() const {
    Outfit o;
    Wear(o, "skin", 1);
    for (const char* c : {"eyes", "mouth", "hair", "frock"}) Wear(o, c, 0);
    return o;
  }

 private:
  json data_;
  std::map<std::string, const json*> categories_;
};

// Draws the doll with its top-left frame corner at (x, y), frame units times s.
void DrawDoll(Sheet& sheet, const Catalogue& cat, const Outfit& o, float x, float y, float s) {
  for (const auto& layer : cat.doll()["layers"]) {
    std::string name = layer.get<std::string>();
    if (name == "bg") continue;
    if (name == "bodyParts") {
      for (const auto& part : cat.doll()["bodyParts"]) {
        const json& r = part["picture"]["rect"];
        SDL_Color mod = part["tinted"].get<bool>() ? o.tone : SDL_Color{255, 255, 255, 255};
        sheet.Draw(part["picture"]["file"], x + r[0].get<float>() * s, y + r[1].get<float>() * s,
                   r[2].get<float>() * s, r[3].get<float>() * s, mod);
      }
      continue;
    }
    auto it = o.slots.find(name);
    if (it == o.slots.end() || it->second.is_null()) continue;
    const json& r = it->second["rect"];
    sheet.Draw(it->second["file"], x + r[0].get<float>() * s, y + r[1].get<float>() * s, r[2].get<float>() * s,
               r[3].get<float>() * s);
  }
}

int CategorySheet(const fs::path& assets, const fs::path& out, const Catalogue& cat, const std::string& category) {
  const json& items = cat.items(category);
  int n = static_cast<int>(items.size());
  int cols = std::min(n, kColumns);
  int rows = (n + cols - 1) / cols;
  Sheet sheet(assets, cols * kCellW, rows * kCellH);
  if (!sheet.ok()) return 1;
  const json& doll = cat.doll();
  float frameW = doll["size"][0].get<float>() * kDollScale;
  for (int i = 0; i < n; ++i) {
    int cx = (i % cols) * kCellW;
    int cy = (i / cols) * kCellH;
    sheet.Box(cx + 4, cy + 4, kCellW - 8, kCellH - 8, kCellColour);
    Outfit o = cat.DefaultLook();
    if (category == "shirt") cat.Wear(o, "pant", 0);
    if (category == "pant") cat.Wear(o, "shirt", 0);
    if (category == "frock" && (i == 2 || i == 3)) cat.Wear(o, "pant", 0);
    if (category == "bg") {
      // the background at gameplay framing, the doll centred 160 units above the middle
      float s = (kCellW - 20) / kCanvasW;
      float bx = cx + 10.f, by = cy + 10.f;
      sheet.Draw(items[static_cast<size_t>(i)]["picture"]["file"], bx, by, kCanvasW * s, kCanvasH * s);
      float ds = kGameplayDollScale * s;
      float dollX = bx + (kCanvasW / 2) * s - doll["size"][0].get<float>() / 2 * ds;
      float dollY = by + (kCanvasH / 2 - 160.f) * s - doll["size"][1].get<float>() / 2 * ds;
      DrawDoll(sheet, cat, o, dollX, dollY, ds);
    } else {
      cat.Wear(o, category, i);
      DrawDoll(sheet, cat, o, cx + (kCellW - frameW) / 2, cy + 8, kDollScale);
    }
    sheet.Draw(items[static_cast<size_t>(i)]["icon"], cx + (kCellW - kIcon) / 2.f, cy + kCellH - kIcon - 14.f, kIcon, kIcon);
  }
  if (!sheet.Save(out / ("sheet_" + category + ".png"))) return 1;
  return sheet.missing;
}

int UiSheet(const fs::path& assets, const fs::path& out, const json& ui) {
  constexpr int cell = 180, cols = 12;
  int n = static_cast<int>(ui.size());
  Sheet sheet(assets, cols * cell, ((n + cols - 1) / cols) * cell);
  if (!sheet.ok()) return 1;
  int i = 0;
  for (const auto& [name, file] : ui.items()) {
    int cx = (i % cols) * cell, cy = (i / cols) * cell;
    sheet.Box(cx + 3, cy + 3, cell - 6, cell - 6, kCellColour);
    int w = 0, h = 0;
    if (sheet.NaturalSize(file, w, h)) {
      float s = std::min(1.f, std::min((cell - 16.f) / w, (cell - 16.f) / h));
      sheet.Draw(file, cx + (cell - w * s) / 2, cy + (cell - h * s) / 2, w * s, h * s);
    } else {
      ++sheet.missing;
    }
    std::printf("ui %3d %s\n", i, name.c_str());
    ++i;
  }
  if (!sheet.Save(out / "sheet_ui.png")) return 1;
  return sheet.missing;
}

json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  fs::path assets = argv[1], out = argv[2];
  fs::create_directories(out);
  if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  int failures = 0;
  try {
    Catalogue cat(ReadJson(assets / "tables" / "catalogue.json"));
    for (const auto& c : cat.categories()) failures += CategorySheet(assets, out, cat, c["name"].get<std::string>());
    failures += UiSheet(assets, out, ReadJson(assets / "tables" / "ui.json"));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bad table: %s\n", e.what());
    failures += 1;
  }
  IMG_Quit();
  SDL_Quit();
  std::printf("%s: sheets in %s\n", failures ? "FAILED" : "ok", out.string().c_str());
  return failures ? 1 : 0;
}
