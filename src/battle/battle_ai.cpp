#include "battle/battle_ai.h"

#include "battle/ai_actions.h"
#include "battle/ai_opcodes.h"
#include "battle/ai_script.h"
#include "battle/battle_globals.h"
#include "engine/text_res.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

// Runs script 0 of the actor's bank; false when there is none to run or it
// ended without acting.
bool RunOwnScript(Game* game, Actor& actor) {
  const CharacterRecord& record = *actor.record;
  const int textId = record.confused >= 1 ? AI_CONFUSION_BANK_TEXT : record.aiScriptTextId;
  if (textId < 0) {
    return false;
  }
  // Read afresh each turn: what a turn writes into it lasts for that turn only.
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  const bool acted = ScriptBank_Load(&bank, TextRes_GetString(&game->textRes, textId)) &&
                     AiRunScript(game, actor, &bank, 0) == 1;
  ScriptBank_Destruct(&bank);
  return acted;
}

}  // namespace

void AiTakeTurn(Game* game, Actor& actor) {
  g_BattleDamageBonus = 1;
  if (g_LivingMonsters < 1 || g_LivingPartyMembers < 1 || actor.record == nullptr) {
    return;
  }
  if (!RunOwnScript(game, actor)) {
    AiPlainAttack(game, actor);
  }
}
