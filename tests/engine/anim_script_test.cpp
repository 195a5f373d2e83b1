/*
 * Tests the engine's animation-script interpreter. Each test writes a script as 32-bit words under
 * a script number, loads it into a sprite with picture 1, and runs it one frame at a time through
 * Sprite_RunScript onto a 1x1 surface, whose pixel shows which frame was drawn. The engine hooks
 * set in SetUp send actor lookups to the test's Actor struct, so messages land on its events stack
 * and spawned sprites go into the fixture's draw list. Cases check each run's result and drawn
 * frame, and afterwards the sprite fields, engine globals and popped event stacks.
 */
#include "engine/anim_script.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/int_stack.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "picture_test_fixture.h"

// The engine only knows actors through its hooks; the game's Actor is not
// linked into the engine's tests, so this stand-in plays it here.
struct Actor {
  // The stack the actorEvents hook gives the engine; messages are pushed here and read back by
  // Popped.
  IntStack events;
  Sprite* sprite = nullptr;
  // The isActorAlive hook reads alive. The isBattleActor hook needs both alive and inBattle, so
  // clearing inBattle alone still lets the actor receive the codes that do not need the battle.
  bool alive = true;
  bool inBattle = true;
};

namespace {
namespace QUORVEL_UNITY_FILE {

// A run whose cleared pixel stayed 0, so no frame was drawn.
constexpr std::int32_t kNone = -1;

// Picture 1: eight 1x1 frames without alpha, frame i of colour 0x100 + i, so
// the pixel at (0, 0) of a cleared surface tells which frame was drawn.
class AnimScriptTest : public picture_test::PictureFixture {
 protected:
  // Frame i gets pixel 0x100 + i, so a drawn frame 5 reads back as 0x105. The hooks are
  // captureless lambdas that reach the draw list through the static g_DrawList, which must point
  // at drawList_ before any script spawns a sprite.
  void SetUp() override {
    PictureFixture::SetUp();
    UseCache({{1, "frames.pic"}});
    std::vector<datakit::PictureFrame> frames;
    for (int i = 0; i < 8; ++i) {
      datakit::PictureFrame frame = picture_test::NumberedFrame(1, 1);
      frame.pixels[0] = static_cast<std::uint16_t>(0x100 + i);
      frames.push_back(frame);
    }
    ASSERT_TRUE(datakit::WritePictureFile("frames.pic", frames));
    SpriteList_Construct(drawList_);
    g_DrawList = &drawList_;
    g_EngineHooks.spawnDrawListSprite = [] { return SpriteList_Append(*g_DrawList); };
    g_EngineHooks.isActorAlive = [](const Actor* a) { return a->alive; };
    g_EngineHooks.isBattleActor = [](const Actor* a) { return a->alive && a->inBattle; };
    g_EngineHooks.actorEvents = [](Actor* a) { return &a->events; };
    g_EngineHooks.actorSprite = [](Actor* a) { return a->sprite; };
    Sprite_Construct(sprite_);
    dest_ = MakeSurface(1, 1, 0);
  }
  // The events stacks are cleared here because the actors outlive each case. FreeGameScripts drops
  // every script set with GameScript_Set, so the next test starts with no numbered scripts.
  void TearDown() override {
    Sprite_Destruct(sprite_);
    SpriteList_Destruct(drawList_);
    for (Actor& actor : actors_) {
      IntStack_Clear(actor.events);
    }
    FreeGameScripts();
    PictureFixture::TearDown();
  }

  // Copies the words' bytes four per word in host order. For an empty list the copy is skipped,
  // and the script is set with zero bytes, which tests use as an empty script number.
  static bool SetScript(std::int32_t number, const std::vector<std::int32_t>& words) {
    std::vector<std::uint8_t> bytes(words.size() * 4);
    if (!words.empty()) {
      std::memcpy(bytes.data(), words.data(), bytes.size());
    }
    return GameScript_Set(number, bytes);
  }

