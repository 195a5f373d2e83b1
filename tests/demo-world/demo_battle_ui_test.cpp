#include "demo-world/content/demo_battle_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/big5.h"
#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "platform/backend.h"
#include "platform/file.h"
#include "platform/headless/headless_display.h"

namespace {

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

}  // namespace
