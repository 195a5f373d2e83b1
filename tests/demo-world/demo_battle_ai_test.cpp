// The demo world's AI banks load as the battle reads them, each with its
// entry script.
#include "demo-world/content/demo_battle_ai.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/ai_opcodes.h"
#include "game/script/script_bank.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(DemoBattleAiTest, EveryBankLoadsWithAnEntryScript) {
  ASSERT_TRUE(datakit::WriteDemoBattleAi("."));
  int banks = 0;
  for (const datakit::DemoText& text : datakit::DemoBattleAiTexts()) {
    const std::string name(text.text);
    if (!name.ends_with(".scr")) {
      continue;
    }
    ScriptBank bank;
    ScriptBank_Construct(&bank);
    EXPECT_TRUE(ScriptBank_Load(&bank, name.c_str())) << name;
    EXPECT_FALSE(ScriptBank_Script(&bank, 0).empty()) << name;
    ScriptBank_Destruct(&bank);
    ++banks;
  }
  EXPECT_EQ(banks, 4);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
