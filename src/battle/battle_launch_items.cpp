// The item launchers: the user plays its item pose while effect sprites play
// the item's effect over its targets, and the item's direct effects (revival,
// HP, MP, stat modifiers) are applied at once.
#include <cstdio>

#include "battle/actor_update.h"
#include "battle/battle_events.h"
#include "battle/battle_flow.h"
#include "battle/battle_functions.h"
#include "battle/battle_globals.h"
#include "battle/battle_launchers.h"
#include "battle/battle_magic_play.h"
#include "battle/battle_popups.h"
#include "battle/battle_targets.h"
#include "engine/game_script.h"
#include "engine/sprite.h"
#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/ui/cursor_shape.h"
#include "game/world/actor.h"
#include "platform/message_box.h"

namespace {

// 道具功能表%d沒有特效資料 / 道具錯誤
constexpr const char* kNoAnimationFormat =
    "\xB9\x44\xA8\xE3\xA5\x5C\xAF\xE0\xAA\xED%d\xA8\x53\xA6\xB3\xAF\x53\xAE\xC4\xB8\xEA\xAE\xC6";
// Caption of the message box that ReportMissingAnimation shows.
constexpr const char* kItemErrorCaption = "\xB9\x44\xA8\xE3\xBF\xF9\xBB\x7E";

// Action number set on the user for its item pose.
constexpr std::int32_t kItemPoseAction = 23;
// Together with TOOL_FUNCTION_CURE, this subtype marks an effect as a revival.
constexpr std::int32_t kReviveSubtype = 17;
// Each applied modifier lasts this many turns, overwriting any count already running.
constexpr std::int32_t kModifierTurns = 5;
// Pixel step between popups: each later popup moves 20 px right and 20 px down.
constexpr std::int32_t kPopupStep = 20;
// Slots whose centres anchor a row's single effect: the last of each row.
constexpr std::int32_t kFrontRowAnchorSlot = 2;
constexpr std::int32_t kBackRowAnchorSlot = 5;

// The actors that receive the direct effects. kNobody yields an empty group, so ApplyItemToTarget
// is never called for it.
enum class ItemGroup { kTarget, kRow, kColumn, kSide, kNobody };
// Where the effect sprites spawn, independent of which actors ItemGroup applies effects to.
enum class ItemSprites {
  kOnTarget,        // one, on the target
  kAtRowAnchor,     // one, at the row's anchor
  kAtColumnFront,   // one, at the centre of the column's front slot
  kOnEach,          // one per actor of the group, on it
  kOnUserThenEach,  // one on the user without targets, then one per actor
  kOnUser,          // one, on the user
};

// One launcher's choices. UseItem reads every field, and SpawnEffectSprite reads owned.
struct ItemPlan {
  bool opposing;  // the group is on the user's opposing side, else its own
  ItemGroup group;
  ItemSprites sprites;
  bool owned;  // the sprites name the user as owner and carry targets
  // When true, an effect with no script raises a message box, though the item is still used.
  bool reportsMissingAnimation;
};

// Among the plans, only kAllOpponents has reportsMissingAnimation false. All opposing plans and
// kSingleAlly own their sprites, while the other ally plans do not.
constexpr ItemPlan kSingle{true, ItemGroup::kTarget, ItemSprites::kOnTarget, true, true};
constexpr ItemPlan kRow{true, ItemGroup::kRow, ItemSprites::kAtRowAnchor, true, true};
constexpr ItemPlan kRowAlt{true, ItemGroup::kRow, ItemSprites::kOnEach, true, true};
constexpr ItemPlan kColumn{true, ItemGroup::kColumn, ItemSprites::kAtColumnFront, true, true};
constexpr ItemPlan kColumnAlt{true, ItemGroup::kColumn, ItemSprites::kOnEach, true, true};
constexpr ItemPlan kAllOpponents{true, ItemGroup::kSide, ItemSprites::kOnUserThenEach, true, false};
constexpr ItemPlan kSingleAlly{false, ItemGroup::kTarget, ItemSprites::kOnTarget, true, true};
constexpr ItemPlan kDeferredAlly{false, ItemGroup::kNobody, ItemSprites::kOnUser, false, true};
constexpr ItemPlan kAllyRow{false, ItemGroup::kRow, ItemSprites::kAtRowAnchor, false, true};
constexpr ItemPlan kAllyRowAlt{false, ItemGroup::kRow, ItemSprites::kOnEach, false, true};
// Unlike kColumn, this plan puts its one sprite on the target itself rather than at the column's
// front slot.
constexpr ItemPlan kAllyColumn{false, ItemGroup::kColumn, ItemSprites::kOnTarget, false, true};
constexpr ItemPlan kAllyColumnAlt{false, ItemGroup::kColumn, ItemSprites::kOnEach, false, true};
constexpr ItemPlan kAllAllies{false, ItemGroup::kSide, ItemSprites::kOnEach, false, true};

// The item's effect row; an effect outside the table (-1 "none" among them)
// reads as an empty row: no animation and no function.
const ToolFunctionRecord& ItemEffect(const ItemRecord& item) {
  // Value-initialized and static, so the returned reference stays valid and its effectScript reads
  // as no script.
  static const ToolFunctionRecord kNoEffect{};
  const ToolFunctionRecord* effect = FindToolFunction(item.effect);
  return effect != nullptr ? *effect : kNoEffect;
}

bool IsRevival(const ToolFunctionRecord& effect) {
  // Only the cure kind with the revive subtype counts as a revival.
  return effect.kind == TOOL_FUNCTION_CURE && effect.subtype == kReviveSubtype;
}

BattlePoint ActorPosition(const Actor& actor) {
  // An actor without a sprite is placed at (0, 0), so its popups and sprites appear there.
  if (actor.sprite == nullptr) {
    return BattlePoint{0, 0};
  }
  return BattlePoint{actor.sprite->x, actor.sprite->y};
}

bool ItemNeedsTarget(ItemGroup group, ItemSprites sprites) {
  // kOnTarget positions a sprite on the target, so it needs one even if the group does not. kSide
  // with kOnEach or kOnUserThenEach, and kNobody with kOnUser, accept a null target.
  return group == ItemGroup::kTarget || group == ItemGroup::kRow || group == ItemGroup::kColumn ||
         sprites == ItemSprites::kOnTarget;
}

// kTarget, kRow and kColumn dereference or add target. UseItem's targetMissing check guarantees it
// is non-null for them.
BattleTargets ItemGroupActors(Game* game, const ItemPlan& plan, std::int32_t side, Actor* target) {
  switch (plan.group) {
    case ItemGroup::kTarget: {
      BattleTargets one;
      AddBattleTarget(one, target);
      return one;
    }
    case ItemGroup::kRow:
      return CollectRow(game, side, target->battleSlot);
    case ItemGroup::kColumn:
      return CollectColumn(game, side, target);
    case ItemGroup::kSide:
      return CollectSide(game, side);
    case ItemGroup::kNobody:
      break;
  }
  return BattleTargets{};
}

// One effect sprite at `at`, owned by the user with `targets` when the plan
// says so.
void SpawnEffectSprite(Actor* user, const ItemPlan& plan, const ToolFunctionRecord& effect,
                       BattlePoint at, const BattleTargets& targets) {
  // With no sprite available, that effect sprite is skipped, but the item's effects still apply.
  Sprite* sprite = SpawnDrawListSprite();
  if (sprite == nullptr) {
    return;
  }
  // An effectScript below 1 means no script, and the sprite loads with a null script.
  const GameScript* script =
      effect.effectScript < 1 ? nullptr : GameScript_Get(effect.effectScript);
  Sprite_Load(*sprite, effect.effectPicture, script);
  // Unowned sprites get neither an owner nor targets.
  if (plan.owned) {
    sprite->owner = user;
    SetSpriteTargets(*sprite, targets);
  }
  Sprite_SetPos(*sprite, at.x, at.y);
}

void SpawnEffectSprites(Actor* user, Actor* target, const ItemPlan& plan,
                        const ToolFunctionRecord& effect, std::int32_t side,
                        const BattleTargets& group) {
  // The first four cases spawn a single sprite and return. kOnUserThenEach falls through to the
  // per-actor loop after its user sprite.
  switch (plan.sprites) {
    case ItemSprites::kOnTarget:
      SpawnEffectSprite(user, plan, effect, ActorPosition(*target), group);
      return;
    case ItemSprites::kAtRowAnchor: {
      // A front-slot target uses slot 2's centre, any other uses slot 5's.
      const std::int32_t anchor =
          IsFrontSlot(target->battleSlot) ? kFrontRowAnchorSlot : kBackRowAnchorSlot;
      SpawnEffectSprite(user, plan, effect, BattleSlotCentre(side, anchor), group);
      return;
    }
    case ItemSprites::kAtColumnFront:
      // The slot modulo the row size is the same column's slot in the first row.
      SpawnEffectSprite(user, plan, effect,
                        BattleSlotCentre(side, target->battleSlot % BATTLE_ROW_SIZE), group);
      return;
    case ItemSprites::kOnUser:
      SpawnEffectSprite(user, plan, effect, ActorPosition(*user), BattleTargets{});
      return;
    case ItemSprites::kOnUserThenEach:
      // Even when the plan is owned, this user sprite carries no targets; the per-actor sprites
      // carry them.
      SpawnEffectSprite(user, plan, effect, ActorPosition(*user), BattleTargets{});
      break;
    case ItemSprites::kOnEach:
      break;
  }
  // Each actor gets its own sprite, targeted at that actor alone.
  for (std::int32_t i = 0; i < group.count; ++i) {
    Actor* actor = group.actors[static_cast<std::size_t>(i)];
    BattleTargets one;
    AddBattleTarget(one, actor);
    SpawnEffectSprite(user, plan, effect, ActorPosition(*actor), one);
  }
}

void ReportMissingAnimation(Game* game, const ItemRecord& item) {
  char text[96];
  // snprintf truncates the text to fit the 96-byte buffer.
  std::snprintf(text, sizeof text, kNoAnimationFormat, item.effect);
  plat::MessageBox(game->hWnd, text, kItemErrorCaption);
}

bool UseItem(Game* game, Actor* user, Actor* target, const ItemRecord* item, const ItemPlan& plan) {
  // A null target fails the launch only for plans that need one.
  const bool targetMissing = ItemNeedsTarget(plan.group, plan.sprites) && target == nullptr;
  if (user == nullptr || user->record == nullptr || item == nullptr || targetMissing) {
    // The turn ends as a pass, and the launcher reports that nothing was launched.
    return PassBattleTurn(game, user);
  }
  const ToolFunctionRecord& effect = ItemEffect(*item);
  const std::int32_t side = plan.opposing ? OpposingSide(*user) : OwnSide(*user);
  Actor_SetAction(*user, BATTLE_ANIM_VARIANT, kItemPoseAction, nullptr);
  // The message box only reports; the launch goes on.
  if (plan.reportsMissingAnimation && effect.effectScript < 1) {
    ReportMissingAnimation(game, *item);
  }
  const BattleTargets group = ItemGroupActors(game, plan, side, target);
  SpawnEffectSprites(user, target, plan, effect, side, group);
  // Effects apply at once to each group actor, before any sprite has played.
  for (std::int32_t i = 0; i < group.count; ++i) {
    ApplyItemToTarget(game, group.actors[static_cast<std::size_t>(i)], item);
  }
  user->state = AS_USING_ITEM;
  user->gauge = 0.0F;
  // Effect word: the item's effect number with the item flag, plus the applied flag for opposing
  // plans only.
  g_BattleEffect = item->effect | BATTLE_EFFECT_ITEM | (plan.opposing ? BATTLE_EFFECT_APPLIED : 0);
  return true;
}

// One of the five stat modifiers: replaced, not added to, for five turns.
struct ModifierChange {
  // The item's bonus, which replaces the current modifier as is.
  std::int32_t bonus;
  // Points into the target's record; the table lives only for one ApplyItemToTarget call.
  std::int32_t* modifier;
  std::int32_t* turns;
};

// Called only when the target's action is BATTLE_ACTION_WEAK. A weak record keeps its weak pose,
// restarted only on revival, and any other record goes back to idle.
void RestorePoseAfterItem(Actor& target, bool revival) {
  const CharacterRecord& record = *target.record;
  if (BattleIsWeak(record)) {
    if (revival) {
      // Through the idle pose, so the weak pose starts anew.
      Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
      Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_WEAK, nullptr);
    }
    return;
  }
  Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
}

}  // namespace

