/*
 * Builds the demo world's tables as vectors of records and writes them with the table writers.
 * Each builder first lays down its own base rows in a fixed order, then passes the vector to the
 * other content files' Add… functions, which extend it. A row's number is its place in the vector,
 * and static_asserts tie constants from those headers to the places used here. Where a content
 * sets frames over rows that others copied, it runs last. DemoTableTexts and DemoPeople expose the
 * text list and the people rows; WriteDemoTables makes the folder and then writes each table.
 */
#include "demo-world/content/demo_tables.h"

#include <array>
#include <vector>

#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_battle_ai.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_battle_hits.h"
#include "demo-world/content/demo_battle_rewards.h"
#include "demo-world/content/demo_battle_road.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_marks.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_village.h"
#include "game/tables/game_tables.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Text numbers of the demo tables.
enum : std::int32_t {
  // Each block counts up from its first number, so the enumerators must stay in the order of their
  // pairs; inserting one in the middle of a block renumbers everything after it.
  kTextVillageName = 5000,
  kTextVillageMap,
  kTextVillageScript,
  kTextHouseName,
  kTextHouseMap,
  kTextHouseScript,
  kTextHerbName = 5010,
  kTextHerbDesc,
  kTextSwordName,
  kTextSwordDesc,
  kTextArmourName,
  kTextArmourDesc,
  kTextOreName,
  kTextOreDesc,
  kTextHealName = 5030,
  kTextHealCaption,
  kTextHealDesc,
  kTextFlameName,
  kTextFlameCaption,
  kTextFlameDesc,
  kTextHeroName1 = 5040,
  kTextHeroName2,
  kTextFriendName1,
  kTextFriendName2,
  kTextSlimeName1,
  kTextSlimeName2,
  kTextJournalStart = 5080,
  kTextJournalOre,
};

