#include "engine/ime_input.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/big5_bytes.h"
#include "platform/ime.h"

namespace {

// Candidate blocks of real input methods are a few hundred bytes; anything
// beyond this is read only up to here.
constexpr size_t kMaxCandidateBlock = 64 * 1024;

// Copies up to `length` bytes of Big5 text into `out` of `size` bytes with a
// terminator, cutting before a pair that would not fit whole.
void CopyBig5(char* out, size_t size, const char* text, size_t length) {
  const size_t kept = plat::Big5CutLength(std::string_view(text, length), size - 1);
  std::memcpy(out, text, kept);
  out[kept] = '\0';
}

// The main window's input context for the length of a scope.
class HeldContext {
 public:
  HeldContext()
      : ime_(plat::ActiveIme()), context_(ime_ != nullptr ? ime_->TakeContext() : nullptr) {}
  ~HeldContext() {
    if (context_ != nullptr) {
      ime_->ReleaseContext(context_);
    }
  }
  HeldContext(const HeldContext&) = delete;
  HeldContext& operator=(const HeldContext&) = delete;

  explicit operator bool() const { return context_ != nullptr; }
  plat::Ime& Ime() const { return *ime_; }
  plat::ImeContext* Context() const { return context_; }

 private:
  plat::Ime* ime_;
  plat::ImeContext* context_;
};

// One string of the composition into `out` (IME_TEXT_SIZE bytes), up to its
// first zero byte; an empty or missing string leaves `out` as it was. One
// byte more than fits is fetched, so a cut never splits a pair.
void FetchString(const HeldContext& held, std::uint32_t which, char* out) {
  const std::int32_t length = held.Ime().GetCompositionString(held.Context(), which, nullptr, 0);
  if (length <= 0) {
    return;
  }
  char fetched[IME_TEXT_SIZE + 1] = {};
  const size_t wanted = std::min<size_t>(static_cast<size_t>(length), IME_TEXT_SIZE);
  held.Ime().GetCompositionString(held.Context(), which, fetched, wanted);
  CopyBig5(out, IME_TEXT_SIZE, fetched, strnlen(fetched, wanted));
}

// A string the input method offers along with the one kept: fetched, not kept.
void FetchAndDrop(const HeldContext& held, std::uint32_t which) {
  char dropped[IME_TEXT_SIZE] = {};
  FetchString(held, which, dropped);
}

void ShowCandidateList(ImeInput& ime, std::uint32_t listMask) {
  const HeldContext held;
  if (!held || listMask == 0) {
    return;
  }
  const auto index = static_cast<std::uint32_t>(std::countr_zero(listMask));
  const size_t size = held.Ime().GetCandidateList(held.Context(), index, nullptr, 0);
  if (size == 0) {
    return;
  }
  std::vector<std::uint8_t> block(std::min(size, kMaxCandidateBlock));
  held.Ime().GetCandidateList(held.Context(), index, block.data(), block.size());
  ImeInput_FormatCandidates(ime.candidateLine, block);
}

// Candidate i of the block, or false when its offset or its terminator lies
// outside the block.
bool CandidateAt(std::span<const std::uint8_t> list, std::uint64_t i, std::string_view& candidate) {
  const std::uint64_t slot = sizeof(plat::ImeCandidateListHeader) + i * sizeof(std::uint32_t);
  if (slot + sizeof(std::uint32_t) > list.size()) {
    return false;
  }
  std::uint32_t offset = 0;
  std::memcpy(&offset, list.data() + slot, sizeof offset);
  if (offset >= list.size()) {
    return false;
  }
  const auto* text = reinterpret_cast<const char*>(list.data() + offset);
  const void* end = std::memchr(text, 0, list.size() - offset);
  if (end == nullptr) {
    return false;
  }
  candidate = std::string_view(text, static_cast<size_t>(static_cast<const char*>(end) - text));
  return true;
}

}  // namespace

void ImeInput_Construct(ImeInput& ime) {
  ime.savedKeyboardLayout = nullptr;
  ime.reserved = 0;
  ime.on = 0;
  ime.name[0] = '\0';
  ime.inputText[0] = '\0';
  ime.candidateLine[0] = '\0';
}

