#include "demo-world/content/demo_battle_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/battle_ui_bank.h"
#include "datakit/big5.h"
#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "platform/backend.h"
#include "platform/file.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The battle UI content names what it writes: the bank of text 53, its own
// widget pictures, and the HUD pictures with the frames the battle draws
// (portraits 0..10, three gauge markers, the actor bars' back, HP and MP
// frames, the panel bars' MP and HP frames); an earlier content's names for
// the shared ones are kept.
TEST(DemoBattleUiTest, WritesTheBankAndEveryPictureWithItsFrames) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  auto device = plat::headless::CreateHeadlessDisplay();
  InitPixelFunctions(true);
  datakit::StrResFile texts;
  texts.Set(190, "pic\\earlier.pic");
  datakit::AddDemoBattleUiTexts(texts);
  EXPECT_EQ(texts.texts[190], "pic\\earlier.pic");
  EXPECT_EQ(texts.texts[570], datakit::Big5("逃跑失敗"));
  plat::MakeFolder("demo");
  ASSERT_TRUE(datakit::WriteDemoBattleUi("demo", texts));
  std::vector<std::uint8_t> bank;
  EXPECT_TRUE(plat::ReadWholeFile("demo\\" + texts.texts[53], bank));
  struct Case {
    std::int32_t id;
    std::int32_t frames;
  };
  for (const Case& c :
       {Case{datakit::kDemoRingPicture, 8}, Case{datakit::kDemoPartyPanelPicture, 3}, Case{21, 11},
        Case{190, 11}, Case{191, 3}, Case{16, 3}, Case{311, 2},
        Case{datakit::kDemoPageBackPicture, 2}, Case{datakit::kDemoCategoryPictureFirst + 2, 3}}) {
    Picture picture;
    Picture_Construct(picture, device.get());
    const std::string name = "demo\\" + texts.texts[static_cast<std::size_t>(c.id)];
    ASSERT_TRUE(Picture_Load(picture, name.c_str())) << c.id;
    EXPECT_EQ(Picture_FrameCount(picture), c.frames) << c.id;
    Picture_Destruct(picture);
  }
  ResetPixelFuncs();
  plat::Backend_Shutdown();
}

// Where the battle draws on the battle UI's panels: the summon list's six
// rows (24 apart from (463, 306), 16 tall) and its page buttons (40 x 24)
// stand on the summon panel; on the level-up panel, nothing stands between
// the title (at (140, 20), the demo's two-character 旅人) and the level drawn
// at (205, 20), so that the two do not read as one word.
TEST(DemoBattleUiTest, WhatTheBattleDrawsStandsOnItsPanelApart) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  auto device = plat::headless::CreateHeadlessDisplay();
  InitPixelFunctions(true);
  datakit::StrResFile texts;
  datakit::AddDemoBattleUiTexts(texts);
  plat::MakeFolder("demo");
  ASSERT_TRUE(datakit::WriteDemoBattleUi("demo", texts));
  const auto load = [&](std::int32_t id, Picture& picture) {
    Picture_Construct(picture, device.get());
    return Picture_Load(picture, ("demo\\" + texts.texts[static_cast<std::size_t>(id)]).c_str());
  };
  Picture summon;
  ASSERT_TRUE(load(datakit::kDemoSummonMenuPicture, summon));
  const PicFrame* panel = Picture_Frame(summon, 0);
  ASSERT_NE(panel, nullptr);
  const std::int32_t bottom = datakit::BATTLE_UI_SUMMON_Y + panel->height;
  const std::int32_t right = datakit::BATTLE_UI_SUMMON_X + panel->width;
  EXPECT_LE(306 + 24 * 5 + 16, bottom);
  EXPECT_LE(datakit::BATTLE_UI_SUMMON_PAGE_Y + 24, bottom);
  EXPECT_LE(datakit::BATTLE_UI_SUMMON_X + 110 + 40, right);
  Picture_Destruct(summon);

  Picture levelUp;
  ASSERT_TRUE(load(datakit::kDemoLevelUpPanelPicture, levelUp));
  PicFrame* frame = Picture_Frame(levelUp, 0);
  ASSERT_NE(frame, nullptr);
  PicFrame_Realize(*frame);
  SurfaceLock lock;
  ASSERT_TRUE(frame->surface != nullptr && Surface_Lock(*frame->surface, lock));
  const auto at = [&](int x, int y) { return lock.pixels[y * (lock.pitchBytes / 2) + x]; };
  const std::uint16_t fill = at(150, 30);
  int marked = 0;
  for (int y = 20; y < 36; ++y) {
    for (int x = 140 + 32; x < 205; ++x) {
      marked += at(x, y) != fill ? 1 : 0;
    }
  }
  Surface_Unlock(*frame->surface);
  EXPECT_EQ(marked, 0) << "pixels of words between the title and the level";
  Picture_Destruct(levelUp);
  ResetPixelFuncs();
  plat::Backend_Shutdown();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
