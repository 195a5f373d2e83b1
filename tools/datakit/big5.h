#pragma once
// UTF-8 to Big5 for the data kit: fixtures and the demo world are written in
// readable UTF-8 source and stored as the Big5 bytes the game reads. (Game
// sources write their Big5 literals as escaped bytes with the text in a comment.)
#include <string>
#include <string_view>

namespace datakit {

// The Big5 bytes of a UTF-8 text. A character without a Big5 form is a mistake
// in the tool's own source: it stops the program with a message.
std::string Big5(std::string_view utf8);

}  // namespace datakit
