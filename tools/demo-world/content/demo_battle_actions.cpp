#include "demo-world/content/demo_battle_actions.h"

#include <array>

#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextPunch = 6060,
  kTextJab,
  kTextBite,
  kTextBlaze,
  kTextBlazeDesc,
  kTextMendAll,
  kTextMendAllDesc,
  kTextCall,
  kTextWhirl,
  kTextPotion,
  kTextPotionDesc,
  kTextEther,
  kTextEtherDesc,
  kTextRevive,
  kTextReviveDesc,
  kTextAntidote,
  kTextAntidoteDesc,
  kTextStone,
  kTextStoneDesc,
  kTextCrystal,
  kTextCrystalDesc,
};

constexpr std::array kBattleActionTexts = {
    DemoText{kTextPunch, "\xAE\xB1\xC0\xBB" /* 拳擊 */},
    DemoText{kTextJab, "\xA8\xEB\xAE\xB1" /* 刺拳 */},
    DemoText{kTextBite, "\xAB\x72" /* 咬 */},
    DemoText{kTextBlaze, "\xAF\x50\xB5\x4B" /* 烈焰 */},
    DemoText{kTextBlazeDesc,
             "\xBF\x4E\xA8\x60\xA4\x40\xB1\xC6\xBC\xC4\xA4\x48\xA1\x43" /* 燒灼一排敵人。 */},
    DemoText{kTextMendAll, "\xA5\xFE\xC5\xE9\xAA\x76\xC0\xF8" /* 全體治療 */},
    DemoText{kTextMendAllDesc,
             "\xA7\xDA\xA4\xE8\xA5\xFE\xC5\xE9\xAB\xEC\xB4\x5F\xA4\xAD\xA4\x51\xC2\x49\xC5\xE9\xA4"
             "\x4F\xA1\x43" /* 我方全體恢復五十點體力。 */},
    DemoText{kTextCall, "\xA5\x6C\xB3\xEA" /* 召喚 */},
    DemoText{kTextWhirl, "\xB1\xDB\xAD\xB7" /* 旋風 */},
    DemoText{kTextPotion, "\xC3\xC4\xA4\xF4" /* 藥水 */},
    DemoText{
        kTextPotionDesc,
        "-c080050030\n"
        "\xAB\xEC\xB4\x5F\xA4\x4B\xA4\x51\xC2\x49\xC5\xE9\xA4\x4F\xA1\x43" /* 恢復八十點體力。 */},
    DemoText{kTextEther, "\xC6\x46\xC3\xC4" /* 靈藥 */},
    DemoText{
        kTextEtherDesc,
        "-c080050030\n"
        "\xAB\xEC\xB4\x5F\xA4\x54\xA4\x51\xC2\x49\xAA\x6B\xA4\x4F\xA1\x43" /* 恢復三十點法力。 */},
    DemoText{kTextRevive, "\xC1\xD9\xBB\xEE\xAF\xF3" /* 還魂草 */},
    DemoText{
        kTextReviveDesc,
        "-c080050030\n"
        "\xC5\xFD\xAD\xCB\xA4\x55\xAA\xBA\xA6\x50\xA6\xF1\xB4\x5F\xAC\xA1\xA1\x43" /* 讓倒下的同伴復活。 */},
    DemoText{kTextAntidote, "\xB8\xD1\xAC\x72\xC3\xC4" /* 解毒藥 */},
    DemoText{kTextAntidoteDesc,
             "-c080050030\n"
             "\xB8\xD1\xB0\xA3\xA4\xA4\xAC\x72\xA1\x43" /* 解除中毒。 */},
    DemoText{kTextStone, "\xA5\xDB\xC0\x59" /* 石頭 */},
    DemoText{kTextStoneDesc,
             "-c080050030\n"
             "\xA5\xE1\xA6\x56\xA4\x40\xB1\xC6\xBC\xC4\xA4\x48\xA1\x43" /* 丟向一排敵人。 */},
    DemoText{kTextCrystal, "\xA5\x6C\xB3\xEA\xA4\xF4\xB4\xB9" /* 召喚水晶 */},
    DemoText{kTextCrystalDesc,
             "-c080050030\n"
             "\xA5\x6C\xB3\xEA\xC5\x5D\xAA\xAB\xA7\x55\xBE\xD4\xA1\x43" /* 召喚魔物助戰。 */},
};

