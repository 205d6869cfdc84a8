#include <set>
#include <string>
#include <vector>

#include "game/dressup/doll.h"
#include "scenes/doll.h"
#include "tests/game/gameplay_fixture.h"
#include "tools/contact_sheet/sheet_look.h"

using C = game::DressUpSelectedItem;

namespace {

// The pictures of a drawing that belong to the given slots.
std::vector<game::DrawnPicture> Only(const std::vector<game::DrawnPicture>& drawing,
                                     const std::set<std::string>& slots) {
  std::vector<game::DrawnPicture> out;
  for (const auto& picture : drawing)
    if (slots.count(picture.slot)) out.push_back(picture);
  return out;
}

// The slots a category's item decides on the opponent as on the player; the
// trousers are left out of frock and shirt, since the opponent's trousers are
// dressed on their own.
std::set<std::string> SlotsOf(C category, const game::Catalogue& c) {
  std::set<std::string> slots;
  if (category == C::skin) {
    for (const auto& part : c.bodyParts) slots.insert(part.name);
  } else if (category == C::frock || category == C::shirt) {
    for (C garment : {C::frock, C::shirt}) {
      slots.insert(std::string(game::RuleOf(garment).slot));
      for (int k = 0; k < 4; ++k) slots.insert(game::SleeveName(garment, k));
    }
  } else {
    slots.insert(std::string(game::RuleOf(category).slot));
    if (category == C::pant) slots.insert(game::kLegNames.begin(), game::kLegNames.end());
  }
  return slots;
}

// Every item of every category, tapped on the player's doll, dressed on the
// opponent's and put on a contact-sheet cell, draws the same pictures.
TEST_F(GamePlayTest, EveryItemDrawsAlikeOnThePlayerTheOpponentAndTheContactSheet) {
  const game::Catalogue& c = game::Content::Get().catalogue();
  game::ItemSprites sprites;
  scenes::FillItemSprites(c, sprites);
  for (int cat = 0; cat < game::kCategoryCount; ++cat) {
    const C category = static_cast<C>(cat);
    OpenGamePlay(game::DesignMode);  // fresh dolls for each category
    for (int unlocked : {cat, static_cast<int>(C::shirt)})
      for (auto& item : *dress().ItemList(unlocked)) item->isLocked = false;
    if (category == C::pant) {  // trousers are shown over shirt 0, as on the sheet
      dress().SelectedCatagory(static_cast<int>(C::shirt));
      TapItem(static_cast<int>(C::shirt), 0);
    }
    dress().SelectedCatagory(cat);
    const int count = static_cast<int>(c.categories[cat].size());
    ASSERT_GT(count, 0) << game::kCategoryNames[cat];
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(std::string(game::kCategoryNames[cat]) + " " + std::to_string(i));
      TapItem(cat, i);
      dress().DressOpponentItem(category, i);
      scenes::BuiltDoll cell = contact_sheet::DressCell(root(), c, sprites, category, i);

      dress().life->Rest();  // her outfit, without the smile the tap brought
      const auto player = game::DollDrawing(*screen().character);
      EXPECT_EQ(player, game::DollDrawing(*cell.root));
      if (category == C::bg) {
        EXPECT_EQ(dress().bg->sprite, c.Items(C::bg)[i].picture);
      } else {
        auto slots = SlotsOf(category, c);
        auto mine = Only(player, slots);
        EXPECT_FALSE(mine.empty());
        EXPECT_EQ(Only(game::DollDrawing(*screen().oppo_Character), slots), mine);
      }
      eng().Destroy(*cell.root);
    }
  }
}

