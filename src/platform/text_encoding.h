#pragma once
// Big5 (code page 950) to and from UTF-8, for the edges where text leaves or
// enters the program: the window title, message boxes, typed text and names on
// disk. Inside the program text stays Big5.
#include <string>
#include <string_view>

namespace plat {

// Bytes that do not convert become '?', so a damaged string still shows.
std::string Big5ToUtf8(std::string_view big5);
std::string Utf8ToBig5(std::string_view utf8);

// Strict forms: false (and `out` unchanged) when any byte does not convert.
bool TryBig5ToUtf8(std::string_view big5, std::string& out);
bool TryUtf8ToBig5(std::string_view utf8, std::string& out);

}  // namespace plat