enum : std::int32_t {
  kMagicPunch = 3,
  kMagicJab,
  kMagicBite,
  kMagicBlaze,
  kMagicMendAll,
  kMagicCall = 46,
  kMagicWhirl = 412,
};

enum : std::int32_t {
  kEffectRevive = 3,
  kEffectStone = DEMO_EFFECT_ANTIDOTE + 1,
};

// Animation scripts: those on the acting actor's own sprite play a strip of
// the action picture and end with SetFlag 1 (the action's end), the last
// picture once more for the frame the battle takes to set the actor back to
// its pose, and Clear; strikes send the hurt event before the hit check.
enum : std::int32_t {
  kScriptPunch = 6060,
  kScriptJab,
  kScriptBite,
  kScriptFlame,
  kScriptBlaze,
  kScriptVenom,
  kScriptHeal,
  kScriptMendAll,
  kScriptCall,
  kScriptWhirl,
  kScriptItemHeal,
  kScriptItemCure,
  kScriptItemStone,
};

constexpr std::array kBattleActionScripts = {
    // The punch reaches out, lands, and follows through.
    DemoScriptSource{
        kScriptPunch,
        "Play 0 0 0 4 2  Message 2  Message 1  Play 0 0 4 2 2  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{
        kScriptJab,
        "Play 0 0 0 2 2  Message 2  Message 1  Play 0 0 2 2 2  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptBite,
                     "Play 0 0 0 3 3  Message 2  Message 1  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptFlame,
                     "Play 0 0 0 6 2  Message 2  Message 1  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{
        kScriptBlaze,
        "Play 0 0 0 6 3  Message 2  Message 1  ScreenShock 4 6  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{
        kScriptVenom,
        "Play 0 0 0 6 2  Message 2  Message 1  Message 7  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptHeal, "Play 0 0 0 6 2  Message 7  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptMendAll, "Play 0 0 0 6 3  Message 7  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptCall, "Play 0 0 0 6 4  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptWhirl,
                     "Play 0 0 0 6 1  Message 2  Message 1  Play 0 0 0 6 1  Message 2  "
                     "Message 1  SetFlag 1  ShowWait 1  Clear"},
    DemoScriptSource{kScriptItemHeal, "Light 96 128 96  Play 0 0 0 6 2  Message 7  End"},
    DemoScriptSource{kScriptItemCure, "Light 128 128 64  Play 0 0 0 6 2  Message 7  End"},
    DemoScriptSource{kScriptItemStone, "Play 0 0 0 6 1  Message 2  Message 1  End"},
};

// The same script for every pair of slots.
void SetAllScripts(MagicRecord& magic, std::int32_t script) {
  for (auto& row : magic.aniScripts) {
    for (std::int32_t& entry : row) {
      entry = script;
    }
  }
}

}  // namespace

void SetDemoActionStrip(MagicRecord& magic, DemoAction action) {
  magic.effectPicture = DEMO_ACTION_PICTURE_TEXT;
  magic.effectStartFrame = DemoActionFirstFrame(action);
}

MagicRecord DemoBattleMagic(std::int32_t name, std::int32_t desc, std::int32_t effect,
                            std::int32_t script, DemoAction action, std::int32_t mpCost) {
  MagicRecord magic{};
  magic.nameTextId = name;
  magic.captionTextId = name;
  magic.descTextId = desc;
  magic.effect = effect;
  magic.mpCost = mpCost;
  magic.side = 2;
  magic.targetPattern = 1;
  magic.patternVariant = 1;
  magic.requiredLevel = 1;
  magic.hitCount = 1;
  SetAllScripts(magic, script);
  SetDemoActionStrip(magic, action);
  return magic;
}

