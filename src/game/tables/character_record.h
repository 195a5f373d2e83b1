/*
 * The record has a fixed layout of 2544 bytes. Almost every field is a 32-bit integer; the
 * exceptions are the one-byte autoBattle with its three padding bytes, the ten embedded
 * ItemRecords and the 32-byte summonName. The static_asserts pin the size and every offset, so
 * moving, resizing or inserting a field breaks the build instead of shifting bytes in copies of
 * the record.
 */
#pragma once
// The record of a player character or monster: the templates of g_People, and
// the whole record copied into the party, the roster, battle actors and saves.
#include <cstddef>
#include <cstdint>

#include "game/tables/item_records.h"
#include "game/tables/record_text.h"

// Six start items, the same count as equipment slots 1-6 that the starting equipment fills;
// startItems runs from offset 136 to 160.
inline constexpr int CHARACTER_START_ITEM_COUNT = 6;
// dropItems runs from offset 160 to 168, where specialSkill begins.
inline constexpr int CHARACTER_DROP_ITEM_COUNT = 2;
// magics starts at offset 212 and holds 22 four-byte entries, which ends it at 300, where
// reserved300 begins.
inline constexpr int CHARACTER_MAGIC_COUNT = 22;
// Slot k is occupied while its count is above 0. The starting equipment goes
// into slots 1-6 and the effective stats add up slots 1-7; slots 0, 8 and 9
// are kept in the record but hold nothing.
inline constexpr int EQUIPMENT_SLOT_COUNT = 10;
// summonName starts at 2512, and 2512 + 32 = 2544, the whole record, so the name is the last field
// and nothing follows it.
inline constexpr int SUMMON_NAME_SIZE = 32;

