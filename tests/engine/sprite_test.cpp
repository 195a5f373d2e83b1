/*
 * Tests the sprite and the sprite list against a picture cache that the fixture fills with small
 * pictures. Each case loads a picture by id into the sprite, draws it onto a tiny surface, and
 * compares pixels, fields or cache counts. Draw cases build the expected surface by calling the
 * picture function that the mode should select, so they check which function is chosen, not how it
 * draws. State cases rebuild the sprite for each row, apply an arrange step and an act, and read
 * chosen fields back through FieldOf. List cases move a cursor over appended and inserted sprites
 * and check the head, tail, cursor and count.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/anim_script.h"
#include "engine/game_script.h"
#include "engine/sprite_list.h"
#include "picture_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using picture_test::NumberedFrame;

// 超出圖檔張數的編號
constexpr const char* kFrameBeyondCount =
    "\xB6\x57\xA5\x58\xB9\xCF\xC0\xC9\xB1\x69\xBC\xC6\xAA\xBA\xBD\x73\xB8\xB9";
constexpr const char* kDrawError = "\xB6\x4B\xB9\xCF\xBF\xF9\xBB\x7E"; /* 貼圖錯誤 */

// Picture 1: frame 0 with alpha, frame 1 without; both 4x1 with the key colour
// (pure blue) in pixel 2. Picture 2: six 1x1 frames of distinct colours.
// Picture 3 is missing.
class SpriteTest : public picture_test::PictureFixture {
 protected:
  // Picture ids map to file names in the cache. Picture 1's two frames differ only in the alpha
  // plane, so frame 0 takes the alpha path and frame 1 the plain one. Strip frame n is the single
  // pixel 0x100 + n, so later reads show which frame was drawn.
  void SetUp() override {
    PictureFixture::SetUp();
    UseCache({{1, "modes.pic"}, {2, "strip.pic"}, {3, "missing.pic"}});
    datakit::PictureFrame withAlpha = NumberedFrame(4, 1);
    withAlpha.pixels[2] = 0x001F;
    withAlpha.alpha = {64, 128, 0, 96};
    withAlpha.colourKey = true;
    withAlpha.keyBlue = 255;
    datakit::PictureFrame withoutAlpha = withAlpha;
    withoutAlpha.alpha.clear();
    ASSERT_TRUE(datakit::WritePictureFile("modes.pic", std::vector{withAlpha, withoutAlpha}));
    std::vector<datakit::PictureFrame> strip;
    for (int i = 0; i < 6; ++i) {
      datakit::PictureFrame frame = NumberedFrame(1, 1);
      frame.pixels[0] = static_cast<std::uint16_t>(0x100 + i);
      strip.push_back(frame);
    }
    ASSERT_TRUE(datakit::WritePictureFile("strip.pic", strip));
    Sprite_Construct(sprite_);
  }
  void TearDown() override {
    Sprite_Destruct(sprite_);
    PictureFixture::TearDown();
  }

  Sprite sprite_;
};

using ExpectedDraw = std::function<void(Picture&, std::int32_t frame, Surface&)>;

struct ModeCase {
  std::int32_t drawMode;
  bool lit;
  bool alpha;
  ExpectedDraw expected;  // empty: nothing drawn
};