ItemRecord DemoBattleItem(std::int32_t id, std::int32_t name, std::int32_t desc, std::int32_t price,
                          std::int32_t effect) {
  ItemRecord item{};
  item.id = id;
  item.type = DEMO_ITEM_TYPE_SUPPLY;
  item.nameTextId = name;
  item.descTextId = desc;
  item.price = price;
  item.sellPrice = price / 2;
  item.pictureFrame = id % 8;
  item.effect = effect;
  item.scope = 1;
  item.targetKind = 1;
  item.usable = 1;
  LetAnyoneUse(item);
  return item;
}

ToolFunctionRecord DemoBattleEffect(std::int32_t kind, std::int32_t subtype, std::int32_t script) {
  ToolFunctionRecord effect{};
  effect.kind = kind;
  effect.subtype = subtype;
  effect.chance = 100;
  effect.turns = 3;
  effect.effectPicture = DEMO_EFFECT_PICTURE_TEXT;
  effect.effectScript = script;
  effect.targetVariant = 1;
  effect.menuPicture = DEMO_EFFECT_PICTURE_TEXT;
  effect.menuScript = script;
  return effect;
}

std::span<const DemoText> DemoBattleActionTexts() {
  return kBattleActionTexts;
}

void AddDemoActionMagics(std::vector<MagicRecord>& magics) {
  // The heal, the flame and the poison get scripts of their own, played on
  // the caster. The flame and the poison are cast by both sides: the caster
  // faces the viewer.
  SetAllScripts(magics[DEMO_MAGIC_HEAL], kScriptHeal);
  SetDemoActionStrip(magics[DEMO_MAGIC_HEAL], DemoAction::kHeal);
  SetAllScripts(magics[DEMO_MAGIC_FLAME], kScriptFlame);
  SetDemoActionStrip(magics[DEMO_MAGIC_FLAME], DemoAction::kFireFacingFront);
  SetAllScripts(magics[DEMO_MAGIC_POISON], kScriptVenom);
  SetDemoActionStrip(magics[DEMO_MAGIC_POISON], DemoAction::kVenomFacingFront);
  DemoRowAt(magics, kMagicPunch) = DemoBattleMagic(kTextPunch, DEMO_NONE, DEMO_EFFECT_STRIKE,
                                                   kScriptPunch, DemoAction::kMemberStrike, 0);
  DemoRowAt(magics, kMagicJab) = DemoBattleMagic(kTextJab, DEMO_NONE, DEMO_EFFECT_STRIKE,
                                                 kScriptJab, DemoAction::kMemberStrike, 0);
  DemoRowAt(magics, kMagicBite) = DemoBattleMagic(kTextBite, DEMO_NONE, DEMO_EFFECT_STRIKE,
                                                  kScriptBite, DemoAction::kSlimeBite, 0);
  MagicRecord blaze = DemoBattleMagic(kTextBlaze, kTextBlazeDesc, DEMO_EFFECT_STRIKE, kScriptBlaze,
                                      DemoAction::kFire, 10);
  blaze.targetPattern = 2;
  blaze.requiredLevel = 2;
  DemoRowAt(magics, kMagicBlaze) = blaze;
  MagicRecord mendAll = DemoBattleMagic(kTextMendAll, kTextMendAllDesc, DEMO_EFFECT_HEAL,
                                        kScriptMendAll, DemoAction::kHeal, 12);
  mendAll.side = 1;
  mendAll.targetPattern = 4;
  mendAll.menuUsable = 1;
  DemoRowAt(magics, kMagicMendAll) = mendAll;
  // The summon's animation sends no events: its effect never acts.
  DemoRowAt(magics, kMagicCall) =
      DemoBattleMagic(kTextCall, DEMO_NONE, DEMO_EFFECT_HEAL, kScriptCall, DemoAction::kCall, 15);
  DemoRowAt(magics, kMagicWhirl) = DemoBattleMagic(kTextWhirl, DEMO_NONE, DEMO_EFFECT_STRIKE,
                                                   kScriptWhirl, DemoAction::kMemberStrike, 6);
}