  // Loads the sprite with picture 1 and `words` as script 500.
  void Start(const std::vector<std::int32_t>& words) {
    // Sprite_Load takes the script pointer from GameScript_Get. Tests that call Start twice reload
    // the same sprite without reconstructing it.
    ASSERT_TRUE(SetScript(500, words));
    ASSERT_TRUE(Sprite_Load(sprite_, 1, GameScript_Get(500)));
  }

  // One run: the result and the frame drawn (kNone for none).
  std::pair<std::int32_t, std::int32_t> Run(std::int32_t lightRow = -1) {
    // The surface is cleared to 0 first, so a pixel left by an earlier run cannot pass for a draw
    // now. The pixel minus 0x100 gives the frame, for example 0x105 gives 5. A lightRow of -1 is
    // the default for runs that use no lighting.
    Surface_Fill(dest_, 0);
    const std::int32_t result = Sprite_RunScript(sprite_, dest_, 0, 0, lightRow);
    const std::uint16_t pixel = At(dest_, 0, 0);
    return {result, pixel == 0 ? kNone : pixel - 0x100};
  }

  // Pops until the stack is empty, so the vector lists values from the last pushed to the first.
  // Reading a stack also empties it for the next case.
  std::vector<std::int32_t> Popped(Actor& actor) {
    std::vector<std::int32_t> values;
    std::int32_t value = 0;
    while (IntStack_Pop(actor.events, value)) {
      values.push_back(value);
    }
    return values;
  }

