#pragma once
// Chinese text entry through the input method: the composition being typed,
// the finished result, the current page of candidates as one line, and the
// input method's name, as Big5 strings the game draws itself. The input
// method is the main window's (the platform's active one).
#include <cstdint>
#include <span>

inline constexpr std::int32_t IME_NAME_SIZE = 64;
inline constexpr std::int32_t IME_TEXT_SIZE = 256;
// Width of the candidate line, counted with a one-digit number per entry.
inline constexpr std::int32_t IME_CANDIDATE_LINE_WIDTH = 45;

struct ImeInput {
  const void* savedKeyboardLayout;  // nothing sets it: stays null
  std::int32_t reserved;
  std::int32_t on;  // 1 while an input method with a name is active
  char name[IME_NAME_SIZE];
  char inputText[IME_TEXT_SIZE];      // the last composition or result fetched
  char candidateLine[IME_TEXT_SIZE];  // empty while no candidate window is open
};

void ImeInput_Construct(ImeInput& ime);

// Reads the active input method's name: true and on when there is one; else
// the name is emptied and the flag cleared.
bool ImeInput_QueryImeName(ImeInput& ime);

bool ImeInput_IsOn(const ImeInput& ime);

// For a composition message with the string bits in lParam: true when a
// finished result was taken into the input text.
bool ImeInput_OnComposition(ImeInput& ime, std::uint32_t lParam);

// The result string into the input text; with reading, the reading string is
// fetched too and dropped. No context or an empty string changes nothing.
void ImeInput_GetResultString(ImeInput& ime, bool withReading);

// The composition string into the input text; with the attribute bit in the
// flags, the attribute string is fetched too and dropped.
void ImeInput_GetCompString(ImeInput& ime, std::uint32_t flags);

// The candidate list of the lowest bit set in the mask, formatted into the
// candidate line; an empty mask fetches nothing.
void ImeInput_OnOpenCandidate(ImeInput& ime, std::uint32_t listMask);
void ImeInput_OnChangeCandidate(ImeInput& ime, std::uint32_t listMask);
void ImeInput_OnCloseCandidate(ImeInput& ime);

// The current page of a candidate-list block as "1:first 2:second ", as many
// entries as fit the line's width. The block is outside input: an entry
// whose offset or string lies outside it ends the line there.
void ImeInput_FormatCandidates(char (&line)[IME_TEXT_SIZE], std::span<const std::uint8_t> list);

// Dispatches a notification command: change, close and open candidate
// windows, and accepts the open-status change; false for any other.
bool ImeInput_OnNotify(ImeInput& ime, std::uint32_t command, std::uint32_t lParam);
