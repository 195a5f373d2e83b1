// Field drawing: layers, depth order, light and camera, decorations over
// characters, finished sprites; the band wipe, the cross-fade, the picture
// show and the party menu's snapshot.
#include "game/world/field_draw.h"

#include <deque>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/pixel_reference.h"
#include "engine/surface.h"
#include "game/field_test_support.h"
#include "game/world/field_frame.h"
#include "game/world/field_picture_show.h"
#include "game/world/field_transitions.h"
#include "game/world/light_passes.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Ids of sprites whose frame-end callback ran, in call order, so a test can read the drawing
// order; SetUp clears it and tests clear it again between passes.
std::vector<std::int32_t> g_Ran;

// Records the sprite's id and returns 1; in the finished-sprites test, sprites whose callback
// returns 1 stay listed, while those using FinishRun's 0 are removed.
std::int32_t RecordRun(Sprite* sprite) {
  g_Ran.push_back(sprite->id);
  return 1;
}
// Records like RecordRun but returns 0, which makes the pass remove the sprite afterwards, unless
// it is a character such as the leader.
std::int32_t FinishRun(Sprite* sprite) {
  g_Ran.push_back(sprite->id);
  return 0;
}

// All sixteen bits set: white in the 565 layout that the expected colours below are built in.
constexpr std::uint16_t kWhite = 0xFFFF;
// A period whose light row darkens every channel.
constexpr std::int32_t kNightPeriod = 80;

// Registers picture 7100 as one 10 x 10 white frame and enters scene 0 with the camera at (100,
// 50), so a sprite placed at world (x, y) lands at screen (x - 100, y - 50); a white sprite at
// (300, 300) covers screen (200, 250) to (209, 259).
class FieldDrawTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    g_Ran.clear();
    Picture(7100, "pic\\white.pic", {FieldFlatFrame(10, 10, kWhite)});
    Enter(0);
    game_->mapView->cameraX = 100;
    game_->mapView->cameraY = 50;
  }
  // Spawns a draw-list sprite with a layer, a primary depthKey and a secondary sortKey; the
  // default RecordRun callback makes each draw of it show up in g_Ran.
  Sprite& Add(std::int32_t id, std::int32_t layer, std::int32_t depth, std::int32_t second = 0,
              SpriteFrameEndCallback callback = RecordRun) {
    Sprite* sprite = SpawnDrawListSprite();
    sprite->id = id;
    sprite->layer = layer;
    sprite->depthKey = depth;
    sprite->sortKey = second;
    sprite->onFrameEnd = callback;
    return *sprite;
  }
  // Uses a null callback, so white sprites never show up in g_Ran, and loads picture 7100 to give
  // the sprite its 10 x 10 frame at (x, y).
  Sprite& AddWhite(std::int32_t layer, std::int32_t x, std::int32_t y) {
    Sprite& sprite = Add(0, layer, 0, 0, nullptr);
    Sprite_Load(sprite, 7100, nullptr);
    Sprite_SetPos(sprite, x, y);
    return sprite;
  }
  // Reads the back surface in screen coordinates, after the camera offset.
  std::uint32_t At(std::int32_t x, std::int32_t y) {
    return Surface_GetPixel(*game_->backSurface, x, y);
  }
  // Expected colour of one pixel under the night light: the period's lightRow picks a row of
  // g_LightTable, and the reference TintRect applies its r, g, b to a single pixel, so the
  // expectation does not depend on the drawing code under test.
  std::uint32_t Lit(std::uint16_t colour) {
    const std::int32_t row = g_DayPeriodTable[kNightPeriod].lightRow;
    const LightRow& light = g_LightTable[static_cast<std::size_t>(row)];
    std::uint16_t out = 0;
    pixel_ref::TintRect<true>(&out, 1, &colour, 1, light.r, light.g, light.b, 1, 1);
    return out;
  }
  // Turns on the time tint and the scene light and sets period 80; the light test shows that
  // clearing timeTintOn alone leaves the map untinted.
  void Night() {
    game_->timeTintOn = 1;
    game_->sceneLit = 1;
    game_->dayPeriod = kNightPeriod;
  }
};

