#pragma once
// The launchers of battle actions: each starts an action's animation (on the
// acting actor's own sprite, or on effect sprites for items), names the actors
// its events will reach, and leaves the effect word the hit rules read.
//
// Every launcher returns true when the action was launched. It returns false
// when the action could not be made (a bad magic number, formation slot,
// script or item): then nothing was played, the user's turn has already
// ended as a pass (clock running, AS_CHARGING, empty gauge) and the caller
// takes no item. Launchers walk the battle list without moving its cursor.
#include <cstdint>

class Game;
struct Actor;
struct ItemRecord;

// The two shapes of launcher, as the tables that choose one hold them.
using ActorLauncher = bool (*)(Game*, Actor*, Actor*);
using ItemLauncher = bool (*)(Game*, Actor*, Actor*, const ItemRecord*);

// Basic attack: the user's basicAttackMagic played from its slot to the
// target's. Costs no MP and leaves gauge and clock alone.
bool StartActorAttack(Game* game, Actor* user, Actor* target);
// The special skill of the user's CharacterRecord.specialSkill; its MP is
// taken without a test. The two behave identically.
bool StartSpecialSkill(Game* game, Actor* user, Actor* target);
bool StartSpecialSkillAlt(Game* game, Actor* user, Actor* target);

// Magics, the magic number taken from g_BattleEffect: played on the caster's
// sprite, its MP taken without a test, its gauge emptied.
bool CastMagicSingle(Game* game, Actor* caster, Actor* target);
bool CastMagicRow(Game* game, Actor* caster, Actor* target);
bool CastMagicRowAlt(Game* game, Actor* caster, Actor* target);
bool CastMagicColumn(Game* game, Actor* caster, Actor* target);
bool CastMagicColumnAlt(Game* game, Actor* caster, Actor* target);
// The two "all" launchers ignore their target.
bool CastMagicAllOpponents(Game* game, Actor* caster, Actor* target);
bool CastMagicSingleAlly(Game* game, Actor* caster, Actor* target);
bool CastMagicAllAllies(Game* game, Actor* caster, Actor* target);

// Items: the user plays its item pose, effect sprites play the item's effect
// over the targets, and the direct effects are applied at once. The bag is
// left alone: the caller takes the item out.
bool UseItemSingle(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemRow(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemRowAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemColumn(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemColumnAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllOpponents(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemSingleAlly(Game* game, Actor* user, Actor* target, const ItemRecord* item);
// Applies nothing itself: the item acts only through the events its effect
// sends to the user.
bool UseItemDeferredAlly(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllyRow(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllyRowAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllyColumn(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllyColumnAlt(Game* game, Actor* user, Actor* target, const ItemRecord* item);
bool UseItemAllAllies(Game* game, Actor* user, Actor* target, const ItemRecord* item);

// An item's direct effects on one actor: revival, HP, MP and the five stat
// modifiers, each with its popup. True when the target was showing the weak
// pose.
bool ApplyItemToTarget(Game* game, Actor* target, const ItemRecord* item);

// The front-row rule: a back-row target is unreachable while any actor of
// its side, living or fallen, stands in the slot in front of it.
bool IsTargetReachable(Game* game, Actor* user, Actor* target);
