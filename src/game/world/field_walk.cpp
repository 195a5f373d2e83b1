#include "game/world/field_walk.h"

#include <cstddef>

#include "engine/button.h"
#include "engine/game_script.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "engine/sprite_list.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_steps.h"
#include "game/world/direction.h"
#include "game/world/field.h"
#include "game/world/field_merchant.h"
#include "game/world/field_pointer.h"
#include "game/world/map_cell.h"
#include "platform/clock.h"

namespace {

// The merchant who arrives on a request: his picture, and the first of his
// animation scripts (one per merchant tier).
constexpr std::int32_t kMerchantPicture = 1512;
constexpr std::int32_t kMerchantScriptBase = 1654;
// The shop rows of the merchants follow the tiers from this row on.
constexpr std::int32_t kMerchantShopBase = 4;
// Step rows of walking and running.
constexpr std::int32_t kWalkSpeed = 4;
constexpr std::int32_t kRunSpeed = 5;
constexpr std::int32_t kIdlePoseA = 4;
constexpr std::int32_t kIdlePoseB = 5;
constexpr std::int32_t kIdlePoseC = 6;
constexpr std::int32_t kAnimationFinished = 0x4000;

void StandUnlessIdle(Game* game, Actor& leader) {
  if (game->leaderIdleTicks < FIELD_IDLE_KEEPS_POSE) {
    Actor_SetAction(leader, CurrentSceneOutdoor(), ACTOR_ACTION_STAND, nullptr);
  }
}

// The merchant walks up from the leader running his tier's script; his
// script sets variable 8 when the trade may start. False, with nothing left
// behind, when he cannot be shown: no draw list or leader sprite, no script
// for the tier, or a picture that did not load (it has no frames).
bool SpawnMerchant(Game* game) {
  const GameScript* script = GameScript_Get(kMerchantScriptBase + g_MerchantShop);
  if (script == nullptr || game->drawList == nullptr || game->leader == nullptr ||
      game->leader->sprite == nullptr) {
    return false;
  }
  Sprite* cursor = game->drawList->cursor;
  Sprite* merchant = SpriteList_Append(*game->drawList);
  const bool loaded = Sprite_Load(*merchant, kMerchantPicture, script) && merchant->frameCount > 0;
  if (loaded) {
    Sprite_SetPos(*merchant, game->leader->sprite->x, game->leader->sprite->y);
    g_MerchantSprite = SpriteHandle_Of(*merchant);
  } else {
    SpriteList_RemoveCurrent(*game->drawList);
  }
  game->drawList->cursor = cursor;
  return loaded;
}

void EndTradeWait() {
  g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] = 0;
  g_ScriptVars[SCRIPT_VAR_TRADE_READY] = 0;
  g_MerchantSprite = 0;
  g_MerchantWaitFrames = 0;
}

// A merchant who cannot come would leave the leader waiting for a trade that
// never starts: the wait ends at once as if he had come and gone.
void CallMerchant(Game* game) {
  if (SpawnMerchant(game)) {
    g_MerchantShopRow = g_MerchantShop + kMerchantShopBase;
    g_MerchantWaitFrames = 0;
    game->stateArg = g_MerchantShopRow;
  } else {
    EndTradeWait();
  }
  g_MerchantShop = 0;
}

// So does a merchant whose sprite went (his script ended, the scene changed)
// before his script let the trade start, and one who has kept the leader
// waiting for the longest wait: he goes.
void EndTradeWaitIfMerchantLeft(Game* game) {
  if (g_MerchantSprite == 0 || g_ScriptVars[SCRIPT_VAR_TRADE_READY] != 0) {
    return;
  }
  if (g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] == 0) {
    g_MerchantSprite = 0;
    g_MerchantWaitFrames = 0;
    return;
  }
  Sprite* merchant = SpriteHandle_Resolve(g_MerchantSprite);
  if (merchant != nullptr && g_MerchantWaitFrames < FIELD_MERCHANT_WAIT_FRAMES) {
    return;
  }
  if (merchant != nullptr && game->drawList != nullptr) {
    RemoveDrawListSprite(*game->drawList, merchant);
  }
  EndTradeWait();
}

void StepLeader(Game* game, Actor& leader, std::int32_t d, std::int32_t speedChange) {
  leader.speed = game->leaderGait == ACTOR_GAIT_RUN ? kRunSpeed : kWalkSpeed;
  Actor_Move(leader, d, game->leaderGait, CurrentSceneOutdoor(), speedChange);
  g_EncounterSteps += 1;
}

}  // namespace

bool OpenPartyMenuOnRelease(Game* game) {
  if (InCutsceneMode() || game->hudButton == nullptr || game->hudButton->state != BTN_RELEASED) {
    return false;
  }
  game->returnState = game->state;
  game->state = GS_ENTER_PARTY_MENU;
  game->stateArg = FIELD_PARTY_MENU_BANK_TEXT;
  return true;
}