// Pairs each text number the tables use with its text, including numbers from the other headers
// that these tables name. File names keep the game's backslashes.
constexpr std::array kTableTexts = {
    DemoText{kTextVillageName, "\xA7\xF8\xB2\xF8" /* 村莊 */},
    DemoText{kTextVillageMap, "map\\village.map"},
    DemoText{kTextVillageScript, "script\\village.scr"},
    DemoText{kTextHouseName, "\xA4\x70\xAB\xCE" /* 小屋 */},
    DemoText{kTextHouseMap, "map\\house.map"},
    DemoText{kTextHouseScript, "script\\house.scr"},
    DemoText{kTextHerbName, "\xC3\xC4\xAF\xF3" /* 藥草 */},
    DemoText{
        kTextHerbDesc,
        "-c080050030\n"
        "\xAB\xEC\xB4\x5F\xA4\x54\xA4\x51\xC2\x49\xC5\xE9\xA4\x4F\xA1\x43" /* 恢復三十點體力。 */},
    DemoText{kTextSwordName, "\xAA\xF8\xBC\x43" /* 長劍 */},
    DemoText{kTextSwordDesc,
             "-c080050030\n"
             "\xA7\xF0\xC0\xBB\xA5\x5B\xA4\xAD\xA1\x43" /* 攻擊加五。 */},
    DemoText{kTextArmourName, "\xA5\xD6\xA5\xD2" /* 皮甲 */},
    DemoText{kTextArmourDesc,
             "-c080050030\n"
             "\xA8\xBE\xBF\x6D\xA5\x5B\xA5\x7C\xA1\x43" /* 防禦加四。 */},
    DemoText{kTextOreName, "\xC5\x4B\xC4\x71" /* 鐵礦 */},
    DemoText{kTextOreDesc,
             "-c080050030\n"
             "\xA5\xB4\xB3\x79\xA5\xCE\xAA\xBA\xA7\xF7\xAE\xC6\xA1\x43" /* 打造用的材料。 */},
    DemoText{kTextHealName, "\xAA\x76\xC0\xF8" /* 治療 */},
    DemoText{kTextHealCaption, "\xAA\x76\xC0\xF8" /* 治療 */},
    DemoText{
        kTextHealDesc,
        "\xAB\xEC\xB4\x5F\xA4\xAD\xA4\x51\xC2\x49\xC5\xE9\xA4\x4F\xA1\x43" /* 恢復五十點體力。 */},
    DemoText{kTextFlameName, "\xA4\xF5\xB5\x4B" /* 火焰 */},
    DemoText{kTextFlameCaption, "\xA4\xF5\xB5\x4B" /* 火焰 */},
    DemoText{kTextFlameDesc,
             "\xBF\x4E\xA8\x60\xA4\x40\xA6\x57\xBC\xC4\xA4\x48\xA1\x43" /* 燒灼一名敵人。 */},
    DemoText{kTextHeroName1, "\xAA\xFC" /* 阿 */},
    DemoText{kTextHeroName2, "\xAA\x4C" /* 林 */},
    DemoText{kTextFriendName1, "\xC4\x5F" /* 寶 */},
    DemoText{kTextFriendName2, "\xA9\xD4" /* 拉 */},
    DemoText{kTextSlimeName1, "\xA5\x76\xB5\xDC" /* 史萊 */},
    DemoText{kTextSlimeName2, "\xA9\x69" /* 姆 */},
    DemoText{DEMO_TEXT_THIRD_NAME1, "\xA6\xAB" /* 托 */},
    DemoText{DEMO_TEXT_THIRD_NAME2, "\xA4\xE5" /* 文 */},
    DemoText{DEMO_HERO_PICTURE_TEXT, "pic\\hero.pic"},
    DemoText{DEMO_FRIEND_PICTURE_TEXT, "pic\\friend.pic"},
    DemoText{DEMO_SLIME_PICTURE_TEXT, "pic\\slime.pic"},
    DemoText{DEMO_EFFECT_PICTURE_TEXT, "pic\\effect.pic"},
    DemoText{DEMO_BATTLE_BACKGROUND_TEXT, "pic\\battle.pic"},
    DemoText{DEMO_BATTLE_MUSIC_TEXT, "music\\battle.wav"},
    DemoText{DEMO_BATTLE_BANK_TEXT, "script\\battle.scr"},
    DemoText{DEMO_TEXT_DUEL_BANK, "script\\duel.scr"},
    DemoText{kTextJournalStart,
             "\xA9\x4D\xA7\xF8\xA5\xC1\xAD\xCC\xBD\xCD\xBD\xCD\xA1\x43" /* 和村民們談談。 */},
    DemoText{kTextJournalOre,
             "\xB1\x61\xC5\x4B\xC4\x71\xB5\xB9\xC5\x4B\xA6\x4B\xA1\x43" /* 帶鐵礦給鐵匠。 */},
    DemoText{DEMO_SMITH_PICTURE_TEXT, "pic\\smith.pic"},
    DemoText{DEMO_GIRL_PICTURE_TEXT, "pic\\girl.pic"},
};

// Animation-script opcodes the demo scripts use.
enum : std::int32_t {
  // In these scripts, standLoop ends in a jump rather than kOpEnd, so it repeats; strike and the
  // heal effect end with kOpEnd after a message.
  kOpEnd = 1,
  kOpPlay = 4,
  kOpLabel = 10,
  kOpJump = 12,
  kOpMessage = 20,
};

// Animation-script numbers of the demo.
enum : std::int32_t {
  // The script numbers SetWords fills in; Effects and Magics name 10 and 11.
  kScriptStandLoop = 1,
  kScriptStrike = 10,
  kScriptHealEffect = 11,
};

// Rows of the demo tables beside those demo_tables.h gives.
enum : std::int32_t {
  // Item ids equal places in Items(): herb 0, sword 1, armour 2, ore 3, which puts the shop's
  // items at 4-9. kAniSetHeroIndoors is AniSets' fourth entry.
  kItemOre = 3,
  kAniSetHero = 0,
  kAniSetSlime = 2,
  kAniSetHeroIndoors = 3,
};

// The field's actions and the pace of walking, outdoors and (slower) indoors.
constexpr std::size_t kActionStand = 0;
constexpr std::size_t kActionRun = 2;
// Running halves these by integer division: 4 gives 2 outdoors, 6 gives 3 indoors.
constexpr std::int32_t kWalkTicks = 4;
constexpr std::int32_t kIndoorWalkTicks = 6;
// LevelThresholds and Vigor each give one row per level from 1 to 99.
constexpr std::int32_t kHighestLevel = 99;
constexpr std::int32_t kGirlLooks = 6;  // SetDemoMenuLooks' members