// Layers 0 to 4 run in order; inside a layer sprites go by signed depthKey, then by sortKey, and
// equal keys keep their listed order. Layer 5 (id 6) and layer -1 (id 10) never run. The second
// pass gives the same order, so sorting does not reorder equal sprites from pass to pass.
TEST_F(FieldDrawTest, LayersDrawInOrderEachSortedBySignedKeysStably) {
  Add(1, 2, 5);
  Add(2, 0, 7);
  Add(3, 0, -5);
  Add(4, 1, 3, 9);
  Add(5, 1, 3, -1);
  Add(6, 5, 0);
  Add(7, 4, 0);
  Add(8, 3, 0);
  Add(9, 1, 3, 9);  // equal to 4: after it, as listed
  Add(10, -1, 0);
  DrawFieldWorld(game_);
  // Layer 0 gives 3 (depth -5) before 2 (depth 7); layer 1 at depth 3 gives 5 (sortKey -1), then 4
  // and 9 (both 9, in listed order).
  EXPECT_EQ(g_Ran, (std::vector<std::int32_t>{3, 2, 5, 4, 9, 1, 8, 7}));
  g_Ran.clear();
  DrawFieldWorld(game_);
  EXPECT_EQ(g_Ran, (std::vector<std::int32_t>{3, 2, 5, 4, 9, 1, 8, 7}));
}

// The map and layer 0 take the night light; layer 3 is drawn white. Layer 4 is not shifted by the
// camera: the sprite at (500, 300) is sampled at screen (502, 302).
TEST_F(FieldDrawTest, LightFallsOnMapAndGroundOnlyAndScreenLayerIgnoresTheCamera) {
  Night();
  AddWhite(0, 300, 300);
  AddWhite(3, 400, 300);
  AddWhite(4, 500, 300);
  DrawFieldWorld(game_);
  EXPECT_EQ(At(5, 5), Lit(kFieldGroundColour));
  EXPECT_EQ(At(202, 252), Lit(kWhite));
  EXPECT_EQ(At(302, 252), kWhite);
  EXPECT_EQ(At(502, 302), kWhite);
  // With the day tint off (the day's periods) the map is untinted.
  game_->timeTintOn = 0;
  DrawFieldWorld(game_);
  EXPECT_EQ(At(5, 5), kFieldGroundColour);
  EXPECT_EQ(At(202, 252), kWhite);
  // A damaged period lights as period 0.
  game_->timeTintOn = 1;
  game_->dayPeriod = 500;
  // Period 500 lies outside the period table, so FieldLightRow falls back to row 0's light.
  EXPECT_EQ(FieldLightRow(game_), g_DayPeriodTable[0].lightRow);
}

// The decoration is drawn only while its box meets a sprite with SCENE_ACTOR_SPRITE_FLAG set;
// otherwise the lit ground shows through where it would be.
TEST_F(FieldDrawTest, ADecorationShowsWholeOverACharacterAndNotWithout) {
  Night();
  Sprite& leader = *game_->leader->sprite;  // 12 x 24 at (480, 360)
  Sprite& decoration = AddWhite(1, 488, 380);
  decoration.drawMode |= MAP_OVERLAY_FLAG;
  DrawFieldWorld(game_);
  // Drawn whole, lit, also where it does not cover the leader.
  EXPECT_EQ(At(488 + 9 - 100, 380 + 9 - 50), Lit(kWhite));
  Sprite_SetPos(decoration, 600, 380);
  DrawFieldWorld(game_);
  // At x 600 the decoration is 108 pixels right of the leader's left edge, well clear of its
  // 12-pixel width, so it is not drawn.
  EXPECT_EQ(At(600 + 5 - 100, 380 + 5 - 50), Lit(kFieldGroundColour));
  // The character test needs the character flag.
  Sprite_SetPos(decoration, 488, 380);
  leader.drawMode &= ~SCENE_ACTOR_SPRITE_FLAG;
  DrawFieldWorld(game_);
  EXPECT_EQ(At(488 + 9 - 100, 380 + 9 - 50), Lit(kFieldGroundColour));
}

