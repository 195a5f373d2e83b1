/*
 * Builds Game.craftResult from the item copies in CraftMaterials, using only the slots that
 * Game.craftMaterials marks occupied. Each computation starts with StartResult, which clears the
 * result and takes the base's name and equipment slot. It then fills fields from the materials and
 * ends with FinishResult. The seven stat and cap pairs go through kValueFields as member pointers,
 * so one loop serves every stat. Sums run in 64 bits and are clamped back to 32, and sale values
 * come from weighted absolute stats, truncated and never below 0.
 */
#include "menus/craft_results.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/random.h"
#include "engine/text_res.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "menus/craft_globals.h"
#include "platform/big5_bytes.h"

namespace {

using ItemField = std::int32_t ItemRecord::*;

// A stat and its cap as member pointers, read and written on any ItemRecord with .*.
struct ValueField {
  ItemField value;
  ItemField cap;
};

// The seven value fields with their caps: HP, MP, attack, defence, magic,
// speed and agility.
constexpr std::array<ValueField, 7> kValueFields = {{
    {&ItemRecord::hpRestore, &ItemRecord::hpCap},
    {&ItemRecord::mpRestore, &ItemRecord::mpCap},
    {&ItemRecord::attackBonus, &ItemRecord::attackCap},
    {&ItemRecord::defenceBonus, &ItemRecord::defenceCap},
    {&ItemRecord::magicBonus, &ItemRecord::magicCap},
    {&ItemRecord::speedBonus, &ItemRecord::speedCap},
    {&ItemRecord::agilityBonus, &ItemRecord::agilityCap},
}};

constexpr std::int32_t kTypeCategoryWeapon = 0x10000;
constexpr std::int32_t kTypeEnemyTool = 0x4000000;
constexpr std::int32_t kResultTypeEnemy = 0x4010000;
constexpr std::int32_t kResultTypeAlly = 0x8000C;
constexpr std::int32_t kResultTypeSummon = 0x2000000;
constexpr std::int32_t kSummonField40 = 10;
constexpr int kForgeTierCount = 7;

// Bases whose low type half is resultKind or resultKind - 15 become this kind: for 0x10, base
// kinds 0x01 and 0x10; the pictures go by attack tier.
struct ForgeKind {
  std::int32_t resultKind;  // the low half of the result's type; bases of this kind or +15
  std::int32_t pictures[kForgeTierCount];
};
constexpr std::array<ForgeKind, 4> kForgeKinds = {{
    {0x10, {291, 292, 293, 294, 295, 296, 297}},
    {0x11, {298, 299, 300, 301, 302, 303, 304}},
    {0x12, {312, 313, 314, 315, 316, 317, 318}},
    {0x13, {305, 306, 307, 308, 309, 310, 311}},
}};

struct GradePicture {
  std::int32_t upTo;
  std::int32_t picture;
};
// The first row whose upTo is at least the grade wins: grade 28 passes 15 and 25 and takes 274 at
// 30; any grade up to 15, negative ones too, takes 272.
constexpr std::array<GradePicture, 10> kSummonPictures = {{
    {15, 272},
    {25, 273},
    {30, 274},
    {35, 275},
    {40, 276},
    {45, 277},
    {50, 278},
    {60, 279},
    {70, 280},
    {99, 281},
}};

// Cap percent by skill tier: tier 0 allows 120% of a stat, tiers 5 and 6 both 145%.
constexpr std::array<std::int32_t, 7> kSummonCapPercent = {120, 125, 130, 135, 140, 145, 145};

// -1 in Game.craftMaterials marks an empty slot; the copy in CraftMaterials is then ignored.
bool IsOccupied(const Game& game, int slot) {
  return game.craftMaterials[slot] != -1;
}

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Widened first, so the smallest int32 gives 2147483648 instead of overflowing.
std::int64_t Abs(std::int32_t value) {
  return std::llabs(static_cast<std::int64_t>(value));
}

// A sale value from a floating-point figure: truncated, at least 0.
std::int32_t SaleValue(long double figure) {
  // Negative, zero and NaN figures all fail this test and sell for 0; large ones saturate at the
  // int32 maximum before truncation.
  if (!(figure > 0)) {
    return 0;
  }
  return static_cast<std::int32_t>(
      std::min<long double>(figure, std::numeric_limits<std::int32_t>::max()));
}

// Bytes 4 up to the count are cleared for a new result; the id stays until
// the end and the shop quantity is left alone.
void ClearResult(ItemRecord& result) {
  const std::int32_t id = result.id;
  const std::int32_t selectedCount = result.selectedCount;
  result = ItemRecord{};
  result.id = id;
  result.selectedCount = selectedCount;
}

// The seven sums over the occupied slots, each held to the largest cap among
// them. Returns how many slots were occupied.
int SumValuesToLargestCaps(const Game& game, ItemRecord& result) {
  // The count is redone for each field, so the value returned is the number of occupied slots.
  int occupied = 0;
  for (const ValueField& field : kValueFields) {
    std::int64_t sum = 0;
    // Starting at the lowest int64 lets a negative cap be the largest.
    std::int64_t cap = std::numeric_limits<std::int64_t>::min();
    occupied = 0;
    for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
      if (!IsOccupied(game, slot)) {
        continue;
      }
      ++occupied;
      sum += CraftMaterials[slot].*field.value;
      cap = std::max<std::int64_t>(cap, CraftMaterials[slot].*field.cap);
    }
    // With no occupied slot the fields keep what ClearResult left.
    if (occupied == 0) {
      continue;
    }
    result.*field.cap = static_cast<std::int32_t>(cap);
    // Only an upper bound: slots with attack 10, 20 and 5 and caps 30, 25 and 12 sum to 35, held
    // to 30; a negative sum passes unchanged.
    result.*field.value = ClampToInt32(std::min(sum, cap));
  }
  return occupied;
}

