// The battle events on an actor's stack: their order, the sender kept past
// its sprite's deletion, poses, removal; the actor's hit box; the popups.
#include "battle/battle_events.h"

#include <memory>

#include "battle/battle_damage.h"
#include "battle/battle_flow.h"
#include "battle/battle_hit.h"
#include "battle/battle_scene.h"
#include "battle/battle_tick.h"
#include "battle/hits_test_support.h"
#include "engine/picture.h"
#include "game/world/actor_list.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class EventsTest : public HitsTest {
 protected:
  void EnterArmedDuel() {
    EnterDuel();
    member_->record->attack = 50;
    monster_->record->defence = 30;
    member_->record->level = 1;  // no level draw
  }
  std::int32_t Process(Actor& actor) { return ProcessBattleEvents(game_, actor); }
};

TEST_F(EventsTest, LastInFirstOutHurtAndHitInOneFrame) {
  EnterArmedDuel();
  // Message 1 then 2: the hurt state is set first and the hit takes it back.
  Send(*monster_, *member_, BEV_HIT_CHECK);
  Send(*monster_, *member_, BEV_HURT);
  monster_->state = AS_CHARGING;
  ResetGameRand();
  EXPECT_EQ(Process(*monster_), 1);
  EXPECT_EQ(monster_->state, AS_CHARGING);
  EXPECT_EQ(monster_->events.head, nullptr);
  EXPECT_EQ(monster_->record->hp, 10000 - 802);

  // 2 then 1: the target stays hurt, to go back to charging afterwards.
  Send(*monster_, *member_, BEV_HURT);
  Send(*monster_, *member_, BEV_HIT_CHECK);
  Process(*monster_);
  EXPECT_EQ(monster_->state, AS_HURT);
  EXPECT_EQ(monster_->savedState, AS_CHARGING);
}

TEST_F(EventsTest, ASecondHurtKeepsTheStateToGoBackTo) {
  EnterArmedDuel();
  monster_->state = AS_CHARGING;
  // Two hurts in two frames, the first one's animation not over yet.
  for (int hurt = 0; hurt < 2; ++hurt) {
    Send(*monster_, *member_, BEV_HURT);
    Actor_Update(game_, *monster_, 0, 0, 0);
    EXPECT_EQ(monster_->state, AS_HURT) << hurt;
  }
  monster_->sprite->flags = BATTLE_ANIMATION_DONE;
  Actor_Update(game_, *monster_, 0, 0, 0);
  EXPECT_EQ(monster_->state, AS_CHARGING);
}

TEST_F(EventsTest, RemovalAnswersAtOnceAndLosesTheRest) {
  EnterArmedDuel();
  Send(*monster_, *member_, BEV_SURE_HIT);
  SendOwnerEvent(*monster_, BEV_REMOVE);
  EXPECT_EQ(Process(*monster_), -1);
  EXPECT_EQ(monster_->record->hp, 10000);
}

TEST_F(EventsTest, SureHitsSkipTheFallenAndOtherCodesDoNothing) {
  EnterArmedDuel();
  monster_->record->hp = 0;
  monster_->action = 7;
  SendOwnerEvent(*monster_, BEV_RESTORE_POSE);
  Send(*monster_, *member_, BEV_SURE_HIT);  // dropped with its sender
  SendOwnerEvent(*monster_, BEV_INTRO_DONE);
  SendOwnerEvent(*monster_, 99);
  EXPECT_EQ(Process(*monster_), 1);
  EXPECT_EQ(monster_->record->hp, 0);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_FALLEN);
  EXPECT_EQ(monster_->sprite->flags, BATTLE_ANIMATION_DONE);
  EXPECT_EQ(monster_->restoreAction, -1);
}

TEST_F(EventsTest, RestoringThePoseFollowsHpUnlessAScriptIsPushed) {
  EnterArmedDuel();
  struct Case {
    std::int32_t hp, pose;
  };
  for (const Case& c : {Case{999, BATTLE_ACTION_WEAK}, Case{5000, 16}}) {
    monster_->record->hp = c.hp;
    monster_->restoreAction = 16;
    SendOwnerEvent(*monster_, BEV_RESTORE_POSE);
    Process(*monster_);
    EXPECT_EQ(monster_->action, c.pose);
    EXPECT_EQ(monster_->restoreAction, -1);
  }
  const GameScript pushed;
  monster_->sprite->pushedScript = &pushed;
  monster_->restoreAction = 17;
  SendOwnerEvent(*monster_, BEV_RESTORE_POSE);
  Process(*monster_);
  EXPECT_EQ(monster_->action, 16);
  EXPECT_EQ(monster_->restoreAction, 17);
  monster_->sprite->pushedScript = nullptr;
}

TEST_F(EventsTest, ASparkThatHitAndEndedStillDamagesForItsOwner) {
  EnterArmedDuel();
  SetScript(600, "Message 1\nEnd");
  Sprite* spark = SpriteList_Append(*game_->drawList);
  spark->owner = member_;
  spark->targets[0] = monster_;
  spark->script = GameScript_Get(600);
  const std::int32_t sprites = game_->drawList->count;
  DrawBattleScene(game_);
  ASSERT_EQ(game_->drawList->count, sprites - 1);  // the spark is gone
  ResetGameRand();
  Process(*monster_);
  EXPECT_EQ(monster_->record->hp, 10000 - 802);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_HURT);
  EXPECT_EQ(monster_->restoreAction, BATTLE_ACTION_IDLE);  // the pose before the hit
}

