#pragma once
// The headless runner's input script: plain text, one event per line,
//   <frame> <verb> [arguments]
// with verbs move X Y, down left|right, up left|right, tap left|right, key VK, char C,
// activate, deactivate, close, capture. A word the runner does not know is kept
// as an extension line for a command registered by another module. Blank
// lines and everything from a '#' that starts a word are ignored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::headless {

enum class ScriptVerb {
  Move,
  Down,
  Up,
  Tap,  // pressed and released between two polls
  Key,
  Char,
  Activate,
  Deactivate,
  Close,
  Capture,
  Extension
};

enum class ScriptButton { Left, Right };

struct ScriptEvent {
  std::uint64_t frame = 0;
  ScriptVerb verb = ScriptVerb::Close;
  int line = 0;                              // 1-based, for messages
  std::int32_t x = 0;                        // move
  std::int32_t y = 0;                        // move
  ScriptButton button = ScriptButton::Left;  // down, up, tap
  std::uint32_t code = 0;                    // key: virtual key; char: byte
  std::string word;                          // extension: the verb as written
  std::string arguments;                     // extension: the rest of the line
};

// Parses a whole script. On an error returns false with "line N: what".
bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);

// The words of a line, split at blanks, up to a word that starts with '#'.
std::vector<std::string_view> ScriptWords(std::string_view line);

// Checks the arguments of an extension line while the script is parsed, so a
// mistake ends the run with its line number before anything is played: false
// with the message in `what`. Words without a check are taken as they are.
using ScriptArgumentCheck = bool (*)(std::string_view arguments, std::string& what);
void RegisterScriptArgumentCheck(std::string_view word, ScriptArgumentCheck check);

}  // namespace plat::headless
