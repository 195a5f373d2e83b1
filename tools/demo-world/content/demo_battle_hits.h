#pragma once
// What the demo world shows of hits and statuses: the ten popup scripts
// (rising, fading numbers and texts in their colours), the five status icons
// with their pictures and scripts, the hurt actor's way back (script 3), the
// popup labels and the house villager's hourly text popup.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "datakit/tables/game_script_writer.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

// What the villager says over the field, and where.
inline constexpr std::int32_t DEMO_VILLAGER_POPUP_TEXT = 6030;
inline constexpr std::int32_t DEMO_VILLAGER_POPUP_X = 360;
inline constexpr std::int32_t DEMO_VILLAGER_POPUP_Y = 180;

// The labels, the miss and steal texts, the icon pictures' file names and
// the villager's line.
std::span<const DemoText> DemoBattleHitsTexts();
// Scripts 3, 1510-1514 and 20000-20009.
void AddDemoBattleHitsScripts(GameScriptFile& file);
// The walker's hourly scripts in the house's bank (the saved game's villager
// there plays the walker's row): where the village walks it to the well or
// the market, in the house its line floats up.
void AddDemoHouseVillagerPopup(ScriptBankBuilder& house);
// Writes the five icon pictures under outDir\pic; false when one cannot be
// written.
bool WriteDemoBattleHits(const std::string& outDir);

}  // namespace datakit