// What every result starts with: cleared, the base's name text and equipment
// slot, no description.
ItemRecord& StartResult(Game* game) {
  ItemRecord& result = game->craftResult;
  ClearResult(result);
  result.nameTextId = CraftMaterials[0].nameTextId;
  result.equipSlot = CraftMaterials[0].equipSlot;
  result.descTextId = -1;
  return result;
}

// The forge and screen B keep the base's picture, word 40 and allowed users.
void CopyBaseLook(ItemRecord& result) {
  const ItemRecord& base = CraftMaterials[0];
  result.pictureFrame = base.pictureFrame;
  result.reserved40[0] = base.reserved40[0];
  std::copy(std::begin(base.allowedUsers), std::end(base.allowedUsers),
            std::begin(result.allowedUsers));
}

void FinishResult(ItemRecord& result) {
  result.id = -1;
  result.count = 1;
}

// A text into the 32-byte name field: at most 31 bytes, never half a
// character, always terminated.
void SetCustomName(Game* game, std::int32_t textId, ItemRecord& result) {
  const char* text = TextRes_GetString(&game->textRes, textId);
  // A missing text gives an empty, all-zero name; the memset supplies the terminator since at most
  // 31 bytes are copied.
  const std::string_view name = text != nullptr ? text : "";
  const std::size_t length = plat::Big5CutLength(name, ITEM_CUSTOM_NAME_SIZE - 1);
  std::memset(result.customName, 0, sizeof result.customName);
  std::memcpy(result.customName, name.data(), length);
}

void ApplySpecialRecipe(Game* game, ItemRecord& result) {
  result.attackBonus = FORGE_SPECIAL_ATTACK;
  // One GameRand draw per special result, the rare name and picture when it leaves remainder 0 by
  // 10,000; the attack is fixed at 28 whatever the sums were.
  const bool rare = GameRand() % 10000 == 0;
  SetCustomName(game, rare ? FORGE_SPECIAL_RARE_TEXT : FORGE_SPECIAL_TEXT, result);
  result.pictureFrame = rare ? FORGE_SPECIAL_RARE_PICTURE : FORGE_SPECIAL_PICTURE;
}

