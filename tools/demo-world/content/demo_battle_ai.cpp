#include "demo-world/content/demo_battle_ai.h"

#include <array>

#include "battle/ai_opcodes.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_files.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::array kBattleAiTexts = {
    DemoText{DEMO_AI_SLIME_BANK_TEXT, "script\\ai_slime.scr"},
    DemoText{DEMO_AI_BOSS_BANK_TEXT, "script\\ai_boss.scr"},
    DemoText{AI_CONFUSION_BANK_TEXT, "script\\ai_confused.scr"},
    DemoText{DEMO_AI_FRIEND_BANK_TEXT, "script\\ai_friend.scr"},
    DemoText{DEMO_AI_BOSS_NAME_TEXT, "\xA4\x6A" /* 大 */},
    DemoText{DEMO_AI_BOSS_NAME_TEXT + 1, "\xA5\x76\xB5\xDC\xA9\x69" /* 史萊姆 */},
    DemoText{DEMO_AI_POISON_NAME_TEXT, "\xA4\xA4\xAC\x72" /* 中毒 */},
    DemoText{DEMO_AI_POISON_CAPTION_TEXT,
             "\xAC\x72\xAE\x60\xA4\x40\xA6\x57\xBC\xC4\xA4\x48" /* 毒害一名敵人 */},
    DemoText{
        DEMO_AI_POISON_DESC_TEXT,
        "\xAB\xF9\xC4\xF2\xA7\x40\xB5\x68\xAA\xBA\xAC\x72\xA8\xEB\xA1\x43" /* 持續作痛的毒刺。 */},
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
  return WriteNamedScriptBank(outDir, {kBattleAiTexts}, DEMO_AI_SLIME_BANK_TEXT, builder);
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
  return WriteNamedScriptBank(outDir, {kBattleAiTexts}, DEMO_AI_BOSS_BANK_TEXT, builder);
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
  return WriteNamedScriptBank(outDir, {kBattleAiTexts}, AI_CONFUSION_BANK_TEXT, builder);
}

// Mends the party once a member is below half HP while it can; else looks
// over the foes (a random one picked) and, while several live, strikes the
// weakest it can reach, so that one of them soon needs help; the last one it
// strikes as picked.
bool WriteFriendBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel scout = builder.NewScript();
  const ScriptLabel focus = builder.NewScript();
  const ScriptLabel strike = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, scout})
      .AiOp(AI_IF_CAN_CAST, {DEMO_AI_MEND_ALL_MAGIC, scout})
      .AiOp(AI_CAST_MAGIC, {DEMO_AI_MEND_ALL_MAGIC});
  builder.Script(scout)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING, NO_SCRIPT})
      .AiOp(AI_BRANCH_ON_COUNT, {1, focus, strike, strike});
  builder.Script(focus)
      .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  builder.Script(strike).AiOp(AI_ATTACK, {});
  return WriteNamedScriptBank(outDir, {kBattleAiTexts}, DEMO_AI_FRIEND_BANK_TEXT, builder);
}

}  // namespace

std::span<const DemoText> DemoBattleAiTexts() {
  return kBattleAiTexts;
}

bool WriteDemoBattleAi(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\script");
  return WriteSlimeBank(outDir) && WriteBossBank(outDir) && WriteConfusionBank(outDir) &&
         WriteFriendBank(outDir);
}

}  // namespace datakit
