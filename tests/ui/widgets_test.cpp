// Input field, slider and scroll view driven by pointer and keyboard events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/builders.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::GameObject;
using engine::platform::InputEvent;
using engine::platform::Key;
namespace ui = engine::ui;

class WidgetsTest : public testing_support::UiTest {
 protected:
  // Builds a 600 x 120 box with an input field on it, whose text and placeholder are child objects
  // of the same size. The field reaches them through these two pointers, and the tests read them
  // back the same way.
  ui::InputField& Field(const std::string& name, engine::Vec2 at) {
    ui::Image& box = ui::AddBox(root(), name, at, {600, 120}, {1, 1, 1, 1});
    auto& field = box.gameObject().AddComponent<ui::InputField>();
    field.textComponent = &ui::AddText(box.gameObject(), "Text", {0, 0}, {600, 120}, "", 50);
    field.placeholder =
        &ui::AddText(box.gameObject(), "Placeholder", {0, 0}, {600, 120}, "Name…", 50).gameObject();
    return field;
  }
  // Injected input is taken up when a frame runs, so one frame follows the event. The text goes to
  // whichever field has the focus.
  void Type(const std::string& s) {
    platform().Inject(InputEvent::Typed(s));
    Frames(1);
  }
  void Press(Key k) {
    platform().Inject(InputEvent::KeyPress(k));
    Frames(1);
  }
};

TEST_F(WidgetsTest, AnInputFieldTypesAndErasesWholeCharacters) {
  ui::InputField& f = Field("NameField", {0, 300});
  std::vector<std::string> heard;
  f.AddListener([&](const std::string& t) { heard.push_back(t); });
  Type("ignored");  // not focused yet
  EXPECT_EQ(f.text(), "");
  EXPECT_TRUE(Tap("NameField"));
  EXPECT_TRUE(f.focused());
  Type("Zoë");
  Type("😀");
  EXPECT_EQ(f.text(), "Zoë😀");
  EXPECT_EQ(f.textComponent->text, "Zoë😀");
  EXPECT_FALSE(f.placeholder->activeSelf());
  Press(Key::Backspace);  // the emoji, all four bytes
  EXPECT_EQ(f.text(), "Zoë");
  Press(Key::Backspace);  // ë, two bytes
  EXPECT_EQ(f.text(), "Zo");
  // Each change reports the whole new text, not the characters typed or erased.
  EXPECT_EQ(heard, (std::vector<std::string>{"Zoë", "Zoë😀", "Zoë", "Zo"}));
  Press(Key::Backspace);
  Press(Key::Backspace);
  Press(Key::Backspace);  // nothing left: no change heard
  EXPECT_EQ(f.text(), "");
  // Four changes so far plus the erasing of "o" and "Z" make six; the third press found the text
  // empty.
  EXPECT_EQ(heard.size(), 6u);
  EXPECT_TRUE(f.placeholder->activeSelf());
}

TEST_F(WidgetsTest, TheCharacterLimitCountsCharactersNotBytes) {
  ui::InputField& f = Field("AgeField", {0, 0});
  f.characterLimit = 3;
  f.Focus();
  Type("éé");
  // This would make four characters, so the first of the pair still fits and the second is
  // dropped. The result is six bytes long, which a limit of 3 bytes would not allow.
  Type("éé");
  EXPECT_EQ(f.text(), "ééé");
  f.SetText("abcdef");
  EXPECT_EQ(f.text(), "abc");
}

TEST_F(WidgetsTest, OneFieldHasTheFocusAndATapElsewhereEndsEditing) {
  ui::InputField& a = Field("A", {0, 300});
  ui::InputField& b = Field("B", {0, -300});
  std::vector<std::string> ended;
  a.AddEndEditListener([&](const std::string& t) { ended.push_back(t); });
  EXPECT_TRUE(Tap("A"));
  Type("x");
  // Focus moves straight from A to B, which ends A's editing with the text "x".
  EXPECT_TRUE(Tap("B"));
  EXPECT_FALSE(a.focused());
  EXPECT_TRUE(b.focused());
  Type("y");
  EXPECT_EQ(a.text(), "x");
  EXPECT_EQ(b.text(), "y");
  TapAt({0, 800});  // empty canvas
  EXPECT_EQ(ui::InputField::Focused(), nullptr);
  EXPECT_EQ(ended, std::vector<std::string>{"x"});
  b.Focus();
  Press(Key::Return);
  EXPECT_FALSE(b.focused());
}

