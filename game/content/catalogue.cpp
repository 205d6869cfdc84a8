/*
 * Reads the catalogue table into plain structs, and recolours item pictures by the colour roles
 * found there. The small readers each take one table value, give optional fields their defaults,
 * and call Fail on a wrong shape, which ends the whole load with an exception. LoadCatalogue reads
 * the doll before the categories, because an item's poses are stored by the doll's pose order.
 * Recoloured depends on the row lengths that ReadRole has checked.
 */
#include "game/content/catalogue.h"

#include <limits>

#include "engine/platform/picture_sources.h"
#include "game/content/table.h"

namespace game {

using engine::ui::Placement;
using engine::ui::Sprite;

namespace {

constexpr int32_t kMaxPrice = std::numeric_limits<int32_t>::max();

// {"file": ..., "rect": [x, y, w, h]} or null.
Sprite ReadPicture(const TableValue& j) {
  if (j.IsNull()) return {};
  Sprite s(j["file"].String());
  if (auto rect = j.Find("rect"); rect && !rect->IsNull()) {
    auto r = rect->Elements();
    // Checked before the four elements are indexed, as a shorter list would be read past its end.
    if (r.size() != 4) rect->Fail("must hold four numbers (x, y, width, height)");
    s.placement = Placement{r[0].Float(), r[1].Float(), r[2].Float(), r[3].Float()};
  }
  return s;
}

// A missing key and a null picture give the same result, an empty Sprite.
Sprite OptionalPicture(const TableValue& object, const char* key) {
  auto picture = object.Find(key);
  return picture ? ReadPicture(*picture) : Sprite();
}

// "#rrggbb"
engine::Color ReadColour(const TableValue& j) {
  std::string t = j.String();
  unsigned v = 0;
  bool ok = t.size() == 7 && t[0] == '#';
  // Starts after the '#', and ok in the condition stops the loop at the first character that is no
  // hex digit.
  for (size_t i = 1; ok && i < t.size(); ++i) {
    char ch = t[i];
    int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
    ok = digit >= 0;
    // A bad digit's -1 is still added here, but as unsigned arithmetic it only wraps, and v is
    // dropped when Fail is called.
    v = v * 16 + static_cast<unsigned>(digit);
  }
  if (!ok) j.Fail("must be a colour written #rrggbb, not \"" + t + "\"");
  // For "#ff8000" v is 0xff8000, which gives red 255/255, green 128/255 and blue 0; alpha is fixed
  // at 1.
  return {((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f, 1};
}

// Up to `slots` pictures from an optional array of pictures or nulls.
template <size_t N>
void ReadPictures(const TableValue& item, const char* key, std::array<Sprite, N>& slots) {
  auto list = item.Find(key);
  if (!list || list->IsNull()) return;
  auto pictures = list->Elements();
  // With four slots, a list of two fills slots 0 and 1 and leaves the others as they were; entries
  // past the last slot are ignored.
  for (size_t k = 0; k < N && k < pictures.size(); ++k) slots[k] = ReadPicture(pictures[k]);
}

// {"values": [...], "palette": [[...] per palette colour]}; each row holds one
// value per value of the role.
ColourRole ReadRole(const TableValue& j) {
  ColourRole role;
  for (const TableValue& v : j["values"].Elements()) role.values.push_back(v.String());
  for (const TableValue& row : j["palette"].Elements()) {
    auto& values = role.palette.emplace_back();
    for (const TableValue& v : row.Elements()) values.push_back(v.String());
    // AddSwaps pairs values and row by position without a check of its own, so a shorter row must
    // be refused here.
    if (values.size() != role.values.size()) row.Fail("must hold one colour per value of the role");
  }
  return role;
}

// {"picture", "sleeves", "coatSleeves"} of one pose, each optional.
PosedPictures ReadPosed(const TableValue& j) {
  PosedPictures posed;
  posed.picture = OptionalPicture(j, "picture");
  // The key alone makes the optional present, even with null or empty pictures in it, so a pose
  // that sets sleeves can be told from one that does not mention them.
  if (j.Find("sleeves")) ReadPictures(j, "sleeves", posed.sleeves.emplace());
  ReadPictures(j, "coatSleeves", posed.coatSleeves);
  return posed;
}

// An item's "poses": {pose name: pictures}, by the poses' order.
void ReadItemPoses(const TableValue& j, const std::vector<DollPose>& poses, CatalogueItem& item) {
  auto posed = j.Find("poses");
  if (!posed) return;
  // Sized to the doll's poses so that a pose's index works here as well; an item without "poses"
  // keeps an empty vector instead. Names the doll does not have are never looked up, and so are
  // ignored.
  item.poses.resize(poses.size());
  // Starts at 1 because pose 0 is the doll at rest, which uses the item's own pictures.
  for (size_t p = 1; p < poses.size(); ++p)
    if (auto pictures = posed->Find(poses[p].name)) item.poses[p] = ReadPosed(*pictures);
}

BodyPart ReadBodyPart(const TableValue& part) {
  // The values fill BodyPart by position, so they must follow the order of its fields. A part is
  // tinted unless the table says otherwise.
  return {part.String("name", ""), OptionalPicture(part, "picture"), part.Bool("tinted", true)};
}

CatalogueItem ReadItem(const TableValue& j) {
  CatalogueItem item;
  item.picture = OptionalPicture(j, "picture");
  item.icon = Sprite(j.String("icon", ""));
  if (auto colour = j.Find("colour")) item.colour = ReadColour(*colour);
  ReadPictures(j, "sleeves", item.sleeves);
  ReadPictures(j, "legs", item.legs);
  if (auto roles = j.Find("colours")) {
    // The main role is expected wherever "colours" stands, while the accent may be absent and then
    // stays empty.
    item.roles.main = ReadRole((*roles)["main"]);
    if (auto accent = roles->Find("accent")) item.roles.accent = ReadRole(*accent);
  }
  // Read apart from the lock kinds below: an item can name a kind and still start unlocked.
  item.locked = j.Bool("locked", false);
  if (auto lock = j.Find("lock")) {
    item.video = lock->Bool("video", false);
    item.coins = lock->Bool("coins", false);
    item.gems = lock->Bool("gems", false);
    item.daily = lock->Bool("daily", false);
  }
  // These top-level "coins" and "gems" are prices, unlike the flags of the same names inside
  // "lock".
  item.coinPrice = j.Int("coins", 0, 0, kMaxPrice);
  item.gemPrice = j.Int("gems", 0, 0, kMaxPrice);
  item.keepsTrousers = j.Bool("keepsTrousers", false);
  if (auto themes = j.Find("themes"))
    for (const TableValue& tag : themes->Elements()) item.themes.push_back(tag.String());
  return item;
}

// The position in kCategoryNames is also the index into Catalogue::categories. Nothing is returned
// after Fail, because it does not come back.
int CategoryIndex(const TableValue& name) {
  std::string text = name.String();
  for (int i = 0; i < kCategoryCount; ++i)
    if (kCategoryNames[i] == text) return i;
  name.Fail("\"" + text + "\" is not a category");
}

void AddSwaps(const ColourRole& role, int32_t colour,
              std::vector<std::pair<std::string, std::string>>& swaps) {
  // Colours count from 1: with a palette of 12, colour 3 takes row 2, while 0 and 13 add no swaps
  // and so keep the art's own colours.
  if (colour < 1 || static_cast<size_t>(colour) > role.palette.size()) return;
  const auto& row = role.palette[static_cast<size_t>(colour - 1)];
  for (size_t k = 0; k < role.values.size(); ++k) swaps.emplace_back(role.values[k], row[k]);
}

// The doll's "faces": each part by its name, all optional.
// The face parts by their names in the table.
constexpr std::pair<const char*, Sprite FaceParts::*> kFaceParts[] = {
    {"eyesClosed", &FaceParts::eyesClosed},        {"eyeWink", &FaceParts::eyeWink},
    {"eyesSleepy", &FaceParts::eyesSleepy},        {"eyesShy", &FaceParts::eyesShy},
    {"mouthSmile", &FaceParts::mouthSmile},        {"mouthShy", &FaceParts::mouthShy},
    {"mouthBrave", &FaceParts::mouthBrave},        {"cheeksShy", &FaceParts::cheeksShy},
    {"eyesHappy", &FaceParts::eyesHappy},          {"mouthLaugh", &FaceParts::mouthLaugh},
    {"mouthSurprised", &FaceParts::mouthSurprised}};

FaceParts ReadFaceParts(const TableValue& j) {
  FaceParts f;
  // Goes through the same table as FaceParts::Pictures, so a picture field added to the struct
  // needs a row there to be both read and listed.
  for (const auto& [name, field] : kFaceParts) f.*field = OptionalPicture(j, name);
  if (auto kept = j.Find("mouthsKeptBySmile"))
    for (const TableValue& file : kept->Elements()) f.mouthsKeptBySmile.push_back(file.String());
  if (auto pivot = j.Find("headPivot")) {
    auto xy = pivot->Elements();
    if (xy.size() != 2) pivot->Fail("must hold two numbers (x, y)");
    f.headPivot = {xy[0].Float(), xy[1].Float()};
  }
  return f;
}

}  // namespace

std::vector<Sprite> FaceParts::Pictures() const {
  std::vector<Sprite> out;
  // Lists the pictures in the table's order and leaves out empty ones, so a position in the result
  // does not identify a part.
  for (const auto& entry : kFaceParts)
    if (!(this->*entry.second).empty()) out.push_back(this->*entry.second);
  return out;
}

// Gathers the swaps of both roles into one list, so the picture is recoloured in a single step.
// The result is a copy with a new path, which keeps the placement of the original.
Sprite Recoloured(const Sprite& picture, const ItemColourRoles& roles, ItemColour colour) {
  if (picture.path.empty()) return picture;
  std::vector<std::pair<std::string, std::string>> swaps;
  AddSwaps(roles.main, colour.colour, swaps);
  AddSwaps(roles.accent, colour.accent, swaps);
  Sprite out = picture;
  out.path = engine::platform::RecolouredPath(picture.path, swaps);
  return out;
}

Catalogue LoadCatalogue(const std::filesystem::path& file) {
  const nlohmann::json json = ReadTableFile(file);
  const TableValue root(json, file.string(), "");
  Catalogue c;
  // The whole "doll" block is optional; without it dollSize keeps its default of 800 by 2000 and
  // the doll's lists stay empty.
  if (auto doll = root.Find("doll")) {
    if (auto size = doll->Find("size")) {
      auto wh = size->Elements();
      if (wh.size() != 2) size->Fail("must hold two numbers (width, height)");
      c.dollSize = {wh[0].Float(), wh[1].Float()};
    }
    if (auto parts = doll->Find("bodyParts"))
      for (const TableValue& part : parts->Elements()) c.bodyParts.push_back(ReadBodyPart(part));
    if (auto layers = doll->Find("layers"))
      for (const TableValue& layer : layers->Elements()) c.layers.push_back(layer.String());
    if (auto faces = doll->Find("faces")) c.faces = ReadFaceParts(*faces);
    if (auto poses = doll->Find("poses"))
      for (const TableValue& pose : poses->Elements()) {
        // The reference holds because nothing more is added to c.poses until this pose is
        // complete.
        DollPose& p = c.poses.emplace_back();
        p.name = pose["name"].String();
        p.icon = engine::ui::Sprite(pose.String("icon", ""));
        for (const TableValue& layer : pose["layers"].Elements())
          p.layers.push_back(layer.String());
        if (auto parts = pose.Find("bodyParts"))
          for (const TableValue& part : parts->Elements())
            p.bodyParts.push_back(ReadBodyPart(part));
      }
  }
  c.iconBackdrop = root.String("iconBackdrop", "");
  if (auto palette = root.Find("palette"))
    for (const TableValue& colour : palette->Elements())
      c.palette.push_back(
          {colour.String("name", ""), ReadColour(colour["colour"]), colour.String("swatch", "")});
  for (const TableValue& category : root["categories"].Elements()) {
    int index = CategoryIndex(category["name"]);
    if (auto items = category.Find("items"))
      for (const TableValue& item : items->Elements()) {
        // An item's place in the table becomes its index, which the save's lock lists also use: an
        // item inserted in the middle would shift the later ones against those lists. A category
        // named twice goes on filling the same list.
        c.categories[index].push_back(ReadItem(item));
        // Done on the stored item, now the last of its list, with the doll's poses already
        // complete.
        ReadItemPoses(item, c.poses, c.categories[index].back());
      }
  }
  return c;
}

}  // namespace game