std::vector<SceneRecord> Scenes() {
  // The village is scene row 0 and the house row 1. Fields left unset are value-initialised to
  // zero, so the house is neither outdoor nor lit.
  SceneRecord village{};
  village.nameTextId = kTextVillageName;
  village.mapTextId = kTextVillageMap;
  village.scriptTextId = kTextVillageScript;
  village.startX = 20;
  village.startY = 15;
  village.outdoor = 1;
  village.lit = 1;
  SceneRecord house{};
  house.nameTextId = kTextHouseName;
  house.mapTextId = kTextHouseMap;
  house.scriptTextId = kTextHouseScript;
  house.startX = 10;
  house.startY = 44;
  return {village, house};
}

std::vector<WaveRecord> Waves() {
  // Three rows first; AddDemoRewardWaves may extend them afterwards.
  std::vector<WaveRecord> waves(3);
  SetRecordText(waves[0].fileName, "wav\\hit.wav");
  SetRecordText(waves[1].fileName, "wav\\heal.wav");
  SetRecordText(waves[2].fileName, "wav\\coin.wav");
  AddDemoRewardWaves(waves);
  return waves;
}

std::vector<ToolFunctionRecord> Effects() {
  // Rows are heal 0 (DEMO_EFFECT_HEAL), strike 1 (DEMO_EFFECT_STRIKE) and poison 2
  // (DEMO_AI_POISON_EFFECT, checked below). The appended rows come after these, so the three must
  // keep their places.
  ToolFunctionRecord heal{};
  heal.kind = 11;     // stat boost
  heal.subtype = 13;  // of HP
  heal.chance = 100;
  heal.value = 50;
  heal.effectPicture = DEMO_EFFECT_PICTURE_TEXT;
  heal.effectScript = kScriptHealEffect;
  heal.menuPicture = DEMO_EFFECT_PICTURE_TEXT;
  heal.menuScript = kScriptHealEffect;
  ToolFunctionRecord strike{};
  strike.kind = 12;  // damage only
  strike.chance = 100;
  strike.effectPicture = DEMO_EFFECT_PICTURE_TEXT;
  strike.effectScript = kScriptStrike;
  strike.menuPicture = DEMO_NONE;
  strike.menuScript = DEMO_NONE;
  // Starts from a copy of strike, keeping its pictures, script and menu fields, then overrides the
  // kind, chance and turns.
  ToolFunctionRecord poison = strike;
  poison.kind = 9;     // ailment
  poison.subtype = 8;  // poison
  poison.chance = 60;
  poison.turns = 3;
  static_assert(DEMO_AI_POISON_EFFECT == 2);
  std::vector<ToolFunctionRecord> effects = {heal, strike, poison};
  AddDemoActionEffects(effects);
  AddDemoCommandEffects(effects);
  AddDemoRoadEffects(effects);
  return effects;
}

// Sets the fields the demo's spells share. Every entry of aniScripts gets the same script, so the
// spell plays it whatever row and column are chosen.
MagicRecord Magic(std::int32_t name, std::int32_t caption, std::int32_t desc, std::int32_t effect,
                  std::int32_t script) {
  MagicRecord magic{};
  magic.nameTextId = name;
  magic.captionTextId = caption;
  magic.descTextId = desc;
  magic.effect = effect;
  magic.targetPattern = 1;
  magic.effectPicture = DEMO_EFFECT_PICTURE_TEXT;
  magic.hitCount = 1;
  for (auto& row : magic.aniScripts) {
    for (std::int32_t& entry : row) {
      entry = script;
    }
  }
  return magic;
}

