// EnterBattle: the one-frame set-up of a battle, from the background and the
// battle screen's widgets to one actor per party member and monster, the
// battle's own script and its music.
#include <cstddef>

#include "battle/actor_update.h"
#include "battle/ai_state.h"
#include "battle/battle_flow.h"
#include "battle/battle_gauge.h"
#include "battle/battle_globals.h"
#include "battle/battle_statuses.h"
#include "battle/monster_level.h"
#include "engine/anim_script_globals.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_label.h"
#include "engine/text_res.h"
#include "engine/toggle_button.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/battle_flags.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/widget_pools.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field.h"
#include "game/world/field_transitions.h"
#include "game/world/light_passes.h"
#include "platform/message_box.h"

namespace {

// Caption of the message box shown when the fight's background picture cannot be loaded; the box's
// text is the file name.
constexpr const char* kBackgroundFailedCaption =
    "\xA6\x61\xB9\xCF\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1" /* 地圖讀取失敗 */;
// Picture loaded into the panel portrait sprite at battle start.
constexpr std::int32_t kPanelPortraitPicture = 21;
// Each slot marker is tinted pure green (0, 128, 0) with this fade.
constexpr std::int32_t kSlotMarkerFade = 32;
constexpr std::int32_t kSlotMarkerGreen = 128;
// Index of the category toggle that starts selected.
constexpr int kSelectedCategory = 2;
// Labels placed beside the first member sit this many pixels left of its slot centre.
constexpr std::int32_t kLabelOffsetX = 100;

// One HUD label: `entry` is its index in game->battleLabels, and `picture` goes to
// TextLabel_Setup.
struct HudLabel {
  int entry;
  std::int32_t picture;
  bool besideFirstMember;  // else at (0, 0)
};

// The first four labels sit beside the first member and the fifth at the origin; they are created
// in this order, not by entry.
constexpr HudLabel kHudLabels[BATTLE_LABEL_COUNT] = {
    {2, 191, true}, {1, 190, true}, {0, 14, true}, {3, 16, true}, {4, 311, false},
};

// Bounds-checked row of the fight table, or null outside 0..capacity-1.
const FightRecord* FindFight(std::int32_t row) {
  if (row < 0 || row >= FIGHT_TABLE_CAPACITY) {
    return nullptr;
  }
  return &g_FightTable[static_cast<std::size_t>(row)];
}

// The first filled party slot, or null when every slot is empty.
const CharacterRecord* FirstMember(const Game* game) {
  for (const CharacterRecord* member : game->party) {
    if (member != nullptr) {
      return member;
    }
  }
  return nullptr;
}

// Checks in order and logs only the first thing missing. EnterBattle later dereferences the fight
// row, the monster group, the first member and the leader's record without checking, so all four
// must pass here.
bool CanStart(const Game* game) {
  const char* missing = nullptr;
  if (FindFight(game->fightId) == nullptr) {
    missing = "fight row";
  } else if (FindMonsterGroup(game->monsterGroupId) == nullptr) {
    missing = "monster group";
  } else if (FirstMember(game) == nullptr) {
    missing = "party";
  } else if (game->leader == nullptr || game->leader->record == nullptr) {
    missing = "leader";
  }
  if (missing != nullptr) {
    Log_Printf(&g_Log, "Battle not started: no %s (fight %d, group %d)\n", missing, game->fightId,
               game->monsterGroupId);
  }
  return missing == nullptr;
}

// The day's light of the current period, when the scene is lit by it.
void TintByDayPeriod(Game* game, Surface& surface) {
  // Tints only when the time tint is on, the scene is lit and the period is inside the table; a
  // light row outside the light table leaves the picture as it is.
  if (game->timeTintOn == 0 || game->sceneLit == 0 || game->dayPeriod < 0 ||
      game->dayPeriod >= DAY_PERIOD_COUNT) {
    return;
  }
  const std::int32_t row = g_DayPeriodTable[static_cast<std::size_t>(game->dayPeriod)].lightRow;
  if (row >= 0 && row < LIGHT_TABLE_ROWS) {
    const LightRow& light = g_LightTable[static_cast<std::size_t>(row)];
    TintSurface(surface, light.r, light.g, light.b);
  }
}

void LoadBackground(Game* game, const FightRecord& fight) {
  // The frame is stored on the game before loading, so game->battleBackground is set even when the
  // file fails and the function returns without realising or tinting it.
  auto* background = new PicFrame;
  PicFrame_Construct(*background,
                     game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr);
  game->battleBackground = background;
  const char* fileName = TextRes_GetString(&game->textRes, fight.backgroundTextId);
  if (fileName == nullptr || !PicFrame_LoadFile(*background, fileName)) {
    plat::MessageBox(game->hWnd, fileName != nullptr ? fileName : "", kBackgroundFailedCaption);
    return;
  }
  PicFrame_Realize(*background);
  if (background->surface != nullptr) {
    TintByDayPeriod(game, *background->surface);
  }
}

// Runs script 0 of a fresh bank loaded from the file named by `textId`.
void RunFirstScript(Game* game, ScriptBank& bank, std::int32_t textId) {
  // The wait flag and program counter are cleared before script 0 runs, so the bank starts fresh
  // whatever the previous script left.
  ScriptBank_Load(&bank, TextRes_GetString(&game->textRes, textId));
  game->scriptWaiting = 0;
  bank.pc = 0;
  RunEventScript(game, &bank, 0, false);
}

void BuildBattleScreen(Game* game) {
  // The bank lives only for this one run of the screen-building script and is destroyed when the
  // run returns.
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  RunFirstScript(game, bank, BATTLE_UI_BANK_TEXT);
  ScriptBank_Destruct(&bank);
}

// Zeroes the living counts and reward sums and frees every drop and recruit slot with -1. It must
// come before the actors are added, because adding them raises the living counts.
void ResetCounts() {
  g_LivingMonsters = 0;
  g_BattleExpSum = 0;
  g_BattleMoneySum = 0;
  g_LivingPartyMembers = 0;
  g_DropList.fill(-1);
  g_RecruitList.fill(-1);
}

void WireWidgets(Game* game) {
  // Null checks let this wire whatever slot markers and toggles exist; toggle i gets callback i.
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    AnimWidget* marker = game->anims[i];
    if (marker != nullptr && marker->sprite != nullptr) {
      marker->sprite->tintR = 0;
      marker->sprite->tintG = kSlotMarkerGreen;
      marker->sprite->tintB = 0;
      marker->sprite->fade = kSlotMarkerFade;
    }
  }
  constexpr WidgetCallback kCallbacks[BATTLE_CATEGORY_TOGGLES] = {OnBattleRadio0, OnBattleRadio1,
                                                                  OnBattleRadio2};
  for (int i = 0; i < BATTLE_CATEGORY_TOGGLES; ++i) {
    if (game->toggles[i] != nullptr) {
      game->toggles[i]->onClick = kCallbacks[i];
    }
  }
  if (game->toggles[kSelectedCategory] != nullptr) {
    game->toggles[kSelectedCategory]->selected = 1;
  }
}