TEST_F(EventsTest, AnAttackerGoneBeforeTheReadDropsTheEvent) {
  EnterArmedDuel();
  Send(*monster_, *member_, BEV_HIT_CHECK);
  Send(*monster_, *member_, BEV_FUNCTION);
  UseEffect(3, 1, 19);
  ActorList_SetCursor(*game_->battleActors, member_);
  ActorList_RemoveCurrent(*game_->battleActors);
  game_->leader = nullptr;
  ResetGameRand();
  EXPECT_EQ(Process(*monster_), 1);
  EXPECT_EQ(monster_->record->hp, 10000);
  EXPECT_EQ(GameRand(), 41);  // nothing rolled
}

// The sender's owner is judged by the actor, not by its address: once it has
// gone, an event it sent is dropped, even when a new actor (a summon) has
// been built where it lived and takes part in the battle.
TEST_F(EventsTest, AnEventOfAGoneSenderIsNotCreditedToANewActorAtItsAddress) {
  EnterArmedDuel();
  Send(*monster_, *member_, BEV_HIT_CHECK);
  Actor* const next = member_->next;
  Actor* const prev = member_->prev;
  Sprite* const body = member_->sprite;
  const CharacterRecord record = *member_->record;
  Actor_Destruct(*member_);
  Actor_Construct(*member_);
  member_->next = next;
  member_->prev = prev;
  member_->sprite = body;
  member_->record = new CharacterRecord(record);
  ResetGameRand();
  EXPECT_EQ(Process(*monster_), 1);
  EXPECT_EQ(monster_->record->hp, 10000);
  EXPECT_EQ(GameRand(), 41);  // nothing rolled
}

// An actor that leaves takes its name off its sprites still in flight, so
// that what they send later names nobody, whoever comes to live at its
// address.
TEST_F(EventsTest, ALeaversSpritesInFlightLoseTheirOwner) {
  EnterArmedDuel();
  Sprite* spark = SpriteList_Append(*game_->drawList);
  spark->owner = member_;
  SendOwnerEvent(*member_, BEV_REMOVE);
  std::int32_t request = 0;
  UpdateBattleActors(game_, request);
  ASSERT_EQ(game_->battleActors->count, 1);
  EXPECT_EQ(spark->owner, nullptr);
}

// The exchange's bonus is only set by the next command (the attack button and
// the magic menu clear it, a computer turn sets 1): entering a battle keeps
// what the last one's counter-attacks left, and the first item exchange,
// which sets nothing, hits that much harder.
TEST_F(EventsTest, TheDamageBonusOfTheLastBattleCarriesIntoTheFirstItemExchange) {
  EnterArmedDuel();
  g_BattleDamageBonus = 0;
  Actor_StartCounter(game_, *monster_, *member_);
  Actor_StartCounter(game_, *member_, *monster_);
  LeaveBattle(game_);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(g_BattleDamageBonus, 2 * COUNTER_DAMAGE_BONUS);
  member_ = BattleActors()[0];
  monster_ = BattleActors()[1];
  member_->record->attack = 50;
  monster_->record->defence = 30;
  member_->record->level = 1;                                          // no level draw
  g_BattleEffect = static_cast<std::int32_t>(BATTLE_EFFECT_ITEM_BIT);  // an item's effect word
  struct Case {
    std::int32_t bonus, damage;
  };
  // 802 without a bonus (as the plain hit check), 40 % more with it.
  for (const Case& c : {Case{g_BattleDamageBonus, 1122}, Case{0, 802}}) {
    g_BattleDamageBonus = c.bonus;
    monster_->record->hp = 10000;
    Send(*monster_, *member_, BEV_SURE_HIT);
    Process(*monster_);
    EXPECT_EQ(monster_->record->hp, 10000 - c.damage) << c.bonus;
  }
}

