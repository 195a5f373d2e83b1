// The dispatcher: each pending kind's candidate side, reach, alive test,
// cursor, launcher and bag count; the at-once kinds; the summon slot choice;
// the ring request that selects a member; and summoned creatures' records.
#include "battle/battle_actions.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "battle/battle_action_kind.h"
#include "battle/battle_launch_test_support.h"
#include "battle/battle_summon.h"
#include "engine/anim_widget.h"
#include "engine/input.h"
#include "game/ui/cursor_shape.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The ids the fixture builds on: every actor's basic attack magic, the magic the tests leave in
// g_BattleEffect, the effect row the bag item points at and the bag slot that holds the item.
constexpr std::int32_t kAttackMagic = 7;
constexpr std::int32_t kSpellMagic = 9;
constexpr std::int32_t kSummonMagic = 46;
constexpr std::int32_t kEffectRow = 30;
constexpr std::int32_t kItemSlot = 12;

// After a full battle entry every actor attacks with kAttackMagic, a cursor sprite is installed,
// bag slot 12 holds three items and member 0 is selected and targeting; each test then sets
// g_BattleActionKind and offers candidates to ExecuteBattleAction.
class BattleActionsTest : public BattleLaunchTest {
 protected:
  void SetUp() override {
    BattleLaunchTest::SetUp();
    MakeMagic(kAttackMagic, 2, 0);
    MakeMagic(kSpellMagic, 3, 5);
    MakeMagic(kSummonMagic, 0, 80);
    MakeMagic(412, 4, 1);
    MakeMagic(422, 4, 1);
    MakeEffect(kEffectRow);
    EnterFullBattle();
    // A known basic attack magic on every actor lets attack launches be checked the same way for
    // both sides.
    for (Actor* actor : BattleActors()) {
      actor->record->basicAttackMagic = kAttackMagic;
    }
    // The dispatcher shows its cursor shapes through this sprite, so a test reads frameBase and
    // compares it with Shape().
    Sprite_Construct(cursor_);
    game_->cursorSprite = &cursor_;
    ItemRecord& item = game_->bag[kItemSlot];
    item.effect = kEffectRow;
    item.count = 3;
    // Item kinds take from the bag slot named by g_BattleItemSlot; starting at three shows a drop
    // of exactly one.
    g_BattleItemSlot = kItemSlot;
    g_BattleEffect = kSpellMagic;
    selected_ = Member(0);
    Select(*selected_);
  }
  void TearDown() override {
    game_->cursorSprite = nullptr;
    BattleLaunchTest::TearDown();
  }
  // A launch clears battleSelected and changes the state, so each case selects again before
  // offering.
  void Select(Actor& actor) {
    game_->battleSelected = &actor;
    actor.state = AS_TARGETING;
  }
  // The candidate's frame: hovered and maybe clicked, then dispatched.
  void Offer(Actor& candidate, bool click) {
    // The hover bit is always set; without the click bit only the cursor shape changes and nothing
    // launches.
    candidate.mouseFlags = ACTOR_MOUSE_OVER | (click ? ACTOR_MOUSE_CLICKED : 0);
    ExecuteBattleAction(game_, candidate);
  }
  // The cursor sprite's frameBase holds this first frame while that shape is shown.
  static std::int32_t Shape(std::int32_t shape) { return g_CursorShapes[shape].firstFrame; }
  // A launch is seen only as the selection being cleared.
  bool Launched() const { return game_->battleSelected == nullptr; }

  Sprite cursor_;
  Actor* selected_ = nullptr;
};

// side 1 names a monster and 0 a member; cursor is the shape while hovering; userState the
// selected actor's state after launch; takesItem whether the bag count drops by one.
struct KindCase {
  BattleActionKind kind;
  std::int32_t side;  // of the fitting candidate
  std::int32_t cursor;
  std::int32_t userState;
  bool takesItem;
};

