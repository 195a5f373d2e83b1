// The item launchers and the item's direct effects: each launcher's effect
// sprites (where, owner, targets), who receives the effects, the missing-
// animation box, the effect word, revival, replaced modifiers and the pose.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_hit.h"
#include "battle/battle_launch_test_support.h"
#include "battle/battle_launchers.h"
#include "battle/battle_popups.h"
#include "game/ui/cursor_shape.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// This is the tool-function row the test item's effect points to.
constexpr std::int32_t kEffectRow = 30;

using Point = std::pair<std::int32_t, std::int32_t>;

class BattleItemLaunchersTest : public BattleLaunchTest {
 protected:
  // The attack bonus of 7 is the mark that Boosted looks for on actors the item reached.
  // g_BattleMagic is set to 33 so the effect-word test can show item launches leave it alone.
  void SetUp() override {
    BattleLaunchTest::SetUp();
    MakeEffect(kEffectRow);
    item_.effect = kEffectRow;
    item_.attackBonus = 7;
    EnterFullBattle();
    g_BattleMagic = 33;
  }
  // Actors whose attack modifier the item set (the living ones it reached).
  std::vector<Actor*> Boosted() {
    // The result relies on every attackMod being reset to 0 before the launch, and it keeps
    // BattleActors order so it can be compared with a case's list.
    std::vector<Actor*> boosted;
    for (Actor* actor : BattleActors()) {
      if (actor->record->attackMod == 7) {
        boosted.push_back(actor);
      }
    }
    return boosted;
  }
  static Point At(const Sprite& sprite) { return Point{sprite.x, sprite.y}; }
  static Point At(const Actor* actor) { return At(*actor->sprite); }
  // The headless platform records every message box, so the count shows whether a launch reported
  // something.
  std::size_t BoxCount() { return plat::headless::MessageBoxes().size(); }

  ItemRecord item_{};
};

// One expected effect sprite: where it plays and what it targets.
struct Expected {
  // Targets holds only the non-null targets, as Targets() returns them.
  Point at;
  std::vector<Actor*> targets;
};

