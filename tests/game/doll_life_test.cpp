// The living doll on the real gameplay screen: her reactions move only her
// inner parts and never hold a tap up, her faces are swaps that keep what she
// wears and what is saved, photographs catch her at rest, and the screen is
// drawn again only when she has moved.
#include "game/dressup/doll_life.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/picture.h"
#include "engine/storage/preferences.h"
#include "engine/storage/queued_writes.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/rect.h"
#include "game/media/take_screenshot.h"
#include "game/state/doll_motion.h"
#include "services/gallery.h"
#include "tests/game/gameplay_fixture.h"

namespace {

using game::DollLife;
using game::Expression;

class DollLifeTest : public GamePlayTest {
 protected:
  DollLife& life() { return *dress().life; }
  engine::GameObject& doll() { return *screen().character; }
  engine::GameObject& part(const char* name) { return *doll().Find(name); }
  const game::Catalogue& catalogue() { return game::Content::Get().catalogue(); }
  void Wear(C category, int i) {
    Item(Cat(category), i).isLocked = false;
    dress().SelectedCatagory(Cat(category));
    TapItem(Cat(category), i);
  }
  // Pixels of a picture inside a canvas box whose colour passes `test`.
  template <class F>
  static int Count(const engine::platform::Picture& p, engine::platform::Quad box, F&& test) {
    int n = 0;
    for (float y = box.p[0].y; y < box.p[2].y; y += 1)
      for (float x = box.p[0].x; x < box.p[2].x; x += 1) n += test(Pixel(p, {x, y}));
    return n;
  }
  // The canvas box of the doll's eye on one side of her face (the viewer's
  // left or right), from the worn eyes' placement in the frame.
  engine::platform::Quad EyeBox(bool viewersLeft) {
    const auto& where = *catalogue().Items(C::eyes)[0].picture.placement;
    const engine::Vec2 frame = catalogue().dollSize;
    const float middle = frame.x / 2;
    const float x0 = viewersLeft ? where.x : middle, x1 = viewersLeft ? middle : where.x + where.w;
    auto canvas = [&](float x, float y) {
      engine::Vec3 local{x - frame.x / 2, frame.y / 2 - y, 0};
      engine::Vec3 p = doll().WorldMatrix().Apply(local);
      return engine::Vec2{p.x, p.y};
    };
    const engine::Vec2 a = canvas(x0, where.y + where.h), b = canvas(x1, where.y);
    return engine::platform::Quad::Box(a.x, a.y, b.x, b.y);
  }
  // The iris's own colour (its lighter and darker parts, and the brows, are
  // further off).
  static bool Iris(testing_support::Rgb c, testing_support::Rgb iris) {
    return std::abs(c[0] - iris[0]) < 16 && std::abs(c[1] - iris[1]) < 16 &&
           std::abs(c[2] - iris[2]) < 16;
  }
  static constexpr testing_support::Rgb kBrown{0x8a, 0x54, 0x33};  // eyes 0
  static constexpr testing_support::Rgb kBlue{0x3d, 0x8b, 0xff};   // eyes 1
};

// A hop and a twirl move the doll's parts, never her root (the screen walks
// and flips her by it), and a tap in the middle of either lands.
TEST_F(DollLifeTest, ReactionsMoveHerPartsOnlyAndATapDuringThemLands) {
  OpenGamePlay(game::DesignMode);
  const engine::Vec3 at = doll().localPosition, scale = doll().localScale;
  auto rootUntouched = [&] {
    return doll().localPosition == at && doll().localScale == scale &&
           doll().localEulerAngles == engine::Vec3{};
  };
  Wear(C::hair, 1);
  Advance(DollLife::kHopSeconds / 2);
  ASSERT_TRUE(life().Moving());
  EXPECT_GT(part("torso").localPosition.y, 10) << "she is in the air";
  EXPECT_EQ(part("torso").localPosition.y, part("shoes").localPosition.y) << "all of her hops";
  EXPECT_TRUE(rootUntouched());

  Wear(C::hair, 2);  // mid-hop
  EXPECT_EQ(record().hairIndex, 2);
  EXPECT_EQ(dress().hair->sprite.path, catalogue().Items(C::hair)[2].picture.path);

  // A twirl waits while the archive covers her, then turns her about.
  life().React(DollLife::Reaction::lookStored);
  Show(screen().archivesPanel, true);
  Advance(1);
  EXPECT_EQ(part("torso").localScale.x, 1) << "no twirl under the archive";
  Show(screen().archivesPanel, false);
  Advance(DollLife::kTwirlSeconds / 2);
  EXPECT_LT(part("torso").localScale.x, 0) << "half way round, she faces the other way";
  EXPECT_TRUE(rootUntouched());
  Wear(C::eyes, 1);  // mid-twirl
  EXPECT_EQ(record().eyesIndex, 1);
  Advance(DollLife::kTwirlSeconds);
  EXPECT_FALSE(life().Moving());
  for (const char* name : {"torso", "frock", "shoes"}) {  // the head may breathe and lean
    EXPECT_EQ(part(name).localScale.x, 1) << name;
    EXPECT_EQ(part(name).localPosition.y, 0) << name;
  }
}

// Every face, a blink and every reaction leave the worn pictures, the
// record being dressed and the save file as they were; the face shows in
// parts of its own over the worn ones.
TEST_F(DollLifeTest, FacesChangeNothingWornOrSaved) {
  OpenGamePlay(game::DesignMode);
  Wear(C::eyes, 1);
  Wear(C::mouth, 2);
  Advance(2);
  const game::FaceParts& faces = catalogue().faces;
  const auto wornEyes = dress().eyes->sprite, wornMouth = dress().mouth->sprite;
  const nlohmann::json saved = SaveFile();
  struct Case {
    Expression face;
    const engine::ui::Sprite* eyes;   // the face's own eyes, or nullptr: the worn ones whole
    const engine::ui::Sprite* mouth;  // the same for the mouth
  };
  const Case cases[] = {
      {Expression::smile, nullptr, &faces.mouthSmile},  // lipstick does not smile enough
      {Expression::laugh, &faces.eyesHappy, &faces.mouthLaugh},
      {Expression::wink, &faces.eyeWink, nullptr},
      {Expression::surprised, nullptr, &faces.mouthSurprised},
      {Expression::shy, &faces.eyesShy, &faces.mouthShy},
      {Expression::sleepy, &faces.eyesSleepy, nullptr},
      {Expression::brave, nullptr, &faces.mouthBrave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.face));
    life().Hold(c.face);
    Frames(1);
    const game::FaceLook look = life().Face();
    EXPECT_EQ(Shown("Character/FaceEyes"), c.eyes != nullptr);
    if (c.eyes) {
      EXPECT_EQ(look.eyes, *c.eyes);
    }
    EXPECT_EQ(Shown("Character/FaceMouth"), c.mouth != nullptr);
    if (c.mouth) {
      EXPECT_EQ(look.mouth, *c.mouth);
    }
    EXPECT_EQ(look.mouthShown, c.mouth ? 0 : 1);
    EXPECT_EQ(dress().eyes->sprite, wornEyes);
    EXPECT_EQ(dress().mouth->sprite, wornMouth);
  }
  life().Hold(Expression::rest);
  Advance(6);  // a blink or two on the way
  for (auto r : {DollLife::Reaction::itemOn, DollLife::Reaction::win, DollLife::Reaction::loss}) {
    life().React(r);
    Advance(0.5f);
  }
  EXPECT_EQ(record().eyesIndex, 1);
  EXPECT_EQ(record().mouthIndex, 2);
  EXPECT_TRUE(Shown("Item_mouth_2/Selected"));
  EXPECT_EQ(SaveFile(), saved);
  // A smile keeps a worn mouth that smiles more than the smile part.
  Wear(C::mouth, 1);  // the laugh
  life().Hold(Expression::smile);
  Frames(1);
  EXPECT_FALSE(Shown("Character/FaceMouth"));
}

