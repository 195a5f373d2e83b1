#pragma once
// What the targets share: the headless backend with a 565 display device and
// a running sound device, the per-input reset, memory surfaces to draw on, and
// inputs made of several pieces.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/surface.h"
#include "platform/audio_device.h"
#include "platform/display_device.h"

// Starts the headless backend, the display device, the kernels and the sound
// device; a second call starts them afresh.
void FuzzSession_Start();
// Ends what FuzzSession_Start began (the replay test's tear-down).
void FuzzSession_Finish();
// What a target keeps across its inputs on the backend (the game's display)
// is given back by `release`, which the next FuzzSession_Finish calls first.
void FuzzSession_OnFinish(void (*release)());
// Before every input: the backend's records (message boxes, clock, mixed sound)
// and the engine's globals back to the start.
void FuzzSession_BeginInput();
// After every input of a fuzzing run: the same, so that what the input left in
// those records is freed within it. libFuzzer runs an input again and scans
// for leaks when it ends with more allocations than frees; records freed only
// by the next input would make every input that leaves more than the last
// one pay that. (Tests read the records after an input, so only the fuzzing
// programs call this.)
void FuzzSession_EndInput();

plat::DisplayDevice* FuzzSession_Display();
plat::AudioDevice* FuzzSession_Sound();
// A cleared memory surface of the display's format.
void FuzzSession_MakeSurface(Surface& surface, std::int32_t width, std::int32_t height);

// Small fonts written by the data kit: a code table of three Big5 codes, a
// 4 x 4 Chinese font with their glyphs and a 2 x 4 single-byte font.
struct FuzzFontFiles {
  std::vector<std::uint8_t> codeTable;
  std::vector<std::uint8_t> chineseFont;
  std::vector<std::uint8_t> asciiFont;
};
FuzzFontFiles FuzzSession_SmallFonts();

// An input read as a selector byte and pieces, each a little-endian 32-bit
// length and that many bytes (cut at the input's end); what is left is the
// last piece. Missing bytes read as zero and empty pieces.
class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
  std::uint8_t TakeByte();
  std::span<const std::uint8_t> TakePiece();
  std::span<const std::uint8_t> Rest() const { return rest_; }

 private:
  std::span<const std::uint8_t> rest_;
};

// The bytes FuzzInput reads back: an optional selector, then the pieces; the
// last piece is written without its length.
std::vector<std::uint8_t> JoinFuzzPieces(
    std::initializer_list<std::span<const std::uint8_t>> pieces);
std::vector<std::uint8_t> WithSelector(std::uint8_t selector, std::span<const std::uint8_t> rest);
