#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// The name of a profile choice button's selection mark, a child of the button.
inline constexpr std::string_view kChoiceMarkName = "Mark";

// The player's profile: name, age, flag and picture, kept in the
// preferences ("Name", "Age", "Flag", "Pic"); the name and the picture also
// go into the save file. At the first start the editor opens by itself and
// leads through its three pages (name and age, flag, picture); completing it
// switches the daily reward on.
class Infopanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> DailyReward;
  engine::Ref<engine::GameObject> InFo_Panel;
  engine::Ref<engine::ui::Text> Profile_Text;
  engine::Ref<engine::ui::Image> ProfilePic, ProfileFlag, PreviewPic, PreviewFlag;
  engine::Ref<engine::ui::Button> Profile_btn, edit_btn, Save;
  engine::Ref<engine::ui::ScrollView> scroll;
  std::vector<engine::Ref<engine::GameObject>> panel;
  engine::Ref<engine::GameObject> Panel_Indicate;
  // The note under the name field, shown when the name page is confirmed
  // without a name.
  engine::Ref<engine::GameObject> Name_Needed;
  std::vector<engine::Ref<engine::GameObject>> Panel_title;
  engine::Ref<engine::ui::InputField> Name_Field, Age_Field;
  std::vector<engine::Ref<engine::ui::Button>> Flags_Btn, Pics_Btn;
  std::vector<engine::ui::Sprite> Flags, Pics;
  int32_t current_panel = 0;
  int32_t panel_no = 0;

  void Start() override;

  void PlayerProfile(bool val);
  void Panel(int i);
  void Select_Flag(int i, bool onEnable);
  void Select_Pic(int i, bool onEnable);

 private:
  void Enable_Data();
  void panelState(int i, bool shown);
  bool Panel_Check();
  int PageCount() const { return static_cast<int>(Panel_title.size()); }
  // Selects entry i of a row of choices ("Flag" or "Pic"), showing it on the
  // badge and the preview; false (and nothing changes) when there is none.
  bool Select(const char* key, std::vector<engine::Ref<engine::ui::Button>>& buttons,
              const std::vector<engine::ui::Sprite>& sprites, engine::Ref<engine::ui::Image>& badge,
              engine::Ref<engine::ui::Image>& preview, int i, bool onEnable);
};

}  // namespace game