// A decoration 10 x 10 beside a character of the same size: boxes that touch
// on an edge or a corner count as over it, one pixel further apart not.
TEST_F(FieldDrawTest, TouchingBoxesCountAsOverACharacter) {
  Sprite& character = AddWhite(1, 300, 300);
  Sprite& decoration = AddWhite(1, 300, 300);
  Sprite* const characters[] = {&character};
  struct Case {
    std::int32_t dx, dy;
    bool over;
  };
  // With 10-pixel boxes, an offset of 10 puts the edges side by side and counts as over; at 11
  // there is a one-pixel gap. Corner cases such as (10, 11) fail because one axis alone is apart.
  for (const Case& c : {Case{0, 0, true}, Case{10, 0, true}, Case{11, 0, false}, Case{-10, 0, true},
                        Case{-11, 0, false}, Case{0, 10, true}, Case{0, 11, false},
                        Case{0, -10, true}, Case{0, -11, false}, Case{10, 10, true},
                        Case{-10, -10, true}, Case{10, 11, false}, Case{-11, -10, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Sprite_SetPos(decoration, 300 + c.dx, 300 + c.dy);
    // IsSpriteOverActor checks the decoration against each sprite in the given list of characters.
    EXPECT_EQ(IsSpriteOverActor(decoration, characters), c.over);
  }
}

// The overlay and the say portrait return 0 and are removed after the pass, which also clears
// sayPortraitSprite. The leader returns 0 too but stays, and the sprite returning 1 stays, so the
// list shrinks by exactly 2.
TEST_F(FieldDrawTest, FinishedSpritesLeaveAfterThePassButCharactersStay) {
  Sprite& overlay = Add(1, 2, 0, 0, FinishRun);
  Sprite& before = Add(2, 2, 1);
  // The overlay is kept only so that it is listed before `before`; the cast silences the
  // unused-variable warning.
  static_cast<void>(overlay);
  game_->sayPortraitSprite = &Add(3, 4, 0, 0, FinishRun);
  game_->leader->sprite->onFrameEnd = FinishRun;
  game_->leader->sprite->id = 4;
  const std::int32_t count = game_->drawList->count;
  DrawFieldWorld(game_);
  EXPECT_EQ(g_Ran, (std::vector<std::int32_t>{4, 1, 2, 3}));
  EXPECT_EQ(game_->drawList->count, count - 2);
  EXPECT_EQ(game_->sayPortraitSprite, nullptr);
  bool leaderListed = false;
  bool beforeListed = false;
  for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
    leaderListed |= s == game_->leader->sprite;
    beforeListed |= s == &before;
  }
  EXPECT_TRUE(leaderListed);
  EXPECT_TRUE(beforeListed);
}

// Depth compares as signed: INT32_MIN ranks below 0x7FFFFFFF. With equal depths, sortKey decides:
// a's sortKey as constructed ranks above b's -1, and once both are -1 the result is 0.
TEST_F(FieldDrawTest, CompareSpriteDepthIsSigned) {
  Sprite a;
  Sprite b;
  a.depthKey = INT32_MIN;
  b.depthKey = 0x7FFFFFFF;
  EXPECT_EQ(CompareSpriteDepth(a, b), -1);
  EXPECT_EQ(CompareSpriteDepth(b, a), 1);
  b.depthKey = INT32_MIN;
  b.sortKey = -1;
  EXPECT_EQ(CompareSpriteDepth(a, b), 1);
  a.sortKey = -1;
  EXPECT_EQ(CompareSpriteDepth(a, b), 0);
}

// Rows are addressed through pitchBytes because it can exceed width x 2. The product is taken in
// ptrdiff_t so that large offsets do not overflow int.
std::uint16_t* RowOf(const SurfaceLock& lock, std::int32_t y) {
  return reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * lock.pitchBytes);
}