TEST_F(BattleItemLaunchersTest, EachLauncherPlaysItsSpritesOverItsTargetsAndAppliesTheItem) {
  using Launcher = bool (*)(Game*, Actor*, Actor*, const ItemRecord*);
  struct Case {
    const char* name;
    Launcher launch;
    Actor* user;
    Actor* target;
    bool owned;
    std::vector<Expected> sprites;
    std::vector<Actor*> boosted;
  };
  // These arrays are indexed by slot; p[4] stays null because party slot 4 is empty.
  Actor* m[6];
  Actor* p[6];
  for (int i = 0; i < 6; ++i) {
    m[i] = Monster(i);
    p[i] = Member(i);
  }
  // Row and column sprites name fallen actors as targets, but only living ones are boosted: m[1]
  // in the front row and the column, and p[3] on the party side. Alt launchers play one sprite per
  // actor. All opponents first plays a sprite at the user with no targets. Ally launchers leave
  // sprites unowned and untargeted, yet still apply the item, except the deferred one.
  const std::vector<Case> cases = {
      {"single", UseItemSingle, p[0], m[4], true, {{At(m[4]), {m[4]}}}, {m[4]}},
      {"front row, fallen included",
       UseItemRow,
       p[0],
       m[0],
       true,
       {{{148, 344}, {m[0], m[1], m[2]}}},
       {m[0], m[2]}},
      {"back row",
       UseItemRow,
       p[0],
       m[5],
       true,
       {{{52, 267}, {m[3], m[4], m[5]}}},
       {m[3], m[4], m[5]}},
      {"row alt",
       UseItemRowAlt,
       p[0],
       m[4],
       true,
       {{At(m[3]), {m[3]}}, {At(m[4]), {m[4]}}, {At(m[5]), {m[5]}}},
       {m[3], m[4], m[5]}},
      {"column from the back",
       UseItemColumn,
       p[0],
       m[4],
       true,
       {{{257, 264}, {m[4], m[1]}}},
       {m[4]}},
      {"column alt",
       UseItemColumnAlt,
       p[0],
       m[2],
       true,
       {{At(m[2]), {m[2]}}, {At(m[5]), {m[5]}}},
       {m[2], m[5]}},
      {"all opponents",
       UseItemAllOpponents,
       p[1],
       p[1],
       true,
       {{At(p[1]), {}},
        {At(m[0]), {m[0]}},
        {At(m[1]), {m[1]}},
        {At(m[2]), {m[2]}},
        {At(m[3]), {m[3]}},
        {At(m[4]), {m[4]}},
        {At(m[5]), {m[5]}}},
       {m[0], m[2], m[3], m[4], m[5]}},
      {"monsters' row lands on the party",
       UseItemRow,
       m[0],
       p[5],
       true,
       {{{745, 424}, {p[3], p[5]}}},
       {p[5]}},
      {"single ally", UseItemSingleAlly, p[0], p[2], true, {{At(p[2]), {p[2]}}}, {p[2]}},
      {"deferred ally", UseItemDeferredAlly, p[2], p[2], false, {{At(p[2]), {}}}, {}},
      {"ally row", UseItemAllyRow, p[0], p[1], false, {{{639, 341}, {}}}, {p[0], p[1], p[2]}},
      {"ally row alt",
       UseItemAllyRowAlt,
       p[0],
       p[5],
       false,
       {{At(p[3]), {}}, {At(p[5]), {}}},
       {p[5]}},
      {"ally column, empty partner",
       UseItemAllyColumn,
       p[0],
       p[1],
       false,
       {{At(p[1]), {}}},
       {p[1]}},
      {"ally column alt",
       UseItemAllyColumnAlt,
       p[0],
       p[0],
       false,
       {{At(p[0]), {}}, {At(p[3]), {}}},
       {p[0]}},
      {"all allies",
       UseItemAllAllies,
       p[1],
       nullptr,
       false,
       {{At(p[0]), {}}, {At(p[1]), {}}, {At(p[2]), {}}, {At(p[3]), {}}, {At(p[5]), {}}},
       {p[0], p[1], p[2], p[5]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's boosts are cleared so that Boosted sees only this launch.
    for (Actor* actor : BattleActors()) {
      actor->record->attackMod = 0;
    }
    // Dropping the first before.size() sprites assumes a launch's sprites follow the earlier ones
    // in list order.
    const std::vector<Sprite*> before = EffectSprites();
    // Setting the gauge nonzero lets the check below show that the launch empties it.
    c.user->gauge = 100.0F;
    ASSERT_TRUE(c.launch(game_, c.user, c.target, &item_));
    std::vector<Sprite*> sprites = EffectSprites();
    sprites.erase(sprites.begin(), sprites.begin() + static_cast<std::ptrdiff_t>(before.size()));
    ASSERT_EQ(sprites.size(), c.sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      EXPECT_EQ(At(*sprites[i]), c.sprites[i].at) << i;
      EXPECT_EQ(Targets(*sprites[i]), c.sprites[i].targets) << i;
      EXPECT_EQ(sprites[i]->owner, c.owned ? c.user : nullptr) << i;
      EXPECT_EQ(sprites[i]->pictureId, kFxPicture);
    }
    EXPECT_EQ(Boosted(), c.boosted);
    EXPECT_EQ(c.user->action, 23);
    EXPECT_EQ(c.user->state, AS_USING_ITEM);
    EXPECT_EQ(c.user->gauge, 0.0F);
  }
}

TEST_F(BattleItemLaunchersTest, TheEffectWordMarksItemsAndLeavesTheMagicAlone) {
  ASSERT_TRUE(UseItemSingle(game_, Member(0), Monster(0), &item_));
  // A launch at an opponent sets bits 31 and 30 above the effect row, while an ally launch sets
  // only bit 31.
  EXPECT_EQ(static_cast<std::uint32_t>(g_BattleEffect), 0xC0000000U | kEffectRow);
  ASSERT_TRUE(UseItemSingleAlly(game_, Member(0), Member(1), &item_));
  EXPECT_EQ(static_cast<std::uint32_t>(g_BattleEffect), 0x80000000U | kEffectRow);
  EXPECT_EQ(g_BattleMagic, 33);
}

TEST_F(BattleItemLaunchersTest, TheDeferredItemEndsTheSelection) {
  game_->battleSelected = Member(0);
  // A deferred ally item clears the selected actor and applies nothing yet.
  ASSERT_TRUE(UseItemDeferredAlly(game_, Member(0), Member(0), &item_));
  EXPECT_EQ(game_->battleSelected, nullptr);
  EXPECT_EQ(Boosted(), std::vector<Actor*>{});
}

TEST_F(BattleItemLaunchersTest, AnEffectWithoutAnimationIsReportedOncePerLaunch) {
  // 道具功能表%d沒有特效資料 / 道具錯誤
  const std::string caption = "\xB9\x44\xA8\xE3\xBF\xF9\xBB\x7E";
  struct Case {
    std::int32_t effect;
    const char* number;
  };
  // Row 31 gets the picture but script 0, which counts as an effect without animation, as do rows
  // -1 and 300.
  MakeEffect(kEffectRow + 1, 0);
  for (const Case& c : {Case{kEffectRow + 1, "31"}, Case{-1, "-1"}, Case{300, "300"}}) {
    SCOPED_TRACE(c.number);
    item_.effect = c.effect;
    const std::size_t boxes = BoxCount();
    ASSERT_TRUE(UseItemRowAlt(game_, Member(0), Monster(4), &item_));
    // Row alt plays three sprites, yet exactly one box appears per launch.
    ASSERT_EQ(BoxCount(), boxes + 1);
    const auto& box = plat::headless::MessageBoxes().back();
    // The text is two fixed byte runs with the effect number in decimal between them, compared
    // byte for byte.
    EXPECT_EQ(box.text, std::string("\xB9\x44\xA8\xE3\xA5\x5C\xAF\xE0\xAA\xED") + c.number +
                            "\xA8\x53\xA6\xB3\xAF\x53\xAE\xC4\xB8\xEA\xAE\xC6");
    EXPECT_EQ(box.caption, caption);
    // The launch goes on: the direct effects are applied all the same.
    EXPECT_EQ(Monster(3)->record->attackMod, 7);
    // All opponents never asks.
    ASSERT_TRUE(UseItemAllOpponents(game_, Member(0), Member(0), &item_));
    EXPECT_EQ(BoxCount(), boxes + 1);
  }
}

TEST_F(BattleItemLaunchersTest, NoItemOrNoTargetIsAPass) {
  Actor& user = *Member(0);
  game_->actionDone = 0;
  // A null item is a pass: the call returns false, the user goes back to charging and the clock
  // flag is set. A null target plays no sprites.
  EXPECT_FALSE(UseItemSingle(game_, &user, Monster(0), nullptr));
  EXPECT_EQ(user.state, AS_CHARGING);
  EXPECT_EQ(game_->actionDone, 1);
  EXPECT_FALSE(UseItemRow(game_, &user, nullptr, &item_));
  EXPECT_EQ(EffectSprites().size(), 0U);
}

TEST_F(BattleItemLaunchersTest, RevivalSetsOneHpBeforeTheRestoreAndCountsTheLiving) {
  // Kind 10 with subtype 17 is the revival case. Subtype 16 in the second half of this test shows
  // the HP item alone does nothing to the fallen.
  ToolFunctionRecord& revive = MakeEffect(kEffectRow);
  revive.kind = 10;
  revive.subtype = 17;
  item_.attackBonus = 0;
  item_.hpRestore = 5;
  const std::int32_t living = g_LivingPartyMembers;
  Actor& fallen = *Member(3);
  EXPECT_TRUE(ApplyItemToTarget(game_, &fallen, &item_));
  // Revival sets HP to 1 and then adds the restore of 5, giving 6; the fallen member also counts
  // as living again.
  EXPECT_EQ(fallen.record->hp, 6);
  EXPECT_EQ(g_LivingPartyMembers, living + 1);
  EXPECT_EQ(fallen.action, 20);  // still weak: 6 < 100 / 10
  // A fallen monster is not revived, and nothing reaches the fallen.
  EXPECT_FALSE(ApplyItemToTarget(game_, Monster(1), &item_));
  EXPECT_EQ(Monster(1)->record->hp, 0);
  // Without the revival an HP item does nothing to a fallen member.
  revive.subtype = 16;
  Member(0)->record->hp = 0;
  ApplyItemToTarget(game_, Member(0), &item_);
  EXPECT_EQ(Member(0)->record->hp, 0);
  EXPECT_EQ(g_LivingPartyMembers, living + 1);
}

TEST_F(BattleItemLaunchersTest, ASecondBonusReplacesTheFirstForFiveTurns) {
  Actor& target = *Member(1);
  CharacterRecord& record = *target.record;
  item_.attackBonus = 9;
  item_.defenceBonus = 2;
  item_.magicBonus = 3;
  item_.speedBonus = 4;
  item_.agilityBonus = -5;
  item_.mpRestore = -60;
  // The first application sets every modifier; shortening attackModTurns to 1 then shows the
  // second application resets it to 5.
  ApplyItemToTarget(game_, &target, &item_);
  record.attackModTurns = 1;
  item_.attackBonus = 4;
  EXPECT_FALSE(ApplyItemToTarget(game_, &target, &item_));
  EXPECT_EQ(record.attackMod, 4);
  EXPECT_EQ(record.attackModTurns, 5);
  EXPECT_EQ(record.defenceMod, 2);
  EXPECT_EQ(record.magicMod, 3);
  EXPECT_EQ(record.speedMod, 4);
  EXPECT_EQ(record.agilityMod, -5);
  EXPECT_EQ(record.agilityModTurns, 5);
  // Starting from 50 MP, a restore of -60 would give -10, which is clamped to 0.
  EXPECT_EQ(record.mp, 0);  // clamped
}

TEST_F(BattleItemLaunchersTest, AWeakTargetHealedAboveATenthStandsUp) {
  Actor& target = *Member(2);
  target.record->hp = 5;
  target.action = 20;
  item_.attackBonus = 0;
  item_.hpRestore = 40;
  // Healing from 5 to 45 HP passes a tenth of maxHp (10), so the weak pose 20 becomes 14. From 1,
  // healing by 2 gives 3, which is still below 10, so the pose stays.
  EXPECT_TRUE(ApplyItemToTarget(game_, &target, &item_));
  EXPECT_EQ(target.action, 14);
  // Still below a tenth: the pose stays.
  target.record->hp = 1;
  target.action = 20;
  item_.hpRestore = 2;
  EXPECT_TRUE(ApplyItemToTarget(game_, &target, &item_));
  EXPECT_EQ(target.action, 20);
}

TEST_F(BattleItemLaunchersTest, EachChangeShowsItsPopupOneStepFurtherDownRight) {
  Actor& target = *Member(2);
  item_.hpRestore = -5;
  item_.mpRestore = 6;
  item_.agilityBonus = 8;
  // Sprites present before the call are recorded so that only the popups this application adds are
  // collected.
  std::vector<Sprite*> before;
  for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
    before.push_back(s);
  }
  ApplyItemToTarget(game_, &target, &item_);
  std::vector<std::pair<Point, std::int32_t>> popups;  // text sprites: where, value
  for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
    if (s->layer == POPUP_TEXT_LAYER &&
        std::find(before.begin(), before.end(), s) == before.end()) {
      popups.emplace_back(At(*s), s->userValue);
    }
  }
  const Point at = At(&target);
  // Popups come in the order HP, MP, attack (the fixture's 7), agility. The first sits 20 below
  // the target and each later one is 20 further right and 20 further down.
  const std::vector<std::pair<Point, std::int32_t>> expected = {
      {{at.first, at.second + 20}, -5},
      {{at.first + 20, at.second + 40}, 6},
      {{at.first + 40, at.second + 60}, 7},
      {{at.first + 60, at.second + 80}, 8},
  };
  EXPECT_EQ(popups, expected);
}

