/*
 * Turns animation script text into a flat list of 32-bit words. Tokenise splits the source into
 * tokens, each tagged with its line. AssembleAnimScript then walks the tokens: it looks each
 * keyword up with FindAnimKeyword, writes the keyword's opcode, and reads exactly as many
 * following tokens as the keyword has operands, each as a decimal integer.
 */
#include "datakit/anim_script_assembler.h"

#include <charconv>

#include "engine/anim_script.h"

namespace datakit {

namespace {

struct Token {
  std::string_view text;
  int line = 0;
};

// The separators are space, tab, carriage return and comma, so "Play 0,0" gives three tokens. A
// newline only advances the line count, and "#" skips up to the newline without consuming it, so
// the count still rises.
std::vector<Token> Tokenise(std::string_view source) {
  std::vector<Token> tokens;
  int line = 1;
  std::size_t at = 0;
  while (at < source.size()) {
    const char c = source[at];
    if (c == '\n') {
      ++line;
      ++at;
    } else if (c == '#') {
      while (at < source.size() && source[at] != '\n') {
        ++at;
      }
    } else if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
      ++at;
    } else {
      const std::size_t start = at;
      while (at < source.size() && source[at] != '\n' && source[at] != '#' && source[at] != ' ' &&
             source[at] != '\t' && source[at] != '\r' && source[at] != ',') {
        ++at;
      }
      tokens.push_back(Token{source.substr(start, at - start), line});
    }
  }
  return tokens;
}

bool ParseInt(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Both checks are needed: from_chars stops at the first non-digit, so "3x" would yield 3 without
  // the ptr test, and an out-of-range value sets ec.
  return result.ec == std::errc{} && result.ptr == end;
}

std::string AtLine(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

bool AssembleAnimScript(std::string_view source, std::vector<std::int32_t>& words,
                        std::string& error) {
  words.clear();
  const std::vector<Token> tokens = Tokenise(source);
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& name = tokens[i++];
    const AnimKeyword* keyword = FindAnimKeyword(name.text);
    if (keyword == nullptr) {
      error = AtLine(name.line, "unknown keyword \"" + std::string(name.text) + "\"");
      return false;
    }
    words.push_back(keyword->opcode);
    // A keyword's words count includes its opcode, so a keyword with words 2 reads one operand.
    // Operand errors report the keyword's line; on failure, words keeps what was assembled so far.
    for (std::int32_t operand = 1; operand < keyword->words; ++operand) {
      std::int32_t value = 0;
      if (i >= tokens.size() || !ParseInt(tokens[i].text, value)) {
        error = AtLine(name.line, std::string(keyword->name) + " takes " +
                                      std::to_string(keyword->words - 1) + " operands");
        return false;
      }
      words.push_back(value);
      ++i;
    }
  }
  return true;
}

}  // namespace datakit
