// Contact sheets of the game's art, drawn headless with SDL's software renderer.
//
//   contact_sheet ASSETS_DIR OUT_DIR
//
// For each of the 18 categories, OUT_DIR/sheet_<category>.png shows the doll
// wearing every item of the category, and the item's icon under it;
// OUT_DIR/sheet_<category>_dressed.png shows each item with item 1 of every
// other category worn too (sheet_look.h): each room behind a whole look. The doll
// is the game's own: built by the game's doll builder, dressed by the game's
// rules (sheet_look.h) and drawn picture by picture as the game draws it. The background
// sheet shows each background with the doll where the gameplay screen puts her.
// OUT_DIR/sheet_colours.png shows a few items in every palette colour,
// OUT_DIR/sheet_pose_<pose>.png the doll in each arm pose wearing every
// category (sheet_look.h), and
// OUT_DIR/sheet_ui.png lays out every interface picture of ui.json.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/picture_sources.h"
#include "game/content/catalogue.h"
#include "game/dressup/doll.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "tools/contact_sheet/sheet_look.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kDollScale = 0.25f;  // doll frame units to sheet pixels
constexpr int kCellW = 220;
constexpr int kCellH = 660;
constexpr int kIcon = 110;
constexpr int kColumns = 5;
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
  bool Draw(const std::string& file, float x, float y, float w, float h,
            SDL_Color mod = {255, 255, 255, 255}) {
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
    // A recoloured picture is the file's text with its colours swapped.
    const size_t mark = file.find('|');
    std::ifstream in(assets_ / file.substr(0, mark), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (mark != std::string::npos)
      text = engine::platform::SwapColours(text, file.substr(mark + 1));
    SDL_RWops* rw =
        text.empty() ? nullptr : SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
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

SDL_Color ToSdl(const engine::Color& c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Draws a picture placed in the doll frame whose top-left corner is at (x, y),
// frame units times s; a picture without a place covers the frame.
void DrawPlaced(Sheet& sheet, const engine::ui::Sprite& sprite, engine::Vec2 frame, float x,
                float y, float s, SDL_Color mod = {255, 255, 255, 255}) {
  engine::ui::Placement p =
      sprite.placement.value_or(engine::ui::Placement{0, 0, frame.x, frame.y});
  sheet.Draw(sprite.path, x + p.x * s, y + p.y * s, p.w * s, p.h * s, mod);
}

// Draws what the doll draws in the game, with its top-left frame corner at (x, y).
void DrawDoll(Sheet& sheet, const game::Catalogue& cat, const scenes::BuiltDoll& doll, float x,
              float y, float s) {
  for (const game::DrawnPicture& picture : game::DollDrawing(*doll.root))
    DrawPlaced(sheet, picture.sprite, cat.dollSize, x, y, s, ToSdl(picture.colour));
}

// Draws a grid of dolls on their cells, each dressed by dress(row, column),
// and saves the sheet; the pictures it could not draw, or 1 when it failed.
template <typename Dress>
int DollGridSheet(const fs::path& assets, const fs::path& file, const game::Catalogue& cat,
                  int rows, int cols, Dress dress) {
  Sheet sheet(assets, cols * kCellW, rows * kCellH);
  if (!sheet.ok()) return 1;
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      const int cx = k * kCellW, cy = r * kCellH;
      sheet.Box(cx + 4, cy + 4, kCellW - 8, kCellH - 8, kCellColour);
      const scenes::BuiltDoll doll = dress(r, k);
      DrawDoll(sheet, cat, doll, cx + (kCellW - cat.dollSize.x * kDollScale) / 2, cy + 8,
               kDollScale);
    }
  if (!sheet.Save(file)) return 1;
  return sheet.missing;
}

int CategorySheet(const fs::path& assets, const fs::path& out, engine::GameObject& root,
                  const game::Catalogue& cat, const game::ItemSprites& sprites,
                  game::DressUpSelectedItem category, bool wholeLook) {
  const auto& items = cat.Items(category);
  int n = static_cast<int>(items.size());
  if (n == 0) return 0;
  int cols = std::min(n, kColumns);
  int rows = (n + cols - 1) / cols;
  Sheet sheet(assets, cols * kCellW, rows * kCellH);
  if (!sheet.ok()) return 1;
  const engine::Vec2 frame = cat.dollSize;
  const engine::Vec2 canvas = scenes::kCanvasSize;
  for (int i = 0; i < n; ++i) {
    int cx = (i % cols) * kCellW;
    int cy = (i / cols) * kCellH;
    sheet.Box(cx + 4, cy + 4, kCellW - 8, kCellH - 8, kCellColour);
    scenes::BuiltDoll doll =
        contact_sheet::DressCell(root, cat, sprites, category, i, {}, wholeLook);
    if (category == game::DressUpSelectedItem::bg) {
      // the background at gameplay framing, with the doll where the gameplay screen puts her
      float s = (kCellW - 20) / canvas.x;
      float bx = cx + 10.f, by = cy + 10.f;
      sheet.Draw(items[static_cast<size_t>(i)].picture.path, bx, by, canvas.x * s, canvas.y * s);
      float ds = game::kDollScale * s;
      float dollX = bx + (canvas.x / 2 + game::kPlayerDressingAt.x) * s - frame.x / 2 * ds;
      float dollY = by + (canvas.y / 2 - game::kPlayerDressingAt.y) * s - frame.y / 2 * ds;
      DrawDoll(sheet, cat, doll, dollX, dollY, ds);
    } else {
      DrawDoll(sheet, cat, doll, cx + (kCellW - frame.x * kDollScale) / 2, cy + 8, kDollScale);
    }
    sheet.Draw(items[static_cast<size_t>(i)].icon.path, cx + (kCellW - kIcon) / 2.f,
               cy + kCellH - kIcon - 14.f, kIcon, kIcon);
  }
  std::string name(game::kCategoryNames[static_cast<int>(category)]);
  if (!sheet.Save(out / ("sheet_" + name + (wholeLook ? "_dressed" : "") + ".png"))) return 1;
  return sheet.missing;
}

// The doll in one arm pose, dressed in every category: a look a column, as
// many as the largest category has items, in frocks, in shirts and trousers,
// and in coats (sheet_look.h).
int PoseSheet(const fs::path& assets, const fs::path& out, engine::GameObject& root,
              const game::Catalogue& cat, size_t pose) {
  constexpr int rows = 3;
  int cols = 1;
  for (const auto& items : cat.categories) cols = std::max(cols, static_cast<int>(items.size()));
  game::ItemSprites sprites;
  scenes::FillItemSprites(cat, sprites, pose);
  return DollGridSheet(assets, out / ("sheet_pose_" + cat.poses[pose].name + ".png"), cat, rows,
                       cols, [&](int r, int k) {
                         return contact_sheet::DressPoseCell(root, cat, sprites, cat.poses[pose], r,
                                                             k);
                       });
}

// A few items in every palette colour: one row an item, one column a colour.
int ColourSheet(const fs::path& assets, const fs::path& out, engine::GameObject& root,
                const game::Catalogue& cat, const game::ItemSprites& sprites) {
  using C = game::DressUpSelectedItem;
  const std::pair<C, int> items[] = {
      {C::hair, 1}, {C::frock, 1}, {C::frock, 3}, {C::shirt, 0}, {C::coat, 1}};
  const int cols = static_cast<int>(cat.palette.size());
  const int rows = static_cast<int>(std::size(items));
  return DollGridSheet(assets, out / "sheet_colours.png", cat, rows, cols, [&](int r, int k) {
    // The accent takes the colour after the main one, so that both show.
    const game::ItemColour colour{k + 1, (k + 1) % cols + 1};
    return contact_sheet::DressCell(root, cat, sprites, items[r].first, items[r].second, colour);
  });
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
    std::optional<game::Catalogue> cat = game::LoadCatalogue(assets / "tables" / "catalogue.json");
    if (!cat) throw std::runtime_error("catalogue.json cannot be read");
    game::ItemSprites sprites;
    scenes::FillItemSprites(*cat, sprites);
    // The cells' dolls live in a scene of their own, never drawn by the engine.
    engine::Engine engine;
    engine.RegisterScene("Sheets", 0, [](engine::GameObject&) {});
    engine.LoadSceneNow("Sheets");
    for (int c = 0; c < game::kCategoryCount; ++c) {
      const auto category = static_cast<game::DressUpSelectedItem>(c);
      failures += CategorySheet(assets, out, *engine.sceneRoot(), *cat, sprites, category, false);
      failures += CategorySheet(assets, out, *engine.sceneRoot(), *cat, sprites, category, true);
    }
    failures += ColourSheet(assets, out, *engine.sceneRoot(), *cat, sprites);
    for (size_t pose = 0; pose < cat->poses.size(); ++pose)
      failures += PoseSheet(assets, out, *engine.sceneRoot(), *cat, pose);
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
