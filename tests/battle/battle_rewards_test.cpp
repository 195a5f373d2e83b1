// The victory: nothing while a monster is listed, which drops and recruits
// are kept (the draws by the generator's sequence), the pay-out on the reward
// panel's right click, a full bag, hostile ids, and a battle script's box
// still open at the victory.
#include <vector>

#include "battle/battle_death.h"
#include "battle/rewards_test_support.h"
#include "datakit/wave_writer.h"
#include "engine/anim_script.h"
#include "engine/int_stack.h"
#include "engine/music_stream.h"
#include "engine/random.h"
#include "engine/sound_buffer.h"
#include "game/party/money.h"
#include "platform/headless/headless_audio.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using RewardList = std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE>;

RewardList ListOf(std::initializer_list<std::int32_t> entries) {
  RewardList list;
  list.fill(-1);
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

class BattleRewardsTest : public RewardsTest {
 protected:
  // A victory of 25 money and 20 experience whose draws kept drop 7 and a
  // level-3 slime (people row 2).
  void WinHerbAndSlime() {
    AddRecruitTemplate(2);
    g_ToolTable[7].id = 7;
    EnterWon();
    g_BattleMoneySum = 25;
    g_BattleExpSum = 20;
    ResolveVictory(game_);
    g_DropList = ListOf({7});
    g_RecruitList = ListOf({MakeRecruitEntry(3, 3)});
  }
};

TEST_F(BattleRewardsTest, TenDropsAndTwoRecruitsKeepDropFourAndRecruitOne) {
  g_DropList = ListOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  g_RecruitList = ListOf({101, 102});
  ResetGameRand();
  int kept = 0;
  RetainRewards(g_DropList, g_DropChance, kept);
  RetainRewards(g_RecruitList, g_RecruitChance, kept);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(g_DropList, ListOf({4}));
  EXPECT_EQ(g_RecruitList, ListOf({101}));
  EXPECT_EQ(GameRand(), 23281);  // the thirteenth draw
}

// The victory's drops and recruits share the four places: four drops kept
// leave no draw to the recruits.
TEST_F(BattleRewardsTest, FourKeptStopTheDrawsAndTheListsAreCompacted) {
  AddFreshMember(0, 1);
  EnterWon();
  g_DropList = ListOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  g_RecruitList = ListOf({101, 102, 103});
  ResetGameRand();
  for (int i = 0; i < 21; ++i) {
    GameRand();
  }
  ResolveVictory(game_);
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  EXPECT_EQ(g_DropList, ListOf({1, 2, 7, 8}));
  EXPECT_EQ(g_RecruitList, ListOf({}));
  EXPECT_EQ(GameRand(), 19895);  // the thirtieth: eight were drawn

  // Empty entries between noted ones draw nothing and close up.
  RewardList gappy = ListOf({-1, 5, -1, -1, 6});
  ResetGameRand();
  int kept = 0;
  RetainRewards(gappy, 100, kept);
  EXPECT_EQ(gappy, ListOf({5, 6}));
  EXPECT_EQ(GameRand() % 100, 34);  // the third draw of state 1
}

// The victory's fanfare: wave row 211 on channel 0, once.
TEST_F(BattleRewardsTest, TheVictoryPlaysItsWaveOnChannelZero) {
  const std::int16_t samples[] = {1, 2, 3, 4};
  ASSERT_TRUE(datakit::WriteBytesFile(
      "fanfare.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
  std::memcpy(g_WaveTable[BATTLE_VICTORY_WAVE].fileName, "fanfare.wav", 12);
  AddFreshMember(0, 1);
  EnterWon();
  ASSERT_NE(game_->soundChannels[0], nullptr);
  EXPECT_EQ(game_->soundChannels[0]->buffer, nullptr);
  ResolveVictory(game_);
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  EXPECT_NE(game_->soundChannels[0]->buffer, nullptr);
  for (int channel = 1; channel < SOUND_CHANNEL_COUNT; ++channel) {
    EXPECT_EQ(game_->soundChannels[channel]->buffer, nullptr) << channel;
  }
}

// The fight's music stops at the victory: its stream no longer advances.
TEST_F(BattleRewardsTest, TheVictoryStopsTheFightsMusic) {
  const std::vector<std::int16_t> samples(48000, 900);
  ASSERT_TRUE(datakit::WriteBytesFile(
      "fight.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
  texts_.Set(6600, "fight.wav");
  g_FightTable[0].musicTextId = 6600;
  AddFreshMember(0, 1);
  EnterWon();
  ASSERT_NE(game_->music, nullptr);
  ASSERT_TRUE(plat::headless::StepAudio(480));
  const std::int64_t playing = MusicStream_GetTime(*game_->music);
  ASSERT_TRUE(plat::headless::StepAudio(4800));
  EXPECT_GT(MusicStream_GetTime(*game_->music), playing) << "the fight's music plays";
  ResolveVictory(game_);
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  const std::int64_t stopped = MusicStream_GetTime(*game_->music);
  ASSERT_TRUE(plat::headless::StepAudio(4800));
  EXPECT_EQ(MusicStream_GetTime(*game_->music), stopped);
  EXPECT_EQ(plat::headless::MixedAudio().back(), 0);
}

TEST_F(BattleRewardsTest, AMonsterStillListedHoldsTheVictoryBack) {
  AddFreshMember(0, 1);
  AddMonster(0, 40);
  EnterWon();
  g_DropList = ListOf({3});
  const std::uint32_t state = GameRandState();
  ResolveVictory(game_);
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  EXPECT_EQ(GameRandState(), state);
  EXPECT_EQ(g_DropList, ListOf({3}));
}

TEST_F(BattleRewardsTest, MoneyAndItemsArriveOnceOnTheRightClick) {
  AddFreshMember(0, 1);
  g_ToolTable[RECRUIT_BLANK_ITEM_ROW].id = 270;
  game_->money = 100;
  WinHerbAndSlime();
  g_ScriptVars[1] = 0;
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  Frame();
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(game_->money, 100);
  EXPECT_EQ(FindInventoryItem(game_->bag, 7), -1);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->battlePhase, BS_LEVEL_UP);
  EXPECT_EQ(game_->money, 125);
  ASSERT_GE(FindInventoryItem(game_->bag, 7), 0);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[1].id, -1);
  EXPECT_EQ(game_->bag[1].count, 1);
  EXPECT_EQ(RecordText(game_->bag[1].customName), "Slime");
  Frame(MB_RIGHT_CLICK);  // the level-up panel takes this one
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->money, 125);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[2].count, 0);
}

// Each panel text in black, then its copy one pixel right and down in its
// colour: the reward panel (at 100, 50) from its money, experience and the
// kept rewards' names; the level-up panel (at 200, 80) from the member's
// name, title and stat grid.
TEST_F(BattleRewardsTest, ThePanelsTextsColoursAndPlaces) {
  AddFreshMember(0, 1);
  texts_.Set(6520, "Herb");
  texts_.Set(BATTLE_LEVEL_UP_TITLE_TEXT, "Title: -x");
  g_ToolTable[7].nameTextId = 6520;
  WinHerbAndSlime();
  TextRecorder recorder;
  Frame();
  const auto expectPair = [&](std::int32_t x, std::int32_t y, const std::string& body,
                              const char* colour) {
    EXPECT_EQ(recorder.At(x, y).text, "-c000000000" + body) << body;
    EXPECT_EQ(recorder.At(x + 1, y + 1).text, colour + body) << body;
  };
  expectPair(110, 270, "\xC0\xF2\xB1\x6F\xAA\xF7\xBF\xFA:25", "-c255255255");  // 獲得金錢
  expectPair(110, 295, "\xC0\xF2\xB1\x6F\xB8\x67\xC5\xE7:20", "-c255255255");  // 獲得經驗
  expectPair(115, 140, "Herb", "-c255255255");
  expectPair(115, 160, "Slime", "-c255255255");

  Frame(MB_RIGHT_CLICK);
  recorder.Clear();
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_LEVEL_UP);
  expectPair(340, 100, "Title: -x", "-c255255255");
  expectPair(405, 100, LevelUpStatGrid(*BattleActors()[0]->record).substr(11), "-c255255255");
  // The name centred on x + 90 (no font here: no width), in yellow.
  std::vector<TextCall> names;
  for (const TextCall& call : recorder.calls()) {
    if (call.y == 145 || call.y == 146) {
      names.push_back(call);
    }
  }
  ASSERT_EQ(names.size(), 2U);
  EXPECT_EQ(names[0].text, "-c000000000-x-x");
  EXPECT_EQ(names[1].text, "-c255255000-x-x");
  EXPECT_EQ(names[0].x, 290);
  EXPECT_EQ(names[1].x, 291);
}

