/*
 * Adds the runner's `ime` script command. Each line is parsed into an ImeLine through the kForms
 * table; the line is checked when the script loads and, when played, changes the backend's
 * HeadlessIme and queues to the main window the messages an input method would send. g_composing
 * tracks whether a composition is open, so comp, result and cancel lines keep start and end
 * messages paired. StartImeScriptLines registers the command and clears that flag.
 */
#include "platform/headless/headless_ime_lines.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_ime.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/input_script.h"
#include "platform/messages.h"
#include "platform/text_encoding.h"

namespace plat::headless {

namespace {

// The bits a desktop input method sets in the composition message: for a
// composition its string, reading, attributes, clauses, cursor and change
// start; for a result its string with its reading and clauses.
constexpr LParam kCompositionBits = 0x01BF;
constexpr LParam kResultBits = 0x1E00;
// The candidate list the lines fill; its bit is the notification's lParam.
constexpr std::uint32_t kCandidateList = 0;
// List 0 gives the mask 1.
constexpr LParam kCandidateListMask = LParam{1} << kCandidateList;
// What an input-language change carries: character set and keyboard layout.
constexpr WParam kChineseCharset = 136;
constexpr LParam kChineseLayout = 0x04040404;
constexpr WParam kWesternCharset = 0;
constexpr LParam kWesternLayout = 0x04090409;

enum class ImeLineKind {
  On,
  Off,
  Composition,
  Result,
  Cancel,
  OpenCandidates,
  ChangeCandidates,
  CloseCandidates
};
// Decides the shape of the arguments that follow the line's first word.
enum class Takes { Nothing, Text, Candidates };

struct LineForm {
  const char* word;
  ImeLineKind kind;
  Takes takes;
  // The message reported when the arguments do not fit the form.
  const char* needs;
};

constexpr LineForm kForms[] = {
    {"on", ImeLineKind::On, Takes::Text, "ime on needs the input method's name"},
    {"off", ImeLineKind::Off, Takes::Nothing, "ime off takes no arguments"},
    {"comp", ImeLineKind::Composition, Takes::Text, "ime comp needs the text being composed"},
    {"result", ImeLineKind::Result, Takes::Text, "ime result needs the finished text"},
    {"cancel", ImeLineKind::Cancel, Takes::Nothing, "ime cancel takes no arguments"},
    {"open", ImeLineKind::OpenCandidates, Takes::Candidates,
     "ime open needs the page start, the page size and the candidates"},
    {"change", ImeLineKind::ChangeCandidates, Takes::Candidates,
     "ime change needs the page start, the page size and the candidates"},
    {"close", ImeLineKind::CloseCandidates, Takes::Nothing, "ime close takes no arguments"},
};

struct ImeLine {
  ImeLineKind kind = ImeLineKind::Off;
  std::string text;  // Big5: the name, the composition or the result
  std::uint32_t pageStart = 0;
  std::uint32_t pageSize = 0;
  std::vector<std::string> candidates;  // Big5
};

// True between the start message and the end message this file queued.
bool g_composing = false;

const LineForm* FindForm(std::string_view word) {
  for (const LineForm& form : kForms) {
    if (word == form.word) {
      return &form;
    }
  }
  return nullptr;
}

// Accepts digits only, so signs and blanks are refused. Values above UINT32_MAX are refused too:
// "007" gives 7, and "4294967296" fails.
bool PageNumber(std::string_view word, std::uint32_t& value) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  const std::string digits(word);
  errno = 0;
  const unsigned long long number = std::strtoull(digits.c_str(), nullptr, 10);
  if (errno != 0 || number > UINT32_MAX) {
    return false;
  }
  value = static_cast<std::uint32_t>(number);
  return true;
}

// On failure `what` names the command and the text that has no Big5 form.
bool Big5Text(const LineForm& form, std::string_view utf8, std::string& big5, std::string& what) {
  if (TryUtf8ToBig5(utf8, big5)) {
    return true;
  }
  what = std::string("ime ") + form.word + ": \"" + std::string(utf8) + "\" has no Big5 form";
  return false;
}

// On failure `what` holds the reason, and `line` may be partly filled.
bool ParseImeLine(std::string_view arguments, ImeLine& line, std::string& what) {
  const std::vector<std::string_view> words = ScriptWords(arguments);
  const LineForm* form = words.empty() ? nullptr : FindForm(words[0]);
  if (form == nullptr) {
    what = "ime needs on, off, comp, result, cancel, open, change or close";
    return false;
  }
  line.kind = form->kind;
  switch (form->takes) {
    case Takes::Nothing:
      if (words.size() != 1) {
        what = form->needs;
        return false;
      }
      return true;
    case Takes::Text:
      if (words.size() < 2) {
        what = form->needs;
        return false;
      }
      // The rest of the line, blanks inside it kept.
      return Big5Text(
          *form, arguments.substr(static_cast<std::size_t>(words[1].data() - arguments.data())),
          line.text, what);
    case Takes::Candidates:
      // For example, "open 0 9 x y" gives page start 0, page size 9 and two candidates. No
      // candidates at all is accepted.
      if (words.size() < 3 || !PageNumber(words[1], line.pageStart) ||
          !PageNumber(words[2], line.pageSize)) {
        what = form->needs;
        return false;
      }
      for (std::size_t i = 3; i < words.size(); ++i) {
        std::string candidate;
        if (!Big5Text(*form, words[i], candidate, what)) {
          return false;
        }
        line.candidates.push_back(std::move(candidate));
      }
      return true;
  }
  // Reached only if `takes` holds a value outside the enum.
  return false;
}

// Used when the script loads; the parsed line is thrown away.
bool CheckImeLine(std::string_view arguments, std::string& what) {
  ImeLine line;
  return ParseImeLine(arguments, line, what);
}

// Queues the start message only when no composition is open.
void OpenComposition() {
  if (!g_composing) {
    g_composing = true;
    QueueForMainWindow(WM_IME_STARTCOMPOSITION, 0, 0);
  }
}

// Always queues the end message; the callers decide when.
void EndComposition() {
  g_composing = false;
  QueueForMainWindow(WM_IME_ENDCOMPOSITION, 0, 0);
}

// The list is replaced before the notification is queued, so a read prompted by it finds the new
// candidates.
void ShowCandidates(const ImeLine& line, WParam command) {
  BackendIme().candidateLists[kCandidateList] =
      BuildCandidateList(line.candidates, line.pageStart, line.pageSize);
  QueueForMainWindow(WM_IME_NOTIFY, command, kCandidateListMask);
}

void PlayImeLine(std::string_view arguments) {
  ImeLine line;
  std::string what;
  // A line that fails to parse is reported and skipped, and nothing is queued.
  if (!ParseImeLine(arguments, line, what)) {
    std::fprintf(stderr, "headless: %s; line skipped\n", what.c_str());
    return;
  }
  HeadlessIme& ime = BackendIme();
  switch (line.kind) {
    case ImeLineKind::On:
      ime.name = line.text;
      QueueForMainWindow(WM_INPUTLANGCHANGE, kChineseCharset, kChineseLayout);
      break;
    case ImeLineKind::Off:
      ime.name.clear();
      QueueForMainWindow(WM_INPUTLANGCHANGE, kWesternCharset, kWesternLayout);
      break;
    case ImeLineKind::Composition:
      OpenComposition();
      ime.strings[IME_COMP_STRING] = line.text;
      QueueForMainWindow(WM_IME_COMPOSITION, 0, kCompositionBits);
      break;
    case ImeLineKind::Result:
      OpenComposition();
      // The composition string is removed so that only the result is held. The program sees a
      // start (if none was open), the composition and then the end.
      ime.strings.erase(IME_COMP_STRING);
      ime.strings[IME_RESULT_STRING] = line.text;
      QueueForMainWindow(WM_IME_COMPOSITION, 0, kResultBits);
      EndComposition();
      break;
    case ImeLineKind::Cancel:
      // A cancel with no open composition does nothing.
      if (g_composing) {
        ime.strings.erase(IME_COMP_STRING);
        EndComposition();
      }
      break;
    case ImeLineKind::OpenCandidates:
      ShowCandidates(line, IMN_OPENCANDIDATE);
      break;
    case ImeLineKind::ChangeCandidates:
      ShowCandidates(line, IMN_CHANGECANDIDATE);
      break;
    case ImeLineKind::CloseCandidates:
      // After the clear, GetCandidateList answers 0 for this list.
      ime.candidateLists[kCandidateList].clear();
      QueueForMainWindow(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, kCandidateListMask);
      break;
  }
}

}  // namespace

void StartImeScriptLines() {
  g_composing = false;
  // The load-time check is registered under the same word as the command.
  RegisterScriptArgumentCheck("ime", CheckImeLine);
  RegisterScriptCommand("ime", PlayImeLine);
}

}  // namespace plat::headless
