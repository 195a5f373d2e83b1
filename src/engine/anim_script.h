#pragma once
// The animation-script interpreter: a scripted sprite runs one frame of its
// script per call, executing instructions until one of them ends the frame.
// Scripts are int32 words: an opcode, then a fixed number of operands.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/game_script.h"

struct Sprite;
struct Surface;

enum AnimOpcode : std::int32_t {
  AOP_WAIT = 0,
  AOP_END = 1,
  AOP_LIGHT = 2,
  AOP_DRAW_MODE = 3,
  AOP_PLAY = 4,
  AOP_HALT = 5,
  AOP_SET_FLAG_VALUE = 6,
  AOP_SHOW_WAIT = 7,
  AOP_SHADOW = 8,
  AOP_ALPHA = 9,
  AOP_LABEL = 10,
  AOP_LOOP = 11,
  AOP_JUMP = 12,
  AOP_SET_SHIFT = 13,
  AOP_ADD_SHIFT = 14,
  AOP_CLEAR = 15,
  AOP_SHOW = 16,
  AOP_POS = 17,
  AOP_CALL = 18,
  AOP_GAME_TIME = 19,
  AOP_MESSAGE = 20,
  AOP_PUSH = 21,
  AOP_SET_FLAG = 22,
  AOP_GAME_FLAG = 23,
  AOP_MOVE = 24,
  AOP_CHANGE = 25,
  AOP_PLAY_WAVE = 26,
  AOP_LOAD_IMAGE = 27,
  AOP_SCREEN_SHOCK = 28,
  AOP_CALL_BY_DESTINATION = 29,
  AOP_SET_X = 30,
  AOP_CHANGE_X = 31,
  AOP_LAYER = 32,
  AOP_GAME_LIGHT = 33,
  AOP_MOVE_DEST = 34,
};

// The battle events a script's Message sends to actors.
enum BattleEvent : std::int32_t {
  BEV_HIT_CHECK = 1,
  BEV_HURT = 2,
  BEV_RESTORE_POSE = 3,
  BEV_REMOVE = 4,
  BEV_SURE_HIT = 5,
  BEV_INTRO_DONE = 6,
  BEV_FUNCTION = 7,
};

// The vocabulary scripts are written in (Halt and SetFlagValue have none).
struct AnimKeyword {
  char name[64];
  std::int32_t opcode;
  std::int32_t words;  // opcode included
};
extern const std::array<AnimKeyword, 33> g_AnimKeywords;

// The keyword of a name (exact spelling), or null.
const AnimKeyword* FindAnimKeyword(std::string_view name);
// Words of an instruction, opcode included; 0 for an opcode outside 0..34.
std::int32_t AnimOpcodeWords(std::int32_t opcode);

// The flag words SetFlag 0..3 writes.
extern const std::array<std::int32_t, 4> g_SpriteFlagValues;
// Run by afterimage sprites: the last frame shown seven more frames, fading.
extern const GameScript g_AfterimageScript;

// A script whose loops never end a frame stops after this many instructions
// in one frame; the frame then ends as if an instruction had ended it.
inline constexpr std::int32_t MAX_INSTRUCTIONS_PER_FRAME = 10000;

// Sound channels a script may play on.
inline constexpr std::int32_t ANIM_SOUND_CHANNELS = 8;

// The lightRow of Sprite_RunScript that draws unlit.
inline constexpr std::int32_t ANIM_UNLIT = -1;

// One frame of the sprite's script. lightRow 0 or more lights every draw of
// the frame with that row of the game's light table; ANIM_UNLIT draws unlit. 0 once
// the script has ended; otherwise the result of Sprite.onFrameEnd when set,
// else 1.
std::int32_t Sprite_RunScript(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                              std::int32_t cameraY, std::int32_t lightRow);

// Sends battle event `code` to the sprite's targets or owner.
void Sprite_SendMessage(Sprite& sprite, std::int32_t code);