TEST_F(BattleRewardsTest, AFullBagLosesTheItemsAndHostileIdsAreSkipped) {
  AddFreshMember(0, 1);
  EnterWon();
  for (ItemRecord& slot : game_->bag) {
    slot.id = 999;
    slot.count = 1;
  }
  g_ToolTable[7].id = 7;
  g_DropList = ListOf({7, 5000, -1});
  g_RecruitList = ListOf({MakeRecruitEntry(5, 0), MakeRecruitEntry(5, 2001)});
  game_->battlePhase = BS_REWARDS;
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->battlePhase, BS_LEVEL_UP);
  EXPECT_EQ(FindInventoryItem(game_->bag, 7), -1);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[BAG_SLOT_COUNT - 1].id, 999);

  // With room, a hostile drop or recruit still gives nothing.
  for (ItemRecord& slot : game_->bag) {
    slot = ItemRecord{};
  }
  g_DropList = ListOf({5000});
  game_->battlePhase = BS_REWARDS;
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->bag[0].count, 0);
}

TEST_F(BattleRewardsTest, AFallenMonsterLeavingEndsTheBattleWithItsRewards) {
  AddFreshMember(0, 1);
  CharacterRecord& slime = AddMonster(0, 40);
  slime.expReward = 20;
  slime.moneyReward = 7;
  slime.dropItems[0] = 0;
  slime.dropItems[1] = -1;
  slime.monsterKind = MONSTER_KIND_RECRUITABLE;
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 1;
  game_->money = 10;
  EnterWon();
  Actor& monster = *BattleActors()[1];
  monster.record->hp = 0;
  CountBattleDeath(game_, monster);
  Frame();
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);  // still listed until its animation ends
  IntStack_Push(monster.events, BEV_REMOVE);
  Frame();
  ASSERT_EQ(BattleActors().size(), 1U);
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  // From the generator's state after the entry: the herb's draw fails, the
  // slime's holds.
  EXPECT_EQ(g_DropList[0], -1);
  EXPECT_EQ(g_RecruitList[0], MakeRecruitEntry(1, 41));
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->money, 17);
  const auto held = [this](std::int32_t id) {
    int count = 0;
    for (const ItemRecord& slot : game_->bag) {
      count += slot.id == id ? slot.count : 0;
    }
    return count;
  };
  EXPECT_EQ(held(0), 0);
  EXPECT_EQ(held(-1), 1);
  Frame(MB_RIGHT_CLICK);  // the member's level-up panel
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_LEAVE);
  Frame();
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(game_->party[0]->level, 2);
  EXPECT_EQ(game_->party[0]->experience, 20);
}

TEST_F(BattleRewardsTest, ABoxOpenAtTheVictoryStaysOverThePanelsAndGoesWithTheBattle) {
  AddFreshMember(0, 1);
  SpriteList* field = game_->drawList;
  EnterWon();
  OpenBattleScriptBox();
  Sprite* sayBox = game_->sayBoxSprite;
  g_BattleExpSum = 20;
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  Frame(MB_RIGHT_CLICK);
  Frame(MB_RIGHT_CLICK);
  bool listed = false;
  for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
    listed = listed || s == sayBox;
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(game_->sayBoxSprite, sayBox);
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_LEAVE);
  Frame();
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->drawList, field);
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_EQ(game_->party[0]->level, 2);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