std::vector<MagicRecord> Magics() {
  // Magic rows follow the vector: heal 0, flame 1, poison 2. The assert keeps the AI's magic
  // numbers on those rows.
  MagicRecord heal =
      Magic(kTextHealName, kTextHealCaption, kTextHealDesc, DEMO_EFFECT_HEAL, kScriptHealEffect);
  heal.mpCost = 5;
  heal.side = 1;
  heal.requiredLevel = 1;
  heal.menuUsable = 1;
  MagicRecord flame =
      Magic(kTextFlameName, kTextFlameCaption, kTextFlameDesc, DEMO_EFFECT_STRIKE, kScriptStrike);
  flame.mpCost = 8;
  flame.side = 2;
  flame.requiredLevel = 2;
  MagicRecord poison = Magic(DEMO_AI_POISON_NAME_TEXT, DEMO_AI_POISON_CAPTION_TEXT,
                             DEMO_AI_POISON_DESC_TEXT, DEMO_AI_POISON_EFFECT, kScriptStrike);
  poison.mpCost = 6;
  poison.side = 2;
  poison.requiredLevel = 1;
  static_assert(DEMO_AI_FLAME_MAGIC == DEMO_MAGIC_FLAME &&
                DEMO_AI_POISON_MAGIC == DEMO_MAGIC_POISON);
  std::vector<MagicRecord> magics = {heal, flame, poison};
  AddDemoActionMagics(magics);
  AddDemoMonsterMagics(magics);
  AddDemoMenuTabMagics(magics);
  AddDemoCommandMagics(magics);
  AddDemoRoadMagics(magics);
  return magics;
}

}  // namespace

void LetAnyoneUse(ItemRecord& item) {
  // Clears every place before filling place 0, so exactly one user code remains.
  for (std::int32_t& user : item.allowedUsers) {
    user = DEMO_NONE;
  }
  item.allowedUsers[0] = DEMO_USERS_ANYONE;
}

