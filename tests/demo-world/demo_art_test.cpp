/*
 * Builds the demo art into a "demo" folder, then writes a string table whose texts name those
 * files and registers the art's animation scripts. It loads a hero sprite and a cursor sprite into
 * a draw list and runs 42 script ticks on a 200 x 120 headless surface. Afterwards it checks the
 * hero's position, the peak sprite count and the drawn pixels. Setup runs from the backend through
 * the pixel functions to the data and the picture cache; teardown undoes these steps.
 */
#include "demo-world/content/demo_art.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "datakit/str_res_writer.h"
#include "engine/anim_script.h"
#include "engine/engine_hooks.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "platform/backend.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The demo world's hero plays its showcase script on a headless frame: it
// walks right leaving afterimages, strikes and spawns the effect.
TEST(DemoArtTest, HeroShowcaseAnimatesInAHeadlessCapture) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  plat::headless::ResetHeadlessDisplay();
  auto device = plat::headless::CreateHeadlessDisplay();
  InitPixelFunctions(true);
  g_Is565 = 1;
  ASSERT_TRUE(datakit::WriteDemoArt("demo"));
  datakit::StrResFile texts;
  for (const datakit::DemoText& text : datakit::DemoTableTexts()) {
    // Each name gets the "demo\\" prefix because WriteDemoArt put the files in that folder, and
    // pictures are named by these texts.
    texts.Set(text.id, "demo\\" + std::string(text.text));
  }
  for (const datakit::DemoText& text : datakit::DemoArtTexts()) {
    texts.Set(text.id, "demo\\" + std::string(text.text));
  }
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  for (const datakit::DemoArtScript& script : datakit::DemoArtScripts()) {
    // GameScript_Set takes bytes, so each 32-bit script word is copied as four raw bytes.
    std::vector<std::uint8_t> bytes(script.words.size() * 4);
    std::memcpy(bytes.data(), script.words.data(), bytes.size());
    ASSERT_TRUE(GameScript_Set(script.number, bytes));
  }
  ASSERT_EQ(datakit::DemoArtScripts().size(), 3u);

  TextRes textRes;
  TextRes_Construct(&textRes);
  ASSERT_TRUE(TextRes_Load(&textRes, "StrRes.bin"));
  PictureCache cache;
  PictureCache_Construct(cache, &textRes, device.get());
  g_PictureCache = &cache;
  // Static so that the capture-less lambda below can reach the list.
  static SpriteList drawList;
  SpriteList_Construct(drawList);
  // Sprites spawned by scripts, such as the effect and the afterimages, join this same list, so
  // the tick loop runs them too.
  g_EngineHooks.spawnDrawListSprite = [] { return SpriteList_Append(drawList); };
  {
    Sprite* hero = SpriteList_Append(drawList);
    ASSERT_TRUE(Sprite_Load(*hero, 5060, GameScript_Get(datakit::kDemoScriptHeroShowcase)));
    Sprite_SetPos(*hero, 60, 80);
    Sprite* cursor = SpriteList_Append(drawList);
    ASSERT_TRUE(Sprite_Load(*cursor, 5100, GameScript_Get(datakit::kDemoScriptCursor)));
    cursor->drawMode = SDM_COLOUR_KEY;
    Sprite_SetPos(*cursor, 150, 20);
    EXPECT_EQ(Picture_FrameCount(*hero->picture), 136);  // 3 x 32, 8 standing, 8 x 4 falling
  }
  Surface frame;
  Surface_Construct(frame, device.get());
  ASSERT_TRUE(Surface_Create(frame, 200, 120, SURFACE_CAPS_ANY));
  int maxSprites = 0;
  // Each tick refills the background first, so the frame holds only that tick's drawing.
  for (int tick = 0; tick < 42; ++tick) {
    Surface_Fill(frame, PackRgb565(40, 70, 50));
    for (Sprite* s = SpriteList_First(drawList); s != nullptr;) {
      // A script returning 0 drops its sprite; if the list's cursor is still the removed sprite,
      // the walk ends, otherwise it goes on from the cursor.
      if (Sprite_RunScript(*s, frame, 0, 0, -1) == 0) {
        SpriteList_RemoveCurrent(drawList);
        s = drawList.cursor == s ? nullptr : SpriteList_Next(drawList);
        continue;
      }
      s = SpriteList_Next(drawList);
    }
    // Keeps the peak count, because the afterimages may be gone by the last tick.
    maxSprites = std::max(maxSprites, drawList.count);
  }
  // Walked 3 cycles of 4 px, afterimages came and went, the effect was spawned.
  EXPECT_EQ(drawList.head->x, 72);
  EXPECT_GT(maxSprites, 3);
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(frame, lock));
  plat::headless::PresentedFrame shot;
  shot.width = 200;
  shot.height = 120;
  shot.pixels.assign(lock.pixels, lock.pixels + 200 * 120);
  Surface_Unlock(frame);
  const std::uint16_t background = PackRgb565(40, 70, 50);
  int changed = 0;
  for (const std::uint16_t pixel : shot.pixels) {
    changed += pixel != background ? 1 : 0;
  }
  EXPECT_GT(changed, 300);                             // hero, effect and cursor
  // Index y * 200 + x: pixel (151, 25) lies inside the cursor drawn at (150, 20).
  EXPECT_NE(shot.pixels[25 * 200 + 151], background);  // the cursor's arrow
  EXPECT_EQ(shot.pixels[25 * 200 + 165], background);  // its key colour stays clear
  // A PNG of the last frame is written only when QUORVEL_CAPTURE_DIR is set.
  if (const char* dir = std::getenv("QUORVEL_CAPTURE_DIR")) {
    std::string error;
    plat::headless::WriteFramePng(std::string(dir) + "/demo_art.png", shot, error);
  }
  SpriteList_Destruct(drawList);
  PictureCache_Destruct(cache);
  g_PictureCache = nullptr;
  TextRes_Destruct(&textRes);
  EngineHooks_Reset();
  FreeGameScripts();
  ResetPixelFuncs();
  plat::Backend_Shutdown();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