// No member has an initialiser, so a record made with {} is all zero, and ResetGameTables relies
// on that to clear g_People.
struct CharacterRecord {
  std::int32_t id;  // scripts and saves find members by it
  std::int32_t namePart1TextId;
  std::int32_t namePart2TextId;  // shown right after the first part
  std::int32_t userGroup;        // 0 or 1, tested by item user codes 11 and 12
  std::int32_t reserved16;       // crafting writes 4 or 0 into results
  std::int32_t expReward;
  std::int32_t growthClass;  // block of g_LevelUpData: read it through FindLevelUpGain
  std::int32_t moneyReward;
  std::int32_t level;
  std::int32_t reserved36;
  std::int32_t titleIndex;   // menus show texts 450 + value and 460 + value
  std::int32_t monsterKind;  // 1 recruitable, 2 immune to instant kill
  std::int32_t side;         // 0 party, 1 enemy
  std::int32_t element;
  // Three reserved words fill offsets 56 to 68, up to maxHp.
  std::int32_t reserved56[3];
  std::int32_t maxHp;
  std::int32_t maxMp;
  std::int32_t baseAttack;
  std::int32_t baseDefence;
  std::int32_t baseMagic;
  std::int32_t baseSkill;
  std::int32_t baseSpeed;
  std::int32_t baseAgility;
  // Four reserved words fill offsets 100 to 116, up to menuFrame.
  std::int32_t reserved100[4];
  std::int32_t menuFrame;       // member button in the party menu
  std::int32_t portraitFrame;   // member picture in the party menu
  std::int32_t aiScriptTextId;  // text holding the AI script bank file, -1 plain attack
  std::int32_t fieldAnimSet;    // row of g_AniTable on outdoor scenes
  std::int32_t otherAnimSet;    // row of g_AniTable elsewhere
  std::int32_t startItems[CHARACTER_START_ITEM_COUNT];  // -1 none
  std::int32_t dropItems[CHARACTER_DROP_ITEM_COUNT];    // -1 none
  std::int32_t specialSkill;                            // -1 none
  // Four reserved words fill offsets 172 to 188, up to skillTier.
  std::int32_t reserved172[4];
  std::int32_t skillTier;
  // Four reserved words fill offsets 192 to 208, up to basicAttackMagic.
  std::int32_t reserved192[4];
  std::int32_t basicAttackMagic;
  std::int32_t magics[CHARACTER_MAGIC_COUNT];  // -1 empty
  // Six reserved words fill offsets 300 to 324, up to battlePortraitFrame.
  std::int32_t reserved300[6];
  std::int32_t battlePortraitFrame;
  // Timed statuses and seals: {active while non-zero, turns left}.
  std::int32_t poisoned;
  std::int32_t poisonTurns;
  std::int32_t confused;
  std::int32_t confusionTurns;
  std::int32_t unruly;
  std::int32_t unrulyTurns;
  std::int32_t stunned;
  std::int32_t stunTurns;
  std::int32_t attackSealed;
  std::int32_t attackSealTurns;
  std::int32_t magicSealed;
  std::int32_t magicSealTurns;
  std::int32_t itemSealed;
  std::int32_t itemSealTurns;
  std::int32_t escapeSealed;
  std::int32_t escapeSealTurns;
  // Five reserved words fill offsets 392 to 412, up to vigor.
  std::int32_t reserved392[5];
  std::int32_t vigor;
  std::int32_t hp;
  // A reserved word sits between hp and mp, and another follows mp at 428.
  std::int32_t reserved420;
  std::int32_t mp;
  std::int32_t reserved428;
  // {battle modifier, its turns, effective value} per stat.
  std::int32_t attackMod;
  std::int32_t attackModTurns;
  std::int32_t attack;
  std::int32_t defenceMod;
  std::int32_t defenceModTurns;
  std::int32_t defence;
  std::int32_t magicMod;
  std::int32_t magicModTurns;
  std::int32_t magic;
  std::int32_t skillMod;
  std::int32_t skillModTurns;
  std::int32_t skill;
  std::int32_t speedMod;
  std::int32_t speedModTurns;
  std::int32_t speed;
  std::int32_t agilityMod;
  std::int32_t agilityModTurns;
  std::int32_t agility;
  // Six reserved words fill offsets 504 to 528, up to experience.
  std::int32_t reserved504[6];
  std::int32_t experience;
  std::int32_t nextLevelExp;
  // The only one-byte field; the three reserved bytes after it bring equipment to offset 540, a
  // multiple of four.
  std::uint8_t autoBattle;  // 1: acts by its AI script in battle
  std::uint8_t reserved537[3];
  // The ten slots span offsets 540 to 2500, that is 1960 bytes, so each ItemRecord takes 196
  // bytes.
  ItemRecord equipment[EQUIPMENT_SLOT_COUNT];
  std::int32_t formationSlot;
  std::int32_t levelBeforeBattle;
  std::int32_t turnCount;
  char summonName[SUMMON_NAME_SIZE];  // not necessarily terminated: read with RecordText
};
// The size equals summonName's end (2512 + 32), so the record has no trailing padding.
static_assert(sizeof(CharacterRecord) == 2544);
// Each offset is the previous offset plus the previous field's size; for example, startItems at
// 136 plus six four-byte entries puts dropItems at 160.
static_assert(offsetof(CharacterRecord, id) == 0);
static_assert(offsetof(CharacterRecord, namePart1TextId) == 4);
static_assert(offsetof(CharacterRecord, namePart2TextId) == 8);
static_assert(offsetof(CharacterRecord, userGroup) == 12);
static_assert(offsetof(CharacterRecord, reserved16) == 16);
static_assert(offsetof(CharacterRecord, expReward) == 20);
static_assert(offsetof(CharacterRecord, growthClass) == 24);
static_assert(offsetof(CharacterRecord, moneyReward) == 28);
static_assert(offsetof(CharacterRecord, level) == 32);
static_assert(offsetof(CharacterRecord, reserved36) == 36);
static_assert(offsetof(CharacterRecord, titleIndex) == 40);
static_assert(offsetof(CharacterRecord, monsterKind) == 44);
static_assert(offsetof(CharacterRecord, side) == 48);
static_assert(offsetof(CharacterRecord, element) == 52);
static_assert(offsetof(CharacterRecord, reserved56) == 56);
static_assert(offsetof(CharacterRecord, maxHp) == 68);
static_assert(offsetof(CharacterRecord, maxMp) == 72);
static_assert(offsetof(CharacterRecord, baseAttack) == 76);
static_assert(offsetof(CharacterRecord, baseDefence) == 80);
static_assert(offsetof(CharacterRecord, baseMagic) == 84);
static_assert(offsetof(CharacterRecord, baseSkill) == 88);
static_assert(offsetof(CharacterRecord, baseSpeed) == 92);
static_assert(offsetof(CharacterRecord, baseAgility) == 96);
static_assert(offsetof(CharacterRecord, reserved100) == 100);
static_assert(offsetof(CharacterRecord, menuFrame) == 116);
static_assert(offsetof(CharacterRecord, portraitFrame) == 120);
static_assert(offsetof(CharacterRecord, aiScriptTextId) == 124);
static_assert(offsetof(CharacterRecord, fieldAnimSet) == 128);
static_assert(offsetof(CharacterRecord, otherAnimSet) == 132);
static_assert(offsetof(CharacterRecord, startItems) == 136);
static_assert(offsetof(CharacterRecord, dropItems) == 160);
static_assert(offsetof(CharacterRecord, specialSkill) == 168);
static_assert(offsetof(CharacterRecord, reserved172) == 172);
static_assert(offsetof(CharacterRecord, skillTier) == 188);
static_assert(offsetof(CharacterRecord, reserved192) == 192);
static_assert(offsetof(CharacterRecord, basicAttackMagic) == 208);
static_assert(offsetof(CharacterRecord, magics) == 212);
static_assert(offsetof(CharacterRecord, reserved300) == 300);
static_assert(offsetof(CharacterRecord, battlePortraitFrame) == 324);
static_assert(offsetof(CharacterRecord, poisoned) == 328);
static_assert(offsetof(CharacterRecord, poisonTurns) == 332);
static_assert(offsetof(CharacterRecord, confused) == 336);
static_assert(offsetof(CharacterRecord, confusionTurns) == 340);
static_assert(offsetof(CharacterRecord, unruly) == 344);
static_assert(offsetof(CharacterRecord, unrulyTurns) == 348);
static_assert(offsetof(CharacterRecord, stunned) == 352);
static_assert(offsetof(CharacterRecord, stunTurns) == 356);
static_assert(offsetof(CharacterRecord, attackSealed) == 360);
static_assert(offsetof(CharacterRecord, attackSealTurns) == 364);
static_assert(offsetof(CharacterRecord, magicSealed) == 368);
static_assert(offsetof(CharacterRecord, magicSealTurns) == 372);
static_assert(offsetof(CharacterRecord, itemSealed) == 376);
static_assert(offsetof(CharacterRecord, itemSealTurns) == 380);
static_assert(offsetof(CharacterRecord, escapeSealed) == 384);
static_assert(offsetof(CharacterRecord, escapeSealTurns) == 388);
static_assert(offsetof(CharacterRecord, reserved392) == 392);
static_assert(offsetof(CharacterRecord, vigor) == 412);
static_assert(offsetof(CharacterRecord, hp) == 416);
static_assert(offsetof(CharacterRecord, reserved420) == 420);
static_assert(offsetof(CharacterRecord, mp) == 424);
static_assert(offsetof(CharacterRecord, reserved428) == 428);
static_assert(offsetof(CharacterRecord, attackMod) == 432);
static_assert(offsetof(CharacterRecord, attackModTurns) == 436);
static_assert(offsetof(CharacterRecord, attack) == 440);
static_assert(offsetof(CharacterRecord, defenceMod) == 444);
static_assert(offsetof(CharacterRecord, defenceModTurns) == 448);
static_assert(offsetof(CharacterRecord, defence) == 452);
static_assert(offsetof(CharacterRecord, magicMod) == 456);
static_assert(offsetof(CharacterRecord, magicModTurns) == 460);
static_assert(offsetof(CharacterRecord, magic) == 464);
static_assert(offsetof(CharacterRecord, skillMod) == 468);
static_assert(offsetof(CharacterRecord, skillModTurns) == 472);
static_assert(offsetof(CharacterRecord, skill) == 476);
static_assert(offsetof(CharacterRecord, speedMod) == 480);
static_assert(offsetof(CharacterRecord, speedModTurns) == 484);
static_assert(offsetof(CharacterRecord, speed) == 488);
static_assert(offsetof(CharacterRecord, agilityMod) == 492);
static_assert(offsetof(CharacterRecord, agilityModTurns) == 496);
static_assert(offsetof(CharacterRecord, agility) == 500);
static_assert(offsetof(CharacterRecord, reserved504) == 504);
static_assert(offsetof(CharacterRecord, experience) == 528);
static_assert(offsetof(CharacterRecord, nextLevelExp) == 532);
static_assert(offsetof(CharacterRecord, autoBattle) == 536);
static_assert(offsetof(CharacterRecord, reserved537) == 537);
static_assert(offsetof(CharacterRecord, equipment) == 540);
// This offset fixes the size of the equipment array above it, so a change to ItemRecord's size
// fails here.
static_assert(offsetof(CharacterRecord, formationSlot) == 2500);
static_assert(offsetof(CharacterRecord, levelBeforeBattle) == 2504);
static_assert(offsetof(CharacterRecord, turnCount) == 2508);
static_assert(offsetof(CharacterRecord, summonName) == 2512);
