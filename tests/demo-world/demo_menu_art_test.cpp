// The menus' placeholder art of the built demo world says what it is: each
// picture that stands for a word carries its letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_damage.h"
#include "demo-world/content/demo_party_menu.h"
#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "engine/text_res.h"
#include "platform/backend.h"
#include "platform/headless/headless_display.h"

namespace {

class DemoMenuArt : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    device_ = plat::headless::CreateHeadlessDisplay();
    InitPixelFunctions(true);
    TextRes_Construct(&texts_);
    const char* build = std::getenv("QUORVEL_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    world_ = std::filesystem::path(build) / "demo";
    ASSERT_TRUE(TextRes_Load(&texts_, (world_ / "StrRes.bin").string().c_str()));
  }
  void TearDown() override {
    TextRes_Destruct(&texts_);
    device_.reset();
    ResetPixelFuncs();
    plat::Backend_Shutdown();
  }

  // Loads the picture text `id` names.
  bool Load(Picture& picture, std::int32_t id) {
    const char* name = TextRes_GetString(&texts_, id);
    if (name == nullptr) {
      return false;
    }
    return Picture_Load(picture, (world_.string() + "\\" + name).c_str());
  }

  std::unique_ptr<plat::DisplayDevice> device_;
  std::filesystem::path world_;
  TextRes texts_;
};

// Pixels of `colour` strictly inside the frame's rim.
int InsidePixelsOf(PicFrame& frame, std::uint16_t colour) {
  PicFrame_Realize(frame);
  if (frame.surface == nullptr) {
    return 0;
  }
  SurfaceLock lock;
  if (!Surface_Lock(*frame.surface, lock)) {
    return 0;
  }
  int count = 0;
  for (int y = 1; y + 1 < lock.height; ++y) {
    for (int x = 1; x + 1 < lock.width; ++x) {
      count += lock.pixels[y * (lock.pitchBytes / 2) + x] == colour ? 1 : 0;
    }
  }
  Surface_Unlock(*frame.surface);
  return count;
}

// Label 3 shows the member's element as frame `element` of text 7502: one
// frame for every element the battle knows, each with its character drawn in.
TEST_F(DemoMenuArt, EveryElementIconCarriesItsCharacter) {
  Picture icons;
  Picture_Construct(icons, device_.get());
  ASSERT_TRUE(Load(icons, 7502));
  EXPECT_EQ(Picture_FrameCount(icons), BATTLE_ELEMENT_COUNT);
  for (std::int32_t element = 0; element < Picture_FrameCount(icons); ++element) {
    PicFrame* frame = Picture_Frame(icons, element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, datakit::DEMO_ELEMENT_ICON_SIZE);
    EXPECT_GT(InsidePixelsOf(*frame, datakit::DEMO_ELEMENT_LETTER), 40) << "element " << element;
  }
  Picture_Destruct(icons);
}

}  // namespace