// Each row sets the draw mode, chooses lit or plain drawing, and picks a frame with or without
// alpha. The sprite's draw must match a direct call to the one picture function expected for that
// row.
TEST_F(SpriteTest, DrawModeDispatchByModeLightAndAlpha) {
  constexpr int kR = 64, kG = 96, kB = 32;      // the light
  constexpr int kTr = 100, kTg = 50, kTb = 20;  // the sprite's tint
  constexpr int kFade = 40;
  const ExpectedDraw alpha = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameAlpha(p, n, d, 0, 0);
  };
  const ExpectedDraw alphaLit = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameAlphaLit(p, n, d, 0, 0, kR, kG, kB);
  };
  const ExpectedDraw opaque = [](Picture& p, int n, Surface& d) {
    Picture_BltFrame(p, n, d, 0, 0, 0);
  };
  const ExpectedDraw keyed = [](Picture& p, int n, Surface& d) {
    Picture_BltFrame(p, n, d, 0, 0, BLT_KEY_SOURCE);
  };
  const ExpectedDraw opaqueLit = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameOpaqueLit(p, n, d, 0, 0, kR, kG, kB);
  };
  const ExpectedDraw keyedLit = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameKeyedLit(p, n, d, 0, 0, kR, kG, kB);
  };
  const ExpectedDraw tintAdd = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameAlphaTintAdd(p, n, d, 0, 0, kTr, kTg, kTb, kFade);
  };
  const ExpectedDraw tint = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameAlphaTint(p, n, d, 0, 0, kTr, kTg, kTb);
  };
  const ExpectedDraw fade = [](Picture& p, int n, Surface& d) {
    Picture_DrawFrameAlphaFade(p, n, d, 0, 0, kFade);
  };
  // Bits 8, 16 and 32 select tint-add, tint and fade only for a frame with alpha; these ignore the
  // light, and without alpha they fall back to an opaque blit. The 0x2000000 row draws like mode
  // 2, and modes 5 and 64 draw nothing yet still return true.
  const ModeCase cases[] = {
      {0, false, true, alpha},     {0, true, true, alphaLit},
      {0, false, false, opaque},   {0, true, false, opaque},
      {1, false, true, opaque},    {1, true, true, opaqueLit},
      {1, true, false, opaqueLit}, {2, false, true, keyed},
      {2, true, true, keyedLit},   {2, true, false, keyedLit},
      {2, false, false, keyed},    {8, false, true, tintAdd},
      {8, true, true, tintAdd},    {8, false, false, opaque},
      {16, false, true, tint},     {16, true, true, tint},
      {16, true, false, opaque},   {32, false, true, fade},
      {32, true, false, opaque},   {0x2000000 | 2, false, true, keyed},
      {5, false, true, nullptr},   {64, true, false, nullptr},
  };
  // The expected calls draw at (0, 0), so the sprite's draw must land there when it is given its
  // own position (10, 20).
  ASSERT_TRUE(Sprite_Load(sprite_, 1, nullptr));
  Sprite_SetPos(sprite_, 10, 20);
  sprite_.tintR = kTr;
  sprite_.tintG = kTg;
  sprite_.tintB = kTb;
  sprite_.fade = kFade;
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.drawMode << " lit " << c.lit << " alpha " << c.alpha);
    const int frame = c.alpha ? 0 : 1;
    sprite_.drawMode = c.drawMode;
    // Both surfaces start from the same non-zero fill, so keyed pixels that are left unwritten
    // still compare equal, and any unexpected write shows.
    Surface drawn = MakeSurface(4, 1, 0x4208);
    Surface expected = MakeSurface(4, 1, 0x4208);
    EXPECT_TRUE(c.lit ? Sprite_DrawFrameLit(sprite_, frame, drawn, 10, 20, kR, kG, kB)
                      : Sprite_DrawFrame(sprite_, frame, drawn, 10, 20));
    // An empty expectation leaves the expected surface at its fill, so those rows pass only if the
    // sprite draws nothing.
    if (c.expected) {
      c.expected(*sprite_.picture, frame, expected);
    }
    EXPECT_EQ(Pixels(drawn), Pixels(expected));
  }
}

TEST_F(SpriteTest, PlainAnimationStepsByTicksAndMoves) {
  ASSERT_TRUE(Sprite_Load(sprite_, 2, nullptr));
  sprite_.frameCount = 4;
  sprite_.ticksPerFrame = 3;
  sprite_.frameBase = 1;
  sprite_.moveX = 3;
  sprite_.moveY = -1;
  // While moveFrames is positive, each draw adds (3, -1) and uses up one move. Two draws therefore
  // end the sprite at (6, -2), and the other eleven leave it there.
  sprite_.moveFrames = 2;
  Surface dest = MakeSurface(2, 2, 0);
  std::vector<int> shown;
  for (int i = 0; i < 13; ++i) {
    ASSERT_TRUE(Sprite_DrawAnimated(sprite_, dest, 0, 0));
    shown.push_back(sprite_.lastFrame);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1}));
  EXPECT_EQ(sprite_.x, 6);
  EXPECT_EQ(sprite_.y, -2);
  EXPECT_EQ(sprite_.moveFrames, 0);

  // Invisible: nothing drawn, nothing steps.
  sprite_.visible = 0;
  // An invisible sprite's draw returns true, but it neither advances the tick nor writes the
  // surface.
  const int tick = sprite_.tick;
  Surface untouched = MakeSurface(1, 1, 0);
  ASSERT_TRUE(Sprite_DrawAnimated(sprite_, untouched, 0, 0));
  EXPECT_EQ(sprite_.tick, tick);
  EXPECT_EQ(At(untouched, 0, 0), 0);
}

