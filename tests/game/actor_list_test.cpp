// Actor lists: linking, the cursor after each operation, removal deleting the
// actor, and the search behind IsBattleActor.
#include "game/world/actor_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_test_support.h"
#include "game/spine/game_actor_steps.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/game_battle_actor.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class ActorListTest : public testing::Test {
 protected:
  void TearDown() override { ActorList_Clear(list_); }

  // Appends n new actors with ids 1..n and returns them.
  std::vector<Actor*> Fill(int n) {
    std::vector<Actor*> actors;
    for (int i = 1; i <= n; ++i) {
      actors.push_back(NewActor(i));
      ActorList_Append(list_, actors.back());
    }
    return actors;
  }
  // Actors go on the heap because removing or clearing them from a list deletes them, which
  // Actor_IsAlive then reports.
  static Actor* NewActor(std::int32_t id) {
    auto* actor = new Actor;
    Actor_Construct(*actor);
    actor->id = id;
    return actor;
  }
  // Walks with the list's own cursor, so each call moves it and leaves it null at the end; tests
  // that check the cursor do so before calling this.
  std::vector<std::int32_t> Ids() {
    std::vector<std::int32_t> ids;
    for (Actor* a = ActorList_First(list_); a != nullptr; a = ActorList_Next(list_)) {
      ids.push_back(a->id);
    }
    return ids;
  }

  ActorList list_;
};

TEST_F(ActorListTest, AppendLinksAtTheTailAndTheCursorWalksBothWays) {
  ActorList_Construct(list_);
  EXPECT_EQ(ActorList_First(list_), nullptr);
  EXPECT_EQ(ActorList_Next(list_), nullptr);
  const std::vector<Actor*> a = Fill(3);
  EXPECT_EQ(list_.count, 3);
  // Append leaves the cursor on the actor it just linked.
  EXPECT_EQ(list_.cursor, a[2]);
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(list_.cursor, nullptr) << "iteration ends on a null cursor";
  EXPECT_EQ(ActorList_Prev(list_), nullptr) << "nothing at a null cursor";
  EXPECT_EQ(ActorList_Last(list_), a[2]);
  EXPECT_EQ(ActorList_Prev(list_), a[1]);
  EXPECT_EQ(ActorList_Prev(list_), a[0]);
  EXPECT_EQ(ActorList_Prev(list_), nullptr);
  ActorList_SetCursor(list_, a[1]);
  EXPECT_EQ(ActorList_Next(list_), a[2]);
}

TEST_F(ActorListTest, GoToCountsFromOneAndIgnoresNumbersBeyondTheCount) {
  const std::vector<Actor*> a = Fill(3);
  struct Case {
    std::int32_t n;
    Actor* before;
    Actor* after;
  };
  // Traced from the table: any n of 1 or less goes to the head, 2 and 3 go to that position, and 4
  // or 99, past the count of 3, leave the cursor where it was (a[1] or null).
  const Case cases[] = {
      {0, a[2], a[0]}, {1, a[2], a[0]}, {-5, a[2], a[0]},       {2, a[0], a[1]},
      {3, a[0], a[2]}, {4, a[1], a[1]}, {99, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    ActorList_SetCursor(list_, c.before);
    ActorList_GoTo(list_, c.n);
    EXPECT_EQ(list_.cursor, c.after) << c.n;
  }
}

TEST_F(ActorListTest, InsertBeforeLinksBeforeTheCursorOrAtTheTail) {
  const std::vector<Actor*> a = Fill(2);
  ActorList_First(list_);
  Actor* first = NewActor(10);
  // With the cursor on the head, the new actor becomes the head and takes the cursor.
  ActorList_InsertBefore(list_, first);
  EXPECT_EQ(list_.head, first);
  EXPECT_EQ(list_.cursor, first);
  ActorList_SetCursor(list_, a[1]);
  ActorList_InsertBefore(list_, NewActor(11));
  ActorList_SetCursor(list_, nullptr);
  // A null cursor appends at the tail; traced, 1,2 becomes 10,1,2, then 10,1,11,2, and finally
  // 10,1,11,2,12.
  ActorList_InsertBefore(list_, NewActor(12));
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 1, 11, 2, 12}));
  EXPECT_EQ(list_.count, 5);
  EXPECT_EQ(list_.tail->id, 12);
  // The new tail's prev link must point at the old tail, not only the forward chain that Ids
  // walks.
  EXPECT_EQ(list_.tail->prev->id, 2);
}