void MakeHudLabels(Game* game) {
  const CharacterRecord* first = FirstMember(game);
  // Safe to dereference because CanStart required a member. Example: a slot centre at (400, 300)
  // puts a beside-label at (300, 300).
  const BattlePoint beside = BattleSlotCentre(0, first->formationSlot);
  for (const HudLabel& hud : kHudLabels) {
    auto* label = new TextLabel;
    TextLabel_Construct(*label);
    const std::int32_t x = hud.besideFirstMember ? beside.x - kLabelOffsetX : 0;
    const std::int32_t y = hud.besideFirstMember ? beside.y : 0;
    TextLabel_Setup(*label, hud.picture, x, y, 1, -1);
    game->battleLabels[hud.entry] = label;
  }
}

// A new actor of the battle on its slot, with its sprite in the battle's draw
// list and its own copy of the record.
Actor& NewBattleActor(Game* game, std::int32_t side, std::int32_t slot,
                      const CharacterRecord& record) {
  // The actor joins battleActors and its sprite joins battleDrawList, so both lists must exist
  // first. The record is a fresh copy, so the battle's changes leave the source record untouched.
  auto* actor = new Actor;
  Actor_Construct(*actor);
  ActorList_Append(*game->battleActors, actor);
  actor->side = side;
  actor->battleSlot = slot;
  actor->record = new CharacterRecord(record);
  Sprite* sprite = SpriteList_Append(*game->battleDrawList);
  sprite->layer = 1;
  const BattlePoint centre = BattleSlotCentre(side, slot);
  Sprite_SetPos(*sprite, centre.x, centre.y);
  sprite->owner = actor;
  actor->sprite = sprite;
  return *actor;
}

