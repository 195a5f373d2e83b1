#pragma once
// The demo world's crafting: the screens' widgets in the party menu's bank
// (sprites 10-11, anims 14-15, labels 5-6 and 8-15, buttons 9-14 and 17-18,
// scroll bar 2) with their pictures, the crafting animations (pictures 306-308),
// the item picture's frames past the shop's (up to the last result picture,
// 318), bases, materials and graded summon materials for each screen, the
// forge's four special items (72-74, 267) and texts 403, 900, 901, 996, 997.
// The crafters: the friend forges (skill 0, tier 1); a brewer (person 7, skill
// 1, screen B) and a merchant (person 8, skill 3, tier 0) stand in the village
// east of the shop's merchant and join the party when talked to, one
// expert at a time (demo_experts.h); the brewer
// gives the crafting supplies, the merchant gear, potions and the special
// items (and, a hearty trader, slaps everyone's back: 40 HP). Texts 7700-7799.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/animation_records.h"
#include "game/tables/item_records.h"
#include "game/tables/world_records.h"

namespace datakit {

// The paper of the crafting panel's pick list (565 of 244, 236, 212).
inline constexpr std::uint16_t DEMO_CRAFT_LIST_PAPER = 0xF77A;

// The crafters (people ids; row = id - 1) and where they wait (cells).
inline constexpr std::int32_t DEMO_PERSON_BREWER = 7;
inline constexpr std::int32_t DEMO_PERSON_MERCHANT = 8;
inline constexpr std::int32_t DEMO_BREWER_ACTOR = 45;
inline constexpr std::int32_t DEMO_BREWER_COLUMN = 45;
inline constexpr std::int32_t DEMO_BREWER_ROW = 20;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_ACTOR = 46;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_COLUMN = 45;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_ROW = 23;
inline constexpr std::int32_t DEMO_BREWER_TALK_SCRIPT = 45;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_TALK_SCRIPT = 46;
// Their expert variables (demo_experts.h).
inline constexpr std::int32_t DEMO_BREWER_JOINED_VAR = 2045;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_JOINED_VAR = 2046;
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_SLAP = 40;  // HP off every member

// Crafting items (ids are their rows).
inline constexpr std::int32_t DEMO_ITEM_FLASK = 120;         // screen B's base
inline constexpr std::int32_t DEMO_ITEM_RED_PETAL = 121;     // B: HP
inline constexpr std::int32_t DEMO_ITEM_BLUE_PETAL = 122;    // B: MP
inline constexpr std::int32_t DEMO_ITEM_EMBER_SEED = 123;    // B: makes a thrown item
inline constexpr std::int32_t DEMO_ITEM_BRONZE_BLADE = 124;  // forge base, kind 1
inline constexpr std::int32_t DEMO_ITEM_IRON_AXE = 125;      // forge base, kind 2
inline constexpr std::int32_t DEMO_ITEM_STEEL_INGOT = 126;   // forge material
inline constexpr std::int32_t DEMO_ITEM_FIRE_CRYSTAL = 127;  // forge material
inline constexpr std::int32_t DEMO_ITEM_VESSEL = 128;        // screen C's base
inline constexpr std::int32_t DEMO_ITEM_SPIRIT_MOSS = 129;   // C, grade 20
inline constexpr std::int32_t DEMO_ITEM_SPIRIT_BONE = 130;   // C, grade 30
inline constexpr std::int32_t DEMO_ITEM_SPIRIT_GEM = 131;    // C, grade 41
// The special recipe: a base and three materials.
inline constexpr std::int32_t DEMO_ITEM_OLD_HILT = 72;
inline constexpr std::int32_t DEMO_ITEM_STAR_SHARD = 73;
inline constexpr std::int32_t DEMO_ITEM_MOON_SHARD = 74;
inline constexpr std::int32_t DEMO_ITEM_SUN_SHARD = 267;

// Widget places: the confirm and leave buttons (13, 14) and the naming
// screen's accept and back (17, 18), wide.
inline constexpr std::int32_t DEMO_CRAFT_CONFIRM_X = 70;
inline constexpr std::int32_t DEMO_CRAFT_LEAVE_X = 230;
inline constexpr std::int32_t DEMO_CRAFT_BUTTON_Y = 470;

// The number of frames of the item picture (text 10).
inline constexpr std::int32_t DEMO_ITEM_PICTURE_FRAMES = 319;

std::span<const DemoText> DemoCraftTexts();

// The screens' widgets, into script 0 of the menu's bank.
void AddDemoCraftWidgets(ScriptWriter& script);

// The item picture's frames from `frames.size()` up to the last.
void AppendDemoItemFrames(std::vector<PictureFrame>& frames);

// Table rows: the crafting items, the crafters (row 1 the forge; rows 6 and
// 7), their looks (animation sets and villager rows 7 and 8).
void AddDemoCraftItems(std::vector<ItemRecord>& items);
void AddDemoCrafters(std::vector<CharacterRecord>& people);
void AddDemoCrafterLooks(std::vector<AniSetRecord>& sets);
void AddDemoCrafterNpcs(std::vector<NpcRecord>& rows);

// The crafters' first words and gifts (the merchant's slap with them); they
// are village experts (demo_experts.h), placed and joined there.
void AddDemoBrewerWelcome(ScriptWriter& talk);
void AddDemoMerchantMemberWelcome(ScriptWriter& talk);

// The screens' pictures, the crafting animations and the crafters' sheets;
// false when a file cannot be written.
bool WriteDemoCrafting(const std::string& outDir);

}  // namespace datakit