TEST_F(WidgetsTest, DraggingTheSliderSetsItsValueAndFill) {
  GameObject& g =
      ui::AddBox(root(), "TintSlider", {0, 0}, {400, 60}, {0.3f, 0.3f, 0.3f, 1}).gameObject();
  auto& slider = g.AddComponent<ui::Slider>();
  slider.fill = &ui::AddBox(g, "Fill", {0, 0}, {400, 60}, {1, 1, 1, 1});
  // The fill lies over the whole bar, so it is kept out of the hit test and the press meets the
  // bar itself.
  slider.fill->acceptsTaps = false;
  slider.handle = &ui::AddRectObject(g, "Handle", {0, 0}, {40, 80});
  std::vector<float> heard;
  slider.AddListener([&](float v) { heard.push_back(v); });
  Drag({-200, 0}, {100, 0});
  // The bar runs from x -200 to 200, so 100 gives (100 + 200) / 400 = 0.75.
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
  EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 1e-3f);
  EXPECT_NEAR(slider.handle->localPosition.x, 100, 0.5f);
  ASSERT_EQ(heard.size(), 6u);  // the press at the left end changed nothing; each step did
  // The drag covers 300 units in six steps of 50, and 50 / 400 = 0.125.
  EXPECT_NEAR(heard.front(), 0.125f, 1e-3f);
  Drag({100, 0}, {900, 30});  // past the end: held at the maximum
  EXPECT_EQ(slider.value(), 1.0f);
  TapAt({-100, 0});  // a press sets it too
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
}

class ScrollTest : public WidgetsTest {
 protected:
  // A 400 x 400 viewport at the canvas centre over a 400 x 1200 list of three
  // 400 x 400 coloured rows, the first one showing.
  void SetUp() override {
    WidgetsTest::SetUp();
    GameObject& view =
        ui::AddBox(root(), "Scroller", {0, 0}, {400, 400}, {0, 0, 0, 1}).gameObject();
    scroll = &view.AddComponent<ui::ScrollView>();
    // The content's top edge is at -400 + 600 = 200, level with the top of the viewport, so the
    // list starts unscrolled.
    GameObject& content = ui::AddRectObject(view, "Content", {0, -400}, {400, 1200});
    scroll->content = &content;
    const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
      // The rows sit at y 400, 0 and -400 inside the content, which puts them at 0, -400 and -800
      // on the canvas.
      auto& row = ui::AddButton(content, "Row" + std::to_string(i), {0, 400.0f - 400 * i},
                                {400, 400}, colours[i]);
      row.AddListener([this, i] { tapped.push_back(i); });
    }
  }
  ui::ScrollView* scroll = nullptr;
  std::vector<int> tapped;
};

TEST_F(ScrollTest, TheViewportClipsDrawingAndTaps) {
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {0, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {0, -300}), {0, 0, 0}));  // row 1 lies there, outside the viewport
  TapAt({0, -300});
  EXPECT_TRUE(tapped.empty());
  std::string why;
  // Row 1 covers y -600 to -200, entirely below the viewport, so it has no point that can be
  // tapped.
  EXPECT_FALSE(ui::TapPoint(eng(), *eng().FindAll("Row1").front(), why));
  TapAt({0, 0});
  EXPECT_EQ(tapped, std::vector<int>{0});
}

TEST_F(ScrollTest, DraggingScrollsWithinTheContentAndCancelsTheTap) {
  Drag({0, -100}, {0, 300});  // drag up by 400: row 1 comes into view
  EXPECT_NEAR(scroll->offset().y, 400, 0.5f);
  // The press began on row 0, but the movement turned it into a scroll, so no row button fires.
  EXPECT_TRUE(tapped.empty());
  EXPECT_TRUE(Near(Pixel(Draw(), {0, 0}), {0, 255, 0}));
  // From 400 these two drags add 300 each, which would make 1000; the limit is 1200 - 400 = 800.
  Drag({0, -150}, {0, 150});
  Drag({0, -150}, {0, 150});  // past the end: held with the last row at the bottom
  EXPECT_NEAR(scroll->offset().y, 800, 0.5f);
  // Back from 800 the offset goes to 500, then 120, then would reach -260 and is held at 0. The
  // drags start within 200 of the centre so that the press falls inside the viewport.
  Drag({0, 150}, {0, -150});
  Drag({0, 190}, {0, -190});
  Drag({0, 190}, {0, -190});  // past the top
  EXPECT_NEAR(scroll->offset().y, 0, 0.5f);
}

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointer) {
  // A negative wheel y moves towards the end of the list, so -2 gives a positive offset of two
  // steps.
  platform().Inject(InputEvent::Scroll({0, 0}, {0, -2}));
  Frames(1);
  EXPECT_NEAR(scroll->offset().y, 2 * scroll->wheelStep, 0.5f);
  platform().Inject(InputEvent::Scroll({0, 700}, {0, -2}));  // not over the view
  Frames(1);
  EXPECT_NEAR(scroll->offset().y, 2 * scroll->wheelStep, 0.5f);
}

}  // namespace