TEST_F(BattleItemLaunchersTest, AnItemThatTakesALivingActorToZeroHpCountsTheDeath) {
  item_.attackBonus = 0;
  // A restore of -150 on 100 HP is clamped to 0, which removes one living monster and adds its
  // experience reward of 10.
  item_.hpRestore = -150;
  Monster(0)->record->expReward = 10;
  const std::int32_t monsters = g_LivingMonsters;
  const std::int32_t members = g_LivingPartyMembers;
  const std::int32_t exp = g_BattleExpSum;
  ApplyItemToTarget(game_, Monster(0), &item_);
  EXPECT_EQ(Monster(0)->record->hp, 0);
  EXPECT_EQ(g_LivingMonsters, monsters - 1);
  EXPECT_EQ(g_BattleExpSum, exp + 10);
  // The fallen are past the item: no second death.
  ApplyItemToTarget(game_, Monster(0), &item_);
  EXPECT_EQ(g_LivingMonsters, monsters - 1);
  // A member falls back to charging, by way of the hurt pose.
  Member(0)->state = AS_READY;
  ApplyItemToTarget(game_, Member(0), &item_);
  EXPECT_EQ(g_LivingPartyMembers, members - 1);
  EXPECT_EQ(Member(0)->state, AS_HURT);
  EXPECT_EQ(Member(0)->savedState, AS_CHARGING);
  EXPECT_EQ(Member(0)->action, BATTLE_ACTION_HURT);
}