// Fills a surface with a pattern that depends on the seed, so different seeds give screens that
// comparisons can tell apart; a failed lock ends the helper at the ASSERT.
void FillPattern(Surface& surface, std::uint16_t seed) {
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(surface, lock));
  for (std::int32_t y = 0; y < lock.height; ++y) {
    std::uint16_t* row = RowOf(lock, y);
    for (std::int32_t x = 0; x < lock.width; ++x) {
      // The sum wraps modulo 65536 through the cast to uint16_t.
      row[x] = static_cast<std::uint16_t>(seed * 7919U + static_cast<unsigned>(x * 31 + y * 17));
    }
  }
  Surface_Unlock(surface);
}

// Copies pixels row by row without the pitch padding, so two surfaces of the same size compare
// equal by their contents. A failed lock gives an empty vector.
std::vector<std::uint16_t> PixelsOf(Surface& surface) {
  std::vector<std::uint16_t> pixels;
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return pixels;
  }
  for (std::int32_t y = 0; y < lock.height; ++y) {
    const std::uint16_t* row = RowOf(lock, y);
    pixels.insert(pixels.end(), row, row + lock.width);
  }
  Surface_Unlock(surface);
  return pixels;
}

// Each surface is an extra 800 x 600 screen from the display's DirectDraw. A deque keeps the
// references returned by NewScreen valid as more are added; TearDown destroys them before the base
// fixture's TearDown runs.
class TransitionTest : public FieldDrawTest {
 protected:
  Surface& NewScreen(std::uint16_t seed) {
    auto& surface = screens_.emplace_back();
    Surface_Construct(surface, Display_GetDirectDraw(*game_->display));
    EXPECT_TRUE(Surface_Create(surface, 800, 600, SURFACE_CAPS_ANY));
    FillPattern(surface, seed);
    return surface;
  }
  void TearDown() override {
    for (Surface& surface : screens_) {
      Surface_Destruct(surface);
    }
    FieldDrawTest::TearDown();
  }
  std::deque<Surface> screens_;
};

// Read from the cases, alpha is 16 x (step - band), at least 0 and at most 128: (5, 0) gives 80,
// (5, 6) gives 0, and (12, 1) would give 176, which is held at 128.
TEST_F(TransitionTest, BandWipeSteps) {
  EXPECT_EQ(BandWipeAlpha(0, 0), 0);
  EXPECT_EQ(BandWipeAlpha(1, 0), 16);
  EXPECT_EQ(BandWipeAlpha(5, 0), 80);
  EXPECT_EQ(BandWipeAlpha(5, 5), 0);
  EXPECT_EQ(BandWipeAlpha(5, 6), 0);
  EXPECT_EQ(BandWipeAlpha(12, 1), 128);
  EXPECT_EQ(BandWipeAlpha(17, 9), 128);
}

// The back surface is filled with its own pattern first, so equality at the end shows the wipe
// ended on the source image.
TEST_F(TransitionTest, TheWipePresentsEighteenTimesAndEndsOnTheSource) {
  Surface& source = NewScreen(3);
  FillPattern(*game_->backSurface, 9);
  const std::uint64_t presented = plat::headless::LastPresentedFrame().count;
  const std::uint32_t start = plat::TimeMs();
  PlayBandWipe(game_, source, *game_->backSurface);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, presented + 18);
  EXPECT_GE(plat::TimeMs() - start, 18U * 26U);
  EXPECT_EQ(PixelsOf(*game_->backSurface), PixelsOf(source));
}

