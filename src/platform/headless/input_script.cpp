/*
 * Turns script text into ScriptEvents. ParseInputScript cuts the text into lines, and ScriptWords
 * splits each line into words. The first word must be a plain decimal frame number, and ParseVerb
 * fills the event from the second word and what follows it. A verb outside the fixed set becomes
 * an extension event, and a check registered under that exact word may reject its arguments. The
 * first bad line ends the parse with an error naming that line.
 */
#include "platform/headless/input_script.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/big5_bytes.h"
#include "platform/messages.h"

namespace plat::headless {

// Blanks are space, tab and carriage return, so lines ending in CRLF split the same as lines
// ending in LF. A '#' ends the line only where a word starts: "a#b" stays one word, while "a #b"
// yields only "a".
std::vector<std::string_view> ScriptWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
      ++at;
    }
    if (at >= line.size() || line[at] == '#') {
      break;
    }
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
      ++at;
    }
    words.push_back(line.substr(start, at - start));
  }
  return words;
}

namespace {

// A later registration under the same word replaces the earlier check. std::less<> lets a
// string_view look up the map without building a string.
std::map<std::string, ScriptArgumentCheck, std::less<>> g_argumentChecks;

// A whole word as a number: decimal, or hexadecimal after "0x".
bool Number(std::string_view word, std::int64_t& value) {
  // strtoll needs a terminated string, so the view is copied. Base 0 reads a "0x" prefix as
  // hexadecimal and accepts a sign. The end pointer must reach the end of the word, so "12ab"
  // fails, and errno rejects values that do not fit in int64.
  const std::string text(word);
  if (text.empty()) {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 0);
  return errno == 0 && end == text.c_str() + text.size();
}

struct NamedKey {
  const char* name;
  WParam key;
};

// Some names share a key, such as BACK and BACKSPACE or RETURN and ENTER. Matching ignores case
// and follows table order.
constexpr NamedKey kKeyNames[] = {
    {"BACK", VK_BACK},     {"BACKSPACE", VK_BACK}, {"TAB", VK_TAB},         {"RETURN", VK_RETURN},
    {"ENTER", VK_RETURN},  {"SHIFT", VK_SHIFT},    {"CONTROL", VK_CONTROL}, {"MENU", VK_MENU},
    {"ESCAPE", VK_ESCAPE}, {"SPACE", VK_SPACE},    {"PRIOR", VK_PRIOR},     {"NEXT", VK_NEXT},
    {"END", VK_END},       {"HOME", VK_HOME},      {"LEFT", VK_LEFT},       {"UP", VK_UP},
    {"RIGHT", VK_RIGHT},   {"DOWN", VK_DOWN},      {"INSERT", VK_INSERT},   {"DELETE", VK_DELETE},
    {"F1", VK_F1},         {"F2", VK_F2},          {"F3", VK_F3},           {"F4", VK_F4},
    {"F5", VK_F5},         {"F6", VK_F6},          {"F7", VK_F7},           {"F8", VK_F8},
    {"F9", VK_F9},         {"F10", VK_F10},        {"F11", VK_F11},         {"F12", VK_F12},
};

// A key: a name (with or without "VK_"), one letter or digit, or a number.
bool KeyCode(std::string_view word, std::uint32_t& code) {
  // A single character is read as a letter or digit before any name or number. So "1" is the digit
  // key with code 49, not code 1, and "a" gives 65.
  if (word.size() == 1) {
    const char c = word[0];
    if (c >= 'a' && c <= 'z') {
      code = static_cast<std::uint32_t>(c - 'a' + 'A');
      return true;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      code = static_cast<std::uint32_t>(c);
      return true;
    }
    return false;
  }
  std::string_view name = word;
  // The prefix is dropped only when something follows it, so "vk_left" matches LEFT but "VK_"
  // alone matches nothing.
  if (name.size() > 3 && Big5EqualNoCase(name.substr(0, 3), "VK_")) {
    name = name.substr(3);
  }
  for (const NamedKey& named : kKeyNames) {
    if (Big5EqualNoCase(name, named.name)) {
      code = static_cast<std::uint32_t>(named.key);
      return true;
    }
  }
  // The number is read from the word as written, not from the name with its prefix dropped. Codes
  // outside 1..255 fail, so "0x100" is rejected.
  std::int64_t number = 0;
  if (Number(word, number) && number > 0 && number < 256) {
    code = static_cast<std::uint32_t>(number);
    return true;
  }
  return false;
}

// A character: one byte as itself, or a number from 1 to 255.
bool CharCode(std::string_view word, std::uint32_t& code) {
  // Any single byte stands for itself, digits included: "7" gives 55. Code 7 therefore has to be
  // written with two or more characters, such as "0x7".
  if (word.size() == 1) {
    code = static_cast<unsigned char>(word[0]);
    return true;
  }
  std::int64_t number = 0;
  if (Number(word, number) && number > 0 && number < 256) {
    code = static_cast<std::uint32_t>(number);
    return true;
  }
  return false;
}

bool Button(std::string_view word, ScriptButton& button) {
  // Button names ignore case, while the verbs below are compared exactly.
  if (Big5EqualNoCase(word, "left")) {
    button = ScriptButton::Left;
    return true;
  }
  if (Big5EqualNoCase(word, "right")) {
    button = ScriptButton::Right;
    return true;
  }
  return false;
}

struct PlainVerb {
  const char* name;
  ScriptVerb verb;
};

constexpr PlainVerb kPlainVerbs[] = {
    {"activate", ScriptVerb::Activate},
    {"deactivate", ScriptVerb::Deactivate},
    {"close", ScriptVerb::Close},
    {"capture", ScriptVerb::Capture},
};

// Fills the event from the verb and its arguments; the message on failure.
bool ParseVerb(const std::vector<std::string_view>& words, std::string_view rest,
               ScriptEvent& event, std::string& what) {
  // ParseInputScript calls this only for lines with at least two words, so words[1] exists. The
  // argument count leaves out the frame and the verb.
  const std::string_view verb = words[1];
  const std::size_t arguments = words.size() - 2;
  std::int64_t x = 0;
  std::int64_t y = 0;
  if (verb == "move") {
    event.verb = ScriptVerb::Move;
    // The count is checked before words[2] and words[3] are read. Each coordinate must fit in a
    // signed 16-bit value, so 40000 fails.
    if (arguments != 2 || !Number(words[2], x) || !Number(words[3], y) || x < -32768 || x > 32767 ||
        y < -32768 || y > 32767) {
      what = "move needs two whole numbers X Y";
      return false;
    }
    event.x = static_cast<std::int32_t>(x);
    event.y = static_cast<std::int32_t>(y);
    return true;
  }
  if (verb == "down" || verb == "up" || verb == "tap") {
    event.verb = verb == "down" ? ScriptVerb::Down
                 : verb == "up" ? ScriptVerb::Up
                                : ScriptVerb::Tap;
    if (arguments != 1 || !Button(words[2], event.button)) {
      what = std::string(verb) + " needs left or right";
      return false;
    }
    return true;
  }
  if (verb == "key") {
    event.verb = ScriptVerb::Key;
    if (arguments != 1 || !KeyCode(words[2], event.code)) {
      what = "key needs a virtual key: a name such as LEFT or F11, a letter, a digit or a number";
      return false;
    }
    return true;
  }
  if (verb == "char") {
    event.verb = ScriptVerb::Char;
    if (arguments != 1 || !CharCode(words[2], event.code)) {
      what = "char needs one character or a number from 1 to 255";
      return false;
    }
    return true;
  }
  // These verbs accept no arguments. A word that matches none of the verbs here falls through to
  // the extension case.
  for (const PlainVerb& plain : kPlainVerbs) {
    if (verb == plain.name) {
      event.verb = plain.verb;
      if (arguments != 0) {
        what = std::string(verb) + " takes no arguments";
        return false;
      }
      return true;
    }
  }
  // An extension keeps its word and the trimmed rest of the line. A registered check decides
  // whether it parses, and a word with no check is accepted. So a misspelled verb such as "mvoe"
  // parses and is reported only as an unknown command when its frame is played.
  event.verb = ScriptVerb::Extension;
  event.word = verb;
  event.arguments = rest;
  const auto check = g_argumentChecks.find(verb);
  return check == g_argumentChecks.end() || check->second(rest, what);
}

}  // namespace

