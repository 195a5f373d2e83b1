// The operations on the party and its members' records, the bag, the money
// and the clock.
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "event_script_world_test_support.h"
#include "game/party/game_clock.h"
#include "game/script/event_script_world.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Ids index g_People one below the id.
constexpr std::int32_t kNewcomer = 7;  // g_People row 6

class WorldPartyTest : public WorldScriptTest {
 protected:
  void SetUp() override {
    WorldScriptTest::SetUp();
    // Only this template row is filled; kNewcomer + 1 stays as ResetGameTables left it.
    g_People[kNewcomer - 1].id = kNewcomer;
    g_People[kNewcomer - 1].level = 1;
    g_People[kNewcomer - 1].maxHp = 30;
  }
  CharacterRecord* Member(int slot) { return game_->party[slot]; }
};

TEST_F(WorldPartyTest, JoiningCopiesTheTemplateAndRaisesItToTheLeadersLevelPlusTheOffset) {
  // The operands are the id and a level offset: the leader's level 5 plus 2 gives level 7, and
  // raising the member fills its HP to the template's maxHp of 30.
  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY, 2, kNewcomer, 2}));
  ASSERT_NE(Member(1), nullptr);
  EXPECT_NE(Member(1), &g_People[kNewcomer - 1]) << "a copy, not the template";
  EXPECT_EQ(Member(1)->id, kNewcomer);
  EXPECT_EQ(Member(1)->level, kLeaderLevel + 2);
  EXPECT_EQ(Member(1)->hp, 30) << "raised: HP full";
  // The template itself keeps level 1.
  EXPECT_EQ(g_People[kNewcomer - 1].level, 1);

  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY_KEEP_LEVEL, 1, kNewcomer + 1}));
  ASSERT_NE(Member(2), nullptr);
  EXPECT_EQ(Member(2)->level, 0) << "the template's level, unraised";
}

TEST_F(WorldPartyTest, JoiningFromTheRosterMovesThatVeryRecord) {
  for (std::int32_t opcode : {EV_JOIN_PARTY, EV_JOIN_PARTY_KEEP_LEVEL}) {
    // A level-2 record waits in roster slot 3; the test owns it and deletes it at the end of each
    // pass.
    CharacterRecord* record = NewRecord(kNewcomer, 2);
    record->experience = 1234;
    game_->roster[3] = record;
    const std::vector<std::int32_t> words =
        opcode == EV_JOIN_PARTY ? std::vector<std::int32_t>{opcode, 2, kNewcomer, -1}
                                : std::vector<std::int32_t>{opcode, 1, kNewcomer};
    ASSERT_TRUE(RunsThrough(words));
    EXPECT_EQ(Member(1), record);
    EXPECT_EQ(game_->roster[3], nullptr);
    EXPECT_EQ(record->level, opcode == EV_JOIN_PARTY ? kLeaderLevel - 1 : 2);
    ASSERT_TRUE(RunsThrough({EV_LEAVE_PARTY, 1, kNewcomer}));
    EXPECT_EQ(game_->roster[0], record) << "back to the first free roster slot";
    // Clears the slot before deleting so the next pass and TearDown never see a freed record.
    game_->roster[0] = nullptr;
    delete record;
  }
}

TEST_F(WorldPartyTest, JoiningTakesTheLowestFreeFormationSlot) {
  // Formation slots 5, 0, 1 and 3 are taken, so the lowest free one is 2; party slots 1, 3 and 4
  // are filled, so party slot 2 is the first empty one.
  game_->party[0]->formationSlot = 5;  // a new game's leader
  game_->party[1] = NewRecord(20);
  game_->party[1]->formationSlot = 0;
  game_->party[3] = NewRecord(21);
  game_->party[3]->formationSlot = 1;
  game_->party[4] = NewRecord(22);
  game_->party[4]->formationSlot = 3;
  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY_KEEP_LEVEL, 1, kNewcomer}));
  ASSERT_NE(Member(2), nullptr) << "the first empty party slot";
  EXPECT_EQ(Member(2)->formationSlot, 2);
}