// Each step of the wipe, seen at one pixel of band 4 (rows 240-299): blue
// drawn over red at alpha 0 until the step reaches the band, then 16 more a
// step up to 128, always from the image before the wipe; 26 ms a step.
TEST_F(TransitionTest, EveryWipeStepShowsItsBandsAlpha) {
  Display_SetGamma(*game_->display, 100, 100, 100);  // frames presented as drawn
  Surface& source = NewScreen(0);
  Surface_Fill(source, 0x001F);
  Surface_Fill(*game_->backSurface, 0xF800);
  const std::vector<PresentedStep>& shown = WatchPresentedPixel(400, 270);
  PlayBandWipe(game_, source, *game_->backSurface);
  // red = 31 x (128 - alpha) >> 7, blue = 31 x alpha >> 7
  const auto redBlue = [](std::uint16_t red, std::uint16_t blue) {
    return static_cast<std::uint16_t>(red << 11 | blue);
  };
  // Step 5 is the first step past band 4: alpha 16 gives red 31 x 112 >> 7 = 27 and blue 31 x 16
  // >> 7 = 3.
  const std::uint16_t expected[BAND_WIPE_STEPS] = {
      redBlue(31, 0), redBlue(31, 0), redBlue(31, 0),  redBlue(31, 0),  redBlue(31, 0),
      redBlue(27, 3), redBlue(23, 7), redBlue(19, 11), redBlue(15, 15), redBlue(11, 19),
      redBlue(7, 23), redBlue(3, 27), redBlue(0, 31),  redBlue(0, 31),  redBlue(0, 31),
      redBlue(0, 31), redBlue(0, 31), redBlue(0, 31),
  };
  ASSERT_EQ(shown.size(), std::size(expected));
  for (std::size_t step = 0; step < shown.size(); ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(shown[step].pixel, expected[step]);
    EXPECT_GE(shown[step].ms, step * BAND_WIPE_STEP_MS);
  }
}

// The expectation is rebuilt with the reference routines: a full light of 128, then 32 blends with
// a = 0, 4, ..., 124, each taken into the result of the one before. Since no step blends at 128,
// the end never equals the second screen exactly.
TEST_F(TransitionTest, TheCrossFadeBlendsIntoTheBlendedScreenBitForBit) {
  Surface& first = NewScreen(4);
  Surface& second = NewScreen(5);
  const std::uint64_t presented = plat::headless::LastPresentedFrame().count;
  const std::uint32_t start = plat::TimeMs();
  PlayCrossFade(game_, first, second);
  // 33 fade-in frames, 90 held and 32 blends, each at least 34 ms.
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, presented + 33 + 90 + 32);
  EXPECT_GE(plat::TimeMs() - start, (33U + 90U + 32U) * 34U);
  std::vector<std::uint16_t> expected = PixelsOf(first);
  const std::vector<std::uint16_t> target = PixelsOf(second);
  std::vector<std::uint16_t> lit(expected.size());
  pixel_ref::TintRect<true>(lit.data(), 800, expected.data(), 800, 128, 128, 128, 800, 600);
  for (std::int32_t a = 0; a < 128; a += 4) {
    for (std::size_t y = 0; y < 600; ++y) {
      pixel_ref::BlendRowConstAlpha<true>(lit.data() + y * 800, target.data() + y * 800, a, 800);
    }
  }
  EXPECT_EQ(PixelsOf(*game_->backSurface), lit);
  EXPECT_NE(lit, target);
}

// Steps of the cross-fade from white to black, seen at one pixel: white lit
// by 4k/128 in the fade-in's steps k, held, then each blend step a = 4j
// taking (128 - a)/128 of the screen before it; 34 ms a frame.
TEST_F(TransitionTest, EveryCrossFadeStepLightsOrBlends) {
  Display_SetGamma(*game_->display, 100, 100, 100);  // frames presented as drawn
  Surface& first = NewScreen(0);
  Surface& second = NewScreen(0);
  Surface_Fill(first, 0xFFFF);
  Surface_Fill(second, 0);
  const std::vector<PresentedStep>& shown = WatchPresentedPixel(400, 300);
  PlayCrossFade(game_, first, second);
  const auto rgb = [](std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
    return static_cast<std::uint16_t>(red << 11 | green << 5 | blue);
  };
  struct Step {
    std::size_t frame;
    std::uint16_t pixel;
  };
  // Frames 0 to 32 fade in, 33 to 122 hold, and 123 to 154 blend.
  ASSERT_EQ(shown.size(), std::size_t{33 + 90 + 32});
  for (const Step& step : {
           Step{0, 0},                  // lit by 0
           Step{1, rgb(0, 1, 0)},       // by 4: 31 x 4 >> 7 = 0, 63 x 4 >> 7 = 1
           Step{16, rgb(15, 31, 15)},   // by 64
           Step{31, rgb(30, 61, 30)},   // by 124
           Step{32, 0xFFFF},            // by 128
           Step{33, 0xFFFF},            // held
           Step{122, 0xFFFF},           // the last held frame
           Step{123, 0xFFFF},           // blended by 0
           Step{124, rgb(30, 61, 30)},  // by 4: 31 x 124 >> 7, 63 x 124 >> 7
           Step{125, rgb(28, 57, 28)},  // by 8 into that: 30 x 120 >> 7, 61 x 120 >> 7
       }) {
    SCOPED_TRACE(step.frame);
    EXPECT_EQ(shown[step.frame].pixel, step.pixel);
    EXPECT_GE(shown[step.frame].ms, step.frame * CROSS_FADE_STEP_MS);
  }
}

