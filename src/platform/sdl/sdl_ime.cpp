/*
 * Turns SDL's text-editing and text-input events into the game's input-method messages, and serves
 * the composition and the committed results through the Ime interface. StartIme resets the one
 * TextInputIme, makes it the active input method and adds TakeTextEvent as an event hook, so
 * composition text is taken before event translation could post it as WM_CHAR. Edits replace the
 * Big5 composition; commits queue Big5 results, which GetCompositionString hands out oldest first.
 */
#include "platform/sdl/sdl_ime.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "platform/ime.h"
#include "platform/messages.h"
#include "platform/sdl/sdl_events.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace plat::sdl {

namespace {

// Results committed but not yet taken by the game; a game that stops taking
// them keeps only the latest.
constexpr std::size_t kMaxWaitingResults = 16;

class TextInputIme final : public Ime {
 public:
  bool composing = false;
  std::string composition;          // Big5
  std::deque<std::string> results;  // Big5, oldest first

  // On while composing or while a committed result still waits, so QueryName gives 0 bytes once
  // the last result has been taken.
  bool IsOn() const { return composing || !results.empty(); }

  std::int32_t QueryName(char* name, size_t size) override {
    if (!IsOn()) {
      return 0;
    }
    return static_cast<std::int32_t>(CopyImeBytes(IME_NAME, std::strlen(IME_NAME), name, size));
  }

  // The token holds no data; it only gives callers a non-null context, which GetCompositionString
  // requires, and it lives as long as g_ime, so releasing it has nothing to do.
  ImeContext* TakeContext() override { return reinterpret_cast<ImeContext*>(&context_); }

  void ReleaseContext(ImeContext*) override {}

  std::int32_t GetCompositionString(ImeContext* context, std::uint32_t which, void* buffer,
                                    size_t size) override {
    if (context == nullptr) {
      return 0;
    }
    if (which == IME_COMP_STRING) {
      return static_cast<std::int32_t>(
          CopyImeBytes(composition.data(), composition.size(), buffer, size));
    }
    // A result is copied before the pop, and only a call with a real buffer pops it: a size query
    // with a null buffer leaves it, so the fetch that follows returns the same result.
    if (which != IME_RESULT_STRING || results.empty()) {
      return 0;
    }
    const std::string result = results.front();
    if (buffer != nullptr && size > 0) {
      results.pop_front();  // delivered
    }
    return static_cast<std::int32_t>(CopyImeBytes(result.data(), result.size(), buffer, size));
  }

  size_t GetCandidateList(ImeContext*, std::uint32_t, void*, size_t) override { return 0; }

 private:
  struct ContextToken {
  } context_;
};

TextInputIme g_ime;

void PostImeMessage(std::uint32_t message, LParam lParam) {
  if (Window* window = MainWindowState()) {
    PostMessage(window, message, 0, lParam);
  }
}

// The Big5 form of UTF-8 text, one character at a time: characters Big5 has
// no form for, and broken sequences, are left out.
std::string Big5Of(std::string_view utf8) {
  std::string big5;
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::size_t length = 1;
    // Counts the lead byte plus the continuation bytes (top bits 10) after it: a lead byte 0xE4
    // followed by two bytes in 0x80 to 0xBF gives length 3.
    while (at + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) {
      ++length;
    }
    std::string character;
    if (TryUtf8ToBig5(utf8.substr(at, length), character)) {
      big5 += character;
    }
    at += length;
  }
  return big5;
}

bool NextEventIs(std::uint32_t type) {
  // Peeks without removing, so the event still reaches TakeTextEvent later.
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == type;
}

void EndComposition() {
  g_ime.composing = false;
  g_ime.composition.clear();
  PostImeMessage(WM_IME_ENDCOMPOSITION, 0);
}

void OnEdit(const char* utf8) {
  if (utf8[0] != '\0') {
    if (!g_ime.composing) {
      g_ime.composing = true;
      PostImeMessage(WM_IME_STARTCOMPOSITION, 0);
    }
    g_ime.composition = Big5Of(utf8);
    PostImeMessage(WM_IME_COMPOSITION, GCS_COMPSTR);
    return;
  }
  // An empty edit with no composition running posts nothing.
  if (!g_ime.composing) {
    return;
  }
  g_ime.composition.clear();
  // Input methods send the commit and the edit that empties the composition
  // in either order; a commit right behind this edit finishes the composition.
  if (!NextEventIs(SDL_TEXTINPUT)) {
    EndComposition();
  }
}

void OnCommit(const char* utf8) {
  std::string result = Big5Of(utf8);
  if (!result.empty()) {
    // With 16 results waiting, the oldest is dropped to make room.
    if (g_ime.results.size() == kMaxWaitingResults) {
      g_ime.results.pop_front();
    }
    g_ime.results.push_back(std::move(result));
    PostImeMessage(WM_IME_COMPOSITION, GCS_RESULTSTR);
  }
  // Runs after the result message, so the game sees the result before the end of the composition.
  EndComposition();
}

bool TakeTextEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTEDITING) {
    OnEdit(event.edit.text);
    return true;
  }
  // Outside a composition the event is left to become WM_CHAR; after an empty edit that kept
  // composing set, the commit right behind it is taken here.
  if (event.type == SDL_TEXTINPUT && g_ime.composing) {
    OnCommit(event.text.text);
    return true;
  }
  return false;
}

}  // namespace

void StartIme() {
  g_ime.composing = false;
  g_ime.composition.clear();
  g_ime.results.clear();
  SetActiveIme(&g_ime);
  // AddEventHook ignores a hook already added, so calling StartIme again registers it only once.
  AddEventHook(TakeTextEvent);
}

}  // namespace plat::sdl
