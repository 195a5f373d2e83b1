/*
 * Settles one fallen actor. Side 0 lowers the living party count and empties the gauge; any other
 * side adds its rewards, lowers the living monsters and records the defeat.
 */
#include "battle/battle_death.h"

#include "battle/battle_defeated_enemy.h"
#include "battle/battle_globals.h"
#include "engine/sprite.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

void CountBattleDeath(Game* game, Actor& actor) {
  if (actor.side == 0) {
    g_LivingPartyMembers -= 1;
    actor.gauge = 0.0F;
    return;
  }
  const CharacterRecord& record = *actor.record;
  g_BattleExpSum = WrappingAdd(g_BattleExpSum, record.expReward);
  g_BattleMoneySum = WrappingAdd(g_BattleMoneySum, record.moneyReward);
  g_LivingMonsters -= 1;
  RecordDefeatedEnemy(game, actor);
}