namespace {

ItemRecord Item(std::int32_t id, std::int32_t type, std::int32_t name, std::int32_t desc,
                std::int32_t price) {
  ItemRecord item{};
  item.id = id;
  item.type = type;
  item.nameTextId = name;
  item.descTextId = desc;
  item.price = price;
  // Integer halving: a price of 25 sells for 12.
  item.sellPrice = price / 2;
  // The frame starts as the id; SetDemoItemFrames may replace it later in Items().
  item.pictureFrame = id;
  item.effect = DEMO_NONE;
  LetAnyoneUse(item);
  return item;
}

std::vector<ItemRecord> Items() {
  ItemRecord herb = Item(DEMO_ITEM_HERB, DEMO_ITEM_TYPE_SUPPLY, kTextHerbName, kTextHerbDesc, 10);
  herb.targetKind = 1;
  herb.scope = 1;
  herb.usable = 1;
  herb.effect = DEMO_EFFECT_HEAL;
  herb.hpRestore = 30;
  ItemRecord sword =
      Item(DEMO_ITEM_SWORD, DEMO_ITEM_TYPE_WEAPON, kTextSwordName, kTextSwordDesc, 100);
  sword.equipSlot = 1;
  sword.attackBonus = 5;
  ItemRecord armour =
      Item(DEMO_ITEM_ARMOUR, DEMO_ITEM_TYPE_ARMOUR, kTextArmourName, kTextArmourDesc, 80);
  armour.equipSlot = 2;
  armour.defenceBonus = 4;
  ItemRecord ore = Item(kItemOre, DEMO_ITEM_TYPE_MATERIAL, kTextOreName, kTextOreDesc, 20);
  ore.forgeMaterial = 1;
  ore.craftGrade = 1;
  std::vector<ItemRecord> items = {herb, sword, armour, ore};
  // Appended straight after the ore, so the shop's ids 4-9 equal their places in the vector.
  const std::vector<ItemRecord> shopItems = DemoShopItems();
  items.insert(items.end(), shopItems.begin(), shopItems.end());
  AddDemoActionItems(items);
  AddDemoRewardItems(items);
  AddDemoMenuTabItems(items);
  AddDemoCraftItems(items);
  AddDemoCommandItems(items);
  // Last: the rows of every content carry their own names' characters.
  SetDemoItemFrames(items);
  return items;
}

std::vector<ShopRecord> Shops() {
  ShopRecord shop{};
  // Shop row 0 lists four items and leaves the rest DEMO_NONE; DemoShopRow() becomes row 1, which
  // is DEMO_SHOP_ROW.
  shop.priceRate = 100;
  for (std::int32_t& item : shop.items) {
    item = DEMO_NONE;
  }
  shop.items[0] = DEMO_ITEM_HERB;
  shop.items[1] = DEMO_ITEM_SWORD;
  shop.items[2] = DEMO_ITEM_ARMOUR;
  shop.items[3] = kItemOre;
  std::vector<ShopRecord> shops = {shop, DemoShopRow()};
  AddDemoMerchantShop(shops);
  return shops;
}

std::vector<EventObjectRecord> EventObjects() {
  // The chest is row 0 and runs event script 1; the sign is row 1 and runs script 2. Both have a
  // click area with half-size 1 and reach DEMO_OBJECT_REACH.
  EventObjectRecord chest{};
  chest.frame = 0;
  chest.script = 1;
  chest.cursor = 10;  // the hand
  chest.clickHalfW = 1;
  chest.clickHalfH = 1;
  chest.reachHalfW = DEMO_OBJECT_REACH;
  chest.reachHalfH = DEMO_OBJECT_REACH;
  EventObjectRecord sign{};
  sign.frame = DEMO_NONE;  // drawn by the map itself
  sign.script = 2;
  sign.cursor = 10;
  sign.clickHalfW = 1;
  sign.clickHalfH = 1;
  sign.reachHalfW = DEMO_OBJECT_REACH;
  sign.reachHalfH = DEMO_OBJECT_REACH;
  std::vector<EventObjectRecord> rows = {chest, sign};
  AddDemoVillageObjects(rows);
  return rows;
}

// Every action plays the walking strip, except standing (one frame per
// direction) and running (the strip at twice the walking pace).
AniSetRecord AniSet(std::int32_t picture, std::int32_t walkTicks) {
  AniSetRecord set{};
  for (AniActionEntry& action : set.actions) {
    action.picture = picture;
    action.framesPerDirection = DEMO_SHEET_FRAMES_PER_DIRECTION;
    action.directional = 1;
    action.ticksPerFrame = walkTicks;
    action.script = DEMO_NONE;
  }
  // Standing shows a single frame per direction, starting at the standing frame.
  set.actions[kActionStand].startFrame = DEMO_SHEET_STANDING_FRAME;
  set.actions[kActionStand].framesPerDirection = 1;
  set.actions[kActionRun].ticksPerFrame = walkTicks / 2;
  return set;
}

std::vector<AniSetRecord> AniSets() {
  // Hero 0, friend 1, slime 2 and the slower indoor hero 3.
  std::vector<AniSetRecord> sets = {AniSet(DEMO_HERO_PICTURE_TEXT, kWalkTicks),
                                    AniSet(DEMO_FRIEND_PICTURE_TEXT, kWalkTicks),
                                    AniSet(DEMO_SLIME_PICTURE_TEXT, kWalkTicks),
                                    AniSet(DEMO_HERO_PICTURE_TEXT, kIndoorWalkTicks)};
  // Pads (or cuts) the vector to DEMO_SMITH_ANI_SET entries with value-initialised sets, so the
  // smith's set lands at index DEMO_SMITH_ANI_SET and the girl's at the next one.
  sets.resize(DEMO_SMITH_ANI_SET);
  sets.push_back(AniSet(DEMO_SMITH_PICTURE_TEXT, kWalkTicks));
  sets.push_back(AniSet(DEMO_GIRL_PICTURE_TEXT, kWalkTicks));
  // Battle actions go onto sets that already exist. The girl's index must be valid by this point,
  // so this comes after the push_backs.
  AddDemoBattleActions(sets[kAniSetHero], DEMO_MEMBER_BATTLE_FACING);
  AddDemoBattleActions(sets[DEMO_FRIEND_ANI_SET], DEMO_MEMBER_BATTLE_FACING);
  AddDemoBattleActions(sets[DEMO_GIRL_ANI_SET], DEMO_MEMBER_BATTLE_FACING);
  AddDemoBattleActions(sets[kAniSetSlime], DEMO_MONSTER_BATTLE_FACING);
  AddDemoCrafterLooks(sets);
  AddDemoMonsterFall(sets[kAniSetSlime]);
  AddDemoOgreLooks(sets);
  return sets;
}

GameScriptFile Scripts() {
  // The base scripts are set by number first; each content's scripts are added afterwards.
  GameScriptFile file;
  // The operands after each opcode belong to the script format; these three sequences are stored
  // as given.
  const std::int32_t standLoop[] = {kOpLabel, 1, kOpPlay, 0, 0, 0, 4, 8, kOpJump};
  const std::int32_t strike[] = {kOpPlay, 0, 0, 0, 4, 2, kOpMessage, 2, kOpEnd};
  // The heal's ring widens over the effect picture's last four frames.
  const std::int32_t healEffect[] = {kOpPlay, 0, 0, 2, 4, 2, kOpMessage, 7, kOpEnd};
  file.SetWords(kScriptStandLoop, standLoop);
  file.SetWords(kScriptStrike, strike);
  file.SetWords(kScriptHealEffect, healEffect);
  AddDemoArtScripts(file);
  AddDemoActionScripts(file);
  AddDemoCommandScripts(file);
  AddDemoBattleHitsScripts(file);
  AddDemoVillageAnimScripts(file);
  AddDemoBattleScripts(file);
  AddDemoMerchantScripts(file);
  AddDemoRoadScripts(file);
  return file;
}

std::vector<NpcRecord> Npcs() {
  // No base rows: every NPC comes from the village and the crafters.
  std::vector<NpcRecord> rows;
  AddDemoVillageNpcs(rows);
  AddDemoCrafterNpcs(rows);
  return rows;
}

std::vector<FightRecord> Fights() {
  // Fight row 0 uses monster groups 1 and 2 and sets every other slot to DEMO_NONE. DemoQuietFight
  // and DemoDuelFight are built from it and become rows 1 and 2.
  FightRecord field{};
  for (std::int32_t& group : field.groups) {
    group = DEMO_NONE;
  }
  field.groups[0] = 1;
  field.groups[1] = 2;
  field.backgroundTextId = DEMO_BATTLE_BACKGROUND_TEXT;
  field.musicTextId = DEMO_BATTLE_MUSIC_TEXT;
  field.scriptTextId = DEMO_BATTLE_BANK_TEXT;
  std::vector<FightRecord> fights = {field, DemoQuietFight(field), DemoDuelFight(field)};
  AddDemoStrongFight(fights);
  return fights;
}

MonsterGroupRecord MonsterGroup(std::span<const int> slimeSlots) {
  // Every slot starts empty (person DEMO_NONE); each index in slimeSlots then gets a slime, and
  // the indices are not range-checked.
  MonsterGroupRecord group{};
  for (MonsterGroupSlot& slot : group.slots) {
    slot.person = DEMO_NONE;
  }
  for (int slot : slimeSlots) {
    group.slots[slot] = MonsterGroupSlot{DEMO_SLIME_ROW, 1, 5};
  }
  return group;
}

std::vector<MonsterGroupRecord> MonsterGroups() {
  const int one[] = {0};
  const int two[] = {0, 2};
  // The boss group has slimes in slots 0 and 2 with the boss between them. It is the third row,
  // after the one- and two-slime groups.
  MonsterGroupRecord boss = MonsterGroup(two);
  boss.slots[1] = MonsterGroupSlot{DEMO_AI_BOSS_PERSON, 0, 5};
  static_assert(DEMO_AI_BOSS_GROUP == 3);
  std::vector<MonsterGroupRecord> groups = {MonsterGroup(one), MonsterGroup(two), boss};
  AddDemoStrongGroup(groups);
  return groups;
}

std::vector<JournalEntry> Journal() {
  // Two journal entries, numbered 2000 and 2001, with their texts.
  return {JournalEntry{2000, kTextJournalStart}, JournalEntry{2001, kTextJournalOre}};
}

// The experience a character of `level` needs to reach the next level.
constexpr std::int32_t LevelThreshold(std::int32_t level) {
  // Level 1 needs 20, level 2 needs 60 and level 99 needs 10 × 99 × 100 = 99000.
  return 10 * level * (level + 1);
}

constexpr std::int32_t MaxVigor(std::int32_t level) {
  // Level 1 gives 100 and level 99 gives 100 + 5 × 98 = 590.
  return 100 + 5 * (level - 1);
}

std::vector<std::int32_t> LevelThresholds() {
  std::vector<std::int32_t> thresholds;
  // Index 0 holds level 1's threshold.
  for (std::int32_t level = 1; level <= kHighestLevel; ++level) {
    thresholds.push_back(LevelThreshold(level));
  }
  return thresholds;
}

std::vector<LevelUpGainRecord> LevelGains() {
  std::vector<LevelUpGainRecord> rows;
  for (std::int32_t growthClass = 0; growthClass < GROWTH_CLASS_COUNT; ++growthClass) {
    for (std::int32_t level = 0; level < LEVEL_UP_ROWS_PER_CLASS; ++level) {
      // Each class gets LEVEL_UP_ROWS_PER_CLASS identical rows. The first two values rise with the
      // class (class 2 gives 14 and 6), and the fifth alternates between 1 and 2.
      rows.push_back(LevelUpGainRecord{10 + 2 * growthClass, 4 + growthClass, 2, 2,
                                       1 + growthClass % 2, 1, 1, 1});
    }
  }
  return rows;
}

std::vector<VigorRecord> Vigor() {
  std::vector<VigorRecord> rows;
  for (std::int32_t level = 1; level <= kHighestLevel; ++level) {
    rows.push_back(VigorRecord{MaxVigor(level), 2, 1});
  }
  return rows;
}

CharacterRecord Person(std::int32_t id, std::int32_t name1, std::int32_t name2, std::int32_t aniSet,
                       std::int32_t maxHp, std::int32_t stat) {
  // All six stats take the same value, base and current alike. HP and MP start full, every list
  // starts DEMO_NONE, and level 1 gives nextLevelExp 20 and vigor 100.
  CharacterRecord person{};
  person.id = id;
  person.namePart1TextId = name1;
  person.namePart2TextId = name2;
  person.level = 1;
  person.maxHp = maxHp;
  person.hp = maxHp;
  person.maxMp = 30;
  person.mp = 30;
  person.baseAttack = stat;
  person.baseDefence = stat;
  person.baseMagic = stat;
  person.baseSkill = stat;
  person.baseSpeed = stat;
  person.baseAgility = stat;
  person.attack = stat;
  person.defence = stat;
  person.magic = stat;
  person.skill = stat;
  person.speed = stat;
  person.agility = stat;
  person.aiScriptTextId = DEMO_NONE;
  person.fieldAnimSet = aniSet;
  person.otherAnimSet = aniSet;
  person.specialSkill = DEMO_NONE;
  person.basicAttackMagic = DEMO_MAGIC_FLAME;
  for (std::int32_t& item : person.startItems) {
    item = DEMO_NONE;
  }
  for (std::int32_t& item : person.dropItems) {
    item = DEMO_NONE;
  }
  for (std::int32_t& magic : person.magics) {
    magic = DEMO_NONE;
  }
  person.nextLevelExp = LevelThreshold(person.level);
  person.vigor = MaxVigor(person.level);
  return person;
}

std::vector<CharacterRecord> People() {
  // Rows follow the vector, not the ids: hero 0, friend 1, slime 2, third 3, boss 4 (id 101).
  CharacterRecord hero = Person(1, kTextHeroName1, kTextHeroName2, kAniSetHero, 120, 10);
  hero.otherAnimSet = kAniSetHeroIndoors;
  hero.userGroup = 1;
  hero.skillTier = 2;  // base skill 10
  hero.specialSkill = 0;
  hero.startItems[0] = DEMO_ITEM_SWORD;
  hero.startItems[1] = DEMO_ITEM_ARMOUR;
  hero.magics[0] = DEMO_MAGIC_HEAL;
  hero.magics[1] = DEMO_MAGIC_FLAME;
  CharacterRecord friendly =
      Person(2, kTextFriendName1, kTextFriendName2, DEMO_FRIEND_ANI_SET, 100, 8);
  friendly.growthClass = 1;
  friendly.skillTier = 1;  // base skill 8
  friendly.formationSlot = 1;
  friendly.startItems[0] = DEMO_ITEM_SWORD;
  friendly.magics[0] = DEMO_MAGIC_HEAL;
  friendly.autoBattle = 1;
  friendly.aiScriptTextId = DEMO_AI_FRIEND_BANK_TEXT;
  // Id 3 names row 2, the template a recruited slime is made from. Its
  // experience raises a party of level 1 one level.
  CharacterRecord slime = Person(3, kTextSlimeName1, kTextSlimeName2, kAniSetSlime, 40, 5);
  slime.growthClass = 2;
  slime.side = 1;
  slime.monsterKind = 1;
  slime.expReward = 20;
  slime.moneyReward = 5;
  slime.dropItems[0] = DEMO_ITEM_HERB;
  slime.autoBattle = 1;
  CharacterRecord third = Person(DEMO_PERSON_THIRD, DEMO_TEXT_THIRD_NAME1, DEMO_TEXT_THIRD_NAME2,
                                 DEMO_FRIEND_ANI_SET, 90, 7);
  third.formationSlot = 3;
  SetDemoMenuLooks(hero, 0);
  SetDemoMenuLooks(friendly, 1);
  SetDemoMenuLooks(third, 2);
  slime.aiScriptTextId = DEMO_AI_SLIME_BANK_TEXT;
  slime.magics[0] = DEMO_SLIME_VENOM_MAGIC;  // the poison, on the slime's own strip
  CharacterRecord boss =
      Person(101, DEMO_AI_BOSS_NAME_TEXT, DEMO_AI_BOSS_NAME_TEXT + 1, kAniSetSlime, 150, 9);
  boss.growthClass = 2;
  boss.side = 1;
  boss.monsterKind = 2;
  boss.expReward = 60;
  boss.moneyReward = 40;
  boss.autoBattle = 1;
  boss.aiScriptTextId = DEMO_AI_BOSS_BANK_TEXT;
  boss.magics[0] = DEMO_MAGIC_FLAME;
  // People rows follow the vector: the third member's (id 4) is row 3.
  static_assert(DEMO_PERSON_THIRD - 1 == DEMO_THIRD_ROW);
  static_assert(DEMO_AI_BOSS_PERSON == DEMO_BOSS_ROW);
  std::vector<CharacterRecord> people = {hero, friendly, slime, third, boss};
  AddDemoActionPeople(people);
  AddDemoOgre(people);
  AddDemoMenuTabPeople(people);
  AddDemoCrafters(people);
  AddDemoSummoner(people);
  AddDemoRoadPeople(people);
  AddDemoGirl(people, kGirlLooks);
  // Last, over the rows the contents copied from others: each member his own.
  SetDemoMemberFrames(people);
  return people;
}

}  // namespace