// Hovering a monster shows 17 for attacks, magics and skills and 19 for items; hovering an ally
// shows 18 for a magic and 20 for items; after every launch the cursor is back at 16.
const KindCase kClickKinds[] = {
    {BA_ATTACK, 1, 17, AS_ACTING, false},
    {BA_ITEM_SINGLE, 1, 19, AS_USING_ITEM, true},
    {BA_ITEM_ROW, 1, 19, AS_USING_ITEM, true},
    {BA_ITEM_ROW_ALT, 1, 19, AS_USING_ITEM, true},
    {BA_ITEM_COLUMN, 1, 19, AS_USING_ITEM, true},
    {BA_ITEM_COLUMN_ALT, 1, 19, AS_USING_ITEM, true},
    {BA_MAGIC_SINGLE, 1, 17, AS_ACTING, false},
    {BA_MAGIC_ROW, 1, 17, AS_ACTING, false},
    {BA_MAGIC_ROW_ALT, 1, 17, AS_ACTING, false},
    {BA_MAGIC_COLUMN, 1, 17, AS_ACTING, false},
    {BA_MAGIC_COLUMN_ALT, 1, 17, AS_ACTING, false},
    {BA_MAGIC_ALLY, 0, 18, AS_ACTING, false},
    {BA_ITEM_ALLY, 0, 20, AS_USING_ITEM, true},
    {BA_ITEM_ALLY_DEFERRED, 0, 20, AS_USING_ITEM, true},
    {BA_ITEM_ALLY_ROW, 0, 20, AS_USING_ITEM, true},
    {BA_ITEM_ALLY_ROW_ALT, 0, 20, AS_USING_ITEM, true},
    {BA_ITEM_ALLY_COLUMN, 0, 20, AS_USING_ITEM, true},
    {BA_ITEM_ALLY_COLUMN_ALT, 0, 20, AS_USING_ITEM, true},
    {BA_SPECIAL_SKILL_ALT, 1, 17, AS_ACTING, false},
    {BA_SPECIAL_SKILL, 1, 17, AS_ACTING, false},
};

TEST_F(BattleActionsTest, AFittingClickLaunchesTheKindOnceAndTakesOneItem) {
  for (const KindCase& c : kClickKinds) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    g_BattleActionKind = c.kind;
    g_BattleEffect = kSpellMagic;  // a launch leaves the effect word there
    game_->bag[kItemSlot].count = 3;
    selected_->record->specialSkill = c.kind == BA_SPECIAL_SKILL ? 5 : 4;
    Select(*selected_);
    // Monster 2 is a living monster with nobody shielding it, member 1 a living ally.
    Actor& candidate = c.side == 1 ? *Monster(2) : *Member(1);
    const std::int32_t count = game_->bag[kItemSlot].count;
    Offer(candidate, false);
    EXPECT_EQ(cursor_.frameBase, Shape(c.cursor));
    EXPECT_FALSE(Launched());
    Offer(candidate, true);
    ASSERT_TRUE(Launched());
    EXPECT_EQ(cursor_.frameBase, Shape(16));
    EXPECT_EQ(selected_->state, c.userState);
    EXPECT_EQ(game_->bag[kItemSlot].count, count - (c.takesItem ? 1 : 0));
    // For acting kinds other than BA_MAGIC_ALLY the clicked candidate must be among the sprite's
    // targets.
    if (c.userState == AS_ACTING && c.kind != BA_MAGIC_ALLY) {
      const std::vector<Actor*> targets = Targets(*selected_->sprite);
      EXPECT_NE(std::find(targets.begin(), targets.end(), &candidate), targets.end());
    }
    // Nobody is targeting any more: a second click launches nothing.
    Offer(candidate, true);
    // With battleSelected cleared, the repeated click finds no actor to launch for, so the count
    // stays at one less.
    EXPECT_EQ(game_->bag[kItemSlot].count, count - (c.takesItem ? 1 : 0));
  }
}

