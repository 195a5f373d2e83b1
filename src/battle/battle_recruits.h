#pragma once
// Recruits: a defeated monster noted as an entry of g_RecruitList (its level
// in the high 16 bits, its id in the low 16 bits), and the item it becomes in
// the bag: a crafting material with the monster's own name, level, element
// and levelled stats, which the summon code and crafting read.
#include <cstdint>
#include <string>

struct CharacterRecord;
struct ItemRecord;

// Row of g_ToolTable every recruit item starts from.
inline constexpr std::int32_t RECRUIT_BLANK_ITEM_ROW = 270;
// ItemRecord.type of a recruit item.
inline constexpr std::int32_t RECRUIT_ITEM_TYPE = 0x40000f;

// Packed and unpacked in unsigned arithmetic, so no level overflows: a level
// keeps its low 16 bits, the id its low 16 bits.
std::int32_t MakeRecruitEntry(std::int32_t level, std::int32_t id);
std::int32_t RecruitEntryLevel(std::int32_t entry);  // 0..65535
std::int32_t RecruitEntryId(std::int32_t entry);     // 0..65535

// The template of a recruit, row id - 1 of g_People; null for an empty entry
// (-1) or a row outside the table.
const CharacterRecord* FindRecruitTemplate(std::int32_t entry);

// A character's two name texts joined (of g_Game's texts); a missing text
// adds nothing.
std::string JoinedName(const CharacterRecord& character);

// The picture frame of a recruit item of `level`.
std::int32_t RecruitPictureFrame(std::int32_t level);

// Copies the 196 bytes of tool-table row 270 into `out`.
void CopyBlankItemRecord(ItemRecord* out);

// Fills a record copied by CopyBlankItemRecord with the recruit of `entry`:
// id -1, the level, the element, type 0x40000f, no description, its picture by
// level, not usable, the stats of a copy of the template levelled to the level
// (no random draw) as restores and bonuses, every cap 0, and the joined name
// texts cut on a character to 31 bytes and terminated; the
// name field's bytes after the terminator, and every other field, stay.
// False, with `out` untouched, for -1 or an entry whose template is outside
// g_People.
bool BuildRecruitItem(std::int32_t entry, ItemRecord* out);