// A wink shuts the eye on the viewer's right and keeps the worn one on the
// left, in its own colour.
TEST_F(DollLifeTest, AWinkKeepsTheWornEyeItDoesNotShut) {
  OpenGamePlay(game::DesignMode);
  Wear(C::eyes, 1);
  life().Rest();
  const auto open = Draw();
  const auto left = EyeBox(true), right = EyeBox(false);
  auto blue = [](testing_support::Rgb c) { return Iris(c, kBlue); };
  ASSERT_GT(Count(open, left, blue), 200);
  ASSERT_GT(Count(open, right, blue), 200);
  life().Hold(Expression::wink);
  life().Rest();  // straight into the face, leaning as it does
  const auto wink = Draw();
  EXPECT_GT(Count(wink, left, blue), 150);
  EXPECT_LT(Count(wink, right, blue), 10);
}

// Every face a child can pick, and the brave one, looks unlike rest and
// unlike each other.
TEST_F(DollLifeTest, EveryFaceLooksItsOwn) {
  OpenGamePlay(game::DesignMode);
  Advance(0.5f);
  const auto box = engine::platform::Quad::Box(-150, 300, 150, 650);  // her head
  auto faceOf = [&](Expression e) {
    life().Hold(e);
    life().Rest();
    const auto shot = Draw();
    std::vector<testing_support::Rgb> pixels;
    for (float y = box.p[0].y; y < box.p[2].y; y += 2)
      for (float x = box.p[0].x; x < box.p[2].x; x += 2) pixels.push_back(Pixel(shot, {x, y}));
    return pixels;
  };
  std::vector<Expression> faces = {Expression::rest, Expression::brave};
  faces.insert(faces.end(), game::kChosenExpressions.begin(), game::kChosenExpressions.end());
  std::vector<std::vector<testing_support::Rgb>> drawn;
  for (Expression e : faces) drawn.push_back(faceOf(e));
  for (size_t a = 0; a < faces.size(); ++a)
    for (size_t b = a + 1; b < faces.size(); ++b) {
      int differing = 0;
      for (size_t k = 0; k < drawn[a].size(); ++k) differing += !Near(drawn[a][k], drawn[b][k], 24);
      EXPECT_GT(differing, 40) << static_cast<int>(faces[a]) << " and "
                               << static_cast<int>(faces[b]);
    }
}