// LoadShownPictures finds the pictures by name through the text resource, so the texts are written
// and loaded first. Picture 5 fills the screen and picture 6 is 10 x 10. The first update shows
// picture 6 on black, and a left click ends on the title with the pictures, the map view and the
// actors freed.
TEST_F(TransitionTest, ThePictureShowFadesHoldsAndEndsAtTheTitleOnAClick) {
  Picture(5, "pic\\end1.pic", {FieldFlatFrame(800, 600, 0x1111, false)});
  Picture(6, "pic\\end2.pic", {FieldFlatFrame(10, 10, 0x2222, false)});
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
  ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  LoadShownPictures(game_);
  game_->state = GS_START_PICTURE_SHOW;
  StartPictureShow(game_);
  EXPECT_EQ(game_->state, GS_PICTURE_SHOW);
  game_->inputBits = 0;
  UpdatePictureShow(game_);
  EXPECT_EQ(At(5, 5), 0x2222U);
  EXPECT_EQ(At(20, 20), 0U);  // black beyond the small picture
  EXPECT_EQ(game_->state, GS_PICTURE_SHOW);
  game_->inputBits = MB_LEFT_CLICK;
  UpdatePictureShow(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
  EXPECT_EQ(g_ShownPictureA, nullptr);
  EXPECT_EQ(g_ShownPictureB, nullptr);
  EXPECT_EQ(game_->mapView, nullptr);
  EXPECT_EQ(game_->actors, nullptr);
}

TEST_F(TransitionTest, MissingShowPicturesAreBlack) {
  LoadShownPictures(game_);  // texts 5 and 6 name nothing here
  StartPictureShow(game_);
  UpdatePictureShow(game_);
  EXPECT_EQ(At(400, 300), 0U);
}

// The left half is 0x00FF and the right half 0xF000. The 480 x 360 snapshot is 0.6 of 800 x 600,
// so snapshot x 100 comes from the left half and x 300 (screen x 500) from the right.
// DeleteFieldSnapshot nulls both surfaces.
TEST_F(FieldDrawTest, TheSnapshotScalesTheScreenDown) {
  Surface_Fill(*game_->backSurface, 0x00FF);
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(*game_->backSurface, lock));
  for (std::int32_t y = 0; y < 600; ++y) {
    std::uint16_t* row = RowOf(lock, y);
    std::fill(row + 400, row + 800, std::uint16_t{0xF000});
  }
  Surface_Unlock(*game_->backSurface);
  TakeFieldSnapshot(game_);
  ASSERT_NE(game_->snapshotSurface, nullptr);
  ASSERT_NE(game_->previewSurface, nullptr);
  EXPECT_EQ(game_->snapshotSurface->width, 480);
  EXPECT_EQ(game_->snapshotSurface->height, 360);
  EXPECT_EQ(Surface_GetPixel(*game_->snapshotSurface, 100, 300), 0x00FFU);
  EXPECT_EQ(Surface_GetPixel(*game_->snapshotSurface, 300, 10), 0xF000U);
  DeleteFieldSnapshot(game_);
  EXPECT_EQ(game_->snapshotSurface, nullptr);
  EXPECT_EQ(game_->previewSurface, nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