TEST_F(WorldPartyTest, JoiningChangesNothingForAMemberAFullPartyOrAnIdOutsideTheTemplates) {
  // kLeaderId is already a member, so neither its level nor the empty slot 1 changes.
  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY, 2, kLeaderId, 3}));
  EXPECT_EQ(Member(0)->level, kLeaderLevel);
  EXPECT_EQ(Member(1), nullptr);
  // 0 and negative ids fall below the first template row; PEOPLE_CAPACITY + 1 maps one row past
  // the table.
  for (std::int32_t id : {0, -5, PEOPLE_CAPACITY + 1, std::numeric_limits<std::int32_t>::min()}) {
    ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY, 2, id, 0})) << id;
    EXPECT_EQ(Member(1), nullptr) << id;
  }
  // Fills slots 1 through the last, so no party slot is free.
  for (int slot = 1; slot < PARTY_SLOT_COUNT; ++slot) {
    game_->party[slot] = NewRecord(30 + slot);
  }
  CharacterRecord* waiting = NewRecord(kNewcomer);
  game_->roster[0] = waiting;
  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY, 2, kNewcomer, 0}));
  EXPECT_EQ(game_->roster[0], waiting) << "stays in the roster";
  EXPECT_EQ(FindPartySlot(game_, kNewcomer), -1);
}

TEST_F(WorldPartyTest, WithoutALeaderJoiningKeepsTheLevel) {
  // Without a scene there is no leader to take a level from, so the offset 4 is ignored and the
  // template's level 1 stays.
  TearDownScene();
  ASSERT_TRUE(RunsThrough({EV_JOIN_PARTY, 2, kNewcomer, 4}));
  ASSERT_NE(Member(1), nullptr);
  EXPECT_EQ(Member(1)->level, 1);
}

TEST_F(WorldPartyTest, LeavingMovesEverySlotWithTheIdAndAFullRosterKeepsThem) {
  // Two slots carry the same id; both leave, in party order, to the first two roster slots.
  game_->party[2] = NewRecord(kNewcomer);
  game_->party[4] = NewRecord(kNewcomer);
  CharacterRecord* first = Member(2);
  CharacterRecord* second = Member(4);
  ASSERT_TRUE(RunsThrough({EV_LEAVE_PARTY, 1, kNewcomer}));
  EXPECT_EQ(Member(2), nullptr);
  EXPECT_EQ(Member(4), nullptr);
  EXPECT_EQ(game_->roster[0], first);
  EXPECT_EQ(game_->roster[1], second);

  // Every roster slot is filled, so a member who leaves has nowhere to go and stays in the party.
  for (CharacterRecord*& slot : game_->roster) {
    if (slot == nullptr) {
      slot = NewRecord(40);
    }
  }
  game_->party[1] = NewRecord(kNewcomer);
  ASSERT_TRUE(RunsThrough({EV_LEAVE_PARTY, 1, kNewcomer}));
  EXPECT_NE(Member(1), nullptr);
}

TEST_F(WorldPartyTest, MakeLeaderExchangesTheRecordsAndTheLeaderShowsTheNewCharacter) {
  CharacterRecord* old = Member(0);
  // Animation sets 0 and 1 show pictures A and B in the fixture, so the leader's sprite picture
  // shows whose set is in use.
  old->otherAnimSet = 0;
  old->formationSlot = 4;
  game_->party[2] = NewRecord(kNewcomer, 9);
  game_->party[2]->otherAnimSet = 1;
  game_->party[2]->formationSlot = 1;
  CharacterRecord* other = Member(2);
  ASSERT_EQ(leader_->sprite->pictureId, kWorldPictureA);

  // The records' contents are exchanged between party slots 0 and 2, not the pointers, and the
  // leader actor takes the new id and stands.
  ASSERT_TRUE(RunsThrough({EV_MAKE_LEADER, 1, kNewcomer}));
  EXPECT_EQ(Member(0), old) << "the pointers stay";
  EXPECT_EQ(Member(2), other);
  EXPECT_EQ(old->id, kNewcomer);
  EXPECT_EQ(old->level, 9);
  EXPECT_EQ(old->formationSlot, 1) << "the formation slot goes with the contents";
  EXPECT_EQ(other->id, kLeaderId);
  EXPECT_EQ(leader_->id, kNewcomer);
  EXPECT_EQ(leader_->record, old);
  EXPECT_EQ(leader_->action, ACTOR_ACTION_STAND);
  EXPECT_EQ(leader_->sprite->pictureId, kWorldPictureB);

  // The id now sits in slot 0, so the exchange is with itself and changes nothing.
  ASSERT_TRUE(RunsThrough({EV_MAKE_LEADER, 1, kNewcomer}));
  EXPECT_EQ(old->id, kNewcomer) << "the member already leading exchanges with itself";
}