// HP and MP do not count. With attack 12 and attack cap 30 alone: s = 150*12 + 200*30 = 7800, and
// (31200 - 100) * 0.6f is about 18660.0007, so the item sells for 18660.
std::int32_t ForgeSaleValue(const ItemRecord& r) {
  const std::int64_t values = Abs(r.attackBonus) + Abs(r.defenceBonus) + Abs(r.magicBonus) +
                              Abs(r.speedBonus) + Abs(r.agilityBonus);
  const std::int64_t caps =
      Abs(r.attackCap) + Abs(r.defenceCap) + Abs(r.magicCap) + Abs(r.speedCap) + Abs(r.agilityCap);
  const long double s = 150.0L * values + 200.0L * caps;
  return SaleValue((s * 4 - 100) * static_cast<long double>(0.6f));
}

// A float running sum through the speed-cap term, the agility cap and the
// factors after it in double.
std::int32_t CraftBSaleValue(const ItemRecord& r) {
  // The magic cap is left out and the agility cap weighs 100. With HP 100, attack 3, HP cap 200,
  // attack cap 10 and target kind 1, w runs 10, 25, 26, 46; 46 * 2 * 1 * 0.6f is about 55.2, so it
  // sells for 55.
  float w = 0.1f * static_cast<float>(Abs(r.hpRestore) + Abs(r.mpRestore));
  w += 5.0f * static_cast<float>(Abs(r.attackBonus) + Abs(r.defenceBonus) + Abs(r.magicBonus) +
                                 Abs(r.speedBonus) + Abs(r.agilityBonus));
  w = static_cast<float>(w + 0.005 * static_cast<double>(Abs(r.hpCap) + Abs(r.mpCap)));
  w += 2.0f * static_cast<float>(Abs(r.attackCap) + Abs(r.defenceCap) + Abs(r.speedCap));
  const double total = static_cast<double>(w) + 100.0 * static_cast<double>(Abs(r.agilityCap));
  return SaleValue(total * 2 * r.targetKind * static_cast<double>(0.6f));
}

}  // namespace

// The four needed ids are distinct and there are four slots, so only all slots holding exactly
// those items match; -1 never does.
bool IsSpecialForgeRecipe(const std::int32_t (&items)[CRAFT_SLOT_COUNT]) {
  return std::all_of(std::begin(FORGE_SPECIAL_ITEMS), std::end(FORGE_SPECIAL_ITEMS),
                     [&items](std::int32_t needed) {
                       return std::find(std::begin(items), std::end(items), needed) !=
                              std::end(items);
                     });
}

void ComputeForgedWeapon(Game* game) {
  ItemRecord& result = StartResult(game);
  const ItemRecord& base = CraftMaterials[0];
  CopyBaseLook(result);
  result.forgeMaterial = base.forgeMaterial;
  result.recruitElement = base.recruitElement;
  SumValuesToLargestCaps(*game, result);

  // Tier from the summed attack before any special override: attack 1 to 5 is tier 0, 12 gives 11
  // / 5 = 2, 31 and up is 6; attack 0 or below is 0.
  const int tier = std::min(std::max(result.attackBonus - 1, 0) / 5, kForgeTierCount - 1);
  const std::int32_t baseKind = base.type & 0xFFFF;
  // The kinds 0x01-0x04 and 0x10-0x13 don't overlap, so at most one row matches; with none, the
  // type stays cleared and the picture stays the base's.
  for (const ForgeKind& kind : kForgeKinds) {
    if (baseKind == kind.resultKind - 15 || baseKind == kind.resultKind) {
      result.type = kTypeCategoryWeapon | kind.resultKind;
      result.pictureFrame = kind.pictures[tier];
    }
  }

  // Only occupied slots give ids, so a stale copy in an emptied slot cannot complete the recipe.
  std::int32_t items[CRAFT_SLOT_COUNT];
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    items[slot] = IsOccupied(*game, slot) ? CraftMaterials[slot].id : -1;
  }
  g_SpecialRecipeMade = IsSpecialForgeRecipe(items) ? 1 : 0;
  if (g_SpecialRecipeMade != 0) {
    ApplySpecialRecipe(game, result);
  }
  // Priced after the special override, so its attack of 28 counts.
  result.sellPrice = ForgeSaleValue(result);
  FinishResult(result);
}