std::span<const DemoText> DemoTableTexts() {
  // The span views the namespace-level constexpr array, so it stays valid for the whole run.
  return kTableTexts;
}

std::vector<CharacterRecord> DemoPeople() {
  // Rebuilds every people row, appended ones included, on each call.
  return People();
}

void WriteDemoTables(const std::string& outDir) {
  // Makes the output folder before any table is written.
  plat::MakeFolder(outDir);
  WriteSceneTable(outDir, Scenes());
  WriteWaveTable(outDir, Waves());
  WriteMagicTable(outDir, Magics());
  WriteShopTable(outDir, Shops());
  WriteToolTable(outDir, Items());
  WriteEventObjectTable(outDir, EventObjects());
  WriteAniTable(outDir, AniSets());
  WriteGameScript(outDir, Scripts());
  WriteNpcTable(outDir, Npcs());
  WriteFightTable(outDir, Fights());
  WriteMonsterGroup(outDir, MonsterGroups());
  WriteEventTable(outDir, Journal());
  WriteToolFunctionTable(outDir, Effects());
  WriteLevelUpTable(outDir, LevelThresholds());
  WriteLevelUpData(outDir, LevelGains());
  WritePeopleTable(outDir, People());
  WriteVigorTable(outDir, Vigor());
}

}  // namespace datakit
