#pragma once
// The game object's text group: which text-resource file is current and the
// loaded file itself.
#include <cstdint>

#include "engine/text_res.h"

struct GameTextFields {
  std::int32_t textResIndex = 0;        // 0-9, saved with the game
  std::int32_t loadingPictureBase = 0;  // text-id base of the loading picture
  TextRes textRes;
  // Default colour (0x00BBGGRR) of formatted text without a colour code: light
  // grey, and nothing changes it.
  std::uint32_t textColour = 0x00CDCDCD;
};
