#pragma once
// The anim_script target's input: a GameScript.dat spelled by the lengths it
// sets, since the file's length block alone is 400,000 bytes, nearly all
// zeros, that libFuzzer would otherwise mutate, copy and hash for every input.
//
//   flags      one byte; bit 0: a cut follows
//   cut        (only with bit 0) a little-endian uint32: the built file is
//              cut to that many bytes when it is longer
//   entries    a FuzzInput piece of 8-byte entries, each a little-endian
//              uint32 script number (taken modulo GAME_SCRIPT_COUNT) and the
//              int32 stored as its length; a later entry of a number replaces
//              an earlier one, and an incomplete last entry is ignored
//   rest       the bytes after the length block, as they are
//
// Every length the block leaves unset is 0. Every GameScript.dat is the
// expansion of some input (AnimScriptInputOf writes one): any lengths,
// negative ones and ones past the end among them, any bytes after the block,
// and with a cut any file shorter than the block.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Builds the files of one input after another in a buffer kept across them,
// so that an input costs no fresh 400 KB (a large block is mapped and faulted
// in page by page each time): only the lengths the last input set are cleared.
// The buffer's bytes past the built file are poisoned for AddressSanitizer, so
// a read past the file's end is reported as it would be in a file of its own.
class AnimScriptFileBuilder {
 public:
  AnimScriptFileBuilder() = default;
  AnimScriptFileBuilder(const AnimScriptFileBuilder&) = delete;
  AnimScriptFileBuilder& operator=(const AnimScriptFileBuilder&) = delete;
  ~AnimScriptFileBuilder();

  // The file `input` spells, valid until the next Build.
  std::span<const std::uint8_t> Build(std::span<const std::uint8_t> input);
  // The numbers the last input gave a length above 0, ascending: the only
  // ones that can hold a script once the file is loaded.
  std::span<const std::int32_t> Placed() const { return placed_; }

 private:
  void Unpoison();

  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
  std::vector<std::int32_t> touched_;  // numbers whose length the last input set
  std::vector<std::int32_t> placed_;
};

// An input of this form that expands to `file` (no entry for a length of 0).
std::vector<std::uint8_t> AnimScriptInputOf(std::span<const std::uint8_t> file);