  static inline SpriteList* g_DrawList = nullptr;
  SpriteList drawList_;
  Sprite sprite_;
  Surface dest_;
  // Index 0 serves as the first target, index 1 as a second target or the owner, and index 2 as
  // the owner, depending on the test.
  std::array<Actor, 3> actors_{};
};

struct FrameRuleCase {
  const char* name;
  std::vector<std::int32_t> script;
  // Script 501 is set even when this list is empty, so a case cannot inherit the previous case's
  // script 501.
  std::vector<std::int32_t> pushed;  // script 501, when not empty
  // Per run: {result, frame drawn or kNone}.
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;
};

TEST_F(AnimScriptTest, FrameEndRules) {
  // The result is 1 while the script keeps running and 0 once it has ended. For example, Label 3
  // with Loop makes three passes over the two-frame Play: six runs draw 0, 1, 0, 1, 0, 1, then End
  // returns 0 with nothing drawn.
  const FrameRuleCase cases[] = {
      {"Label 3, Play two frames, Loop, End",
       {AOP_LABEL, 3, AOP_PLAY, 0, 0, 0, 2, 1, AOP_LOOP, AOP_END},
       {},
       {{1, 0}, {1, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1}, {0, kNone}, {0, kNone}}},
      {"Wait 3 ends three frames, the next instruction runs in the fourth",
       {AOP_WAIT, 3, AOP_SHOW, 5, 1, AOP_HALT},
       {},
       {{1, kNone}, {1, kNone}, {1, kNone}, {1, 5}, {1, kNone}}},
      {"Show 5 2 shows two frames and goes on in the second",
       {AOP_SHOW, 5, 2, AOP_POS, 0, 0, AOP_END},
       {},
       {{1, 5}, {0, 5}}},
      {"ShowWait repeats the last frame drawn",
       {AOP_SHOW, 3, 1, AOP_SHOW_WAIT, 2, AOP_END},
       {},
       {{1, 3}, {1, 3}, {0, kNone}}},
      {"End with a pushed script goes on with it in the same frame",
       {AOP_PUSH, 501, AOP_END},
       {AOP_SHOW, 2, 2, AOP_END},
       {{1, 2}, {0, 2}, {0, kNone}}},
      {"Clear falls back to the plain animation",
       {AOP_SET_SHIFT, 4, AOP_SHOW, 1, 1, AOP_CLEAR},
       {},
       {{1, 1}, {1, 4}, {1, 5}}},
      {"Halt stays, drawing nothing", {AOP_HALT, AOP_SHOW, 1, 1}, {}, {{1, kNone}, {1, kNone}}},
      {"Change to an empty script draws the plain animation at once",
       {AOP_CHANGE, 99999},
       {},
       {{1, 0}, {1, 1}}},
      {"Jump before any Label is ignored", {AOP_JUMP, AOP_SHOW, 3, 1, AOP_END}, {}, {{0, 3}}},
      {"Loop before any Label is ignored",
       {AOP_LOOP, AOP_SHOW, 4, 1, AOP_HALT},
       {},
       {{1, 4}, {1, kNone}}},
      {"A script without End stops at its last word", {AOP_SHOW, 1, 1}, {}, {{0, 1}, {0, kNone}}},
      {"A cut-short last instruction stops the script",
       {AOP_SHOW, 6, 1, AOP_SHOW, 1},
       {},
       {{0, 6}, {0, kNone}}},
      {"A loop that never ends a frame is cut off",
       {AOP_LABEL, 1, AOP_MOVE, 1, 0, AOP_JUMP},
       {},
       {{1, kNone}, {1, kNone}}},
      {"ChangeX goes to the saved script",
       {AOP_SET_X, 501, AOP_CHANGE_X},
       {AOP_SHOW, 7, 1, AOP_HALT},
       {{1, 7}}},
  };
  // Each case destructs and reconstructs the sprite, so position, shift and pushed script do not
  // carry over from the case before.
  for (const FrameRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite_Destruct(sprite_);
    Sprite_Construct(sprite_);
    ASSERT_TRUE(SetScript(501, c.pushed));
    Start(c.script);
    for (std::size_t run = 0; run < c.runs.size(); ++run) {
      EXPECT_EQ(Run(), c.runs[run]) << "run " << run + 1;
    }
  }
}

TEST_F(AnimScriptTest, InstructionBoundStopsAHangingFrame) {
  // This script never ends a frame. Run returning at all shows the per-frame instruction bound,
  // and x counts how many Move instructions ran before it.
  Start({AOP_LABEL, 1, AOP_MOVE, 1, 0, AOP_JUMP});
  Run();
  // Label once, then Move and Jump take turns until the bound.
  EXPECT_EQ(sprite_.x, MAX_INSTRUCTIONS_PER_FRAME / 2);
}

TEST_F(AnimScriptTest, UnknownOpcodeShowsTheBoxEveryFrame) {
  // Opcode 99 is in no keyword. Each run draws nothing and still returns 1.
  Start({99, AOP_END});
  EXPECT_EQ(Run(), (std::pair{1, kNone}));
  EXPECT_EQ(Run(), (std::pair{1, kNone}));
  const auto& boxes = plat::headless::MessageBoxes();
  // One box per run shows the interpreter stays on the bad word instead of stepping past it.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "\xBF\xF9\xBB\x7E\xA9\x52\xA5\x4F"); /* 錯誤命令 */
  EXPECT_EQ(boxes[0].caption, "GameScript");
}

TEST_F(AnimScriptTest, FrameEndCallbackGivesTheResult) {
  Start({AOP_HALT});
  // While the script is still running, the callback's value replaces the frame's result. After a
  // reload with End, the result is 0 even though the callback is still set.
  sprite_.onFrameEnd = [](Sprite*) { return 7; };
  EXPECT_EQ(Run().first, 7);
  Start({AOP_END});
  EXPECT_EQ(Run().first, 0);
}

TEST_F(AnimScriptTest, LightRowLightsEveryDrawOfTheFrame) {
  // The hook lights only row 2, with 64 for each channel, and returns false for every other row.
  g_EngineHooks.lightRow = [](std::int32_t row, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
    r = g = b = 64;
    return row == 2;
  };
  Start({AOP_DRAW_MODE, SDM_OPAQUE, AOP_SHOW, 7, 5});
  Surface lit = MakeSurface(1, 1, 0);
  sprite_.drawMode = SDM_OPAQUE;
  // A reference pixel drawn directly with the same frame, mode and light. The scripted draw on row
  // 2 must equal it and must differ from the unlit 0x107.
  Sprite_DrawFrameLit(sprite_, 7, lit, 0, 0, 64, 64, 64);
  Surface_Fill(dest_, 0);
  Sprite_RunScript(sprite_, dest_, 0, 0, 2);
  EXPECT_EQ(At(dest_, 0, 0), At(lit, 0, 0));
  EXPECT_NE(At(dest_, 0, 0), 0x107);
  // Show 7 5 lasts five frames, so the second run still draws frame 7, this time on row 5.
  EXPECT_EQ(Run(5).second, 7);  // a row the table lacks: unlit
}

TEST_F(AnimScriptTest, GlobalsFlagsAndOperandRanges) {
  // These are static so the captureless hook lambdas can write to them. They are cleared first
  // because statics keep their values between runs.
  static std::vector<std::pair<std::int32_t, std::int32_t>> waves;
  static std::int32_t frameTime = 0;
  waves.clear();
  g_EngineHooks.playWave = [](std::int32_t channel, std::int32_t wave) {
    waves.emplace_back(channel, wave);
  };
  g_EngineHooks.setFrameTime = [](std::int32_t ms) { frameTime = ms; };
  // Operands out of range leave state unchanged: GameFlag 10000 and -1 leave the last script
  // variable at 0, and only the first PlayWave reaches the hook. The two AddShifts add up to frame
  // base 5. SetFlagValue 9 and SetFlag 3 yield flags 0x4000, while SetFlag 4 has no effect.
  Start({AOP_GAME_LIGHT,
         128,
         128,
         127,
         AOP_SCREEN_SHOCK,
         3,
         -4,
         AOP_GAME_FLAG,
         5,
         77,
         AOP_GAME_FLAG,
         10000,
         1,
         AOP_GAME_FLAG,
         -1,
         1,
         AOP_SET_FLAG,
         1,
         AOP_PLAY_WAVE,
         7,
         12,
         AOP_PLAY_WAVE,
         8,
         13,
         AOP_PLAY_WAVE,
         -1,
         14,
         AOP_GAME_TIME,
         45,
         AOP_LAYER,
         3,
         AOP_LIGHT,
         10,
         20,
         30,
         AOP_ALPHA,
         100,
         AOP_ADD_SHIFT,
         2,
         AOP_ADD_SHIFT,
         3,
         AOP_SET_FLAG_VALUE,
         9,
         AOP_SET_FLAG,
         3,
         AOP_SET_FLAG,
         4,
         AOP_LOAD_IMAGE,
         -5,
         AOP_HALT});
  Run();
  EXPECT_EQ(g_GlobalLightOn, 1);
  EXPECT_EQ(g_GlobalLightB, 127);
  EXPECT_EQ(g_ScreenShakeX, 3);
  EXPECT_EQ(g_ScreenShakeY, -4);
  EXPECT_EQ(g_ScriptVars[5], 77);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_COUNT - 1], 0);
  EXPECT_EQ(waves, (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 12}}));
  EXPECT_EQ(frameTime, 45);
  EXPECT_EQ(sprite_.layer, 3);
  EXPECT_EQ(sprite_.tintG, 20);
  EXPECT_EQ(sprite_.fade, 28);
  EXPECT_EQ(sprite_.frameBase, 5);
  EXPECT_EQ(sprite_.flags, 0x4000);  // SetFlag 3; SetFlag 4 ignored
  EXPECT_EQ(sprite_.pictureId, 1);   // LoadImage -5 ignored

  // The light values 128, 128, 127 turned the global light on, while 128, 128, 128 turns it off.
  // After this reload, SetFlag 2 leaves flags at 0.
  Start({AOP_GAME_LIGHT, 128, 128, 128, AOP_SET_FLAG, 2, AOP_HALT});
  Run();
  EXPECT_EQ(g_GlobalLightOn, 0);
  EXPECT_EQ(sprite_.flags, 0);
}

