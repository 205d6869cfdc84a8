#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/content/strings.h"

// The scene kit: the canvas, the palette and the widgets every screen is
// built from. Screens use these rather than literal sizes and colours. Texts
// are words of the strings table (Say("menu.contest")), which stay in the
// language the player chooses; a plain string is shown as it is.
namespace scenes {

using game::Say;

// The virtual canvas every screen is laid out on (origin at its centre, y up).
using engine::platform::kCanvasSize;

// The smallest text a child can read on a phone, in canvas units: labels
// shrink to fit their boxes no further, and what still does not fit is cut
// with "…".
inline constexpr float kSmallestText = 28;

// The palette.
namespace look {
constexpr engine::Color kInk{0.42f, 0.16f, 0.36f, 1};        // titles and dark text
constexpr engine::Color kPink{0.96f, 0.38f, 0.62f, 1};       // main buttons
constexpr engine::Color kPurple{0.58f, 0.42f, 0.9f, 1};      // second buttons
constexpr engine::Color kPanel{1.0f, 0.96f, 0.98f, 1};       // panel boxes without art
constexpr engine::Color kShade{0.16f, 0.05f, 0.18f, 0.55f};  // behind popups
constexpr engine::Color kBackground{0.99f, 0.86f, 0.92f,
                                    1};                    // screens without a background picture
constexpr engine::Color kBarTrack{0.45f, 0.2f, 0.35f, 1};  // progress bar track
constexpr engine::Color kBarFill{1.0f, 0.55f, 0.75f, 1};   // progress bar
constexpr engine::Color kClear{1, 1, 1, 0};  // boxes that only take taps, or are tinted later
constexpr engine::Color kPlaceholder{0.6f, 0.55f, 0.62f, 1};  // an empty text field's hint
constexpr engine::Color kListBack{1, 1, 1, 0.5f};             // behind the archive and album lists
constexpr engine::Color kItemRowBack{1, 1, 1, 0.55f};         // behind a row of items
constexpr engine::Color kSliderTrack{1, 1, 1, 0.85f};
constexpr engine::Color kFaint{1, 1, 1, 0.45f};         // a picture drawn faint
constexpr engine::Color kRoomTint{0.93f, 0.88f, 1, 1};  // the gameplay screen's room picture
constexpr engine::Color kPauseShade{0.98f, 0.86f, 0.93f, 0.94f};  // before an advert
constexpr engine::Color kSpinShade{1, 0.93f, 0.97f, 0.94f};       // behind the spin machine
constexpr engine::Color kGain{0.18f, 0.62f, 0.3f, 1};             // points still to win
constexpr engine::Color kStageFloor{0.91f, 0.74f, 0.56f, 1};      // the scored dolls' stage
constexpr engine::Color kStageEdge{0.78f, 0.56f, 0.38f, 1};
constexpr engine::Color kStars{1, 0.7f, 0.1f, 1};  // a judge's stars
constexpr engine::Color kFlash{1, 1, 1, 0.55f};    // the runway's camera flashes
// The item buttons' badges: chosen, and locked by a video, coins, gems or
// the daily reward.
constexpr engine::Color kBadgeChosen{0.3f, 0.8f, 0.4f, 1};
constexpr engine::Color kBadgeVideo{0.9f, 0.3f, 0.3f, 1};
constexpr engine::Color kBadgeCoins{1, 0.8f, 0.2f, 1};
constexpr engine::Color kBadgeGems{0.4f, 0.7f, 1, 1};
constexpr engine::Color kBadgeDaily{0.8f, 0.5f, 1, 1};
// The reward panel's multiplier zones "x2" ... "x6", drawn when their art is
// missing.
constexpr engine::Color kMultiplierZones[5] = {{0.27f, 1, 0.42f, 1},
                                               {0.29f, 0.76f, 1, 1},
                                               {0.66f, 0.43f, 1, 1},
                                               {1, 0.6f, 0.25f, 1},
                                               {0.98f, 0.3f, 0.4f, 1}};
}  // namespace look

// An interface picture by name, or an empty sprite when the art has none.
engine::ui::Sprite Art(const std::string& name);

// The object every screen draws under ("Canvas"), covering the canvas.
engine::GameObject& AddCanvas(engine::GameObject& root);
// A full-canvas group (button bars, scrollers, panels that cover the screen).
engine::GameObject& AddLayer(engine::GameObject& parent, const std::string& name);
// A full-canvas picture that takes no taps, or a box of `fallback` when the
// picture is empty.
engine::ui::Image& AddBackground(engine::GameObject& canvas, const std::string& name,
                                 const engine::ui::Sprite& picture,
                                 engine::Color fallback = look::kBackground);
// The same for a screen's first picture, whose raster may come after its
// first frame: the fallback colour shows until it is ready (other pictures
// show nothing meanwhile).
engine::ui::Image& AddBackdrop(engine::GameObject& canvas, const std::string& name,
                               const engine::ui::Sprite& picture,
                               engine::Color fallback = look::kBackground);

// A button with the named art (or a coloured box when there is none), an
// optional label and an action. Words sit on the button's face below its
// shine, after the picture that says the same for a child who cannot read
// yet (ButtonIcon); the buttons of one popup show their words at one size.
engine::ui::Button& AddArtButton(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 at, engine::Vec2 size, const std::string& art,
                                 const game::Words& label, std::function<void()> action,
                                 engine::Color fallback = look::kPink);

// The picture before a button's words, by the words' key ("common.buy" a
// coin); empty for words the kit has no picture for.
std::string ButtonIcon(const game::Words& words);
// Changes the picture before a button's words (a "Buy" paid in gems).
void SetButtonIcon(engine::ui::Button& button, const std::string& art);

// Marks the object AddPopup builds: the words of the buttons added under it
// share one size.
class Popup : public engine::Component {
 public:
  std::shared_ptr<std::vector<engine::Ref<engine::ui::Text>>> buttonWords =
      std::make_shared<std::vector<engine::Ref<engine::ui::Text>>>();
};

// A popup: the object (hidden, placed at `offset` from the screen's centre)
// is the panel, so that its buttons are its children ("SettingPanel/
// CloseButton"). Its first child is a full-screen shade that takes every tap
// behind the panel, then come the frame and the title; content goes beside
// them, placed from the panel's centre.
engine::GameObject& AddPopup(engine::GameObject& parent, const std::string& name,
                             const game::Words& title, engine::Vec2 panelSize,
                             const std::string& panelArt = "panel", engine::Vec2 offset = {0, 0});
// A frame picture ("panel", "popup", "notice") over a box of any size: its
// corners keep their shape, and one raster of it serves every size.
engine::ui::Image& AddFrame(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                            engine::Vec2 size, const std::string& art);
// The round close button at the panel's top-right corner; Escape and the
// back key tap it while its panel is the top one.
engine::ui::Button& AddCloseButton(engine::GameObject& popup, std::function<void()> action);

// A picture that takes no taps and keeps its shape: what a popup's words
// say, for a child who cannot read yet.
engine::ui::Image& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                              float side, const std::string& art);
// A coin or gem (`art`) with a lock on it: "not enough".
void AddLockedPicture(engine::GameObject& parent, engine::Vec2 at, const std::string& art);

// A label with the game's text look; it takes no taps.
engine::ui::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size, const game::Words& text, float fontSize,
                           engine::Color colour = look::kInk, bool bold = true);
// A screen title ("Title") across the canvas.
void AddTitle(engine::GameObject& canvas, const game::Words& text, float y);
// The game's logo picture, breathing gently, at height y (the game's title
// when the art has none).
void AddLogo(engine::GameObject& canvas, float y);
// A progress bar: its track and the bar image ("Bar") authored empty.
engine::ui::Image& AddProgressBar(engine::GameObject& canvas, float y);

// A wallet bar: icon, balance label named `labelName`; returns the bar object.
engine::GameObject& AddWalletBar(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 at, const std::string& iconArt,
                                 const std::string& labelName, engine::ui::Text** label);

// A particle burst object, hidden until something shows it.
engine::GameObject& AddBurst(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                             int count);

}  // namespace scenes