bool UseItemSingle(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kSingle);
}

bool UseItemRow(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kRow);
}

bool UseItemRowAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kRowAlt);
}

bool UseItemColumn(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kColumn);
}

bool UseItemColumnAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kColumnAlt);
}

bool UseItemAllOpponents(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllOpponents);
}

bool UseItemSingleAlly(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kSingleAlly);
}

bool UseItemDeferredAlly(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  // On failure, the selection and cursor are left as they were. On success, the selection is
  // cleared and the battle cursor shape restored.
  if (!UseItem(game, user, target, item, kDeferredAlly)) {
    return false;
  }
  game->battleSelected = nullptr;
  SetCursorShape(BATTLE_CURSOR_SHAPE);
  return true;
}

bool UseItemAllyRow(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllyRow);
}

bool UseItemAllyRowAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllyRowAlt);
}

bool UseItemAllyColumn(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllyColumn);
}

bool UseItemAllyColumnAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllyColumnAlt);
}

bool UseItemAllAllies(Game* game, Actor* user, Actor* target, const ItemRecord* item) {
  return UseItem(game, user, target, item, kAllAllies);
}

bool ApplyItemToTarget(Game* game, Actor* target, const ItemRecord* item) {
  // Returns false with nothing applied.
  if (target == nullptr || target->record == nullptr || item == nullptr) {
    return false;
  }
  CharacterRecord& record = *target->record;
  const bool revival = IsRevival(ItemEffect(*item));
  // Only a fallen party member is revived: 0 HP becomes 1, its action becomes weak and the living
  // count rises by one. Because hp is then 1, the HP and MP restores and modifiers below also
  // apply in the same call.
  if (revival && record.hp < 1 && record.side == BATTLE_SIDE_PARTY) {
    record.hp = 1;
    target->action = BATTLE_ACTION_WEAK;
    g_LivingPartyMembers += 1;
  }
  // A fallen target that was not revived gets no popups or changes.
  if (record.hp > 0) {
    const BattlePoint at = ActorPosition(*target);
    std::int32_t shown = 0;
    // shown counts the popups already placed: the first lands at (x, y+20), the second at (x+20,
    // y+40), the third at (x+40, y+60).
    auto popupX = [&] { return at.x + kPopupStep * shown; };
    auto popupY = [&] { return at.y + kPopupStep + kPopupStep * shown; };
    if (item->hpRestore != 0) {
      ShowNumberPopup(game, item->hpRestore, popupX(), popupY());
      shown += 1;
      ChangeCharacterHp(&record, item->hpRestore);
      if (record.hp < 1) {
        // An item that takes a living actor to 0 HP kills it as a function
        // does, and hurt: the hurt pose's end restores the pose by HP, the
        // fall, whose animation takes a monster off the field. A death
        // without the fall would leave the victory waiting for ever.
        FallByFunction(game, *target);
        Actor_EnterHurt(*target);
      }
    }
    if (item->mpRestore != 0) {
      // MP uses its own popup kind, placed in the same sequence as the others.
      ShowNumberPopup2(game, item->mpRestore, popupX(), popupY());
      shown += 1;
      ChangeCharacterMp(&record, item->mpRestore);
    }
    const ModifierChange modifiers[] = {
        {item->attackBonus, &record.attackMod, &record.attackModTurns},
        {item->defenceBonus, &record.defenceMod, &record.defenceModTurns},
        {item->magicBonus, &record.magicMod, &record.magicModTurns},
        {item->speedBonus, &record.speedMod, &record.speedModTurns},
        {item->agilityBonus, &record.agilityMod, &record.agilityModTurns},
    };
    // label (0 attack … 4 agility) tells the popup which stat it shows.
    for (std::int32_t label = 0; label < static_cast<std::int32_t>(std::size(modifiers)); ++label) {
      const ModifierChange& change = modifiers[static_cast<std::size_t>(label)];
      if (change.bonus == 0) {
        continue;
      }
      *change.modifier = change.bonus;
      *change.turns = kModifierTurns;
      ShowLabelledNumberPopup(game, label, change.bonus, popupX(), popupY());
      shown += 1;
    }
  }
  // True only if the target ends up weak, as every revived member does.
  if (target->action != BATTLE_ACTION_WEAK) {
    return false;
  }
  RestorePoseAfterItem(*target, revival);
  return true;
}