// This test needs only the base battle fixture, not the six-a-side launch battle.
class ItemKillTest : public BattleTest {};

TEST_F(ItemKillTest, TheLastMonsterKilledByAnItemFallsAndTheBattleIsWon) {
  constexpr std::int32_t kBombScript = 905;
  EnterSlimeDuel(0, [] {
    // The effect script only waits, so the monster's fall has to come from the item's direct HP
    // change.
    SetScript(kBombScript, "Wait 1\nEnd");  // the item's effect sends nothing
    ToolFunctionRecord& effect = g_ToolFunctionTable[kEffectRow];
    effect.effectPicture = 7000;
    effect.effectScript = kBombScript;
  });
  ItemRecord bomb{};
  bomb.effect = kEffectRow;
  bomb.hpRestore = -999;
  Actor* user = BattleActors()[0];
  ASSERT_TRUE(UseItemSingle(game_, user, BattleActors()[1], &bomb));
  // After the launch the clock flag is cleared so the battle can keep running frame by frame.
  game_->actionDone = 0;
  EXPECT_EQ(g_LivingMonsters, 0);
  // The loop gives the battle at most 200 frames to leave the running phase.
  for (int frame = 0; frame < 200 && game_->battlePhase == BS_RUNNING; ++frame) {
    UpdateBattle(game_);
  }
  EXPECT_EQ(game_->battlePhase, BS_REWARDS);
  // Only the user remains in the actor list once the killed monster is gone and rewards begin.
  EXPECT_EQ(game_->battleActors->count, 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
