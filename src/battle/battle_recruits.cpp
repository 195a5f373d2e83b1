/*
 * Turns one recruit-list entry into a bag item. An entry packs a level into its high 16 bits and
 * an id into its low 16 bits. FindRecruitTemplate maps the id to row id - 1 of g_People.
 * LevelledCopy runs a copy of that row through SetMonsterLevel on a temporary actor.
 * BuildRecruitItem writes the levelled stats, a picture frame chosen by level and the joined name
 * into a record that CopyBlankItemRecord filled first. The caller must copy the blank row before
 * building, because only some fields are written.
 */
#include "battle/battle_recruits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "battle/battle_popups.h"
#include "battle/monster_level.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "platform/big5_bytes.h"

namespace {

// The entry's two halves: the level sits above bit 16 and the id below it.
constexpr std::uint32_t kHalfShift = 16;
constexpr std::uint32_t kHalfMask = 0xFFFF;

// maxLevel is an inclusive upper bound for a step's frame.
struct FrameStep {
  std::int32_t maxLevel;
  std::int32_t frame;
};

// The first step whose level is not below the recruit's gives its frame.
constexpr std::array<FrameStep, 10> kFrameSteps{{{15, 282},
                                                 {25, 283},
                                                 {30, 284},
                                                 {35, 285},
                                                 {40, 286},
                                                 {45, 287},
                                                 {50, 288},
                                                 {60, 289},
                                                 {70, 290},
                                                 {99, 291}}};
// The frame for a level that passes every step, which is any level above 99. It is the same frame
// as the lowest step.
constexpr std::int32_t kFrameAbove99 = 282;

// The name cut on a character to leave room for the terminator; the bytes
// after it keep what the blank row had.
void WriteCustomName(ItemRecord& item, std::string_view name) {
  // The length is at most sizeof customName - 1 and ends on a character boundary, so a double-byte
  // character is never split and index `length` still leaves room for the terminator.
  const std::size_t length = plat::Big5CutLength(name, sizeof item.customName - 1);
  std::memcpy(item.customName, name.data(), length);
  item.customName[length] = '\0';
}

// The template copied and levelled as a monster entering a battle at
// `level`, without a draw.
CharacterRecord LevelledCopy(const CharacterRecord& templateRow, std::int32_t level) {
  // The template is read-only, so the levelling works on a heap copy owned by this temporary
  // actor.
  Actor actor;
  Actor_Construct(actor);
  actor.record = new CharacterRecord(templateRow);
  actor.ownsRecord = 1;
  SetMonsterLevel(actor, level, 0, level);
  // The levelled record is copied out by value before Actor_Destruct, so the result does not refer
  // to the actor's record.
  const CharacterRecord levelled = *actor.record;
  Actor_Destruct(actor);
  return levelled;
}

}  // namespace

std::int32_t MakeRecruitEntry(std::int32_t level, std::int32_t id) {
  // The level is masked before the shift in unsigned arithmetic. For example, level 70 and id 12
  // give 0x0046000C, which is 4587532. A level of -1 keeps only 0xFFFF in the high half.
  const std::uint32_t high = (static_cast<std::uint32_t>(level) & kHalfMask) << kHalfShift;
  return static_cast<std::int32_t>(high | (static_cast<std::uint32_t>(id) & kHalfMask));
}

std::int32_t RecruitEntryLevel(std::int32_t entry) {
  // The unsigned shift keeps the result in 0..65535 even when the entry's top bit is set. For
  // example, -1 gives 65535.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) >> kHalfShift);
}

std::int32_t RecruitEntryId(std::int32_t entry) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) & kHalfMask);
}

const CharacterRecord* FindRecruitTemplate(std::int32_t entry) {
  // The empty entry is tested first, because its id half would read as 65535.
  if (entry == -1) {
    return nullptr;
  }
  // Id 0 gives row -1, which the check below rejects like any id past the table.
  const std::int32_t row = RecruitEntryId(entry) - 1;
  if (row < 0 || row >= PEOPLE_CAPACITY) {
    return nullptr;
  }
  return &g_People[static_cast<std::size_t>(row)];
}

std::string JoinedName(const CharacterRecord& character) {
  return PopupText(character.namePart1TextId) + PopupText(character.namePart2TextId);
}

// Example: level 27 first meets the maxLevel 30 step, giving frame 284. Level 0 or below meets the
// 15 step and gives 282. Level 100 passes every step and falls back to kFrameAbove99.
std::int32_t RecruitPictureFrame(std::int32_t level) {
  const auto step = std::find_if(kFrameSteps.begin(), kFrameSteps.end(),
                                 [level](const FrameStep& s) { return level <= s.maxLevel; });
  return step == kFrameSteps.end() ? kFrameAbove99 : step->frame;
}

void CopyBlankItemRecord(ItemRecord* out) {
  // The whole record is replaced with the blank row, including the name bytes that WriteCustomName
  // leaves after its terminator.
  std::memcpy(out, &g_ToolTable[RECRUIT_BLANK_ITEM_ROW], sizeof *out);
}

bool BuildRecruitItem(std::int32_t entry, ItemRecord* out) {
  const CharacterRecord* templateRow = FindRecruitTemplate(entry);
  if (templateRow == nullptr) {
    return false;
  }
  const std::int32_t level = RecruitEntryLevel(entry);
  // The level is applied before any field is written, so a null template leaves `out` untouched.
  const CharacterRecord monster = LevelledCopy(*templateRow, level);
  out->id = -1;
  out->craftGrade = level;
  out->recruitElement = monster.element;
  out->type = RECRUIT_ITEM_TYPE;
  out->reserved16 = 0;
  out->descTextId = -1;
  out->pictureFrame = RecruitPictureFrame(level);
  out->usable = 0;
  out->hpRestore = monster.maxHp;
  out->mpRestore = monster.maxMp;
  out->attackBonus = monster.baseAttack;
  out->defenceBonus = monster.baseDefence;
  out->magicBonus = monster.baseMagic;
  out->speedBonus = monster.baseSpeed;
  out->agilityBonus = monster.baseAgility;
  // A pointer-to-member loop zeroes all seven caps.
  for (std::int32_t ItemRecord::*cap :
       {&ItemRecord::hpCap, &ItemRecord::mpCap, &ItemRecord::attackCap, &ItemRecord::defenceCap,
        &ItemRecord::magicCap, &ItemRecord::speedCap, &ItemRecord::agilityCap}) {
    out->*cap = 0;
  }
  // The name comes from the template row's two name texts, not from the levelled copy.
  WriteCustomName(*out, JoinedName(*templateRow));
  return true;
}