void ComputeCraftResultB(Game* game) {
  ItemRecord& result = StartResult(game);
  CopyBaseLook(result);
  result.effect = CraftMaterials[0].effect;
  result.reserved64 = 1;
  result.reserved16 = 4;
  result.craftGrade = -1;
  result.usable = 1;

  const int occupied = SumValuesToLargestCaps(*game, result);
  std::int64_t targetKinds = 0;
  bool enemyTool = false;
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    if (IsOccupied(*game, slot)) {
      targetKinds += CraftMaterials[slot].targetKind;
      // Only slots 0 to 2 can make the result an enemy tool; slot 3's type is not looked at.
      enemyTool = enemyTool || (slot < 3 && (CraftMaterials[slot].type & kTypeEnemyTool) != 0);
    }
  }
  // Integer mean, truncated: kinds 1, 2 and 2 give 5 / 3 = 1; a mean below 1, or no slot at all,
  // becomes 1.
  const std::int64_t meanKind = occupied > 0 ? targetKinds / occupied : 0;
  result.targetKind = ClampToInt32(std::max<std::int64_t>(meanKind, 1));
  // Priced before scope and type are set; the price reads neither.
  result.sellPrice = CraftBSaleValue(result);

  result.scope = enemyTool ? 2 : 1;
  result.type = enemyTool ? kResultTypeEnemy : kResultTypeAlly;
  result.forgeMaterial = enemyTool ? 0 : 1;
  FinishResult(result);
}

void ComputeCraftResultC(Game* game) {
  ItemRecord& result = StartResult(game);
  result.recruitElement = CraftMaterials[0].recruitElement;
  result.type = kResultTypeSummon;
  result.reserved40[0] = kSummonField40;

  std::int64_t grades = 0;
  std::array<std::int64_t, kValueFields.size()> sums{};
  int materials = 0;
  // Slot 0 only lends name, equipment slot and recruit element; the averages cover slots 1 to 3.
  for (int slot = 1; slot < CRAFT_SLOT_COUNT; ++slot) {
    if (!IsOccupied(*game, slot)) {
      continue;
    }
    ++materials;
    grades += CraftMaterials[slot].craftGrade;
    for (std::size_t f = 0; f < kValueFields.size(); ++f) {
      sums[f] += CraftMaterials[slot].*kValueFields[f].value;
    }
  }
  // Truncated means: grades 20 and 31 give 25, hence picture 273. With no material, grade and
  // stats stay as ClearResult left them.
  if (materials > 0) {
    result.craftGrade = static_cast<std::int32_t>(grades / materials);
    for (std::size_t f = 0; f < kValueFields.size(); ++f) {
      result.*kValueFields[f].value = static_cast<std::int32_t>(sums[f] / materials);
    }
  }
  // A grade above the table's last bound takes its last picture.
  result.pictureFrame = kSummonPictures.back().picture;
  for (const GradePicture& row : kSummonPictures) {
    if (result.craftGrade <= row.upTo) {
      result.pictureFrame = row.picture;
      break;
    }
  }

  // An out-of-range menu member or an empty party slot gives no caps, and the averages stand.
  const CharacterRecord* crafter = game->menuMember >= 0 && game->menuMember < PARTY_SLOT_COUNT
                                       ? game->party[game->menuMember]
                                       : nullptr;
  if (crafter != nullptr) {
    // A tier outside the table takes its nearest entry.
    const std::int64_t percent = kSummonCapPercent[static_cast<std::size_t>(
        std::clamp<std::int32_t>(crafter->skillTier, 0, kSummonCapPercent.size() - 1))];
    const std::int32_t stats[kValueFields.size()] = {
        crafter->maxHp,     crafter->maxMp,     crafter->baseAttack,  crafter->baseDefence,
        crafter->baseMagic, crafter->baseSpeed, crafter->baseAgility,
    };
    for (std::size_t f = 0; f < kValueFields.size(); ++f) {
      // Upper bound only: max HP 400 at tier 2 (130%) caps HP at 520, so an average of 600 drops
      // to 520. The result's cap fields are not set here.
      const std::int64_t cap = static_cast<std::int64_t>(stats[f]) * percent / 100;
      std::int32_t& value = result.*kValueFields[f].value;
      value = ClampToInt32(std::min<std::int64_t>(value, cap));
    }
  }
  FinishResult(result);
}