TEST_F(WorldPartyTest, MakeLeaderWithSlotZeroEmptyMovesTheMemberThere) {
  delete game_->party[0];
  game_->party[0] = nullptr;
  // Cleared so the leader does not keep pointing at the deleted record.
  leader_->record = nullptr;
  game_->party[3] = NewRecord(kNewcomer);
  game_->party[3]->otherAnimSet = 1;
  CharacterRecord* member = Member(3);
  ASSERT_TRUE(RunsThrough({EV_MAKE_LEADER, 1, kNewcomer}));
  EXPECT_EQ(Member(0), member);
  EXPECT_EQ(Member(3), nullptr);
  EXPECT_EQ(leader_->record, member);
  EXPECT_EQ(leader_->id, kNewcomer);
  EXPECT_EQ(leader_->sprite->pictureId, kWorldPictureB);
}

TEST_F(WorldPartyTest, FormationSwapsWithTheHolderOrMovesToAFreeSlot) {
  game_->party[0]->formationSlot = 4;
  game_->party[1] = NewRecord(kNewcomer);
  game_->party[1]->formationSlot = 1;
  // Formation slot 1 is held by the member, so the leader takes it and the member gets the
  // leader's old 4.
  ASSERT_TRUE(RunsThrough({EV_SET_FORMATION, 2, kLeaderId, 1}));
  EXPECT_EQ(Member(0)->formationSlot, 1);
  EXPECT_EQ(Member(1)->formationSlot, 4);
  // Slot 3 has no holder, so only the leader moves.
  ASSERT_TRUE(RunsThrough({EV_SET_FORMATION, 2, kLeaderId, 3}));
  EXPECT_EQ(Member(0)->formationSlot, 3);
  EXPECT_EQ(Member(1)->formationSlot, 4);
  // Slot 5 is used elsewhere in these tests; -1, 6 and the largest int are rejected and leave slot
  // 3.
  for (std::int32_t slot : {-1, 6, std::numeric_limits<std::int32_t>::max()}) {
    ASSERT_TRUE(RunsThrough({EV_SET_FORMATION, 2, kLeaderId, slot}));
    EXPECT_EQ(Member(0)->formationSlot, 3) << slot;
  }
}

TEST_F(WorldPartyTest, SettersWriteTheNamedMembersFields) {
  game_->party[2] = NewRecord(kNewcomer);
  CharacterRecord& m = *Member(2);
  // Both maxima are 100 and both values start at 50, so the clamping below can be traced.
  m.maxHp = m.maxMp = 100;
  m.hp = m.mp = 50;
  Member(0)->maxHp = Member(0)->maxMp = 100;
  // Traces: HP 50 - 20 = 30, then +5 for everyone gives 35; MP 50 + 70 = 120 is held to 100, then
  // -1 gives 99; the leader's 0 HP becomes 5 and its 0 MP stays at 0.
  ASSERT_TRUE(RunsThrough({EV_SET_SPECIAL_SKILL,
                           2,
                           kNewcomer,
                           11,
                           EV_SET_MAGIC,
                           3,
                           kNewcomer,
                           21,
                           12,
                           EV_SET_BASIC_ATTACK_MAGIC,
                           2,
                           kNewcomer,
                           13,
                           EV_SET_MENU_FRAMES,
                           3,
                           kNewcomer,
                           14,
                           15,
                           EV_SET_BATTLE_PORTRAIT,
                           2,
                           kNewcomer,
                           16,
                           EV_CHANGE_HP,
                           2,
                           kNewcomer,
                           -20,
                           EV_CHANGE_MP,
                           2,
                           kNewcomer,
                           70,
                           EV_CHANGE_HP_ALL,
                           1,
                           5,
                           EV_CHANGE_MP_ALL,
                           1,
                           -1}));
  EXPECT_EQ(m.specialSkill, 11);
  EXPECT_EQ(m.magics[21], 12);
  EXPECT_EQ(m.basicAttackMagic, 13);
  EXPECT_EQ(m.menuFrame, 14);
  EXPECT_EQ(m.portraitFrame, 15);
  EXPECT_EQ(m.battlePortraitFrame, 16);
  EXPECT_EQ(m.hp, 35);
  EXPECT_EQ(m.mp, 99) << "held to the maximum, then lowered by 1";
  EXPECT_EQ(Member(0)->hp, 5);
  EXPECT_EQ(Member(0)->mp, 0);

  // Snapshot for a byte-wise check that the rejected operations below write nothing.
  const CharacterRecord before = m;
  ASSERT_TRUE(RunsThrough({EV_SET_MAGIC, 3, kNewcomer, -1, 1, EV_SET_MAGIC, 3, kNewcomer, 22, 1,
                           EV_SET_SPECIAL_SKILL, 2, 99, 1}));
  EXPECT_EQ(std::memcmp(&before, &m, sizeof m), 0) << "magic entries outside 0..21, nobody";

  ASSERT_TRUE(RunsThrough({EV_SET_CHARACTER_ID, 2, kNewcomer, 50}));
  EXPECT_EQ(m.id, 50);
}

