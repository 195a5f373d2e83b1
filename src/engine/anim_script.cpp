/*
 * Runs animation scripts one frame at a time. Sprite_RunScript calls Execute on one instruction
 * after another until an instruction ends the frame, the script finishes, or
 * MAX_INSTRUCTIONS_PER_FRAME instructions have run. Each instruction's length comes from a table
 * built at compile time from the keyword table, and that length is checked against the script's
 * word count before any operand is read. Between frames a sprite's progress lives in the sprite
 * itself: pc, tick, loop start and counter, a pushed script that End switches to, and a saved
 * script id. Instructions reach the rest of the game through g_EngineHooks and through the shared
 * shake, light and script-variable globals.
 */
#include "engine/anim_script.h"

#include <cstring>
#include <span>
#include <vector>

#include "engine/anim_script_globals.h"
#include "engine/engine_hooks.h"
#include "engine/int_stack.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "platform/message_box.h"

// Name, opcode and word count of each instruction. The count includes the opcode, so Play's six
// words are the opcode, then dx, dy, first frame, frame count and ticks per frame, in the order
// Execute reads them.
constexpr std::array<AnimKeyword, 33> g_AnimKeywords{{
    {"Play", AOP_PLAY, 6},
    {"End", AOP_END, 1},
    {"Pos", AOP_POS, 3},
    {"Alpha", AOP_ALPHA, 2},
    {"ShowWait", AOP_SHOW_WAIT, 2},
    {"Shadow", AOP_SHADOW, 1},
    {"Label", AOP_LABEL, 2},
    {"Loop", AOP_LOOP, 1},
    {"Jump", AOP_JUMP, 1},
    {"Wait", AOP_WAIT, 2},
    {"Light", AOP_LIGHT, 4},
    {"DrawMode", AOP_DRAW_MODE, 2},
    {"SetFlag", AOP_SET_FLAG, 2},
    {"SetShift", AOP_SET_SHIFT, 2},
    {"AddShift", AOP_ADD_SHIFT, 2},
    {"Clear", AOP_CLEAR, 1},
    {"Show", AOP_SHOW, 3},
    {"Call", AOP_CALL, 5},
    {"GameTime", AOP_GAME_TIME, 2},
    {"Message", AOP_MESSAGE, 2},
    {"Push", AOP_PUSH, 2},
    {"GameFlag", AOP_GAME_FLAG, 3},
    {"Move", AOP_MOVE, 3},
    {"Change", AOP_CHANGE, 2},
    {"PlayWave", AOP_PLAY_WAVE, 3},
    {"LoadImage", AOP_LOAD_IMAGE, 2},
    {"ScreenShock", AOP_SCREEN_SHOCK, 3},
    {"CallByDestination", AOP_CALL_BY_DESTINATION, 5},
    {"SetX", AOP_SET_X, 2},
    {"ChangeX", AOP_CHANGE_X, 1},
    {"Layer", AOP_LAYER, 2},
    {"GameLight", AOP_GAME_LIGHT, 4},
    {"MoveDest", AOP_MOVE_DEST, 3},
}};

const std::array<std::int32_t, 4> g_SpriteFlagValues{1, 0x4000, 0, 0x4000};

