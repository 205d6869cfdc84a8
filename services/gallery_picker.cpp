/*
 * Builds the picture picker as a tree of UI objects under the given parent and hands back one path
 * or nullopt. ShowGalleryPicker lays out a shade, a frame, a scrolling three-column grid and a
 * cancel button, then returns while the picker is still open. The picture cells and the cancel
 * button lead to GalleryPicker::Finish, which takes the picker down and calls the answer. The
 * words come from a per-engine store, read while the picker is being built, so they must be set
 * before it is shown.
 */
#include "services/gallery_picker.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/graphics.h"
#include "engine/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "services/gallery.h"
#include "services/per_engine.h"

namespace services {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {
constexpr Color kShade{0.1f, 0.05f, 0.15f, 0.7f};
constexpr Color kFrame{0.97f, 0.97f, 1, 1};
constexpr Color kInk{0.2f, 0.2f, 0.3f, 1};
constexpr Color kCell{0.88f, 0.88f, 0.94f, 1};
constexpr Color kCancel{0.45f, 0.45f, 0.55f, 1};
constexpr float kCellW = 290, kCellH = 320, kGap = 14, kListW = 920, kListH = 1240;
constexpr int kColumns = 3;

// The running engine's (a test's next engine starts in English).
GalleryPickerTexts& Texts() {
  return PerEngine<GalleryPickerTexts>();
}
}  // namespace

void SetGalleryPickerTexts(GalleryPickerTexts texts) {
  Texts() = std::move(texts);
}

// The answer is moved into a local before Destroy, so the call at the end needs nothing from this
// component. Setting answered_ first makes a second tap, or a Finish from inside the answer, do
// nothing.
void GalleryPicker::Finish(std::optional<std::string> path) {
  if (answered_) return;
  answered_ = true;
  auto reply = std::move(answer);
  engine::Engine::Current().Destroy(gameObject());
  if (reply) reply(std::move(path));
}

GalleryPicker& ShowGalleryPicker(GameObject& parent, std::vector<std::filesystem::path> pictures,
                                 const std::string& title,
                                 std::function<void(std::optional<std::string>)> answer) {
  // Drops from the front, so of 75 sorted pictures the first 15 go; the cell numbers count from
  // what is left.
  if (pictures.size() > GalleryPicker::kMostShown)
    pictures.erase(pictures.begin(), pictures.end() - GalleryPicker::kMostShown);
  GameObject& root =
      ui::AddRectObject(parent, "GalleryPicker", {0, 0}, engine::platform::kCanvasSize);
  auto& picker = root.AddComponent<GalleryPicker>();
  picker.answer = std::move(answer);
  Ref<GalleryPicker> self(&picker);

  ui::AddBox(root, "Shade", {0, 0}, engine::platform::kCanvasSize,
             kShade);  // takes every tap behind the picker
  ui::AddBox(root, "Frame", {0, 0}, {980, 1640}, kFrame);
  ui::AddText(root, "Title", {0, 720}, {900, 110}, title.empty() ? Texts().title : title, 60, kInk,
              true)
      .acceptsTaps = false;

  ui::Image& view = ui::AddBox(root, "PickerList", {0, 20}, {kListW, kListH}, {1, 1, 1, 0});
  auto& scroll = view.gameObject().AddComponent<ui::ScrollView>();
  // Rounds up: 7 pictures give (7 + 2) / 3 = 3 rows. Three rows need 3 * 334 + 14 = 1016, so the
  // content stays 1240 high; four need 1350, and its centre moves to -55 to keep its top level
  // with the view's.
  const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  const float height = std::max(kListH, rows * (kCellH + kGap) + kGap);
  GameObject& content =
      ui::AddRectObject(view.gameObject(), "Content", {0, (kListH - height) / 2}, {kListW, height});
  scroll.content = &content;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int row = static_cast<int>(i) / kColumns, column = static_cast<int>(i) % kColumns;
    const engine::Vec2 at{(column - 1) * (kCellW + kGap),
                          height / 2 - kGap - kCellH / 2 - row * (kCellH + kGap)};
    ui::Button& cell =
        ui::AddButton(content, "PickerPicture" + std::to_string(i), at, {kCellW, kCellH}, kCell);
    // A picture that cannot be decoded still gets its cell and name, and can be picked.
    if (auto thumb = Gallery::LoadImageAtPath(pictures[i], Gallery::kThumbnailSize)) {
      ui::Image& image = ui::AddImage(
          cell.gameObject(), "Thumbnail", {0, 20}, {kCellW - 20, kCellH - 70},
          ui::Sprite::FromPicture(std::make_shared<engine::platform::Picture>(std::move(*thumb))));
      image.preserveAspect = true;
      image.acceptsTaps = false;
    }
    ui::AddText(cell.gameObject(), "Name", {0, -kCellH / 2 + 24}, {kCellW - 10, 40},
                pictures[i].filename().string(), 17, kInk)
        .acceptsTaps = false;
    std::string path = pictures[i].string();
    // The listener holds a Ref and its own copy of the path, since both outlive this function's
    // locals.
    cell.AddListener([self, path] {
      if (self) self->Finish(path);
    });
  }
  if (pictures.empty())
    ui::AddText(root, "EmptyText", {0, 100}, {860, 200}, Texts().empty, 56, kInk).acceptsTaps =
        false;

  ui::Button& cancel =
      ui::AddButton(root, "CloseButton", {0, -700}, {480, 130}, kCancel, Texts().cancel);
  cancel.back = true;
  cancel.AddListener([self] {
    if (self) self->Finish(std::nullopt);
  });
  return picker;
}

}  // namespace services
