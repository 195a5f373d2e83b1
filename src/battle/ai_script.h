#pragma once
// The AI-script interpreter: one loop over the instructions of a bank's
// scripts, jumping between them, until an instruction ends the turn.
#include <cstdint>

class Game;
struct Actor;
struct ScriptBank;

// A run gives up after this many instructions, so a script that jumps in a
// circle without acting cannot hang the frame.
inline constexpr std::int32_t AI_MAX_INSTRUCTIONS_PER_RUN = 10000;

// Runs `script` of the bank from the bank's pc for the acting actor. 1: the
// turn was used (an action, a pass, or an attack that found no target); 0:
// the run failed (an absent script or one that ends, a malformed instruction,
// an opcode outside 400..416, no item of the class, the instruction limit).
// A selection or condition that fails names the script to go on with; the
// rewrite of a period below 1 goes into the bank's words.
std::int32_t AiRunScript(Game* game, Actor& actor, ScriptBank* bank, std::int32_t script);