TEST_F(ActorListTest, RemovingLeavesTheCursorOnThePredecessorOrTheNewHead) {
  struct Case {
    const char* what;
    int size;
    int removed;   // index of the removed actor
    int cursorAt;  // index of the cursor afterwards, -1 null
  };
  // The cursor goes to the predecessor when there is one; removing the head moves it to the new
  // head, and removing the only actor leaves it null.
  const Case cases[] = {
      {"the head of two", 2, 0, 1},
      {"the middle of three", 3, 1, 0},
      {"the tail of three", 3, 2, 1},
      {"the only actor", 1, 0, -1},
  };
  for (const Case& c : cases) {
    const std::vector<Actor*> a = Fill(c.size);
    ActorList_SetCursor(list_, a[static_cast<std::size_t>(c.removed)]);
    ActorList_RemoveCurrent(list_);
    EXPECT_FALSE(Actor_IsAlive(a[static_cast<std::size_t>(c.removed)])) << c.what;
    EXPECT_EQ(list_.count, c.size - 1) << c.what;
    EXPECT_EQ(list_.cursor, c.cursorAt < 0 ? nullptr : a[static_cast<std::size_t>(c.cursorAt)])
        << c.what;
    std::vector<std::int32_t> expected;
    for (int i = 0; i < c.size; ++i) {
      if (i != c.removed) {
        expected.push_back(i + 1);
      }
    }
    EXPECT_EQ(Ids(), expected) << c.what;
    // Clearing inside the loop lets each case fill from empty, so ids restart at 1 and the indexes
    // in the table match.
    ActorList_Clear(list_);
    EXPECT_EQ(list_.head, nullptr);
    EXPECT_EQ(list_.tail, nullptr);
    EXPECT_EQ(list_.count, 0);
  }
  // The last Clear left the cursor null, so this call must do nothing.
  ActorList_RemoveCurrent(list_);  // no cursor: nothing
}

TEST_F(ActorListTest, RemovalDeletesOnlyARecordTheActorOwns) {
  CharacterRecord shared{};
  shared.id = 3;
  std::vector<Actor*> a = Fill(2);
  a[0]->record = &shared;  // deleting it would fail under the sanitizer
  a[0]->ownsRecord = 0;
  a[1]->record = new CharacterRecord{};  // not deleting it would leak
  // Clear deletes each actor and, through it, only a record whose ownsRecord is set;
  // Actor_Construct set it to 1 for a[1].
  ActorList_Clear(list_);
  EXPECT_EQ(shared.id, 3);
  EXPECT_FALSE(Actor_IsAlive(a[0]));
  EXPECT_FALSE(Actor_IsAlive(a[1]));
}

TEST_F(ActorListTest, SeekLeavesTheCursorWhereTheSearchStopped) {
  const std::vector<Actor*> a = Fill(3);
  // Seek walks with the cursor: a hit leaves it on the actor, a miss walks past the tail and
  // leaves it null.
  EXPECT_TRUE(SeekActorInList(&list_, a[1]));
  EXPECT_EQ(list_.cursor, a[1]);
  Actor stranger;
  Actor_Construct(stranger);
  EXPECT_FALSE(SeekActorInList(&list_, &stranger));
  EXPECT_EQ(list_.cursor, nullptr);
  EXPECT_FALSE(SeekActorInList(nullptr, a[0]));
  Actor_Destruct(stranger);
}

using BattleActorTest = GameTest;

TEST_F(BattleActorTest, OnlyMembersOfTheBattleListAreBattleActors) {
  Actor stranger;
  Actor_Construct(stranger);
  // The game starts without a battle list, so no actor counts.
  EXPECT_FALSE(IsBattleActor(game_, &stranger)) << "no battle list";
  ActorList battle;
  // Made on the heap because ActorList_Clear deletes it.
  auto* member = new Actor;
  Actor_Construct(*member);
  ActorList_Append(battle, member);
  game_->battleActors = &battle;
  EXPECT_TRUE(IsBattleActor(game_, member));
  EXPECT_FALSE(IsBattleActor(game_, &stranger));
  // The game's pointer is dropped before the local list is cleared and goes out of scope.
  game_->battleActors = nullptr;
  ActorList_Clear(battle);
  Actor_Destruct(stranger);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