// The faces' pictures are made ahead while she stands there: her first
// smile, laugh, brave smile and blink show at once, never a frame without
// eyes or mouth.
TEST_F(DollLifeTest, HerFirstFacesFindTheirPicturesReady) {
  OpenGamePlay(game::ContestMode);
  platform().SetDrawEveryFrame(true);
  // A worker pool that keeps up with the frames: what a frame starts (a
  // picture taken in starts its tinted copy) is made before the next frame,
  // until a frame starts nothing more.
  engine::platform::Graphics& graphics = platform().graphics();
  for (int i = 0, started = -1; i < 30 && started != graphics.rastersStarted(); ++i) {
    started = graphics.rastersStarted();
    graphics.WaitForRasters();
    Frames(1);
  }
  for (auto r : {DollLife::Reaction::itemOn, DollLife::Reaction::win, DollLife::Reaction::loss}) {
    life().React(r);
    Frames(1);
    EXPECT_EQ(platform().graphics().standInsInFrame(), 0) << static_cast<int>(r);
    life().Rest();
  }
  Advance(2.9f);  // to her first blink
  while (!Shown("Canvas/Character/FaceEyes")) Frames(1);
  EXPECT_EQ(platform().graphics().standInsInFrame(), 0) << "a blink";
  platform().SetDrawEveryFrame(false);
}

// The photograph of design mode catches her at rest with her eyes open, in
// the middle of a sleepy face.
TEST_F(DollLifeTest, APhotographCatchesHerAtRestWithHerEyesOpen) {
  game::TakeScreenshot::wallClock = [] { return std::time_t{1772359200}; };
  OpenGamePlay(game::DesignMode);
  Advance(1);
  auto brown = [](testing_support::Rgb c) { return Iris(c, kBrown); };
  const auto box = EyeBox(true);
  life().Show(Expression::sleepy, 60);
  Advance(0.5f);
  ASSERT_LT(Count(Draw(), box, brown), 20) << "her eyes are half shut";
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("TakePictureButton"));
  Advance(1.5f);
  engine::storage::PictureWrites().Wait();  // written beside the frames
  auto pictures = services::Gallery::ListPictures(dataDir() / "Pictures" / "DressUp");
  ASSERT_EQ(pictures.size(), 1u);
  auto photo = engine::platform::LoadImageFile(pictures[0]);
  ASSERT_TRUE(photo);
  EXPECT_GT(Count(*photo, box, brown), 200) << "the photograph shows her eyes open";
}

// A photograph taken straight after an item is put on is of her, without the
// item's sparkles about her.
TEST_F(DollLifeTest, APhotographJustAfterAnItemIsPutOnHasNoSparkles) {
  OpenGamePlay(game::DesignMode);
  Advance(1);
  auto sparkling = [&] {
    int n = 0;
    doll().Walk([&](engine::GameObject& g) {
      if (auto* s = g.GetComponent<engine::ui::ParticleEffect>()) n += s->isPlaying();
    });
    return n;
  };
  Wear(C::hair, 1);
  ASSERT_GT(sparkling(), 0);
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("TakePictureButton"));
  Advance(0.2f);  // the photograph is taken; sparkles live longer than this
  EXPECT_EQ(sparkling(), 0);
}

// At rest the screen changes only when she breathes a pixel up or down or
// blinks: a few frames a second are drawn, not every one. With motion turned
// down only the blinks are left.
TEST_F(DollLifeTest, AtRestOnlyHerBreathAndBlinksRedrawTheScreen) {
  engine::storage::Preferences::ResetSharedForTests();  // this test's own preferences
  for (bool motion : {true, false}) {
    SCOPED_TRACE(motion);
    game::SetDollMotionOn(motion);
    OpenGamePlay(game::DesignMode);
    platform().SetDrawEveryFrame(true);
    Advance(2);  // the screen settles: its pictures are in
    platform().graphics().WaitForRasters();
    Frames(2);
    const int drawn = platform().framesDrawn(), same = platform().framesUnchanged();
    Advance(10);
    const int changed = (platform().framesDrawn() - drawn) - (platform().framesUnchanged() - same);
    EXPECT_GT(changed, 0) << "she blinks";
    // Three blinks of two changes each, and with motion ten steps of breath,
    // four a breath; a face part's first raster comes in once.
    EXPECT_LE(changed, motion ? 20 : 10) << "of 600 frames";
    platform().SetDrawEveryFrame(false);
  }
  game::SetDollMotionOn(true);
  engine::storage::Preferences::ResetSharedForTests();
}

}  // namespace
