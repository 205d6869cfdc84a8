#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace services {

// The gallery's picker, drawn over the scene: a grid of the pictures offered,
// each a button named "PickerPicture<i>", and a "CloseButton" that cancels.
// The first tap answers and closes it.
class GalleryPicker : public engine::Component {
 public:
  static constexpr int kMostShown = 60;  // the last pictures by name, when there are more

  std::function<void(std::optional<std::string>)> answer;
  // Answers once and closes the picker.
  void Finish(std::optional<std::string> path);

 private:
  bool answered_ = false;
};

// The picker's words, in the player's language (a phone's picker speaks the
// system's); English until the game sets them.
struct GalleryPickerTexts {
  std::string title = "Pick a picture", empty = "No pictures yet", cancel = "Cancel";
};
void SetGalleryPickerTexts(GalleryPickerTexts texts);

// Builds the picker under `parent` (the scene root, so that it is drawn over
// everything and goes with the scene).
GalleryPicker& ShowGalleryPicker(engine::GameObject& parent,
                                 std::vector<std::filesystem::path> pictures,
                                 const std::string& title,
                                 std::function<void(std::optional<std::string>)> answer);

}  // namespace services
