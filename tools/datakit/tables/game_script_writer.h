#pragma once
// GameScript.dat: one int32 length per animation-script number, counted in
// BYTES (event-script banks count their lengths in words), then the bytes of
// every script whose length is above 0, in number order.
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace datakit {

class GameScriptFile {
 public:
  // A script of whole words: its stored length is four bytes per word.
  void SetWords(std::int32_t number, std::span<const std::int32_t> words);
  // A script of any number of bytes, stored with that length.
  void SetBytes(std::int32_t number, std::span<const std::uint8_t> bytes);
  // A stored length with no bytes of its own: 0 or negative make an empty
  // script, a positive one a file cut short.
  void SetLength(std::int32_t number, std::int32_t length);

  // Numbers outside the script table are left out.

  std::vector<std::uint8_t> Bytes() const;

 private:
  struct Script {
    std::int32_t length = 0;
    std::vector<std::uint8_t> bytes;
  };
  std::map<std::int32_t, Script> scripts_;
};

bool WriteGameScript(std::string_view gameFolder, const GameScriptFile& file);

}  // namespace datakit