void UpdateFieldCommands(Game* game) {
  if (InCutsceneMode() || OpenPartyMenuOnRelease(game)) {
    return;
  }
  if (g_MerchantShop != 0) {
    CallMerchant(game);
  } else {
    EndTradeWaitIfMerchantLeft(game);
  }
  const bool trade = g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] != 0;
  if (!trade) {
    UpdatePlayerWalk(game);
  } else if (g_ScriptVars[SCRIPT_VAR_TRADE_READY] != 0) {
    if (g_MerchantSprite != 0) {
      game->stateArg = g_MerchantShopRow;
    }
    EndTradeWait();
    game->returnState = game->state;
    game->state = GS_ENTER_SHOP;
  } else if (g_MerchantSprite != 0) {
    g_MerchantWaitFrames += 1;
  }
}

bool UpdatePlayerWalk(Game* game) {
  Actor* leader = game->leader;
  if (leader == nullptr) {
    return true;
  }
  const std::int32_t d = LeaderPointerDirection(game);
  game->leaderIdleTicks += 1;
  const std::int32_t outdoor = CurrentSceneOutdoor();
  const std::int32_t speedChange = outdoor != 0 ? 0 : -1;
  const bool clicked = (game->inputBits & MB_LEFT_CLICK) != 0;
  if (clicked) {
    const std::uint32_t now = plat::TimeMs();
    const bool quick =
        now - static_cast<std::uint32_t>(game->lastClickTime) < FIELD_DOUBLE_CLICK_MS;
    game->leaderGait = quick && outdoor != 0 ? ACTOR_GAIT_RUN : ACTOR_GAIT_WALK;
    game->lastClickTime = static_cast<std::int32_t>(now);
  }
  if (game->leaderGait == ACTOR_GAIT_RUN && leader->record != nullptr &&
      leader->record->vigor == 0) {
    game->leaderGait = ACTOR_GAIT_WALK;
  }
  if (d == DIRECTION_NONE_IN_TABLE) {
    StandUnlessIdle(game, *leader);
    return !clicked;
  }
  if ((game->inputBits & MB_LEFT_HELD) == 0) {
    StandUnlessIdle(game, *leader);
    Actor_SetDirection(*leader, outdoor, d);
    return true;
  }
  if (CanActorStep(game, *leader, d)) {
    StepLeader(game, *leader, d, speedChange);
    game->leaderIdleTicks = 0;
    UpdateActorCellDepth(game, *leader);
    RollEncounter(game);
    return true;
  }
  const std::int32_t step = FindActorNextStep(game, *leader);
  if (step < 0) {
    StandUnlessIdle(game, *leader);
    Actor_SetDirection(*leader, outdoor, d);
    return true;
  }
  StepLeader(game, *leader, step, speedChange);
  RollEncounter(game);
  UpdateActorCellDepth(game, *leader);
  return true;
}

void RollEncounter(Game* game) {
  const bool lucky = GameRand() % 100 < FIELD_ENCOUNTER_PERCENT;
  if ((lucky && g_EncounterSteps > FIELD_ENCOUNTER_FREE_STEPS) ||
      g_EncounterSteps > FIELD_ENCOUNTER_FORCED_AFTER) {
    game->encounterPending = 1;
  }
}

void UpdateLeaderIdleAnim(Game* game) {
  Actor* leader = game->leader;
  if (leader == nullptr) {
    return;
  }
  const std::int32_t idle = game->leaderIdleTicks;
  const bool finished =
      leader->sprite != nullptr && (leader->sprite->flags & kAnimationFinished) != 0;
  std::int32_t pose = -1;
  if (idle == FIELD_IDLE_POSE_A) {
    pose = kIdlePoseA;
  } else if (idle >= FIELD_IDLE_POSE_C && leader->action == kIdlePoseB && finished) {
    pose = kIdlePoseC;
  } else if (idle >= FIELD_IDLE_POSE_B && leader->action == kIdlePoseA && finished) {
    pose = kIdlePoseB;
  }
  if (pose >= 0) {
    Actor_SetAction(*leader, CurrentSceneOutdoor(), pose, nullptr);
  }
}

void UpdateFieldDebugAndEncounter(Game* game) {
  if (game->encounterPending == 0) {
    return;
  }
  g_EncounterSteps = 0;
  const MapCell* cell = LeaderCell(game);
  const FightRecord* fight = cell != nullptr ? FindFightRecord(cell->encounterZone) : nullptr;
  const std::int32_t count = fight != nullptr ? CountFightGroups(*fight) : 0;
  if (count == 0) {
    return;
  }
  game->fightId = cell->encounterZone;
  game->monsterGroupId = fight->groups[GameRand() % count];
  const MonsterGroupRecord* group = FindMonsterGroup(game->monsterGroupId);
  if (group == nullptr) {
    return;
  }
  for (const MonsterGroupSlot& slot : group->slots) {
    if (slot.person >= 0) {
      game->state = GS_BATTLE_START;
      return;
    }
  }
}