namespace {

// Every instruction the interpreter runs asks for its word count, so the
// counts are an array by opcode, made from the keyword table at compile time
// (Halt and SetFlagValue have no keyword).
constexpr std::int32_t kOpcodeCount = AOP_MOVE_DEST + 1;

// The static_assert below checks this so that MakeOpcodeWords can index its array with any
// keyword's opcode without leaving the array.
constexpr bool KeywordOpcodesFitTheTable() {
  for (const AnimKeyword& keyword : g_AnimKeywords) {
    if (keyword.opcode < 0 || keyword.opcode >= kOpcodeCount) {
      return false;
    }
  }
  return true;
}
static_assert(KeywordOpcodesFitTheTable());

constexpr std::array<std::int32_t, kOpcodeCount> MakeOpcodeWords() {
  std::array<std::int32_t, kOpcodeCount> words{};
  // Backwards, so that the first keyword of an opcode is the one that stays.
  for (auto keyword = g_AnimKeywords.rbegin(); keyword != g_AnimKeywords.rend(); ++keyword) {
    words[static_cast<std::size_t>(keyword->opcode)] = keyword->words;
  }
  // These two are set after the loop, so they hold whatever the keywords say. With them every
  // opcode 0..34 has a non-zero count, so AnimOpcodeWords returns 0 only for numbers outside that
  // range.
  words[AOP_HALT] = 1;
  words[AOP_SET_FLAG_VALUE] = 2;
  return words;
}

constexpr std::array<std::int32_t, kOpcodeCount> kOpcodeWords = MakeOpcodeWords();

// Copies the words into a buffer the script owns; byteLength is four bytes per word, so 31 words
// give 124.
GameScript MakeScript(std::span<const std::int32_t> words) {
  GameScript script;
  script.words = std::make_unique<std::int32_t[]>(words.size());
  std::memcpy(script.words.get(), words.data(), words.size_bytes());
  script.wordCount = static_cast<std::int32_t>(words.size());
  script.byteLength = static_cast<std::int32_t>(words.size_bytes());
  return script;
}

// Builds DrawMode 32, then Alpha 112, 96, … 16, each followed by one frame of ShowWait, then End:
// seven frames in 31 words. Alpha sets fade to 128 minus its operand, so fade climbs 16, 32, …
// 112.
GameScript MakeAfterimageScript() {
  std::vector<std::int32_t> words{AOP_DRAW_MODE, 32};
  for (std::int32_t alpha = 112; alpha >= 16; alpha -= 16) {
    words.insert(words.end(), {AOP_ALPHA, alpha, AOP_SHOW_WAIT, 1});
  }
  words.push_back(AOP_END);
  return MakeScript(words);
}

constexpr const char* kBadCommand = "\xBF\xF9\xBB\x7E\xA9\x52\xA5\x4F"; /* 錯誤命令 */
constexpr const char* kBadCommandCaption = "GameScript";

enum class Step {
  Continue,  // the next instruction runs in this frame
  EndFrame,
  Finished,  // End without a pushed script
};

// What one run of a frame draws with.
struct FrameContext {
  Surface& destination;
  std::int32_t cameraX;
  std::int32_t cameraY;
  const SpriteLight* light;
};

// The null check comes first, so isActorAlive is never asked about a null actor.
bool IsLive(const Actor* actor) {
  return actor != nullptr && g_EngineHooks.isActorAlive(actor);
}

// A loopStart of -1 means no Label has been met yet, so Loop and Jump fall through until one is.
// The tick and the pushed script are left as they were.
void StartScript(Sprite& sprite, const GameScript* script) {
  sprite.script = script;
  sprite.pc = 0;
  sprite.loopStart = -1;
}

// Actors without an event stack are skipped. The values are pushed in order, so the last one
// pushed is the code.
void PushOn(Actor* actor, std::span<const std::int32_t> values) {
  IntStack* events = g_EngineHooks.actorEvents(actor);
  if (events == nullptr) {
    return;
  }
  for (const std::int32_t value : values) {
    IntStack_Push(*events, value);
  }
}

// Pushes the sender's handle and the code on each target that passes `admit`.
template <typename Admit>
void SendToTargets(Sprite& sprite, std::int32_t code, const Admit& admit) {
  for (Actor* target : sprite.targets) {
    if (target != nullptr && admit(target)) {
      const std::int32_t values[] = {SpriteHandle_OfSender(sprite), code};
      PushOn(target, values);
    }
  }
}

// A sprite appended to the game's draw list, loaded and placed; null when
// the game has no draw list.
Sprite* Spawn(std::int32_t pictureId, const GameScript* script, std::int32_t x, std::int32_t y) {
  Sprite* spawned = g_EngineHooks.spawnDrawListSprite();
  if (spawned != nullptr) {
    Sprite_Load(*spawned, pictureId, script);
    Sprite_SetPos(*spawned, x, y);
  }
  return spawned;
}

// The shadow copies the frame fields so that its ShowWait steps redraw the frame the sprite last
// showed. The owner and targets are not copied.
void SpawnAfterimage(const Sprite& sprite) {
  Sprite* shadow = Spawn(sprite.pictureId, &g_AfterimageScript, sprite.x, sprite.y);
  if (shadow != nullptr) {
    shadow->frameBase = sprite.frameBase;
    shadow->playFrame = sprite.playFrame;
    shadow->lastFrame = sprite.lastFrame;
    shadow->frameIndex = sprite.playFrame;
  }
}

// Sprites of live targets, for the operations that reach through them.
template <typename Visit>
void ForEachTargetSprite(Sprite& sprite, const Visit& visit) {
  for (Actor* target : sprite.targets) {
    if (IsLive(target)) {
      if (Sprite* targetSprite = g_EngineHooks.actorSprite(target)) {
        visit(target, *targetSprite);
      }
    }
  }
}

// tick += 1; true (and the tick back to 0) once `limit` is reached.
bool TickReaches(Sprite& sprite, std::int32_t limit) {
  ++sprite.tick;
  if (limit <= sprite.tick) {
    sprite.tick = 0;
    return true;
  }
  return false;
}

// When End meets a pushed script, it starts that script in the same frame and forgets it, so each
// Push takes effect once. Without one, the script is finished.
Step EndOfScript(Sprite& sprite) {
  if (sprite.pushedScript == nullptr) {
    return Step::Finished;
  }
  StartScript(sprite, sprite.pushedScript);
  sprite.pushedScript = nullptr;
  return Step::Continue;
}

void DrawFrame(Sprite& sprite, std::int32_t n, const FrameContext& context) {
  Sprite_DrawFrameWith(sprite, n, context.destination, context.cameraX, context.cameraY,
                       context.light);
}

// Needs a non-null sprite.script, which Sprite_RunScript checks first. Continue lets the next
// instruction run in this frame; EndFrame keeps the sprite's state for the next call.
Step Execute(Sprite& sprite, const FrameContext& context) {
  const GameScript& script = *sprite.script;
  const std::int32_t opcode = GameScript_Word(&script, sprite.pc);
  const std::int32_t words = AnimOpcodeWords(opcode);
  // A script that runs out, or whose last instruction is cut short, stops
  // there as at End.
  if (sprite.pc < 0 || sprite.pc >= script.wordCount ||
      (words > 0 && words > script.wordCount - sprite.pc)) {
    return EndOfScript(sprite);
  }
  // Only an opcode outside 0..34 has no length. The pc does not move, so the same word is met
  // again on the next frame.
  if (words == 0) {
    plat::MessageBox(nullptr, kBadCommand, kBadCommandCaption);
    return Step::EndFrame;
  }
  const std::int32_t* op = &script.words[static_cast<std::size_t>(sprite.pc)];
  const auto advance = [&] { sprite.pc += words; };
  switch (opcode) {
    // Wait n holds for n frames: each call ends the frame, and the pc moves on only on the nth
    // call.
    case AOP_WAIT:
      if (TickReaches(sprite, op[1])) {
        advance();
      }
      return Step::EndFrame;
    case AOP_END:
      return EndOfScript(sprite);
    case AOP_LIGHT:
      sprite.tintR = op[1];
      sprite.tintG = op[2];
      sprite.tintB = op[3];
      break;
    case AOP_DRAW_MODE:
      sprite.drawMode = op[1];
      break;
    // Traced with Play 0 0 10 3 2: over six calls it draws frames frameBase+10, +10, +11, +11,
    // +12, +12. On the sixth call frameIndex reaches 3 and returns to 0, the sprite moves by (0,
    // 0), and the pc moves on.
    case AOP_PLAY:
      sprite.playFrame = WrappingAdd(op[3], sprite.frameIndex);
      DrawFrame(sprite, WrappingAdd(sprite.frameBase, sprite.playFrame), context);
      if (TickReaches(sprite, op[5])) {
        ++sprite.frameIndex;
        if (op[4] <= sprite.frameIndex) {
          sprite.frameIndex = 0;
          sprite.x = WrappingAdd(sprite.x, op[1]);
          sprite.y = WrappingAdd(sprite.y, op[2]);
          advance();
        }
      }
      return Step::EndFrame;
    // Halt never advances, so every later frame ends here without drawing.
    case AOP_HALT:
      return Step::EndFrame;
    case AOP_SET_FLAG_VALUE:
      sprite.flags = op[1];
      break;
    case AOP_SHOW_WAIT:
      DrawFrame(sprite, sprite.lastFrame, context);
      if (TickReaches(sprite, op[1])) {
        advance();
      }
      return Step::EndFrame;
    case AOP_SHADOW:
      SpawnAfterimage(sprite);
      break;
    // The operand is negated through unsigned arithmetic so that any operand, INT32_MIN included,
    // stays defined: Alpha 112 gives fade 16.
    case AOP_ALPHA:
      sprite.fade =
          WrappingAdd(128, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(op[1])));
      break;
    // Label n points the loop at the instruction after it. Loop then sends the pc back while the
    // counter is 2 or more, so the body runs n times: Label 3 jumps back twice, then moves on. For
    // n of 0 or 1 the body runs once.
    case AOP_LABEL:
      sprite.loopCounter = op[1];
      advance();
      sprite.loopStart = sprite.pc;
      return Step::Continue;
    case AOP_LOOP:
      if (sprite.loopStart < 0 || sprite.loopCounter < 2) {
        break;
      }
      sprite.pc = sprite.loopStart;
      --sprite.loopCounter;
      return Step::Continue;
    // Jump returns to the label with no count. Such a loop ends a frame only through an
    // instruction in its body, or when MAX_INSTRUCTIONS_PER_FRAME is reached.
    case AOP_JUMP:
      if (sprite.loopStart < 0) {
        break;
      }
      sprite.pc = sprite.loopStart;
      return Step::Continue;
    case AOP_SET_SHIFT:
      sprite.frameBase = op[1];
      break;
    case AOP_ADD_SHIFT:
      sprite.frameBase = WrappingAdd(sprite.frameBase, op[1]);
      break;
    // The script is dropped without drawing this frame. From the next call on, Sprite_RunScript
    // draws the sprite's own animation instead.
    case AOP_CLEAR:
      StartScript(sprite, nullptr);
      return Step::EndFrame;
    // Show draws frame op[1] for op[2] frames. On the last of those frames the pc also moves on,
    // and the instructions after it run in that same frame.
    case AOP_SHOW:
      DrawFrame(sprite, op[1], context);
      if (!TickReaches(sprite, op[2])) {
        return Step::EndFrame;
      }
      break;
    case AOP_POS:
      sprite.x = op[1];
      sprite.y = op[2];
      break;
    // The spawned sprite shares the caller's owner and targets, so its Message events reach the
    // same actors.
    case AOP_CALL:
      if (Sprite* spawned = Spawn(op[1], GameScript_Get(op[2]), WrappingAdd(sprite.x, op[3]),
                                  WrappingAdd(sprite.y, op[4]))) {
        spawned->owner = sprite.owner;
        spawned->targets = sprite.targets;
      }
      break;
    case AOP_GAME_TIME:
      g_EngineHooks.setFrameTime(op[1]);
      break;
    case AOP_MESSAGE:
      Sprite_SendMessage(sprite, op[1]);
      break;
    case AOP_PUSH:
      sprite.pushedScript = GameScript_Get(op[1]);
      break;
    case AOP_SET_FLAG:
      if (op[1] >= 0 && op[1] < static_cast<std::int32_t>(g_SpriteFlagValues.size())) {
        sprite.flags = g_SpriteFlagValues[static_cast<std::size_t>(op[1])];
      }
      break;
    case AOP_GAME_FLAG:
      if (op[1] >= 0 && op[1] < SCRIPT_VAR_COUNT) {
        g_ScriptVars[op[1]] = op[2];
      }
      break;
    case AOP_MOVE:
      sprite.x = WrappingAdd(sprite.x, op[1]);
      sprite.y = WrappingAdd(sprite.y, op[2]);
      break;
    // frameIndex restarts so that a Play in the new script begins at its first frame. The new
    // script's first instruction runs in this same frame, and any pushed script stays pending.
    case AOP_CHANGE:
      sprite.frameIndex = 0;
      StartScript(sprite, GameScript_Get(op[1]));
      return Step::Continue;
    case AOP_PLAY_WAVE:
      if (op[1] >= 0 && op[1] < ANIM_SOUND_CHANNELS) {
        g_EngineHooks.playWave(op[1], op[2]);
      }
      break;
    case AOP_LOAD_IMAGE:
      if (op[1] >= 0) {
        Sprite_ChangePicture(sprite, op[1]);
      }
      break;
    case AOP_SCREEN_SHOCK:
      g_ScreenShakeX = op[1];
      g_ScreenShakeY = op[2];
      break;
    // Spawns one sprite for each live target that has a sprite. Each is placed at that target's
    // sprite plus (dx, dy) and aimed at that target alone.
    case AOP_CALL_BY_DESTINATION: {
      const std::int32_t pictureId = op[1];
      const GameScript* spawnedScript = GameScript_Get(op[2]);
      const std::int32_t dx = op[3];
      const std::int32_t dy = op[4];
      ForEachTargetSprite(sprite, [&](Actor* target, const Sprite& targetSprite) {
        if (Sprite* spawned = Spawn(pictureId, spawnedScript, WrappingAdd(targetSprite.x, dx),
                                    WrappingAdd(targetSprite.y, dy))) {
          spawned->targets = {};
          spawned->targets[0] = target;
          spawned->owner = sprite.owner;
        }
      });
      break;
    }
    // Only stores the script id; ChangeX later switches to it, as Change does with an id given in
    // place.
    case AOP_SET_X:
      sprite.savedScript = op[1];
      break;
    case AOP_CHANGE_X:
      sprite.frameIndex = 0;
      StartScript(sprite, GameScript_Get(sprite.savedScript));
      return Step::Continue;
    case AOP_LAYER:
      sprite.layer = op[1];
      break;
    case AOP_GAME_LIGHT:
      g_GlobalLightR = op[1];
      g_GlobalLightG = op[2];
      g_GlobalLightB = op[3];
      // Light 128, 128, 128 turns the global light off; any other triple turns it on.
      g_GlobalLightOn = (op[1] == 128 && op[2] == 128 && op[3] == 128) ? 0 : 1;
      break;
    case AOP_MOVE_DEST: {
      const std::int32_t dx = op[1];
      const std::int32_t dy = op[2];
      ForEachTargetSprite(sprite, [&](Actor*, Sprite& targetSprite) {
        targetSprite.x = WrappingAdd(targetSprite.x, dx);
        targetSprite.y = WrappingAdd(targetSprite.y, dy);
      });
      break;
    }
    default:
      break;
  }
  // Every instruction that does not return above moves past its full word count and lets the next
  // one run in the same frame.
  advance();
  return Step::Continue;
}

}  // namespace

