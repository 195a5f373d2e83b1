/*
 * Holds the game's scripts as arrays of 32-bit words, one slot per number in g_GameScript.
 * GameScript_Set copies raw bytes into a zero-padded word array and marks the number in a bitset.
 * FreeGameScripts then clears only the marked slots instead of scanning the whole table.
 */
#include "engine/game_script.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

// The words are copied as stored, little-endian.
static_assert(std::endian::native == std::endian::little);

std::array<GameScript, GAME_SCRIPT_COUNT> g_GameScript;

namespace {

bool IsScriptNumber(std::int32_t number) {
  return number >= 0 && number < GAME_SCRIPT_COUNT;
}

// One bit per number that was given words since the last free: freeing visits
// those, where the table holds a hundred thousand mostly empty entries and is
// freed after every load and reset.
constexpr int kBitsPerMark = 64;
std::array<std::uint64_t, (GAME_SCRIPT_COUNT + kBitsPerMark - 1) / kBitsPerMark> g_GivenWords{};

void MarkGiven(std::int32_t number) {
  g_GivenWords[static_cast<std::size_t>(number / kBitsPerMark)] |= std::uint64_t{1}
                                                                   << (number % kBitsPerMark);
}

}  // namespace

const GameScript* GameScript_Get(std::int32_t number) {
  // A slot without words reads as absent, so a number set with empty bytes looks the same as one
  // never set.
  if (!IsScriptNumber(number) || g_GameScript[number].words == nullptr) {
    return nullptr;
  }
  return &g_GameScript[number];
}

std::int32_t GameScript_Word(const GameScript* script, std::int32_t index) {
  // A null script or an index outside 0..wordCount-1 reads as 0.
  if (script == nullptr || index < 0 || index >= script->wordCount) {
    return 0;
  }
  return script->words[index];
}

bool GameScript_Set(std::int32_t number, std::span<const std::uint8_t> bytes) {
  if (!IsScriptNumber(number) ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  GameScript& script = g_GameScript[number];
  // Empty bytes clear the slot without marking it.
  if (bytes.empty()) {
    script = GameScript{};
    return true;
  }
  // Rounds up to whole words, and the value-initialised array pads the last one: 6 bytes give 2
  // words, with bytes 6 and 7 zero.
  const std::size_t wordCount = (bytes.size() + 3) / 4;
  std::unique_ptr<std::int32_t[]> words(new (std::nothrow) std::int32_t[wordCount]());  // zeroed
  // When allocation fails, the slot keeps its previous words.
  if (!words) {
    return false;
  }
  std::memcpy(words.get(), bytes.data(), bytes.size());
  script.words = std::move(words);
  MarkGiven(number);
  script.byteLength = static_cast<std::int32_t>(bytes.size());
  script.wordCount = static_cast<std::int32_t>(wordCount);
  return true;
}

void FreeGameScripts() {
  for (std::size_t mark = 0; mark < g_GivenWords.size(); ++mark) {
    // bits &= bits - 1 clears the lowest set bit, and countr_zero gives its position. Bits 0b1010
    // in mark 2 clear slots 129 and 131.
    for (std::uint64_t bits = g_GivenWords[mark]; bits != 0; bits &= bits - 1) {
      g_GameScript[mark * kBitsPerMark + static_cast<std::size_t>(std::countr_zero(bits))] =
          GameScript{};
    }
    g_GivenWords[mark] = 0;
  }
}