// The five battle modifiers start from nothing; the skill modifier is kept.
void ClearBattleModifiers(CharacterRecord& record) {
  record.attackMod = record.attackModTurns = 0;
  record.defenceMod = record.defenceModTurns = 0;
  record.magicMod = record.magicModTurns = 0;
  record.speedMod = record.speedModTurns = 0;
  record.agilityMod = record.agilityModTurns = 0;
}

// For the entry pose, the action field is set to idle after the animation starts; any other pose
// keeps its own action.
void ShowEntryPose(Actor& actor, std::int32_t action) {
  Actor_SetAction(actor, BATTLE_ANIM_VARIANT, action, nullptr);
  if (action == BATTLE_ACTION_ENTRY) {
    actor.action = BATTLE_ACTION_IDLE;
  }
}

// The battle waits for the pose an actor enters with to report its end. A
// pose without a script (an animation set outside the table, an empty row,
// no script or one not loaded, as a damaged save may give) never reports:
// waited for, no actor would ever be updated, so only a scripted pose counts.
void WaitForEntryPose(const Actor& actor) {
  if (actor.sprite != nullptr && actor.sprite->script != nullptr) {
    g_AniEventCounter += 1;
  }
}

// Every status whose counter is above 0 gets its icon, in the order listed; the party code shows
// stun separately.
void ShowBroughtStatuses(Game* game, Actor& actor) {
  const CharacterRecord& record = *actor.record;
  const struct {
    std::int32_t active;
    std::int32_t icon;
  } statuses[] = {
      {record.poisoned, STATUS_ICON_POISON},
      {record.confused, STATUS_ICON_CONFUSION},
      {record.unruly, STATUS_ICON_UNRULY},
      {record.attackSealed, STATUS_ICON_ATTACK_SEAL},
      {record.magicSealed, STATUS_ICON_MAGIC_SEAL},
      {record.itemSealed, STATUS_ICON_ITEM_SEAL},
      {record.escapeSealed, STATUS_ICON_ESCAPE_SEAL},
  };
  for (const auto& status : statuses) {
    if (status.active > 0) {
      ShowStatusIcon(game, actor, status.icon);
    }
  }
}

void AddPartyActors(Game* game) {
  // Empty party slots are skipped. Modifiers are cleared on the battle copy only, and turnCount
  // restarts at 0 for every member.
  for (CharacterRecord* member : game->party) {
    if (member == nullptr) {
      continue;
    }
    // A member entering fallen could never leave the count, and the battle
    // would never be lost: only the living count.
    if (member->hp >= 1) {
      g_LivingPartyMembers += 1;
    }
    Actor& actor = NewBattleActor(game, 0, member->formationSlot, *member);
    CharacterRecord& record = *actor.record;
    ClearBattleModifiers(record);
    actor.gauge = DrawEntryGauge();
    ShowEntryPose(actor, BattlePoseForHp(record, BATTLE_ACTION_ENTRY));
    ShowBroughtStatuses(game, actor);
    if (record.stunned > 0) {
      // A stunned member plays no entry animation and is not waited for.
      ShowStatusIcon(game, actor, STATUS_ICON_STUN);
      Actor_SetAction(actor, BATTLE_ANIM_VARIANT,
                      BattleIsWeak(record) ? BATTLE_ACTION_WEAK : BATTLE_ACTION_IDLE, nullptr);
    } else {
      WaitForEntryPose(actor);
    }
    record.turnCount = 0;
  }
}