TEST_F(AnimScriptTest, MessagesPushSenderUnderTheCode) {
  Actor& first = actors_[0];
  Actor& second = actors_[1];
  Actor& owner = actors_[2];
  // Targets sit in slots 0 and 5. second is alive but not in the battle.
  sprite_.targets[0] = &first;
  sprite_.targets[5] = &second;
  sprite_.owner = &owner;
  second.inBattle = false;
  Start({AOP_MESSAGE, BEV_HIT_CHECK, AOP_MESSAGE, BEV_SURE_HIT, AOP_MESSAGE, BEV_RESTORE_POSE,
         AOP_MESSAGE, BEV_INTRO_DONE, AOP_MESSAGE, 99, AOP_HALT});
  Run();
  const std::int32_t sender = SpriteHandle_Of(sprite_);
  EXPECT_EQ(SpriteHandle_Resolve(sender), &sprite_);
  // Last in first out: the code, then the sender.
  EXPECT_EQ(Popped(first), (std::vector<std::int32_t>{5, sender, 1, sender}));
  EXPECT_EQ(Popped(second), (std::vector<std::int32_t>{1, sender}));  // hurt codes need the battle
  EXPECT_EQ(Popped(owner), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(g_AniEventCounter, -1);

  // Removed actors are passed over, whatever the code.
  first.alive = false;
  owner.alive = false;
  // Of codes 1 to 7 sent directly, the live second still receives only the hit check, with its
  // sender.
  for (const std::int32_t code : {1, 2, 3, 4, 5, 7}) {
    Sprite_SendMessage(sprite_, code);
  }
  EXPECT_TRUE(Popped(first).empty());
  EXPECT_TRUE(Popped(owner).empty());
  EXPECT_EQ(Popped(second), (std::vector<std::int32_t>{1, sender}));

  // The sender's handle names nothing once the sprite is gone.
  Sprite_Destruct(sprite_);
  EXPECT_EQ(SpriteHandle_Resolve(sender), nullptr);
  // Reconstructed so that TearDown's Sprite_Destruct acts on a constructed sprite.
  Sprite_Construct(sprite_);
}

// The sprite fields a row of the operations table looks at.
enum class Field { X, Y, TintR, TintG, TintB, HasPushedScript };

// Lets table rows name a sprite field. A pushed script reads as 1 when present and 0 when absent.
std::int32_t FieldOf(const Sprite& s, Field field) {
  switch (field) {
    case Field::X:
      return s.x;
    case Field::Y:
      return s.y;
    case Field::TintR:
      return s.tintR;
    case Field::TintG:
      return s.tintG;
    case Field::TintB:
      return s.tintB;
    case Field::HasPushedScript:
      return s.pushedScript != nullptr ? 1 : 0;
  }
  return 0;
}

// Stands for the sender's handle in an expected event stack.
constexpr std::int32_t kSender = INT32_MIN;

struct OperationCase {
  using Runs = std::vector<std::pair<std::int32_t, std::int32_t>>;
  using Fields = std::vector<std::pair<Field, std::int32_t>>;
  // The defaults let a row leave out the target and owner events, which are then expected empty,
  // and the event counter, which is then expected 0.
  OperationCase(const char* n, std::vector<std::int32_t> words, Runs r, Fields f,
                std::vector<std::int32_t> t = {}, std::vector<std::int32_t> o = {},
                std::int32_t counter = 0)
      : name(n),
        script(std::move(words)),
        runs(std::move(r)),
        after(std::move(f)),
        target(std::move(t)),
        owner(std::move(o)),
        eventCounter(counter) {}

  const char* name;
  std::vector<std::int32_t> script;
  Runs runs;                         // per run: {result, frame or kNone}
  Fields after;                      // sprite fields after the runs
  std::vector<std::int32_t> target;  // popped from the live target's events, code first
  std::vector<std::int32_t> owner;   // popped from the live owner's events
  std::int32_t eventCounter;         // g_AniEventCounter after the runs
};

// The interpreter's operations, one row each, on a sprite with one live target in
// the battle and a live owner; script 501 draws frame 2 (for Push).
TEST_F(AnimScriptTest, OperationEffects) {
  // The expected runs of a script that halts at once: one run, result 1, nothing drawn.
  const std::vector<std::pair<std::int32_t, std::int32_t>> halted{{1, kNone}};
  const OperationCase cases[] = {
      {"Play draws frame base + first + index and has not moved before its end",
       {AOP_SET_SHIFT, 2, AOP_PLAY, 3, -2, 1, 2, 1, AOP_HALT},
       {{1, 3}},
       {{Field::X, 0}, {Field::Y, 0}}},
      {"Play moves by dx, dy once its last frame is shown",
       {AOP_SET_SHIFT, 2, AOP_PLAY, 3, -2, 1, 2, 1, AOP_HALT},
       {{1, 3}, {1, 4}, {1, kNone}},
       {{Field::X, 3}, {Field::Y, -2}}},
      {"Light sets red, green and blue in that order",
       {AOP_LIGHT, 10, 20, 30, AOP_HALT},
       halted,
       {{Field::TintR, 10}, {Field::TintG, 20}, {Field::TintB, 30}}},
      {"a Push of an empty script number clears the pushed script",
       {AOP_PUSH, 501, AOP_PUSH, 99999, AOP_END},
       {{0, kNone}},
       {{Field::HasPushedScript, 0}}},
      {"a Push of a script keeps it for the End",
       {AOP_PUSH, 501, AOP_HALT},
       halted,
       {{Field::HasPushedScript, 1}}},
      {"Message 0 reaches nobody", {AOP_MESSAGE, 0, AOP_HALT}, halted, {}},
      {"Message 1 (hit check) reaches the target",
       {AOP_MESSAGE, 1, AOP_HALT},
       halted,
       {},
       {1, kSender}},
      {"Message 2 (hurt) reaches the target", {AOP_MESSAGE, 2, AOP_HALT}, halted, {}, {2, kSender}},
      {"Message 3 (restore pose) reaches the owner",
       {AOP_MESSAGE, 3, AOP_HALT},
       halted,
       {},
       {},
       {3}},
      {"Message 4 (remove) reaches the owner", {AOP_MESSAGE, 4, AOP_HALT}, halted, {}, {}, {4}},
      {"Message 5 (sure hit) reaches the target",
       {AOP_MESSAGE, 5, AOP_HALT},
       halted,
       {},
       {5, kSender}},
      {"Message 6 (intro done) counts down", {AOP_MESSAGE, 6, AOP_HALT}, halted, {}, {}, {}, -1},
      {"Message 7 (function) reaches the target",
       {AOP_MESSAGE, 7, AOP_HALT},
       halted,
       {},
       {7, kSender}},
      {"Message 8 reaches nobody", {AOP_MESSAGE, 8, AOP_HALT}, halted, {}},
  };
  // Set once for every row. Start only replaces script 500.
  ASSERT_TRUE(SetScript(501, {AOP_SHOW, 2, 1, AOP_END}));
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite_Destruct(sprite_);
    Sprite_Construct(sprite_);
    // Reset for each row, so the intro-done row can expect exactly -1.
    g_AniEventCounter = 0;
    // actors_[0] is alive and in the battle by default, so it receives every code meant for
    // targets.
    sprite_.targets[0] = &actors_[0];
    sprite_.owner = &actors_[1];
    Start(c.script);
    for (std::size_t run = 0; run < c.runs.size(); ++run) {
      EXPECT_EQ(Run(), c.runs[run]) << "run " << run + 1;
    }
    for (const auto& [field, value] : c.after) {
      EXPECT_EQ(FieldOf(sprite_, field), value) << "field " << static_cast<int>(field);
    }
    // Replaces kSender with this row's sprite handle before comparing.
    const auto events = [&](const std::vector<std::int32_t>& expected) {
      std::vector<std::int32_t> out = expected;
      for (std::int32_t& value : out) {
        value = value == kSender ? SpriteHandle_Of(sprite_) : value;
      }
      return out;
    };
    EXPECT_EQ(Popped(actors_[0]), events(c.target)) << "the target's events";
    EXPECT_EQ(Popped(actors_[1]), events(c.owner)) << "the owner's events";
    EXPECT_EQ(g_AniEventCounter, c.eventCounter);
  }
  // Keeps the global counter at 0 for the tests that follow.
  g_AniEventCounter = 0;
}

