/*
 * Builds the summoner's battle content: texts 6600-6618, four damage magics at rows 660-663, three
 * effect rows 66-68, four items at 660-663, his people row, six animation scripts and his welcome
 * talk. The tables' builder calls the Add functions, which write rows at fixed numbers through
 * DemoRowAt. The rows point at each other by number: items name the effect rows, and magics and
 * effects name the scripts, so those enums must stay in step. AddDemoSummoner copies people row
 * DEMO_THIRD_ROW, so the tables must fill that row first.
 */
#include "demo-world/content/demo_battle_commands.h"

#include <algorithm>
#include <array>

#include "datakit/tables/table_writer.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "game/script/event_script_opcodes.h"

namespace datakit {

namespace {

// The ids run on one by one from 6600 to kTextSaltsDesc = 6618. Inserting a name in the middle
// moves every id after it.
enum : std::int32_t {
  kTextName1 = 6600,
  kTextName2,
  kTextSummonerGreeting,
  kTextFrost,
  kTextFrostCaption,
  kTextStorm,
  kTextStormCaption,
  kTextSpark,
  kTextSparkCaption,
  kTextGale,
  kTextGaleCaption,
  kTextFireBomb,
  kTextFireBombDesc,
  kTextFrostShard,
  kTextFrostShardDesc,
  kTextWarDrum,
  kTextWarDrumDesc,
  kTextSalts,
  kTextSaltsDesc,
};

constexpr std::array kBattleCommandTexts = {
    DemoText{kTextName1, "\xB1\xF6" /* 梅 */},
    DemoText{kTextName2, "\xB5\x59" /* 琳 */},
    DemoText{kTextSummonerGreeting,
             "\xa7\xda\xaf\xe0\xa5\x6c\xb3\xea\xba\xeb\xc6\x46\xa1\x41\xb1\x61\xa7\xda\xa4\x40"
             "\xb0\x5f\xa5\x68\xa7\x61\xa1\x49\xb3\x6f\xa8\xc7\xb9\x44\xa8\xe3\xa4\x5d\xb5\xb9"
             "\xa7\x41\xad\xcc\xa1\x43" /* 我能召喚精靈，帶我一起去吧！這些道具也給你們。 */},
    DemoText{kTextFrost, "\xB4\x48\xA6\x42" /* 寒冰 */},
    DemoText{kTextFrostCaption, "\xA6\x42\xAD\xE1\xA4\x40\xA6\x43\xBC\xC4\xA4\x48\xA1\x43" /* 冰凍一列敵人。 */},
    DemoText{kTextStorm, "\xAD\xB7\xBC\xC9" /* 風暴 */},
    DemoText{kTextStormCaption, "\xA5\xB4\xC0\xBB\xA5\xFE\xB3\xA1\xBC\xC4\xA4\x48\xA1\x43" /* 打擊全部敵人。 */},
    DemoText{kTextSpark, "\xB9\x71\xA5\xFA" /* 電光 */},
    DemoText{kTextSparkCaption, "\xB9\x71\xC0\xBB\xA4\x40\xA6\x57\xBC\xC4\xA4\x48\xA1\x43" /* 電擊一名敵人。 */},
    DemoText{kTextGale, "\xA8\x67\xAD\xB7" /* 狂風 */},
    DemoText{kTextGaleCaption, "\xBE\xEE\xB1\xBD\xA4\x40\xB1\xC6\xBC\xC4\xA4\x48\xA1\x43" /* 橫掃一排敵人。 */},
    DemoText{kTextFireBomb, "\xA4\xF5\xB5\x4B\xBC\x75" /* 火焰彈 */},
    DemoText{kTextFireBombDesc,
             "-c080050030\n"
             "\xA7\xEB\xC2\x59\xA1\x47\xBF\x4E\xA8\x60\xA5\xFE\xB3\xA1\xBC\xC4\xA4\x48\xA1\x43" /* 投擲：燒灼全部敵人。 */},
    DemoText{kTextFrostShard, "\xA6\x42\xB4\xB9\xB8\x48\xA4\xF9" /* 冰晶碎片 */},
    DemoText{kTextFrostShardDesc,
             "-c080050030\n"
             "\xA7\xEB\xC2\x59\xA1\x47\xAD\xE1\xA6\xED\xA4\x40\xA6\x43\xBC\xC4\xA4\x48\xA1\x43" /* 投擲：凍住一列敵人。 */},
    DemoText{kTextWarDrum, "\xBE\xD4\xB9\xAA" /* 戰鼓 */},
    DemoText{kTextWarDrumDesc,
             "-c080050030\n"
             "\xB9\xAA\xBB\x52\xA5\xFE\xC5\xE9\xA6\x50\xA6\xF1\xA7\xF0\xC0\xBB\xA1\x43" /* 鼓舞全體同伴攻擊。 */},
    DemoText{kTextSalts, "\xB6\xE5\xC6\x51" /* 嗅鹽 */},
    DemoText{kTextSaltsDesc,
             "-c080050030\n"
             "\xB3\xEA\xBF\xF4\xB7\x77\xAF\x74\xAA\xBA\xA6\x50\xA6\xF1\xA1\x43" /* 喚醒暈眩的同伴。 */},
};

// Stored as the summoner's specialSkill.
constexpr std::int32_t kSkillSummon = 2;

// The summoner's magics in slot order: the tables' heal, poison and
// mend-all, then this content's spark, gale, frost and storm; the second page
// of his list shows the last two.
enum : std::int32_t {
  // Row order (spark 660, gale 661, frost 662, storm 663) differs from the slot order in
  // kSummonerMagics.
  kMagicSpark = 660,
  kMagicGale,
  kMagicFrost,
  kMagicStorm,
};
// The size is DEMO_SUMMONER_MAGIC_COUNT. Listing more than seven ids fails to compile. Listing
// fewer leaves the last slots 0, which AddDemoSummoner then copies in as magic row 0.
constexpr std::array<std::int32_t, DEMO_SUMMONER_MAGIC_COUNT> kSummonerMagics = {
    DEMO_MAGIC_HEAL, DEMO_MAGIC_POISON, DEMO_MAGIC_MEND_ALL, kMagicSpark,
    kMagicGale,      kMagicFrost,       kMagicStorm};

// Blast is 66, Rally 67 and Wake 68. The items below name them as their effect.
enum : std::int32_t {
  kEffectBlast = 66,
  kEffectRally,
  kEffectWake,
};

// Function kinds and subtypes of the effect rows.
constexpr std::int32_t kKindDamage = 12;
constexpr std::int32_t kKindBoost = 11;
constexpr std::int32_t kKindCure = 10;
constexpr std::int32_t kSubtypeAttack = 3;
constexpr std::int32_t kSubtypeStun = 12;

// Animation scripts: the magics' on the caster play a strip of the action
// picture and end as the actions' do (SetFlag 1, the last picture once more,
// Clear); the items' effect sprites end; strikes send the hurt event before
// the hit.
enum : std::int32_t {
  // Frost is 6600 through Wake 6605. Gale has no script of its own and plays kScriptSpark.
  kScriptFrost = 6600,
  kScriptStorm,
  kScriptSpark,
  kScriptBlast,
  kScriptRally,
  kScriptWake,
};

// Frost and Spark differ only in Play's last argument. Storm adds a ScreenShock before the closing
// SetFlag/ShowWait/Clear. The three effect scripts end with End, not Clear.
constexpr std::array kBattleCommandScripts = {
    DemoScriptSource{kScriptFrost,
                     "Play 0 0 0 6 2  Message 2  Message 1  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{
        kScriptStorm,
        "Play 0 0 0 6 2  Message 2  Message 1  ScreenShock 3 4  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptSpark,
                     "Play 0 0 0 6 1  Message 2  Message 1  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptBlast, "DrawMode 8  Play 0 0 0 6 1  Message 2  Message 1  End"},
    DemoScriptSource{kScriptRally, "Light 160 128 64  Play 0 0 0 6 2  End"},
    DemoScriptSource{kScriptWake, "Light 128 128 160  Play 0 0 0 6 2  Message 7  End"},
};

// His gifts, two boxes of three.
constexpr std::array<ItemGift, 6> kGifts = {
    ItemGift{DEMO_ITEM_FIRE_BOMB, 2}, ItemGift{DEMO_ITEM_FROST_SHARD, 2},
    ItemGift{DEMO_ITEM_HERB, 3},      ItemGift{DEMO_ITEM_WAR_DRUM, 1},
    ItemGift{DEMO_ITEM_SALTS, 2},     ItemGift{DEMO_ITEM_SUMMON_CRYSTAL, 1},
};

// A damage magic at enemies: a caption of its own, a pattern and variant.
MagicRecord DamageMagic(std::int32_t name, std::int32_t caption, std::int32_t script,
                        DemoAction action, std::int32_t mpCost, std::int32_t pattern,
                        std::int32_t variant = 1) {
  // DemoBattleMagic takes the caption text as the description and sets the name as the caption, so
  // the caption is set again here. The pattern and variant then replace the builder's
  // single-target defaults. For example, Spark gets pattern 1 and variant 1, and Storm gets
  // pattern 4.
  MagicRecord magic = DemoBattleMagic(name, caption, DEMO_EFFECT_STRIKE, script, action, mpCost);
  magic.captionTextId = caption;
  magic.targetPattern = pattern;
  magic.patternVariant = variant;
  return magic;
}

ItemRecord BattleItem(std::int32_t id, std::int32_t type, std::int32_t name, std::int32_t desc,
                      std::int32_t effect, std::int32_t scope, std::int32_t targetKind) {
  // Every item built here costs 40. Type, scope and target kind replace DemoBattleItem's
  // medicine-on-one-ally defaults.
  ItemRecord item = DemoBattleItem(id, name, desc, 40, effect);
  item.type = type;
  item.scope = scope;
  item.targetKind = targetKind;
  return item;
}

}  // namespace

std::span<const DemoText> DemoBattleCommandTexts() {
  return kBattleCommandTexts;
}

std::span<const ItemGift> DemoSummonerGifts() {
  return kGifts;
}

void AddDemoCommandMagics(std::vector<MagicRecord>& magics) {
  DemoRowAt(magics, kMagicSpark) =
      DamageMagic(kTextSpark, kTextSparkCaption, kScriptSpark, DemoAction::kSpark, 4, 1);
  // Variant 0: the row magic of the other kind.
  DemoRowAt(magics, kMagicGale) =
      DamageMagic(kTextGale, kTextGaleCaption, kScriptSpark, DemoAction::kSpark, 7, 2, 0);
  DemoRowAt(magics, kMagicFrost) =
      DamageMagic(kTextFrost, kTextFrostCaption, kScriptFrost, DemoAction::kFrost, 9, 3);
  DemoRowAt(magics, kMagicStorm) =
      DamageMagic(kTextStorm, kTextStormCaption, kScriptStorm, DemoAction::kSpark, 14, 4);
}

void AddDemoCommandEffects(std::vector<ToolFunctionRecord>& effects) {
  // Bomb and shard share the one damage effect. Their stat fields tell them apart: bomb hpRestore
  // -30; shard -20 and speed -3.
  DemoRowAt(effects, kEffectBlast) = DemoBattleEffect(kKindDamage, 0, kScriptBlast);
  DemoRowAt(effects, kEffectRally) = DemoBattleEffect(kKindBoost, kSubtypeAttack, kScriptRally);
  DemoRowAt(effects, kEffectWake) = DemoBattleEffect(kKindCure, kSubtypeStun, kScriptWake);
}

void AddDemoCommandItems(std::vector<ItemRecord>& items) {
  // Bomb and shard both use scope 2 but differ in target kind (4 and 3). Each reference is used
  // before the next DemoRowAt call, so a resize there cannot leave it dangling.
  ItemRecord& bomb = DemoRowAt(items, DEMO_ITEM_FIRE_BOMB) =
      BattleItem(DEMO_ITEM_FIRE_BOMB, DEMO_ITEM_TYPE_THROWN, kTextFireBomb, kTextFireBombDesc,
                 kEffectBlast, 2, 4);
  bomb.hpRestore = -30;
  ItemRecord& shard = DemoRowAt(items, DEMO_ITEM_FROST_SHARD) =
      BattleItem(DEMO_ITEM_FROST_SHARD, DEMO_ITEM_TYPE_THROWN, kTextFrostShard, kTextFrostShardDesc,
                 kEffectBlast, 2, 3);
  shard.hpRestore = -20;
  shard.speedBonus = -3;
  // The drum's attack bonus of 5 rides on the Rally effect, a boost of the attack subtype.
  ItemRecord& drum = DemoRowAt(items, DEMO_ITEM_WAR_DRUM) = BattleItem(
      DEMO_ITEM_WAR_DRUM, DEMO_ITEM_TYPE_GEM, kTextWarDrum, kTextWarDrumDesc, kEffectRally, 1, 4);
  drum.attackBonus = 5;
  // Salts pair scope 1 and target kind 1 with the Wake effect, a cure of the stun subtype.
  DemoRowAt(items, DEMO_ITEM_SALTS) = BattleItem(DEMO_ITEM_SALTS, DEMO_ITEM_TYPE_GEM, kTextSalts,
                                                 kTextSaltsDesc, kEffectWake, 1, 1);
}

void AddDemoSummoner(std::vector<CharacterRecord>& people) {
  // Character 6 lives at people row 5. The row is fetched before people[DEMO_THIRD_ROW] is read,
  // so a resize inside DemoRowAt happens before the copy.
  CharacterRecord& summoner = DemoRowAt(people, DEMO_SUMMONER_PERSON - 1);
  // Everything not overwritten below, such as stats and pictures, is inherited from the third
  // member.
  summoner = people[DEMO_THIRD_ROW];
  summoner.id = DEMO_SUMMONER_PERSON;
  summoner.namePart1TextId = kTextName1;
  summoner.namePart2TextId = kTextName2;
  // The chained assignment starts him at full HP (110/110) and, below, full MP (60/60).
  summoner.maxHp = summoner.hp = 110;
  summoner.maxMp = summoner.mp = 60;
  summoner.specialSkill = kSkillSummon;
  summoner.skillTier = 3;  // crafting's summons capped at 135 % of his stats
  summoner.formationSlot = DEMO_SUMMONER_FORMATION_SLOT;
  summoner.battlePortraitFrame = 3;
  summoner.autoBattle = 0;
  // The copy fills only the first seven slots, so clearing first keeps the third member's later
  // magics from staying behind.
  std::fill(std::begin(summoner.magics), std::end(summoner.magics), DEMO_NONE);
  std::copy(kSummonerMagics.begin(), kSummonerMagics.end(), std::begin(summoner.magics));
}

void AddDemoCommandScripts(GameScriptFile& file) {
  AddDemoAssembledScripts(file, kBattleCommandScripts);
}

// Two boxes: the first gives two fire bombs, two frost shards and three herbs. The second gives a
// war drum, two salts and the summon crystal, all from the same kGifts that DemoSummonerGifts
// returns.
void AddDemoSummonerWelcome(ScriptWriter& talk) {
  talk.Say(DemoLine(kTextSummonerGreeting))
      .GiveItems({kGifts[0], kGifts[1], kGifts[2]})
      .GiveItems({kGifts[3], kGifts[4], kGifts[5]});
}

}  // namespace datakit