TEST_F(EventsTest, TheHitBoxShrinksMidSizedFramesToACentredStrip) {
  EnterDuel();
  Picture picture;
  auto frame = std::make_unique<PicFrame>();
  frame->hotX = 10;
  frame->hotY = 20;
  frame->offsetX = 5;
  frame->offsetY = 0;
  picture.frames.push_back(std::move(frame));
  Sprite& body = *monster_->sprite;
  body.picture = &picture;
  body.frameIndex = 0;
  Sprite_SetPos(body, 100, 100);
  PicFrame& f = *picture.frames[0];
  // Left edge 95, top 80.
  struct Case {
    std::int32_t width, height, x, y;
    bool inside;
  };
  for (const Case& c :
       {Case{200, 100, 125, 90, false}, Case{200, 100, 126, 90, true},
        Case{200, 100, 265, 90, false}, Case{200, 100, 264, 90, true}, Case{400, 100, 96, 90, true},
        Case{400, 100, 95, 90, false}, Case{140, 100, 96, 90, true}, Case{100, 300, 96, 160, false},
        Case{100, 300, 96, 161, true}, Case{100, 100, 96, 180, false}}) {
    f.width = c.width;
    f.height = c.height;
    EXPECT_EQ(Actor_HitTest(*monster_, c.x, c.y), c.inside)
        << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
  body.picture = nullptr;
  EXPECT_FALSE(Actor_HitTest(*monster_, 96, 90));
}

class PopupsTest : public HitsTest {
 protected:
  void SetUp() override {
    HitsTest::SetUp();
    texts_.Set(985, "MISS");
    texts_.Set(700, "ATK");
    texts_.Set(42, "hello");
  }
};

TEST_F(PopupsTest, PairsWithTheirScriptsLayersAndOffsets) {
  EnterDuel();
  struct Expect {
    std::int32_t shadowScript, shadowX, shadowY, textScript, textX, textY;
  };
  const auto check = [&](const Expect& e, std::int32_t value) {
    const std::vector<Sprite*> popups = Popups();
    ASSERT_GE(popups.size(), 2U);
    const Sprite& shadow = *popups[popups.size() - 2];
    const Sprite& text = *popups.back();
    EXPECT_EQ(shadow.layer, 3);
    EXPECT_EQ(text.layer, 4);
    EXPECT_EQ(shadow.script, GameScript_Get(e.shadowScript));
    EXPECT_EQ(text.script, GameScript_Get(e.textScript));
    EXPECT_EQ(shadow.x, e.shadowX);
    EXPECT_EQ(shadow.y, e.shadowY);
    EXPECT_EQ(text.x, e.textX);
    EXPECT_EQ(text.y, e.textY);
    EXPECT_EQ(text.userValue, value);
  };
  for (std::int32_t n = 20000; n <= 20009; ++n) {
    SetScript(n, "Wait 5\nEnd");
  }
  ShowNumberPopup(game_, -12, 300, 200);
  check({20001, 301, 201, 20000, 300, 200}, -12);
  ShowNumberPopup2(game_, 0, 300, 200);
  check({20003, 301, 201, 20002, 300, 200}, 0);
  ShowLabelledNumberPopup(game_, 2, 5, 300, 200);
  check({20005, 301, 201, 20004, 300, 200}, 5);
  EXPECT_EQ(Popups().back()->userIndex, 2);
  ShowLabelledNumberPopup(game_, 0, 0, 300, 200);
  check({20007, 301, 201, 20006, 300, 200}, 0);
  ShowResTextPopup(game_, 42, 300, 200);
  check({20008, 300, 200, 20009, 301, 201}, 42);
}

TEST_F(PopupsTest, TheirTextsInTheSpritesTint) {
  EnterDuel();
  ShowNumberPopup(game_, 0, 300, 200);
  Sprite& miss = *Popups().back();
  miss.tintR = 255;
  miss.tintG = 7;
  EXPECT_EQ(DrawnText(miss), "-c255007000MISS");
  miss.userValue = 34;
  EXPECT_EQ(DrawnText(miss), "-c255007000+34");
  ShowNumberPopup2(game_, 0, 300, 200);
  EXPECT_EQ(DrawnText(*Popups().back()), "-c000000000+0");
  ShowLabelledNumberPopup(game_, 0, -3, 300, 200);
  EXPECT_EQ(DrawnText(*Popups().back()), "-c000000000ATK-3");
  ShowResTextPopup(game_, 42, 300, 200);
  EXPECT_EQ(DrawnText(*Popups().back()), "-c000000000hello");
  g_TextBuffer[0] = 'x';
  g_TextBuffer[1] = '\0';
  ShowResTextPopup(game_, -1, 300, 200);
  EXPECT_EQ(DrawnText(*Popups().back()), "x");  // nothing drawn
}

TEST_F(PopupsTest, LongTextsAreCutOnACharacterBoundary) {
  // 300 bytes: "a" then Big5 pairs, so byte 255 would split a character.
  std::string longText = "a";
  while (longText.size() < 300) {
    longText += "\xA4\x40";
  }
  texts_.Set(42, longText);
  EnterDuel();
  ShowResTextPopup(game_, 42, 0, 0);
  Sprite& popup = *Popups().back();
  popup.tintR = popup.tintG = popup.tintB = 100;
  const std::string drawn = DrawnText(popup);
  // "-c100100100" (11 bytes), "a" and 121 whole pairs: 254 of 255 bytes.
  EXPECT_EQ(drawn.size(), 254U);
}

TEST_F(PopupsTest, StatusIconsFollowTheirActorWhileItLives) {
  EnterDuel();
  Sprite icon;
  icon.owner = monster_;
  Sprite_SetPos(*monster_->sprite, 40, 50);
  FollowActorCallback(&icon);  // no frame: at the owner's position
  EXPECT_EQ(icon.x, 40);
  EXPECT_EQ(icon.y, 50);
  icon.owner = nullptr;
  Sprite_SetPos(*monster_->sprite, 70, 80);
  EXPECT_EQ(FollowActorCallback(&icon), 1);
  EXPECT_EQ(icon.x, 40);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