void AddDemoActionEffects(std::vector<ToolFunctionRecord>& effects) {
  effects.resize(kEffectStone + 1);
  effects[kEffectRevive] = DemoBattleEffect(10, 17, kScriptItemHeal);
  effects[DEMO_EFFECT_ANTIDOTE] = DemoBattleEffect(10, 8, kScriptItemCure);  // cure: poison
  effects[kEffectStone] = DemoBattleEffect(12, 0, kScriptItemStone);         // damage only
}

void AddDemoActionItems(std::vector<ItemRecord>& items) {
  // Appended after the tables' own items, each on the row its id names.
  const auto add = [&items](std::int32_t name, std::int32_t desc, std::int32_t price,
                            std::int32_t effect) -> ItemRecord& {
    const auto row = static_cast<std::int32_t>(items.size());
    items.push_back(DemoBattleItem(row, name, desc, price, effect));
    return items.back();
  };
  add(kTextPotion, kTextPotionDesc, 30, DEMO_EFFECT_HEAL).hpRestore = 80;
  add(kTextEther, kTextEtherDesc, 50, DEMO_EFFECT_HEAL).mpRestore = 30;
  add(kTextRevive, kTextReviveDesc, 120, kEffectRevive).hpRestore = 20;
  add(kTextAntidote, kTextAntidoteDesc, 15, DEMO_EFFECT_ANTIDOTE);
  ItemRecord& stone = add(kTextStone, kTextStoneDesc, 5, kEffectStone);
  stone.scope = 2;
  stone.targetKind = 2;
  stone.hpRestore = -25;
  // The crystal a summon gives back when the battle ends, holding a creature.
  // The creature comes at level 3 and stands with a party of that level: the
  // monsters strike the weakest opponent they reach and a hit grows with the
  // square of attack over defence, so a creature weaker than every member
  // falls to the first bite that reaches it.
  if (items.size() <= DEMO_ITEM_SUMMON_CRYSTAL) {
    items.resize(DEMO_ITEM_SUMMON_CRYSTAL + 1);
  }
  ItemRecord& crystal = items[DEMO_ITEM_SUMMON_CRYSTAL] =
      DemoBattleItem(DEMO_ITEM_SUMMON_CRYSTAL, kTextCrystal, kTextCrystalDesc, 200, DEMO_NONE);
  crystal.type = 0x2000000;
  crystal.usable = 0;
  crystal.craftGrade = 3;
  crystal.hpRestore = 130;
  crystal.mpRestore = 30;
  crystal.attackBonus = 12;
  crystal.defenceBonus = 12;
  crystal.magicBonus = 10;
  crystal.speedBonus = 10;
  crystal.agilityBonus = 12;
  SetRecordText(crystal.customName, "\xBA\xEB\xC6\x46" /* 精靈 */);
}

void AddDemoActionPeople(std::vector<CharacterRecord>& people) {
  CharacterRecord& hero = people[DEMO_HERO_ROW];
  hero.basicAttackMagic = kMagicPunch;
  hero.specialSkill = 5;
  hero.magics[2] = kMagicBlaze;
  CharacterRecord& friendly = people[DEMO_FRIEND_ROW];
  friendly.basicAttackMagic = kMagicJab;
  friendly.magics[1] = kMagicMendAll;
  people[DEMO_SLIME_ROW].basicAttackMagic = kMagicBite;
  people[DEMO_BOSS_ROW].basicAttackMagic = kMagicBite;
  // A summoned creature takes the third member's magics, field set and
  // basic attack.
  CharacterRecord& third = people[DEMO_THIRD_ROW];
  third.basicAttackMagic = kMagicJab;
  third.magics[0] = kMagicBlaze;
}

void AddDemoActionScripts(GameScriptFile& file) {
  AddDemoAssembledScripts(file, kBattleActionScripts);
}

}  // namespace datakit