// The builder's dolls match the description, and the check names what is
// wrong when a slot's structure is broken.
TEST_F(GamePlayTest, TheDollStructureCheckNamesWhatIsWrong) {
  OpenGamePlay(game::DesignMode);
  const game::Catalogue& c = game::Content::Get().catalogue();
  for (engine::GameObject* doll : {screen().character.get(), screen().oppo_Character.get()}) {
    game::DollSlots slots;
    EXPECT_EQ(game::BindDollSlots(*doll, slots), "") << doll->name();
  }
  struct Case {
    const char* what;
    C category;
    void (*breakIt)(engine::GameObject& slot, engine::GameObject& elsewhere);
    const char* fault;
  };
  const Case cases[] = {
      {"trousers picture moved first", C::pant,
       [](engine::GameObject& slot, engine::GameObject&) {
         slot.Find("pantPicture")->SetSiblingIndex(0);
       },
       "child 2"},
      {"sparkle missing", C::eyes,
       [](engine::GameObject& slot, engine::GameObject& elsewhere) {
         slot.child(1)->SetParent(elsewhere);
       },
       "child 1"},
      {"leg missing", C::pant,
       [](engine::GameObject& slot, engine::GameObject& elsewhere) {
         slot.Find("pantLeftLeg")->SetParent(elsewhere);
       },
       "pantLeftLeg"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    scenes::BuiltDoll doll = scenes::BuildDoll(root(), "Probe", c, {0, 0}, 1, false);
    engine::GameObject& slot = *doll.root->Find(game::RuleOf(k.category).slot);
    EXPECT_EQ(game::CheckSlotStructure(slot, game::RuleOf(k.category)), "");
    k.breakIt(slot, root());
    std::string fault = game::CheckSlotStructure(slot, game::RuleOf(k.category));
    EXPECT_NE(fault.find(k.fault), std::string::npos) << fault;
    game::DollSlots slots;
    EXPECT_NE(game::BindDollSlots(*doll.root, slots), "");
    eng().Destroy(*doll.root);
  }
}

// A doll in each arm pose draws the pose's pictures in the pose's order: a
// coat as its body with its sleeves apart (the sleeves go when the coat comes
// off), a held bag moved with the hand, and raised arms over the hair.
TEST_F(GamePlayTest, APosedDollDrawsThePosePicturesInThePoseOrder) {
  OpenGamePlay(game::DesignMode);
  const game::Catalogue& c = game::Content::Get().catalogue();
  ASSERT_GE(c.poses.size(), 4u);
  const int coat = 0, bag = 1;  // the raincoat, and the basket held in the hand
  for (size_t p = 0; p < c.poses.size(); ++p) {
    const game::DollPose& pose = c.poses[p];
    SCOPED_TRACE(pose.name);
    game::ItemSprites sprites;
    scenes::FillItemSprites(c, sprites, p);
    scenes::BuiltDoll doll = scenes::BuildDoll(root(), "Posed", c, {0, 0}, 1, true, &pose);
    game::WearItem(doll.slots, sprites, C::coat, coat);
    game::WearItem(doll.slots, sprites, C::bag, bag);
    const auto drawing = game::DollDrawing(*doll.root);
    auto at = [&](const std::string& slot) {
      for (size_t k = 0; k < drawing.size(); ++k)
        if (drawing[k].slot == slot) return static_cast<int>(k);
      return -1;
    };
    const auto& posedCoat = c.Items(C::coat)[coat].poses;
    const auto& posedBag = c.Items(C::bag)[bag].poses;
    if (p == 0) {
      EXPECT_EQ(at("coatSleeve0"), -1);
      EXPECT_EQ(drawing[at("coat")].sprite, c.Items(C::coat)[coat].picture);
      EXPECT_EQ(drawing[at("bag")].sprite, c.Items(C::bag)[bag].picture);
    } else {
      ASSERT_TRUE(p < posedCoat.size() && posedCoat[p] && p < posedBag.size() && posedBag[p]);
      EXPECT_EQ(drawing[at("coat")].sprite, posedCoat[p]->picture);
      for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(drawing[at(std::string(game::kCoatSleeveNames[k]))].sprite,
                  posedCoat[p]->coatSleeves[k]);
      EXPECT_EQ(drawing[at("bag")].sprite, posedBag[p]->picture);
      EXPECT_NE(posedBag[p]->picture, c.Items(C::bag)[bag].picture);
      for (const auto& part : pose.bodyParts)
        EXPECT_EQ(drawing[at(part.name)].sprite, part.picture) << part.name;
    }
    // the waving arm is the doll's right one
    const std::pair<const char*, bool> overHair[] = {
        {"rightUpperArm", pose.name == "wave" || pose.name == "up"},
        {"coatSleeve0", pose.name == "wave" || pose.name == "up"},
        {"leftHand", pose.name == "up"},
        {"coatSleeve1", pose.name == "up"}};
    for (const auto& [arm, raised] : overHair) {
      if (at(arm) < 0) continue;
      EXPECT_EQ(at(arm) > at("hair"), raised) << arm;
    }
    game::TakeOffItem(doll.slots, sprites, C::coat);
    const auto bare = game::DollDrawing(*doll.root);
    for (const auto& picture : bare) EXPECT_EQ(picture.slot.rfind("coat", 0), std::string::npos);
    eng().Destroy(*doll.root);
  }
}

}  // namespace
