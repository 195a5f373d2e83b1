#pragma once
// The compiled animation scripts, addressed by number by sprites, animation
// sets, magics and effects. Each script is its own block of int32 words; the
// stored length counts bytes and need not be a multiple of 4, so a block is
// rounded up to whole words with zero bytes and no word read passes its end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

inline constexpr int GAME_SCRIPT_COUNT = 100000;

struct GameScript {
  std::unique_ptr<std::int32_t[]> words;  // null: an empty script
  std::int32_t byteLength = 0;            // as stored
  std::int32_t wordCount = 0;             // byteLength rounded up to whole words
};

// Read here; given words only by GameScript_Set, which FreeGameScripts relies
// on to find what it frees.
extern std::array<GameScript, GAME_SCRIPT_COUNT> g_GameScript;

// Script `number`, or null when the number is outside the table or the script
// is empty.
const GameScript* GameScript_Get(std::int32_t number);

// Word `index` of a script; 0 for a null script and for an index outside it.
std::int32_t GameScript_Word(const GameScript* script, std::int32_t index);

// Makes script `number` a copy of `bytes`, padded with zeros to whole words;
// no bytes make it empty. False (and nothing changed) for a number outside the
// table, more bytes than an int32 length counts, or when its memory cannot be had.
bool GameScript_Set(std::int32_t number, std::span<const std::uint8_t> bytes);

// Frees every script and leaves every entry empty.
void FreeGameScripts();