TEST_F(AnimScriptTest, CallAndCallByDestinationSpawnIntoTheDrawList) {
  Sprite targetSprite;
  Sprite_Construct(targetSprite);
  Sprite_SetPos(targetSprite, 100, 200);
  actors_[0].sprite = &targetSprite;
  // Both actors share one sprite, and only actors_[1] is removed.
  actors_[1].sprite = &targetSprite;
  actors_[1].alive = false;
  sprite_.targets[2] = &actors_[0];
  sprite_.targets[3] = &actors_[1];
  sprite_.owner = &actors_[2];
  ASSERT_TRUE(SetScript(501, {AOP_SHOW, 2, 1, AOP_HALT}));
  // Call spawns at its offset from the sprite's own position: 10 + 5 and 20 + 6 give 15, 26.
  // CallByDestination spawns at its offset from the live target's sprite: 100 - 1 and 200 - 2 give
  // 99, 198.
  Start({AOP_POS, 10, 20, AOP_CALL, 1, 501, 5, 6, AOP_CALL_BY_DESTINATION, 1, 501, -1, -2,
         AOP_MOVE_DEST, 3, 4, AOP_HALT});
  Run();
  ASSERT_EQ(drawList_.count, 2);
  const Sprite& called = *drawList_.head;
  EXPECT_EQ(called.x, 15);
  EXPECT_EQ(called.y, 26);
  EXPECT_EQ(called.pictureId, 1);
  EXPECT_EQ(called.script, GameScript_Get(501));
  EXPECT_EQ(called.owner, &actors_[2]);
  EXPECT_EQ(called.targets, sprite_.targets);
  const Sprite& aimed = *drawList_.tail;
  EXPECT_EQ(aimed.x, 99);
  EXPECT_EQ(aimed.y, 198);
  // Only the live target is passed on, so slot 1 stays empty.
  EXPECT_EQ(aimed.targets[0], &actors_[0]);
  EXPECT_EQ(aimed.targets[1], nullptr);
  EXPECT_EQ(aimed.owner, &actors_[2]);
  // MoveDest 3 4 moves the shared sprite once, to 103, 204, not twice to 106, 208.
  EXPECT_EQ(targetSprite.x, 103);  // moved once: the removed actor's sprite is not reached
  EXPECT_EQ(targetSprite.y, 204);
  Sprite_Destruct(targetSprite);
}