void AddMonsterActors(Game* game, const MonsterGroupRecord& group) {
  // Safe because CanStart required the leader's record; every monster's level is set from the
  // leader's.
  const std::int32_t leaderLevel = game->leader->record->level;
  for (int slot = 0; slot < MONSTER_GROUP_SLOT_COUNT; ++slot) {
    const MonsterGroupSlot& entry = group.slots[slot];
    // A person index outside the people table marks an empty group slot, which gets no actor and
    // no count.
    if (entry.person < 0 || entry.person >= PEOPLE_CAPACITY) {
      continue;
    }
    g_LivingMonsters += 1;
    Actor& actor = NewBattleActor(game, 1, slot, g_People[static_cast<std::size_t>(entry.person)]);
    CharacterRecord& record = *actor.record;
    // Every monster gets autoBattle set to 1, and its formation slot becomes its group slot index.
    record.autoBattle = 1;
    SetMonsterLevel(actor, leaderLevel, entry.levelSpread, entry.maxLevel);
    ClearBattleModifiers(record);
    record.formationSlot = slot;
    ShowEntryPose(actor, BATTLE_ACTION_ENTRY);
    WaitForEntryPose(actor);
    actor.gauge = DrawEntryGauge();
    record.turnCount = 0;
  }
}

}  // namespace

// Returns false with nothing changed when CanStart fails; otherwise it sets up the whole battle in
// one call and returns true.
bool EnterBattle(Game* game) {
  if (!CanStart(game)) {
    return false;
  }
  const FightRecord& fight = *FindFight(game->fightId);
  // The field's script is kept aside while the battle's own scripts run.
  g_GlobalLightOn = 0;
  // The field script's wait flag and index are saved before RunFirstScript clears the flag and the
  // battle script takes index 0.
  g_SavedScriptWaiting = game->scriptWaiting;
  g_SavedScriptIndex = g_CurrentScriptIndex;
  g_HudSlide = 0;
  g_BattleMenuPage = 0;
  g_BattleMenuLastPage = 0;
  game->summonCount = 0;
  g_CommandRequester = nullptr;
  AiState_Clear();
  g_EscapeAllowed = 1;
  LoadBackground(game, fight);
  game->battlePhase = BS_RUNNING;
  Game_ClearWidgetPools(game);
  game->battleActors = new ActorList;
  ActorList_Construct(*game->battleActors);
  game->battleSelected = nullptr;
  SetCursorShape(BATTLE_CURSOR_SHAPE);
  game->panelPortraitSprite = NewWidgetSprite();
  Sprite_Load(*game->panelPortraitSprite, kPanelPortraitPicture, nullptr);
  BuildBattleScreen(game);
  ResetCounts();
  game->ringOpen = 0;
  game->commandMenuOpen = 0;
  game->actionDone = 1;
  WireWidgets(game);
  // The battle draws into a list of its own.
  game->savedDrawList = game->drawList;
  game->battleDrawList = new SpriteList;
  SpriteList_Construct(*game->battleDrawList);
  game->drawList = game->battleDrawList;
  if (game->cursorSprite != nullptr) {
    Sprite_SetPos(*game->cursorSprite, 0, 0);
  }
  // The band wipe runs only when both the back surface and the loaded background's surface exist.
  if (game->backSurface != nullptr && game->battleBackground->surface != nullptr) {
    PlayBandWipe(game, *game->battleBackground->surface, *game->backSurface);
  }
  MakeHudLabels(game);
  // Zeroed before the actors are added, since each scripted entry pose raises it by one.
  g_AniEventCounter = 0;
  AddPartyActors(game);
  // The group lookup already succeeded in CanStart, so it is not checked again.
  AddMonsterActors(game, *FindMonsterGroup(game->monsterGroupId));
  game->battleScript = new ScriptBank;
  ScriptBank_Construct(game->battleScript);
  g_CurrentScriptIndex = 0;
  RunFirstScript(game, *game->battleScript, fight.scriptTextId);
  // The playing music id is kept in g_ResumeMusicId before the fight's music replaces it.
  g_ResumeMusicId = g_MusicId;
  Game_PlayMusic(game, fight.musicTextId);
  return true;
}