TEST_F(SpriteTest, ZeroTicksOrFramesFromDataDoNotStep) {
  ASSERT_TRUE(Sprite_Load(sprite_, 2, nullptr));
  Surface dest = MakeSurface(1, 1, 0);
  // Each pair has zero frames or non-positive ticks per frame. Two draws must still keep frame
  // index 0 and show frame 0, which is pixel 0x100.
  for (const auto& [frames, ticks] :
       {std::pair{4, 0}, std::pair{0, 3}, std::pair{0, 0}, std::pair{2, -5}}) {
    sprite_.frameCount = frames;
    sprite_.ticksPerFrame = ticks;
    sprite_.tick = 0;
    sprite_.frameIndex = 0;
    ASSERT_TRUE(Sprite_DrawAnimated(sprite_, dest, 0, 0));
    ASSERT_TRUE(Sprite_DrawAnimated(sprite_, dest, 0, 0));
    EXPECT_EQ(sprite_.frameIndex, 0);
    EXPECT_EQ(At(dest, 0, 0), 0x100);
  }
}

TEST_F(SpriteTest, FrameNumbersBeyondThePicture) {
  ASSERT_TRUE(Sprite_Load(sprite_, 2, nullptr));
  Surface dest = MakeSurface(1, 1, 0);
  // Picture 2 has frames 0 to 5, so frame 6 is beyond it. DrawFrame returns false, while Draw
  // returns true for the same frame, and frame -1 also returns true.
  EXPECT_FALSE(Sprite_DrawFrame(sprite_, 6, dest, 0, 0));
  EXPECT_TRUE(Sprite_Draw(sprite_, 6, dest, 0, 0));
  EXPECT_TRUE(Sprite_DrawFrame(sprite_, -1, dest, 0, 0));
  // Without the debug-info hook a bad frame shows no message box; once the hook returns true, the
  // same draw shows one.
  EXPECT_EQ(BoxCount(), 0u);
  g_EngineHooks.debugInfo = [] { return true; };
  EXPECT_FALSE(Sprite_DrawFrame(sprite_, 6, dest, 0, 0));
  ASSERT_EQ(BoxCount(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, kDrawError);

  // Frame base 5 plus frame index 1 asks for frame 6, past the picture's six frames, even though
  // the index is within frameCount 3. The animated draw fails, shows a second box and leaves the
  // pixel unwritten.
  sprite_.frameBase = 5;
  sprite_.frameIndex = 1;
  sprite_.frameCount = 3;
  EXPECT_FALSE(Sprite_DrawAnimated(sprite_, dest, 0, 0));
  ASSERT_EQ(BoxCount(), 2u);
  // The text ends with 2, 6 and 6, which match the picture id, the requested frame and the
  // picture's frame count.
  EXPECT_EQ(plat::headless::MessageBoxes()[1].text,
            "\xB9\xCF\xC0\xC9\xBD\x73\xB8\xB9"
            "2:6 / 6");
  EXPECT_EQ(plat::headless::MessageBoxes()[1].caption, kFrameBeyondCount);
  EXPECT_EQ(At(dest, 0, 0), 0);
}

TEST_F(SpriteTest, ChangePictureKeepsSharedPicturesAndDropsAFailedOne) {
  ASSERT_TRUE(Sprite_Load(sprite_, 1, nullptr));
  EXPECT_EQ(sprite_.frameCount, 2);
  sprite_.frameIndex = 1;
  // Changing to the picture already held resets the frame index but keeps one reference, not two.
  ASSERT_TRUE(Sprite_ChangePicture(sprite_, 1));
  EXPECT_EQ(sprite_.frameIndex, 0);
  EXPECT_EQ(cache_.index[0]->refCount, 1);

  // Changing to another picture drops the last reference to picture 1, so the cache holds only
  // picture 2.
  ASSERT_TRUE(Sprite_ChangePicture(sprite_, 2));
  EXPECT_EQ(sprite_.frameCount, 6);
  EXPECT_EQ(cache_.count, 1);  // picture 1 released

  // A picture that fails to load leaves the sprite with no picture and id -1. Draws then still
  // return true, and the current frame is null.
  EXPECT_FALSE(Sprite_ChangePicture(sprite_, 3));
  EXPECT_EQ(sprite_.picture, nullptr);
  EXPECT_EQ(sprite_.pictureId, -1);
  EXPECT_EQ(cache_.count, 1);  // picture 2 released; the missing one stays cached empty
  Surface dest = MakeSurface(1, 1, 0);
  EXPECT_TRUE(Sprite_DrawFrame(sprite_, 0, dest, 0, 0));
  EXPECT_TRUE(Sprite_DrawAnimated(sprite_, dest, 0, 0));
  EXPECT_EQ(Sprite_GetCurrentFrame(sprite_), nullptr);

  // After the failed change, changing the picture and the script together succeeds and installs
  // both.
  const GameScript* script = &g_AfterimageScript;
  ASSERT_TRUE(Sprite_ChangePictureAndScript(sprite_, 2, script));
  EXPECT_EQ(sprite_.script, script);
  EXPECT_EQ(sprite_.pictureId, 2);
}

// The sprite fields a row of the table below looks at.
// CachedPictures is the number of pictures the cache holds.
enum class Field { Tick, FrameIndex, X, DepthKey, Pc, Layer, CachedPictures };

// Reads the field one table row names; CachedPictures reads the global cache rather than the
// sprite.
std::int32_t FieldOf(const Sprite& s, Field field) {
  switch (field) {
    case Field::Tick:
      return s.tick;
    case Field::FrameIndex:
      return s.frameIndex;
    case Field::X:
      return s.x;
    case Field::DepthKey:
      return s.depthKey;
    case Field::Pc:
      return s.pc;
    case Field::Layer:
      return s.layer;
    case Field::CachedPictures:
      return g_PictureCache->count;
  }
  return 0;
}

// One row of the state table. Arrange runs after a fresh load of picture 2, act must return true,
// drawn is decoded from the surface's single pixel, and after lists the fields to compare.
struct SpriteStateCase {
  const char* name;
  std::function<void(Sprite&)> arrange;  // on a sprite holding picture 2, unscripted
  std::function<bool(Sprite&, Surface&)> act;
  std::int32_t drawn;  // the frame of picture 2 on the 1x1 surface, -1 none
  std::vector<std::pair<Field, std::int32_t>> after;
};

// The sprite's state changes, one per row: what the loads, the script change,
// the frame draws and the animated draw's steps touch, and what they leave.
// Every act returns true.
TEST_F(SpriteTest, StateChangesOfTheOperations) {
  // Script 500: a Layer that shows whether the script ran, then frame 0.
  const std::vector<std::int32_t> words{AOP_LAYER, 7, AOP_SHOW, 0, 1, AOP_HALT};
  // The script is the words' bytes in host order, stored under id 500. Run to its halt, it sets
  // layer 7 and leaves pc at 5: Layer and its operand are words 0 and 1, Show and its two operands
  // are words 2 to 4, and Halt is word 5.
  std::vector<std::uint8_t> bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  ASSERT_TRUE(GameScript_Set(500, bytes));
  const GameScript* script = GameScript_Get(500);
  // The depth key that SetPos gives for (10, 20) is y in the high half and x in the low, 20 << 16
  // | 10. The move step must leave it unchanged even though x becomes 13.
  constexpr std::int32_t kDepthKey = 20 << 16 | 10;
  const SpriteStateCase cases[] = {
      {"Sprite_Load keeps the tick and restarts the frame index",
       [](Sprite& s) {
         s.tick = 5;
         s.frameIndex = 3;
       },
       [](Sprite& s, Surface&) { return Sprite_Load(s, 2, nullptr); },
       -1,
       {{Field::Tick, 5}, {Field::FrameIndex, 0}}},
      {"Sprite_Load releases the picture the sprite held (a departure: docs/animation-scripts.md)",
       [](Sprite&) {},
       [](Sprite& s, Surface&) { return Sprite_Load(s, 1, nullptr); },
       -1,
       {{Field::CachedPictures, 1}}},
      {"Sprite_SetScript restarts the tick and the frame index",
       [](Sprite& s) {
         s.tick = 5;
         s.frameIndex = 3;
         s.pc = 4;
       },
       [script](Sprite& s, Surface&) {
         // SetScript also resets the pc, set to 4 by the arrange step, to 0.
         Sprite_SetScript(s, script);
         return true;
       },
       -1,
       {{Field::Tick, 0}, {Field::FrameIndex, 0}, {Field::Pc, 0}}},
      {"the animated draw's move step leaves the depth key",
       [](Sprite& s) {
         Sprite_SetPos(s, 10, 20);
         s.moveX = 3;
         s.moveY = 4;
         s.moveFrames = 1;
       },
       [](Sprite& s, Surface& d) { return Sprite_DrawAnimated(s, d, 10, 20); },
       0,
       {{Field::X, 13}, {Field::DepthKey, kDepthKey}}},
      {"a scripted sprite's draw of a frame beyond its picture runs no script",
       [script](Sprite& s) { Sprite_SetScript(s, script); },
       [](Sprite& s, Surface& d) { return Sprite_Draw(s, 6, d, 0, 0); },
       -1,
       {{Field::Layer, 0}, {Field::Pc, 0}}},
      {"a scripted sprite's draw of a frame of its picture runs the script",
       [script](Sprite& s) { Sprite_SetScript(s, script); },
       [](Sprite& s, Surface& d) { return Sprite_Draw(s, 5, d, 0, 0); },
       0,
       {{Field::Layer, 7}, {Field::Pc, 5}}},
      {"a frame index at the frame count restarts at 0",
       [](Sprite& s) {
         // An index equal to or above the count wraps to 0, so strip frame 0 is drawn, not frame 2
         // or 3.
         s.frameCount = 2;
         s.frameIndex = 2;
       },
       [](Sprite& s, Surface& d) { return Sprite_DrawAnimated(s, d, 0, 0); },
       0,
       {}},
      {"a frame index above the frame count restarts at 0, not at that frame of the picture",
       [](Sprite& s) {
         s.frameCount = 2;
         s.frameIndex = 3;
       },
       [](Sprite& s, Surface& d) { return Sprite_DrawAnimated(s, d, 0, 0); },
       0,
       {}},
      {"a frame index below the frame count is drawn after the frame base",
       [](Sprite& s) {
         s.frameCount = 2;
         s.frameIndex = 1;
         // Frame base 3 plus index 1 draws strip frame 4.
         s.frameBase = 3;
       },
       [](Sprite& s, Surface& d) { return Sprite_DrawAnimated(s, d, 0, 0); },
       4,
       {}},
  };
  // Each row gets a fresh sprite, so state from the previous row, such as a script, does not carry
  // over.
  for (const SpriteStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite_Destruct(sprite_);
    Sprite_Construct(sprite_);
    ASSERT_TRUE(Sprite_Load(sprite_, 2, nullptr));
    c.arrange(sprite_);
    Surface dest = MakeSurface(1, 1, 0);
    EXPECT_TRUE(c.act(sprite_, dest));
    const std::uint16_t pixel = At(dest, 0, 0);
    // Strip frame n writes 0x100 + n, so subtracting 0x100 gives the frame drawn; an untouched
    // pixel of 0 means none.
    EXPECT_EQ(pixel == 0 ? -1 : pixel - 0x100, c.drawn);
    for (const auto& [field, value] : c.after) {
      EXPECT_EQ(FieldOf(sprite_, field), value) << "field " << static_cast<int>(field);
    }
  }
  // The sprite is rebuilt without a script, so it no longer holds script 500 when FreeGameScripts
  // runs.
  Sprite_Destruct(sprite_);
  Sprite_Construct(sprite_);
  FreeGameScripts();
}

TEST_F(SpriteTest, SetPosWritesTheDepthKey) {
  Sprite_SetPos(sprite_, 0x12, 0x34);
  // The key packs y into the high 16 bits and x into the low 16, so (0x12, 0x34) gives 0x340012.
  // An x of -1 sign-extends into every bit, so (-1, 1) gives -1.
  EXPECT_EQ(sprite_.depthKey, 0x340012);
  Sprite_SetPos(sprite_, -1, 1);
  EXPECT_EQ(sprite_.depthKey, -1);
}

class SpriteListTest : public testing::Test {
 protected:
  void SetUp() override { SpriteList_Construct(list_); }
  void TearDown() override { SpriteList_Destruct(list_); }

  // Appends n sprites whose ids are their indices and returns them in list order.
  std::vector<Sprite*> Fill(int n) {
    std::vector<Sprite*> sprites;
    for (int i = 0; i < n; ++i) {
      sprites.push_back(SpriteList_Append(list_));
      sprites.back()->id = i;
    }
    return sprites;
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (Sprite* s = list_.head; s != nullptr; s = s->next) {
      ids.push_back(s->id);
    }
    return ids;
  }

  SpriteList list_;
};

TEST_F(SpriteListTest, RemovingAtHeadMiddleTailAndTheOnlySprite) {
  auto s = Fill(3);
  // Removing the middle sprite moves the cursor to the one before it, and removing the tail moves
  // it to the new tail. Removing the head moves it to the next sprite, and removing the only
  // sprite empties the head, tail and cursor.
  SpriteList_SetCursor(list_, s[1]);
  SpriteList_RemoveCurrent(list_);
  EXPECT_EQ(list_.cursor, s[0]);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 2}));
  SpriteList_Last(list_);
  SpriteList_RemoveCurrent(list_);
  EXPECT_EQ(list_.cursor, s[0]);
  EXPECT_EQ(list_.tail, s[0]);
  auto more = Fill(1);
  SpriteList_First(list_);
  SpriteList_RemoveCurrent(list_);
  EXPECT_EQ(list_.cursor, more[0]);
  EXPECT_EQ(list_.head, more[0]);
  SpriteList_RemoveCurrent(list_);
  EXPECT_EQ(list_.cursor, nullptr);
  EXPECT_EQ(list_.head, nullptr);
  EXPECT_EQ(list_.tail, nullptr);
  EXPECT_EQ(list_.count, 0);
  SpriteList_RemoveCurrent(list_);  // empty: nothing
}