// `out` is replaced only on success, and `error` names the failing line by its 1-based number.
bool ParseInputScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
  std::vector<ScriptEvent> events;
  int lineNumber = 0;
  std::size_t start = 0;
  // The <= reads a last line that has no newline. Text ending in '\n' gives one further, empty
  // line, and that line is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const std::vector<std::string_view> words = ScriptWords(line);
    if (words.empty()) {
      continue;
    }
    const auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(lineNumber) + ": " + what;
      return false;
    };
    std::int64_t frame = 0;
    // Number alone would accept "0x10", "-1" or "+5"; the digit check rejects them, so a frame
    // number may contain only decimal digits.
    if (!Number(words[0], frame) || frame < 0 ||
        words[0].find_first_not_of("0123456789") != std::string_view::npos) {
      return fail("a line starts with its frame number");
    }
    if (words.size() < 2) {
      return fail("the frame number is followed by what happens");
    }
    ScriptEvent event;
    event.frame = static_cast<std::uint64_t>(frame);
    event.line = lineNumber;
    // The words are views into this line, so the rest starts at the byte just after the verb's
    // last byte.
    const std::string_view afterVerb =
        line.substr(static_cast<std::size_t>(words[1].data() + words[1].size() - line.data()));
    std::string_view rest = afterVerb;
    const std::size_t comment = rest.find(" #");
    rest = rest.substr(0, comment);
    const std::size_t first = rest.find_first_not_of(" \t");
    rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
    // The trimming removes trailing spaces, tabs and carriage returns, so an extension's arguments
    // carry no line ending.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
      rest.remove_suffix(1);
    }
    std::string what;
    if (!ParseVerb(words, rest, event, what)) {
      return fail(what);
    }
    // Events are kept in file order. The runner later sorts them stably by frame, so lines for the
    // same frame keep this order.
    events.push_back(std::move(event));
  }
  out = std::move(events);
  return true;
}

// A check affects only scripts parsed after it is registered.
void RegisterScriptArgumentCheck(std::string_view word, ScriptArgumentCheck check) {
  g_argumentChecks[std::string(word)] = check;
}

}  // namespace plat::headless
