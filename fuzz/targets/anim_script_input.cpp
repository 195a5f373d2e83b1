/*
 * Turns a compact fuzz input into a GameScript.dat image, and turns an image back into such an
 * input. Build reads a flag byte, an optional cut size, an entries piece and the rest. It zeroes
 * the slots the previous Build wrote, grows the buffer only when the file is larger, and writes
 * each entry's length into its slot. It then records which slots ended above 0, shortens the file
 * and poisons the tail. AnimScriptInputOf reverses this by emitting one entry per nonzero length
 * word. Every integer is little-endian, packed and unpacked byte by byte by the helpers.
 */
#include "targets/anim_script_input.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>

#include "datakit/byte_writer.h"
#include "engine/byte_reader.h"
#include "engine/game_script.h"
#include "targets/fuzz_session.h"

namespace {

// One int32 length per script number; the input's rest is copied right after this block.
constexpr std::size_t kLengthBlockSize = GAME_SCRIPT_COUNT * sizeof(std::int32_t);
constexpr std::uint8_t kCutFlag = 1;

// Least significant byte first: bytes 0x10, 0x00, 0x00, 0x00 give 16.
std::uint32_t TakeU32(FuzzInput& input) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(input.TakeByte()) << (8 * i);
  }
  return value;
}

void PutI32(std::uint8_t* at, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

std::int32_t GetI32(const std::uint8_t* at) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  }
  return static_cast<std::int32_t>(bits);
}

}  // namespace

AnimScriptFileBuilder::~AnimScriptFileBuilder() {
  Unpoison();
}

void AnimScriptFileBuilder::Unpoison() {
  ASAN_UNPOISON_MEMORY_REGION(buffer_.get(), capacity_);
}

std::span<const std::uint8_t> AnimScriptFileBuilder::Build(std::span<const std::uint8_t> input) {
  FuzzInput pieces(input);
  // Only bit 0 counts, so a flag byte of 3 also asks for a cut and 2 does not.
  const bool cut = (pieces.TakeByte() & kCutFlag) != 0;
  const std::uint32_t cutSize = cut ? TakeU32(pieces) : 0;
  ByteReader entries(pieces.TakePiece());
  const std::span<const std::uint8_t> rest = pieces.Rest();

  Unpoison();
  // Zeroing just the slots the last input set leaves the whole block zero without clearing it all.
  // The rest of the block is already zero from make_unique.
  for (const std::int32_t number : touched_) {
    PutI32(&buffer_[static_cast<std::size_t>(number) * 4], 0);
  }
  touched_.clear();
  size_ = kLengthBlockSize + rest.size();
  // capacity_ only grows; a smaller file reuses the larger buffer, and its surplus is poisoned
  // below.
  if (capacity_ < size_) {
    // Exactly the file's size, so that the allocation's own end guards it.
    // Zeroed, as the block of the buffer it replaces now is.
    buffer_ = std::make_unique<std::uint8_t[]>(size_);
    capacity_ = size_;
  }
  std::copy(rest.begin(), rest.end(), buffer_.get() + kLengthBlockSize);
  std::uint32_t number = 0;
  std::int32_t length = 0;
  // Stops at the first entry with fewer than 8 bytes left, so a trailing partial entry is dropped.
  while (entries.ReadU32(number) && entries.ReadI32(length)) {
    // Numbers wrap into range: GAME_SCRIPT_COUNT + 5 writes slot 5, and a later entry for either
    // number overwrites it.
    const auto slot = static_cast<std::int32_t>(number % GAME_SCRIPT_COUNT);
    PutI32(&buffer_[static_cast<std::size_t>(slot) * 4], length);
    touched_.push_back(slot);
  }
  // Each slot then appears once, ascending; the value left in the buffer (the last entry's)
  // decides whether it is placed.
  std::sort(touched_.begin(), touched_.end());
  touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
  placed_.clear();
  for (const std::int32_t slot : touched_) {
    if (GetI32(&buffer_[static_cast<std::size_t>(slot) * 4]) > 0) {
      placed_.push_back(slot);
    }
  }
  // A cut only shortens: a cutSize at or above size_ leaves the file whole. A cut may end inside
  // the length block.
  if (cut && cutSize < size_) {
    size_ = cutSize;
  }
  // Covers both the bytes cut away and any leftover capacity from an earlier, larger file.
  ASAN_POISON_MEMORY_REGION(buffer_.get() + size_, capacity_ - size_);
  return {buffer_.get(), size_};
}

std::vector<std::uint8_t> AnimScriptInputOf(std::span<const std::uint8_t> file) {
  datakit::ByteWriter head;
  // A file at least as long as the block is block plus rest, so it needs no cut; a shorter one is
  // rebuilt full-size and cut to its length.
  const bool cut = file.size() < kLengthBlockSize;
  head.U8(cut ? kCutFlag : 0);
  if (cut) {
    head.U32(static_cast<std::uint32_t>(file.size()));
  }
  datakit::ByteWriter entries;
  for (std::int32_t number = 0; number < GAME_SCRIPT_COUNT; ++number) {
    // Past the end of a cut file the block reads as zeros: the cut drops them.
    std::uint8_t word[4] = {};
    const std::size_t at = static_cast<std::size_t>(number) * 4;
    for (std::size_t i = 0; i < 4 && at + i < file.size(); ++i) {
      word[i] = file[at + i];
    }
    // Zero lengths are skipped because Build leaves every unset slot at 0.
    if (const std::int32_t length = GetI32(word); length != 0) {
      entries.U32(static_cast<std::uint32_t>(number));
      entries.I32(length);
    }
  }
  const std::span<const std::uint8_t> rest = file.size() > kLengthBlockSize
                                                 ? file.subspan(kLengthBlockSize)
                                                 : std::span<const std::uint8_t>{};
  std::vector<std::uint8_t> input = head.Data();
  // Entries go in as one FuzzInput piece followed by the rest, the order Build takes them with
  // TakePiece and Rest.
  const std::vector<std::uint8_t> body = JoinFuzzPieces({entries.Data(), rest});
  input.insert(input.end(), body.begin(), body.end());
  return input;
}
