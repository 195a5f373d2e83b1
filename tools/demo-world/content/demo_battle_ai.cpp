#include "demo-world/content/demo_battle_ai.h"

#include <array>

#include "battle/ai_opcodes.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_files.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::array kTexts = {
    DemoText{DEMO_AI_SLIME_BANK_TEXT, "script\\ai_slime.scr"},
    DemoText{DEMO_AI_BOSS_BANK_TEXT, "script\\ai_boss.scr"},
    DemoText{AI_CONFUSION_BANK_TEXT, "script\\ai_confused.scr"},
    DemoText{DEMO_AI_FRIEND_BANK_TEXT, "script\\ai_friend.scr"},
    DemoText{DEMO_AI_BOSS_NAME_TEXT, "Big "},
    DemoText{DEMO_AI_BOSS_NAME_TEXT + 1, "Slime"},
    DemoText{DEMO_AI_POISON_NAME_TEXT, "Poison"},
    DemoText{DEMO_AI_POISON_CAPTION_TEXT, "Poisons one foe"},
    DemoText{DEMO_AI_POISON_DESC_TEXT, "A sting that keeps hurting."},
};

// A herb for the weakest ally once one is below half HP; else the wounded
// member nearest death that it can reach, poisoned 30 % of the time while it
// knows the spell, attacked otherwise.
bool WriteSlimeBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel offence = builder.NewScript();
  const ScriptLabel strike = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, offence})
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, offence})
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_LOWEST_HP, offence})
      .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
  builder.Script(offence)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP | AI_FRONT_ROW_RULE, NO_SCRIPT})
      .AiOp(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, strike})
      .AiOp(AI_IF_RANDOM, {30, strike})
      .AiOp(AI_CAST_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 0});
  builder.Script(strike).AiOp(AI_ATTACK, {});
  return WriteNamedScriptBank(outDir, {kTexts}, DEMO_AI_SLIME_BANK_TEXT, builder);
}

// Against several members: the flame on a random one every few turns while it
// can cast it; against the last one: the plain attack on it.
bool WriteBossBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel crowd = builder.NewScript();
  const ScriptLabel duel = builder.NewScript();
  const ScriptLabel strike = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING, NO_SCRIPT})
      .AiOp(AI_BRANCH_ON_COUNT, {1, crowd, duel, duel});
  builder.Script(crowd)
      .AiOp(AI_IF_TURN_CYCLE, {3, 0, strike})
      .AiOp(AI_IF_CAN_CAST, {DEMO_AI_FLAME_MAGIC, strike})
      .AiOp(AI_CAST_MAGIC, {DEMO_AI_FLAME_MAGIC});
  builder.Script(duel)
      .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  builder.Script(strike).AiOp(AI_ATTACK, {});
  return WriteNamedScriptBank(outDir, {kTexts}, DEMO_AI_BOSS_BANK_TEXT, builder);
}

// A confused actor strikes one of its own side half of the time.
bool WriteConfusionBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel foe = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_IF_RANDOM, {50, foe})
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_RANDOM_LIVING, foe})
      .AiOp(AI_ATTACK, {});
  builder.Script(foe)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  return WriteNamedScriptBank(outDir, {kTexts}, AI_CONFUSION_BANK_TEXT, builder);
}

// Mends the party once a member is below half HP while it can; else strikes
// the weakest foe it can reach, so that one of them soon needs help.
bool WriteFriendBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel strike = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, strike})
      .AiOp(AI_IF_CAN_CAST, {DEMO_AI_MEND_ALL_MAGIC, strike})
      .AiOp(AI_CAST_MAGIC, {DEMO_AI_MEND_ALL_MAGIC});
  builder.Script(strike)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP | AI_FRONT_ROW_RULE, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  return WriteNamedScriptBank(outDir, {kTexts}, DEMO_AI_FRIEND_BANK_TEXT, builder);
}

}  // namespace

std::span<const DemoText> DemoBattleAiTexts() {
  return kTexts;
}

bool WriteDemoBattleAi(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\script");
  return WriteSlimeBank(outDir) && WriteBossBank(outDir) && WriteConfusionBank(outDir) &&
         WriteFriendBank(outDir);
}

}  // namespace datakit