const GameScript g_AfterimageScript = MakeAfterimageScript();

const AnimKeyword* FindAnimKeyword(std::string_view name) {
  for (const AnimKeyword& keyword : g_AnimKeywords) {
    if (name == keyword.name) {
      return &keyword;
    }
  }
  return nullptr;
}

std::int32_t AnimOpcodeWords(std::int32_t opcode) {
  if (opcode < 0 || opcode >= static_cast<std::int32_t>(kOpcodeWords.size())) {
    return 0;
  }
  return kOpcodeWords[static_cast<std::size_t>(opcode)];
}

// Draws use the light row only when lightRow is 0 or more and the hook fills it; otherwise every
// draw of the frame is unlit.
std::int32_t Sprite_RunScript(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                              std::int32_t cameraY, std::int32_t lightRow) {
  SpriteLight light;
  const bool lit = lightRow >= 0 && g_EngineHooks.lightRow(lightRow, light.r, light.g, light.b);
  const FrameContext context{destination, cameraX, cameraY, lit ? &light : nullptr};
  // A sprite without a script draws its own animation and ends the frame. The same happens for one
  // whose script was cleared on an earlier call.
  for (std::int32_t executed = 0; executed < MAX_INSTRUCTIONS_PER_FRAME; ++executed) {
    if (sprite.script == nullptr) {
      Sprite_DrawAnimatedWith(sprite, destination, cameraX, cameraY, context.light);
      break;
    }
    const Step step = Execute(sprite, context);
    // A finished script returns 0 at once, without calling onFrameEnd.
    if (step == Step::Finished) {
      return 0;
    }
    if (step == Step::EndFrame) {
      break;
    }
  }
  return sprite.onFrameEnd != nullptr ? sprite.onFrameEnd(&sprite) : 1;
}

// Events go onto actors' event stacks through PushOn. Targets receive the sender's handle, then
// the code; the owner receives only the code.
void Sprite_SendMessage(Sprite& sprite, std::int32_t code) {
  switch (code) {
    // Hit checks go to every live target. The next three codes go to the targets that
    // isBattleActor admits, in place of the liveness check.
    case BEV_HIT_CHECK:
      SendToTargets(sprite, code, IsLive);
      return;
    case BEV_HURT:
    case BEV_SURE_HIT:
    case BEV_FUNCTION:
      SendToTargets(sprite, code, g_EngineHooks.isBattleActor);
      return;
    case BEV_RESTORE_POSE:
    case BEV_REMOVE:
      if (IsLive(sprite.owner)) {
        const std::int32_t values[] = {code};
        PushOn(sprite.owner, values);
      }
      return;
    // The intro-done event only lowers the game-wide count of entry animations still running.
    // Unknown codes do nothing.
    case BEV_INTRO_DONE:
      --g_AniEventCounter;
      return;
    default:
      return;
  }
}