TEST_F(BattleActionsTest, AClickThatDoesNotFitDoesNothing) {
  struct Case {
    BattleActionKind kind;
    Actor* candidate;
    const char* why;
  };
  // In the fixture monster 1 is fallen and shields monster 4 in its column; monsters 0 and 2
  // shield 3 and 5. Kind 0 and 26 fit no case of the dispatcher.
  const Case cases[] = {
      {BA_ATTACK, Member(1), "wrong side"},
      {BA_MAGIC_ALLY, Monster(0), "wrong side"},
      {BA_ITEM_ALLY, Monster(0), "wrong side"},
      {BA_ATTACK, Monster(4), "behind a fallen front monster"},
      {BA_MAGIC_SINGLE, Monster(4), "behind a fallen front monster"},
      {BA_MAGIC_ROW, Monster(3), "behind a front monster"},
      {BA_ITEM_ROW_ALT, Monster(5), "behind a front monster"},
      {BA_ATTACK, Monster(1), "fallen"},
      {BA_ITEM_SINGLE, Monster(1), "fallen"},
      {BA_MAGIC_COLUMN, Monster(1), "fallen"},
      {BA_SPECIAL_SKILL, Monster(1), "fallen"},
      {static_cast<BattleActionKind>(0), Monster(0), "no kind"},
      {static_cast<BattleActionKind>(26), Monster(0), "no kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    g_BattleActionKind = c.kind;
    Offer(*c.candidate, true);
    EXPECT_EQ(game_->battleSelected, selected_);
    EXPECT_EQ(selected_->state, AS_TARGETING);
    EXPECT_EQ(game_->bag[kItemSlot].count, 3);
  }
  // Not hovered: no click can land.
  g_BattleActionKind = BA_ATTACK;
  // Clicked but without the hover bit.
  Monster(0)->mouseFlags = ACTOR_MOUSE_CLICKED;
  ExecuteBattleAction(game_, *Monster(0));
  EXPECT_EQ(game_->battleSelected, selected_);
}

// Single items, column kinds and the alternative skill reach the shielded monster 4, and ally
// kinds accept the fallen member 3.
TEST_F(BattleActionsTest, ItemsAndColumnsAndSkillsReachTheBackRowAndFallenAlliesServe) {
  for (BattleActionKind kind : {BA_ITEM_SINGLE, BA_ITEM_COLUMN, BA_MAGIC_COLUMN_ALT,
                                BA_SPECIAL_SKILL_ALT, BA_MAGIC_ALLY, BA_ITEM_ALLY_ROW}) {
    SCOPED_TRACE(static_cast<int>(kind));
    g_BattleActionKind = kind;
    g_BattleEffect = kSpellMagic;
    selected_->record->specialSkill = 4;
    Select(*selected_);
    const bool ally = kind == BA_MAGIC_ALLY || kind == BA_ITEM_ALLY_ROW;
    Offer(ally ? *Member(3) : *Monster(4), true);  // a fallen member; a shielded monster
    EXPECT_TRUE(Launched());
  }
}

// The count is not reset between cases: BA_ITEM_ALL takes one (3 to 2), the two magic kinds take
// none, BA_ITEM_ALL_ALLIES takes another (2 to 1).
TEST_F(BattleActionsTest, AtOnceKindsLaunchOnTheNextCallWithoutAClick) {
  struct Case {
    BattleActionKind kind;
    std::int32_t userState;
    std::int32_t count;
  };
  for (const Case& c :
       {Case{BA_ITEM_ALL, AS_USING_ITEM, 2}, Case{BA_MAGIC_ALL, AS_ACTING, 2},
        Case{BA_MAGIC_ALL_ALLIES, AS_ACTING, 2}, Case{BA_ITEM_ALL_ALLIES, AS_USING_ITEM, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    g_BattleActionKind = c.kind;
    g_BattleEffect = kSpellMagic;
    Select(*selected_);
    Monster(5)->mouseFlags = 0;
    // A candidate neither hovered nor clicked still triggers these kinds.
    ExecuteBattleAction(game_, *Monster(5));
    EXPECT_TRUE(Launched());
    EXPECT_EQ(selected_->state, c.userState);
    EXPECT_EQ(game_->bag[kItemSlot].count, c.count);
  }
}

// Each bad slot ends the turn as a pass: the user goes back to charging, the clock runs again and
// no effect sprite is made.
TEST_F(BattleActionsTest, ABagSlotOutsideTheBagOrEmptyIsAPassThatTakesNothing) {
  g_BattleActionKind = BA_ITEM_SINGLE;
  for (std::int32_t slot : {10000, -1, 9999, 40}) {
    SCOPED_TRACE(slot);
    g_BattleItemSlot = slot;
    Select(*selected_);
    game_->actionDone = 0;
    const std::size_t sprites = EffectSprites().size();
    Offer(*Monster(0), true);
    EXPECT_TRUE(Launched());
    EXPECT_EQ(selected_->state, AS_CHARGING);
    EXPECT_EQ(game_->actionDone, 1);
    EXPECT_EQ(EffectSprites().size(), sprites);
  }
  // The empty slot is never decremented below zero.
  EXPECT_EQ(game_->bag[40].count, 0);
}

// The ring request is ignored for a fallen member: clock, ring flag and selection stay as they
// were.
TEST_F(BattleActionsTest, AFallenRequesterNeitherStopsTheClockNorIsSelected) {
  game_->battleSelected = nullptr;
  game_->actionDone = 1;
  game_->ringOpen = 1;
  Actor& fallen = *Member(3);
  fallen.mouseFlags = ACTOR_WANTS_RING;
  ExecuteBattleAction(game_, fallen);
  EXPECT_EQ(game_->actionDone, 1);
  EXPECT_EQ(game_->ringOpen, 1);
  EXPECT_EQ(game_->battleSelected, nullptr);
  // A living one stops the clock and is selected; asking again keeps the ring.
  Actor& member = *Member(1);
  member.mouseFlags = ACTOR_WANTS_RING;
  ExecuteBattleAction(game_, member);
  EXPECT_EQ(game_->actionDone, 0);
  EXPECT_EQ(game_->ringOpen, 0);
  EXPECT_EQ(game_->battleSelected, &member);
  game_->actionDone = 1;
  game_->ringOpen = 1;
  // Asking again while already selected leaves the ring flag as set.
  ExecuteBattleAction(game_, member);
  EXPECT_EQ(game_->ringOpen, 1);
  // No monster left: nothing is taken.
  game_->battleSelected = nullptr;
  // With no living monster the request selects nobody.
  g_LivingMonsters = 0;
  ExecuteBattleAction(game_, member);
  EXPECT_EQ(game_->battleSelected, nullptr);
}

// The summon kind names a bag slot through g_BattleEffect; the item's grade, element and restore
// and bonus fields feed the new record, the template person supplies magics, field animations and
// the basic attack, and six anim markers stand for the party slot markers.
class BattleSummonTest : public BattleActionsTest {
 protected:
  void SetUp() override {
    BattleActionsTest::SetUp();
    g_BattleActionKind = BA_SUMMON;
    selected_->record->specialSkill = 2;
    selected_->record->mp = 30;
    ItemRecord& item = game_->bag[kSummonSlot];
    item.type = 0x2000000;
    item.count = 2;
    item.craftGrade = 12;
    item.recruitElement = 3;
    item.hpRestore = 90;
    item.mpRestore = 40;
    item.attackBonus = 11;
    item.speedBonus = 6;
    // A name filled to the end with no terminator.
    std::memset(item.customName, 'A', sizeof item.customName);
    g_BattleEffect = kSummonSlot;
    CharacterRecord& creature = g_People[SUMMON_TEMPLATE_PERSON];
    creature.magics[0] = 17;
    creature.fieldAnimSet = 5;
    creature.basicAttackMagic = 8;
    for (int i = 0; i < 6; ++i) {
      // Each marker's drawFlag tells whether that party slot's marker is shown.
      game_->anims[i] = &markers_[i];
    }
  }
  void TearDown() override {
    for (AnimWidget*& marker : game_->anims) {
      marker = nullptr;
    }
    BattleActionsTest::TearDown();
  }
  // The selected actor's frame with a left click at the pointer.
  void ClickAt(std::int32_t x, std::int32_t y) {
    g_BattlePointerX = x;
    g_BattlePointerY = y;
    game_->inputBits = MB_LEFT_CLICK;
    ExecuteBattleAction(game_, *selected_);
  }
  static constexpr std::int32_t kSummonSlot = 77;
  AnimWidget markers_[6];
};

// 70 pixels off on either axis misses; (-69, +69) still hits, so each axis is tested on its own,
// although that point lies about 98 pixels away.
TEST_F(BattleSummonTest, AClickWithin69PixelsOfTheFreeSlotSummonsThere) {
  const BattlePoint free = g_PartySlotCentres[4];
  ClickAt(free.x + 70, free.y);
  ClickAt(free.x, free.y - 70);
  EXPECT_EQ(game_->battleSelected, selected_);
  EXPECT_EQ(markers_[4].drawFlag, 1);
  EXPECT_EQ(markers_[2].drawFlag, 0);
  // Only the selected actor's own frame looks at the click.
  g_BattlePointerX = free.x;
  g_BattlePointerY = free.y;
  // The left click is still in the input bits, yet member 1's frame summons nothing.
  ExecuteBattleAction(game_, *Member(1));
  EXPECT_EQ(game_->battleSelected, selected_);

  const std::int32_t living = g_LivingPartyMembers;
  Actor* cursor = game_->battleActors->cursor;
  ClickAt(free.x - 69, free.y + 69);
  ASSERT_EQ(game_->battleSelected, nullptr);
  EXPECT_EQ(game_->battleActors->cursor, cursor);
  // The new actor is appended at the tail and the list cursor does not move.
  Actor* summoned = game_->battleActors->tail;
  const CharacterRecord& record = *summoned->record;
  // -5 here, while InitSummonRecord alone writes -1.
  EXPECT_EQ(record.id, -5);
  EXPECT_EQ(record.formationSlot, 4);
  EXPECT_EQ(summoned->battleSlot, 4);
  EXPECT_EQ(summoned->side, 0);
  EXPECT_EQ(record.side, 0);
  EXPECT_EQ(record.autoBattle, 0);
  // Level from the craft grade 12 and HP from hpRestore 90; the next three come from the template
  // person.
  EXPECT_EQ(record.level, 12);
  EXPECT_EQ(record.hp, 90);
  EXPECT_EQ(record.magics[0], 17);
  EXPECT_EQ(record.fieldAnimSet, 5);
  EXPECT_EQ(record.basicAttackMagic, 8);
  EXPECT_EQ(summoned->action, 14);
  EXPECT_EQ(summoned->sprite->x, free.x);
  EXPECT_EQ(summoned->sprite->owner, summoned);
  // 30 minus the 80 paid gives -50.
  EXPECT_EQ(selected_->record->mp, -50);  // no test of the MP
  EXPECT_EQ(selected_->state, AS_ACTING);
  // The summoner acts with the script of MagicScript(0, 4) and no targets.
  EXPECT_EQ(selected_->sprite->script, GameScript_Get(MagicScript(0, 4)));
  EXPECT_EQ(Targets(*selected_->sprite), std::vector<Actor*>{});
  EXPECT_EQ(g_LivingPartyMembers, living + 1);
  EXPECT_EQ(game_->summonCount, 1);
  EXPECT_EQ(game_->bag[kSummonSlot].count, 1);
  // The markers show the party's slots again, the new one included (the
  // summoner's own follows its state).
  EXPECT_EQ(markers_[4].drawFlag, 1);
  EXPECT_EQ(markers_[2].drawFlag, 1);
}

TEST_F(BattleSummonTest, AnOccupiedSlotNeverTakesASummon) {
  const BattlePoint taken = g_PartySlotCentres[1];
  ClickAt(taken.x, taken.y);
  EXPECT_EQ(game_->battleSelected, selected_);
  EXPECT_EQ(game_->summonCount, 0);
}

TEST_F(BattleSummonTest, ASummonThatCannotBeMadeIsAPassAndTakesNoItem) {
  const BattlePoint free = g_PartySlotCentres[4];
  // 10000 and -1 lie outside the bag and 500 is empty; each is a pass that adds no actor.
  for (std::int32_t index : {10000, -1, 500}) {  // 500: an empty bag slot
    SCOPED_TRACE(index);
    Select(*selected_);
    g_BattleEffect = index;
    const std::size_t actors = BattleActors().size();
    ClickAt(free.x, free.y);
    EXPECT_EQ(game_->battleSelected, nullptr);
    EXPECT_EQ(selected_->state, AS_CHARGING);
    EXPECT_EQ(BattleActors().size(), actors);
  }
  Select(*selected_);
  g_BattleEffect = kSummonSlot;
  // With this skill value the valid slot neither summons nor takes the item.
  selected_->record->specialSkill = 9;
  ClickAt(free.x, free.y);
  EXPECT_EQ(game_->bag[kSummonSlot].count, 2);
  EXPECT_EQ(game_->summonCount, 0);
}

TEST(SummonRecordTest, AnUnterminatedNameIsCutOnACharacterAndTerminated) {
  ItemRecord item{};
  // 31 bytes of two-byte characters would split the 16th: cut to 30.
  for (std::size_t i = 0; i < sizeof item.customName; i += 2) {
    item.customName[i] = '\xA4';
    item.customName[i + 1] = '\x40';
  }
  item.craftGrade = 8;
  item.recruitElement = 2;
  item.hpRestore = 50;
  item.mpRestore = 20;
  item.defenceBonus = 4;
  item.magicBonus = 5;
  item.agilityBonus = 6;
  CharacterRecord record{};
  // A status set before is cleared by the init.
  record.poisoned = 1;
  InitSummonRecord(&record, &item);
  EXPECT_EQ(RecordText(record.summonName).size(), 30U);
  EXPECT_EQ(record.summonName[30], '\0');
  // Level, element, maxima and bonuses map from craftGrade, recruitElement, hpRestore, mpRestore
  // and the bonus fields; the defence bonus fills both baseDefence and defence.
  EXPECT_EQ(record.id, -1);
  EXPECT_EQ(record.level, 8);
  EXPECT_EQ(record.element, 2);
  EXPECT_EQ(record.maxHp, 50);
  EXPECT_EQ(record.maxMp, 20);
  EXPECT_EQ(record.baseDefence, 4);
  EXPECT_EQ(record.defence, 4);
  EXPECT_EQ(record.magic, 5);
  EXPECT_EQ(record.baseAgility, 6);
  EXPECT_EQ(record.titleIndex, 2);
  EXPECT_EQ(record.poisoned, 0);
  std::memset(item.customName, 'B', sizeof item.customName);
  // Single-byte characters need no cut: all 31 are kept before the terminator.
  InitSummonRecord(&record, &item);
  EXPECT_EQ(RecordText(record.summonName), std::string(31, 'B'));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
