#pragma once
// The data of a small battle written with the kit's writers, for tests that
// run real battles: people rows that each draw their own one-picture
// animation set (CharacterRecord.fieldAnimSet and otherAnimSet), the
// animation scripts of their poses and actions, fight row 0 on monster group
// 1, and the texts that name the pictures.
//
// The fixture keeps what the battle code expects of its data:
// - every action script but the looping poses (idle 14, weak 20, fallen 21)
//   ends "SetFlag 1" and then "Clear" or "Change n": the flag tells the actor
//   that its action ended, and its sprite lives on ("End" would delete it);
//   the entry (13) ends "SetFlag 1" then "Change n" to the idle script;
// - the idle loop sets flag 1 once a round: a counter-attack sets the
//   attacker back to idle while its action runs, and the flag ends it;
// - the entry, weak and fallen poses send "Message 6" (entry animation done)
//   exactly once, outside any loop;
// - entry and idle draw the same picture (every action of a fighter draws
//   its one picture): the actor asks for the idle pose while the entry still
//   plays, and the entry changes to the idle script by itself;
// - monsters carry CharacterRecord.side 1.
//
// Typical use: add fighters, optionally replace action scripts, Write() into
// the test's folder, then load the tables (LoadGameTables) and the texts.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datakit/str_res_writer.h"
#include "game/tables/animation_records.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"

namespace datakit {

// The battle poses the fixture writes itself.
inline constexpr std::int32_t BATTLE_POSE_ENTRY = 13;
inline constexpr std::int32_t BATTLE_POSE_IDLE = 14;
inline constexpr std::int32_t BATTLE_POSE_WEAK = 20;
inline constexpr std::int32_t BATTLE_POSE_FALLEN = 21;
// Frames of every fixture picture; the default scripts play all of them.
inline constexpr std::int32_t BATTLE_FIXTURE_FRAMES = 4;

// Empty when `words` (an assembled script) may be the script of `action`
// under the rules above; otherwise what is wrong.
std::string CheckBattleActionScript(std::int32_t action, std::span<const std::int32_t> words);

class BattleFixture {
 public:
  // Pictures are named by texts firstText, firstText + 1, ... (one per
  // fighter); animation scripts are numbered from firstScript.
  explicit BattleFixture(std::int32_t firstText = 7000, std::int32_t firstScript = 30000);

  // A person row with its own animation set and picture; the caller's record
  // gives everything else. Returns its row of the people table.
  std::int32_t AddMember(const CharacterRecord& record);
  // The same with side 1, placed in `slot` (0..5) of monster group 1.
  std::int32_t AddMonster(const CharacterRecord& record, std::int32_t slot,
                          std::int32_t levelSpread = 0, std::int32_t maxLevel = 99);

  // Replaces the script of `action` (0..55) in `row`'s set with `source` in
  // the assembler's keywords; false with a message when it does not assemble
  // or breaks the rules, and then nothing changes.
  bool SetActionScript(std::int32_t row, std::int32_t action, std::string_view source,
                       std::string& error);

  CharacterRecord& Person(std::int32_t row) { return people_.at(static_cast<std::size_t>(row)); }
  // Row 0: group 1, no background, music or battle script unless set.
  FightRecord& Fight() { return fight_; }
  // The idle loop's number, for scripts that change to it.
  std::int32_t IdleScript() const { return firstScript_; }

  // Writes the people, animation-set, fight and monster-group tables,
  // GameScript.dat and the pictures under `gameFolder` ("" the current
  // folder), and sets the picture names in `texts`.
  bool Write(std::string_view gameFolder, StrResFile& texts) const;

 private:
  std::int32_t AddFighter(const CharacterRecord& record);

  std::int32_t firstText_;
  std::int32_t firstScript_;
  std::int32_t nextScript_;
  std::vector<CharacterRecord> people_;
  std::vector<AniSetRecord> sets_;
  std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> scripts_;
  FightRecord fight_{};
  MonsterGroupRecord group_{};
};

}  // namespace datakit