bool ImeInput_QueryImeName(ImeInput& ime) {
  plat::Ime* platform = plat::ActiveIme();
  char fetched[IME_NAME_SIZE + 1] = {};
  const std::int32_t length = platform != nullptr ? platform->QueryName(fetched, IME_NAME_SIZE) : 0;
  if (length <= 0) {
    ime.name[0] = '\0';
    ime.on = 0;
    return false;
  }
  const size_t got = std::min<size_t>(static_cast<size_t>(length), IME_NAME_SIZE);
  CopyBig5(ime.name, IME_NAME_SIZE, fetched, strnlen(fetched, got));
  ime.on = 1;
  return true;
}

bool ImeInput_IsOn(const ImeInput& ime) {
  return ime.on != 0;
}

bool ImeInput_OnComposition(ImeInput& ime, std::uint32_t lParam) {
  if ((lParam & plat::IME_RESULT_STRING) != 0) {
    ImeInput_GetResultString(ime, (lParam & plat::IME_RESULT_READING) != 0);
    return true;
  }
  if ((lParam & (plat::IME_COMP_STRING | plat::IME_COMP_READING)) != 0) {
    ImeInput_GetCompString(ime, lParam);
  }
  return false;
}

void ImeInput_GetResultString(ImeInput& ime, bool withReading) {
  const HeldContext held;
  if (!held) {
    return;
  }
  FetchString(held, plat::IME_RESULT_STRING, ime.inputText);
  if (withReading) {
    FetchAndDrop(held, plat::IME_RESULT_READING);
  }
}

void ImeInput_GetCompString(ImeInput& ime, std::uint32_t flags) {
  const HeldContext held;
  if (!held) {
    return;
  }
  FetchString(held, plat::IME_COMP_STRING, ime.inputText);
  if ((flags & plat::IME_COMP_ATTRIBUTES) != 0) {
    FetchAndDrop(held, plat::IME_COMP_ATTRIBUTES);
  }
}

void ImeInput_OnOpenCandidate(ImeInput& ime, std::uint32_t listMask) {
  ShowCandidateList(ime, listMask);
}

void ImeInput_OnChangeCandidate(ImeInput& ime, std::uint32_t listMask) {
  ShowCandidateList(ime, listMask);
}

void ImeInput_OnCloseCandidate(ImeInput& ime) {
  ime.candidateLine[0] = '\0';
}

void ImeInput_FormatCandidates(char (&line)[IME_TEXT_SIZE], std::span<const std::uint8_t> list) {
  line[0] = '\0';
  plat::ImeCandidateListHeader header{};
  if (list.size() < sizeof header) {
    return;
  }
  std::memcpy(&header, list.data(), sizeof header);
  const std::uint64_t pageSize = header.pageSize == 0 ? 5 : header.pageSize;
  const std::uint64_t end =
      std::min<std::uint64_t>(std::uint64_t{header.pageStart} + pageSize, header.count);
  size_t pos = 0;
  std::int32_t number = 1;
  std::string_view candidate;
  for (std::uint64_t i = header.pageStart; i < end && CandidateAt(list, i, candidate); ++i) {
    // Each entry is counted as one digit, colon, candidate and blank; a
    // two-digit number's blank is overwritten by the next entry.
    const size_t next = pos + candidate.size() + 3;
    if (next > IME_CANDIDATE_LINE_WIDTH) {
      break;
    }
    std::snprintf(line + pos, sizeof line - pos, "%d:%.*s ", number,
                  static_cast<int>(candidate.size()), candidate.data());
    pos = next;
    ++number;
  }
  line[pos] = '\0';
}

bool ImeInput_OnNotify(ImeInput& ime, std::uint32_t command, std::uint32_t lParam) {
  switch (command) {
    case plat::IME_NOTIFY_CHANGE_CANDIDATE:
      ImeInput_OnChangeCandidate(ime, lParam);
      return true;
    case plat::IME_NOTIFY_CLOSE_CANDIDATE:
      ImeInput_OnCloseCandidate(ime);
      return true;
    case plat::IME_NOTIFY_OPEN_CANDIDATE:
      ImeInput_OnOpenCandidate(ime, lParam);
      return true;
    case plat::IME_NOTIFY_SET_OPEN_STATUS:
      return true;
    default:
      return false;
  }
}
