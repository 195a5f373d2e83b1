#pragma once
// The input method of the main window: the strings of the composition being
// typed, the finished result, the candidate lists and the input method's
// name, all as Big5 bytes. One backend is active at a time; with none, there
// is no input method and no input context.
#include <cstddef>
#include <cstdint>

namespace plat {

// The strings of a composition, as the bits of the composition message's
// lParam name them.
inline constexpr std::uint32_t IME_COMP_READING = 0x1;
inline constexpr std::uint32_t IME_COMP_STRING = 0x8;
inline constexpr std::uint32_t IME_COMP_ATTRIBUTES = 0x10;
inline constexpr std::uint32_t IME_RESULT_STRING = 0x800;
inline constexpr std::uint32_t IME_RESULT_READING = 0x1000;

// Commands of the input-method notification message.
inline constexpr std::uint32_t IME_NOTIFY_CHANGE_CANDIDATE = 3;
inline constexpr std::uint32_t IME_NOTIFY_CLOSE_CANDIDATE = 4;
inline constexpr std::uint32_t IME_NOTIFY_OPEN_CANDIDATE = 5;
inline constexpr std::uint32_t IME_NOTIFY_SET_OPEN_STATUS = 8;

// A candidate list is one block of bytes: this header, then `count` uint32
// offsets from the block's start, then the zero-terminated Big5 candidates.
struct ImeCandidateListHeader {
  std::uint32_t size;  // of the whole block, in bytes
  std::uint32_t style;
  std::uint32_t count;
  std::uint32_t selection;
  std::uint32_t pageStart;
  std::uint32_t pageSize;
};
static_assert(sizeof(ImeCandidateListHeader) == 24);
static_assert(offsetof(ImeCandidateListHeader, count) == 8);
static_assert(offsetof(ImeCandidateListHeader, pageStart) == 16);
static_assert(offsetof(ImeCandidateListHeader, pageSize) == 20);

// The input context of the main window, taken for a few calls and released.
struct ImeContext;

class Ime {
 public:
  virtual ~Ime() = default;
  // Copies the active input method's name (at most size bytes, no terminator
  // added) and returns its length; 0 when no input method is active.
  virtual std::int32_t QueryName(char* name, size_t size) = 0;
  // Null when the window has no input context.
  virtual ImeContext* TakeContext() = 0;
  virtual void ReleaseContext(ImeContext* context) = 0;
  // The string named by one IME_COMP_* or IME_RESULT_* bit: copies at most
  // size bytes of it (no terminator) and returns its whole length in bytes.
  virtual std::int32_t GetCompositionString(ImeContext* context, std::uint32_t which, void* buffer,
                                            size_t size) = 0;
  // Candidate list `index` (0..31): copies at most size bytes of its block
  // and returns the block's whole size; 0 when there is no such list.
  virtual size_t GetCandidateList(ImeContext* context, std::uint32_t index, void* block,
                                  size_t size) = 0;
};

// The backend chosen at start; null means no input method.
Ime* ActiveIme();
void SetActiveIme(Ime* ime);

// For backends: copies at most size bytes of the source into the destination
// (when one is given) and returns the source's whole length, as the string
// and list calls answer.
size_t CopyImeBytes(const void* source, size_t length, void* destination, size_t size);

}  // namespace plat