TEST_F(WorldPartyTest, CompareLevelWritesVariableFourFromTheLeadersLevel) {
  // With the leader at level 5, operand 4 gives 1, 5 gives 0 and 6 gives -1.
  for (auto [level, result] : {std::pair{4, 1}, {5, 0}, {6, -1}}) {
    g_ScriptVars[4] = 77;
    ASSERT_TRUE(RunsThrough({EV_COMPARE_LEVEL, 1, level}));
    EXPECT_EQ(g_ScriptVars[4], result) << level;
  }
  TearDownScene();
  g_ScriptVars[4] = 77;
  ASSERT_TRUE(RunsThrough({EV_COMPARE_LEVEL, 1, 0}));
  EXPECT_EQ(g_ScriptVars[4], 77) << "no leader outside a scene";
}

TEST_F(WorldPartyTest, ItemCountAndRemovalFindTheFirstHeldSlot) {
  // Slot 0 carries id 8 but count 0, so it counts as free and the count comes from slot 1.
  game_->bag[0] = ItemRecord{};
  game_->bag[0].id = 8;  // free: count 0
  game_->bag[1] = ItemRecord{};
  game_->bag[1].id = 8;
  game_->bag[1].count = 3;
  g_ScriptVars[60] = g_ScriptVars[61] = 99;
  ASSERT_TRUE(RunsThrough({EV_GET_ITEM_COUNT, 2, 8, 60, EV_GET_ITEM_COUNT, 2, 9, 61}));
  EXPECT_EQ(g_ScriptVars[60], 3);
  EXPECT_EQ(g_ScriptVars[61], 0) << "an item not in the bag";
  // Variable indices -1 and 10000 must not stop the script.
  ASSERT_TRUE(RunsThrough({EV_GET_ITEM_COUNT, 2, 8, -1, EV_GET_ITEM_COUNT, 2, 8, 10000}));

  ASSERT_TRUE(RunsThrough({EV_REMOVE_ITEM, 2, 8, 1}));
  EXPECT_EQ(game_->bag[1].count, 2);
  // Removing 5 from 2 stops at 0 rather than going negative.
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ITEM, 2, 8, 5}));
  EXPECT_EQ(game_->bag[1].count, 0) << "not below 0: the slot is free again";
  // With no held slot left, the removal finds nothing and still runs through.
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ITEM, 2, 8, 5}));

  game_->bag[1].count = 2;
  // Removing the lowest int adds instead of subtracting, and the count is held at the largest int
  // rather than wrapping.
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ITEM, 2, 8, std::numeric_limits<std::int32_t>::min()}));
  EXPECT_EQ(game_->bag[1].count, std::numeric_limits<std::int32_t>::max());
}

TEST_F(WorldPartyTest, MoneyClockAndShake) {
  game_->money = 100;
  // Money 100 + 250 = 350; hour 7 sets dayTicks to 7 * TICKS_PER_HOUR; a shake operand of 4 stores
  // 60.
  ASSERT_TRUE(RunsThrough({EV_CHANGE_MONEY, 1, 250, EV_SET_CLOCK, 1, 7, EV_SET_CLOCK_RUNNING, 1, 1,
                           EV_SHAKE_SCREEN, 1, 4}));
  EXPECT_EQ(game_->money, 350);
  EXPECT_EQ(game_->hour, 7);
  EXPECT_EQ(game_->dayTicks, 7 * TICKS_PER_HOUR);
  EXPECT_EQ(game_->clockRunning, 1);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE], 60);
  // The extreme shake operands are stored as given, not scaled.
  ASSERT_TRUE(RunsThrough({EV_SHAKE_SCREEN, 1, std::numeric_limits<std::int32_t>::max()}));
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE], std::numeric_limits<std::int32_t>::max());
  ASSERT_TRUE(RunsThrough({EV_SHAKE_SCREEN, 1, std::numeric_limits<std::int32_t>::min()}));
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE], std::numeric_limits<std::int32_t>::min());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
