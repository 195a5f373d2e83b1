#pragma once
// The demo world's AI banks: the slime's (text 6400), the boss's (text 6401),
// the friend's on auto-battle (text 6650) and the one every confused actor
// runs (text 4156), with the texts of the poison magic and the boss that the
// demo tables add for them.
#include <cstdint>
#include <span>
#include <string>

#include "demo-world/content/demo_tables.h"

namespace datakit {

inline constexpr std::int32_t DEMO_AI_SLIME_BANK_TEXT = 6400;
inline constexpr std::int32_t DEMO_AI_BOSS_BANK_TEXT = 6401;
inline constexpr std::int32_t DEMO_AI_BOSS_NAME_TEXT = 6402;  // and 6403
inline constexpr std::int32_t DEMO_AI_POISON_NAME_TEXT = 6404;
inline constexpr std::int32_t DEMO_AI_POISON_CAPTION_TEXT = 6405;
inline constexpr std::int32_t DEMO_AI_POISON_DESC_TEXT = 6406;
inline constexpr std::int32_t DEMO_AI_FRIEND_BANK_TEXT = 6650;

// Rows of the demo tables the banks name.
inline constexpr std::int32_t DEMO_AI_FLAME_MAGIC = 1;   // the boss's single-target magic
inline constexpr std::int32_t DEMO_AI_POISON_MAGIC = 2;  // the slime's
inline constexpr std::int32_t DEMO_AI_POISON_EFFECT = 2;
inline constexpr std::int32_t DEMO_AI_MEND_ALL_MAGIC = 7;  // the battle actions' heal for all
inline constexpr std::int32_t DEMO_AI_BOSS_PERSON = 4;
inline constexpr std::int32_t DEMO_AI_BOSS_GROUP = 3;  // the boss between two slimes

std::span<const DemoText> DemoBattleAiTexts();

// Writes the four banks under "<outDir>\script".
bool WriteDemoBattleAi(const std::string& outDir);

}  // namespace datakit
