#pragma once
// The village's people and the places they use, and what the field plays in
// the village and the house: the chest (a herb), the sign, the house's book
// (a picture show of its own that ends at the title), the well whose rim sets the
// leader back, the market, the smithy, a chimney that smokes, a walker who
// goes between well and market by the hour, the smith (the conversation of
// demo_dialogue.h, whose "Yes" ends in a gift, money and a walk to the smithy
// where a chest appears) and a girl who joins the party and leaves the
// scene. The end-to-end runs walk the north-west corner (start, sign, chest,
// tree, house door), so the people stand east and south of it; the cells
// between the sign and the smith, and south of the girl, are left free. The
// other content's people keep to that: the fighter (demo_battle.h) beside
// the strip in front of the door, the merchant (demo_shop.h) at (42, 22), off
// the smith's way.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "datakit/map_writer.h"
#include "datakit/script_builder.h"
#include "datakit/tables/game_script_writer.h"
#include "demo-world/content/demo_paint.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/world_records.h"

namespace datakit {

// Village cells (column, row).
// Every usable object's stand box: the leader uses it from up to three cells
// off on each axis, in front and to the sides, wherever a player stops when
// he walks up to it.
inline constexpr std::int32_t DEMO_OBJECT_REACH = 3;
inline constexpr std::int32_t DEMO_SIGN_COLUMN = 25;
inline constexpr std::int32_t DEMO_SIGN_ROW = 16;
inline constexpr std::int32_t DEMO_WELL_COLUMN = 8;  // the well's middle
inline constexpr std::int32_t DEMO_WELL_ROW = 20;
// The rim's trigger cells: column DEMO_WELL_RIM_COLUMN, rows ROW - 1 .. ROW + 1;
// each sets the leader back to DEMO_WELL_BACK_COLUMN on its row.
inline constexpr std::int32_t DEMO_WELL_RIM_COLUMN = 11;
inline constexpr std::int32_t DEMO_WELL_BACK_COLUMN = 13;
inline constexpr std::int32_t DEMO_WALKER_WELL_COLUMN = 8;  // where the walker waits
inline constexpr std::int32_t DEMO_WALKER_WELL_ROW = 24;
inline constexpr std::int32_t DEMO_MARKET_COLUMN = 9;
inline constexpr std::int32_t DEMO_MARKET_ROW = 46;
inline constexpr std::int32_t DEMO_SMITH_COLUMN = 36;
inline constexpr std::int32_t DEMO_SMITH_ROW = 16;
inline constexpr std::int32_t DEMO_SMITHY_DOOR_COLUMN = 58;
inline constexpr std::int32_t DEMO_SMITHY_DOOR_ROW = 15;
inline constexpr std::int32_t DEMO_SMITH_CHEST_COLUMN = 55;
inline constexpr std::int32_t DEMO_SMITH_CHEST_ROW = 15;
inline constexpr std::int32_t DEMO_GIRL_COLUMN = 26;
inline constexpr std::int32_t DEMO_GIRL_ROW = 25;
inline constexpr std::int32_t DEMO_CHIMNEY_X = 27 * 12 + 6;  // pixels
inline constexpr std::int32_t DEMO_CHIMNEY_Y = 3 * 12;
// House cells: the book lies on the table.
inline constexpr std::int32_t DEMO_BOOK_COLUMN = 35;
inline constexpr std::int32_t DEMO_BOOK_ROW = 20;

// Scene actors (the leader is 1). The girl is a person of her own, who joins
// the party as character DEMO_GIRL_PERSON.
inline constexpr std::int32_t DEMO_GIRL_ID = 2;
inline constexpr std::int32_t DEMO_GIRL_PERSON = 9;
inline constexpr std::int32_t DEMO_WALKER_ID = 3;
inline constexpr std::int32_t DEMO_SMITH_ID = 4;
inline constexpr std::int32_t DEMO_GIRL_JOINED_VAR = 2650;  // 1 once she went with the party

// Table rows. NPC rows 1-9 and animation sets 4-9 are left empty for others.
inline constexpr std::int32_t DEMO_WALKER_NPC = 0;
inline constexpr std::int32_t DEMO_SMITH_NPC = 10;
inline constexpr std::int32_t DEMO_GIRL_NPC = 11;
inline constexpr std::int32_t DEMO_SMITH_ANI_SET = 10;
inline constexpr std::int32_t DEMO_GIRL_ANI_SET = 11;
inline constexpr std::int32_t DEMO_BOOK_OBJECT = 2;
inline constexpr std::int32_t DEMO_SMITH_CHEST_OBJECT = 3;
inline constexpr std::int32_t DEMO_QUIET_FIGHT = 1;  // the fight row the maps' cells name

// Village scripts: the chest's, the sign's, the walker's two hourly ones, the
// rim's three, the smith's talk (demo_dialogue.h), the girl's talk and the
// smith's chest. House script 1 is the book's.
inline constexpr std::int32_t DEMO_CHEST_SCRIPT = 1;
inline constexpr std::int32_t DEMO_SIGN_SCRIPT = 2;
inline constexpr std::int32_t DEMO_TO_WELL_SCRIPT = 3;
inline constexpr std::int32_t DEMO_TO_MARKET_SCRIPT = 4;
inline constexpr std::int32_t DEMO_FIRST_RIM_SCRIPT = 5;
inline constexpr std::int32_t DEMO_GIRL_SCRIPT = 11;
inline constexpr std::int32_t DEMO_SMITH_CHEST_SCRIPT = 12;
inline constexpr std::int32_t DEMO_BOOK_SCRIPT = 1;

// The villagers' sheets (texts of the tables, which name them) and the
// smoke's animation script.
inline constexpr std::int32_t DEMO_SMITH_NAME_TEXT = 5650;
inline constexpr std::int32_t DEMO_SMITH_PICTURE_TEXT = 5653;
inline constexpr std::int32_t DEMO_GIRL_PICTURE_TEXT = 5654;
inline constexpr std::int32_t DEMO_GIRL_NAME_TEXT = 5656;  // and 5657
inline constexpr std::int32_t DEMO_SMOKE_ANIM_SCRIPT = 30100;

inline constexpr std::int32_t DEMO_SMITH_MONEY = 100;  // the smith's gift of money

// Every text the village adds: 995, 5, 6, 139, 5600-5649 for the field,
// 5650-5699 for its people.
std::span<const DemoText> DemoVillageTexts();
// The book's picture show reads its two pictures' names (texts 5 and 6) from
// the second text file; the main one names the defeat's.
std::span<const DemoText> DemoBookShowTexts();

// Script 0 of the village (after its music): the villagers, the smoke, the
// smith's chest again while the quest is taken and the chest unused; and the
// village's other scripts.
void AddDemoVillageScripts(ScriptBankBuilder& bank, ScriptLabel zero);
// What the smith does on "Yes", after his thanks (demo_dialogue.h).
void AddDemoSmithGift(ScriptWriter& accept);
void AddDemoHouseScripts(ScriptBankBuilder& bank);

// The maps' cells: the sign, the well and its rim, the market, the smithy,
// every cell in the quiet fight zone; the house's book.
void AddDemoVillageCells(MapFile& map);
void AddDemoHouseCells(MapFile& map);
// The same places painted on the backgrounds.
void PaintDemoVillage(JpegImage& image);
void PaintDemoHouse(JpegImage& image);

// Table rows: event objects 2 and 3, the NPC rows (row 0 is the walker's),
// the fight row without groups, the smoke's script.
void AddDemoVillageObjects(std::vector<EventObjectRecord>& rows);
void AddDemoVillageNpcs(std::vector<NpcRecord>& rows);
// The girl's people row, made from the third member's (row 3) in her own
// looks; menu looks `looks` (SetDemoMenuLooks).
void AddDemoGirl(std::vector<CharacterRecord>& people, std::int32_t looks);
FightRecord DemoQuietFight(const FightRecord& like);
void AddDemoVillageAnimScripts(GameScriptFile& file);

// The gift box (picture 139), which the game places at (350, 230) and whose
// lines it writes from (368, 270), one font height apart: its paper gives
// each of the three lines a band, the two shades taking turns.
inline constexpr std::int32_t DEMO_GIFT_BOX_WIDTH = 240;
inline constexpr std::int32_t DEMO_GIFT_BOX_HEIGHT = 110;
inline constexpr std::int32_t DEMO_GIFT_FIRST_LINE_Y = 270 - 230;
inline constexpr std::int32_t DEMO_GIFT_LINE_HEIGHT = 16;
inline constexpr std::int32_t DEMO_GIFT_LINES = 3;
inline constexpr DemoColour DEMO_GIFT_BANDS[2] = {{252, 248, 234}, {238, 231, 208}};

// The villagers' sheets, the smoke, the gift box and the four show pictures;
// false when a file cannot be written.
bool WriteDemoVillage(const std::string& outDir);

}  // namespace datakit