TEST_F(SpriteListTest, InsertingAndWalkingTheCursor) {
  Sprite* only = SpriteList_InsertAtCursor(list_);  // empty: appends
  only->id = 1;
  // A second insert lands before the first sprite and becomes the head.
  Sprite* head = SpriteList_InsertAtCursor(list_);
  head->id = 0;
  EXPECT_EQ(list_.head, head);
  SpriteList_Last(list_);
  // With the cursor on the last sprite, the insert lands just before it, giving 0, 5, 1.
  Sprite* middle = SpriteList_InsertAtCursor(list_);
  middle->id = 5;
  EXPECT_EQ(Ids(), (std::vector<int>{0, 5, 1}));
  EXPECT_EQ(list_.count, 3);

  SpriteList_SeekIndex(list_, 0);
  EXPECT_EQ(list_.cursor, head);
  // Indices 3 and 4 are both past the last index, 2, and leave the cursor on the last sprite.
  SpriteList_SeekIndex(list_, 3);
  EXPECT_EQ(list_.cursor, only);
  SpriteList_SeekIndex(list_, 4);
  EXPECT_EQ(list_.cursor, only);
  // At the last sprite Next returns null, and again on a second call; Prev then also returns null,
  // as it does at the head.
  EXPECT_EQ(SpriteList_Next(list_), nullptr);
  EXPECT_EQ(SpriteList_Next(list_), nullptr);
  EXPECT_EQ(SpriteList_Prev(list_), nullptr);
  SpriteList_First(list_);
  EXPECT_EQ(SpriteList_Prev(list_), nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
