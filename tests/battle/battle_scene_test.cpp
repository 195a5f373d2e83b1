// The drawn battle: the sort order of its sprites (layer, then the wrapping
// key y x 65536 + x, ties in list order), and the removal of sprites whose
// script ended, except a live actor's own sprite; an ended status icon lets
// go of its field.
#include "battle/battle_scene.h"

#include <string>
#include <vector>

#include "battle/battle_statuses.h"
#include "battle/battle_test_support.h"
#include "battle/status_countdowns.h"
#include "datakit/anim_script_assembler.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kWaitScript = 901;
constexpr std::int32_t kEndScript = 902;

std::vector<std::int32_t> g_DrawOrder;

std::int32_t RecordDraw(Sprite* sprite) {
  g_DrawOrder.push_back(sprite->id);
  return 1;
}

class BattleSceneTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    g_DrawOrder.clear();
    SetScript(kWaitScript, "Wait 50\nEnd");
    SetScript(kEndScript, "End");
  }
  Sprite& Add(std::int32_t id, std::int32_t layer, std::int32_t x, std::int32_t y,
              std::int32_t script) {
    Sprite* sprite = SpriteList_Append(*game_->battleDrawList);
    sprite->id = id;
    sprite->layer = layer;
    sprite->x = x;
    sprite->y = y;
    sprite->script = GameScript_Get(script);
    sprite->onFrameEnd = RecordDraw;
    return *sprite;
  }
};

TEST(BattleSpriteOrder, LayerThenWrappingKeyAndNeverEqual) {
  Sprite a;
  Sprite b;
  struct Case {
    std::int32_t layerA, xA, yA, layerB, xB, yB, result;
  };
  for (const Case& c :
       {Case{0, 500, 500, 1, 0, 0, -1}, Case{2, 0, 0, 1, 500, 500, 1}, Case{1, 10, 5, 1, 0, 6, -1},
        Case{1, 9, 5, 1, 8, 5, 1}, Case{1, -1, 5, 1, 70000, 4, -1}, Case{1, 3, 3, 1, 3, 3, 1}}) {
    a.layer = c.layerA;
    a.x = c.xA;
    a.y = c.yA;
    b.layer = c.layerB;
    b.x = c.xB;
    b.y = c.yB;
    EXPECT_EQ(CompareBattleSprites(&a, &b), c.result) << c.xA << "," << c.yA;
  }
  EXPECT_EQ(CompareBattleSprites(&b, &a), 1);
  EXPECT_EQ(a.depthKey, 3 * 65536 + 3);
  a.x = -1;
  a.y = 0x8000;
  CompareBattleSprites(&a, &b);
  EXPECT_EQ(a.depthKey, static_cast<std::int32_t>(0x7FFFFFFFU));
}

TEST_F(BattleSceneTest, SpritesDrawSortedAndEndedOnesLeaveButAnActorsStays) {
  AddMember(0, 1, 50, 50);
  ASSERT_TRUE(Enter());
  Actor& member = *BattleActors()[0];
  member.sprite->id = 1;
  member.sprite->layer = 2;
  member.sprite->script = GameScript_Get(kEndScript);  // its pose ended
  Add(2, 1, 10, 300, kWaitScript);
  Add(3, 1, 10, 200, kWaitScript);
  Add(4, 1, 10, 300, kWaitScript);  // the same key as 2: after it
  Add(5, 0, 999, 999, kEndScript);
  Add(6, 3, 0, 0, kWaitScript);
  DrawBattleScene(game_);
  EXPECT_EQ(g_DrawOrder, (std::vector<std::int32_t>{3, 2, 4, 6}));
  std::vector<std::int32_t> left;
  for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
    left.push_back(s->id);
  }
  EXPECT_EQ(left, (std::vector<std::int32_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(member.sprite->id, 1);
}

TEST_F(BattleSceneTest, AnIconWhoseScriptEndedIsNoLongerTheActorsIcon) {
  AddMember(0, 1, 50, 50);
  ASSERT_TRUE(Enter());
  Actor& member = *BattleActors()[0];
  SetScript(1510, "End");  // the poison icon's script
  member.record->poisoned = 1;
  member.record->poisonTurns = 1;
  ShowStatusIcon(game_, member, STATUS_ICON_POISON);
  ASSERT_NE(member.poisonIcon, nullptr);
  const std::int32_t sprites = game_->battleDrawList->count;
  DrawBattleScene(game_);
  EXPECT_EQ(game_->battleDrawList->count, sprites - 1);
  EXPECT_EQ(member.poisonIcon, nullptr);
  // The poison's last turn has no icon left to take away.
  member.record->hp = 1;  // and no popup
  Actor_TickPoison(game_, member);
  EXPECT_EQ(member.record->poisoned, 0);
  EXPECT_EQ(game_->battleDrawList->count, sprites - 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