TEST_F(AnimScriptTest, ShadowLeavesAFadingAfterimage) {
  // Shadow spawns a sprite running g_AfterimageScript, copying the last frame drawn (6) and the
  // frame base (2).
  Start({AOP_SET_SHIFT, 2, AOP_SHOW, 6, 1, AOP_SHADOW, AOP_HALT});
  Run();
  ASSERT_EQ(drawList_.count, 1);
  Sprite& shadow = *drawList_.head;
  EXPECT_EQ(shadow.script, &g_AfterimageScript);
  EXPECT_EQ(shadow.lastFrame, 6);
  EXPECT_EQ(shadow.frameBase, 2);
  std::vector<std::int32_t> results;
  std::vector<std::int32_t> fades;
  for (int frame = 0; frame < 8; ++frame) {
    Surface_Fill(dest_, 0);
    results.push_back(Sprite_RunScript(shadow, dest_, 0, 0, -1));
    fades.push_back(shadow.fade);
  }
  // Each run raises fade by 16, up to 112 after seven runs. The eighth run returns 0 and holds
  // fade at 112.
  EXPECT_EQ(results, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(fades, (std::vector<std::int32_t>{16, 32, 48, 64, 80, 96, 112, 112}));
  EXPECT_EQ((shadow.drawMode & SPRITE_DRAW_MODE_MASK), SDM_FADE);
}

TEST_F(AnimScriptTest, KeywordTableAndWordCounts) {
  ASSERT_NE(FindAnimKeyword("CallByDestination"), nullptr);
  EXPECT_EQ(FindAnimKeyword("CallByDestination")->opcode, 29);
  EXPECT_EQ(FindAnimKeyword("Play")->words, 6);
  // Keyword lookup is case-sensitive.
  EXPECT_EQ(FindAnimKeyword("play"), nullptr);
  EXPECT_EQ(AnimOpcodeWords(AOP_HALT), 1);
  EXPECT_EQ(AnimOpcodeWords(AOP_SET_FLAG_VALUE), 2);
  // Opcodes 0 to 34 all have word counts, and 35 and -1 have none.
  EXPECT_EQ(AnimOpcodeWords(35), 0);
  EXPECT_EQ(AnimOpcodeWords(-1), 0);
  for (std::int32_t opcode = 0; opcode <= 34; ++opcode) {
    EXPECT_GT(AnimOpcodeWords(opcode), 0) << opcode;
  }
}

// The word counts, looked up by opcode, answer as a search of the keyword
// table does (its first keyword of an opcode; Halt and SetFlagValue before
// any), at every keyword's opcode, around each and far outside the table,
// where a lookup that truncates or wraps the opcode would find a keyword.
TEST_F(AnimScriptTest, WordCountsAnswerAsTheKeywordTable) {
  // The expected answer: Halt and SetFlagValue are answered before the table is searched, then the
  // first keyword with a matching opcode gives the count, and no match gives 0.
  const auto searched = [](std::int32_t opcode) -> std::int32_t {
    if (opcode == AOP_HALT) {
      return 1;
    }
    if (opcode == AOP_SET_FLAG_VALUE) {
      return 2;
    }
    for (const AnimKeyword& keyword : g_AnimKeywords) {
      if (keyword.opcode == opcode) {
        return keyword.words;
      }
    }
    return 0;
  };
  std::vector<std::int32_t> opcodes = {INT32_MIN, INT32_MIN + 1, INT32_MAX, -256,
                                       255,       256,           0x10000};
  for (const AnimKeyword& keyword : g_AnimKeywords) {
    for (std::int32_t near = -2; near <= 2; ++near) {
      opcodes.push_back(keyword.opcode + near);
    }
    // Adding 256, 0x10000 or INT32_MIN keeps the opcode's low 8, 16 or 31 bits, so 29 + 256 = 285
    // still has low byte 29. The addition is done unsigned to stay within defined behaviour.
    for (const std::int32_t wrap : {256, 0x10000, INT32_MIN}) {
      opcodes.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(keyword.opcode) +
                                                  static_cast<std::uint32_t>(wrap)));
    }
  }
  for (std::int32_t opcode = -64; opcode <= 64; ++opcode) {
    opcodes.push_back(opcode);
  }
  for (const std::int32_t opcode : opcodes) {
    EXPECT_EQ(AnimOpcodeWords(opcode), searched(opcode)) << opcode;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
