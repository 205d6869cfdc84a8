/*
 * Holds the versus intro's labels and avatar pictures, which Start fills from the save and
 * chooseOppoData, run as a coroutine, updates with a random opponent.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/language.h"  // ContestPlayerName
#include "game/state/save_data.h"

namespace game {

// The versus intro: shows the player and picks a random opponent.
class VsAnimPlay : public engine::Component {
 public:
  // The values run from 0 without gaps, so a random number below kNameCount can be cast to a Name.
  // NameText keeps its texts in the same order.
  enum class Name : int32_t {
    Sita,
    Aashvi,
    Mirza,
    Saia,
    Surya,
    Zoya,
    Alani,
    Divya,
    Jaya,
    Khushi,
    Nirvi,
    Sana,
    Uma,
    Ziya,
    Zunaira,
    Sonia,
    Shivani,
    Prisha,
    Kiyana,
    Jasmine,
    Misha,
    Lakshmi,
    Kareena
  };
  // Must equal the number of names above, as it bounds both the draw and the text table.
  static constexpr int kNameCount = 23;
  static std::string_view NameText(Name name);

  static inline engine::Ref<VsAnimPlay> Instance;

  Name Opponame = Name::Sita;
  engine::Ref<engine::ui::Image> playerAvatarIcon;
  engine::Ref<engine::ui::Text> playerNameTxt;
  engine::Ref<engine::ui::Image> oppoAvatarIcon;
  engine::Ref<engine::ui::Text> oppoNameTxt;
  std::vector<engine::ui::Sprite> avatarIcons;

  void Awake() override { Instance = this; }
  void Start() override;
  engine::Routine chooseOppoData();

 private:
  void ShowAvatar(engine::ui::Image* slot, int index);
  // The opponent's place in avatarIcons, drawn separately from the name.
  int index = 0;
};

}  // namespace game
