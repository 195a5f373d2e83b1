#pragma once
// Shared set-up of the picture, sprite and animation-script tests: a headless
// display device in 565, the kernel table filled, the headless backend (so
// message boxes are recorded), the engine's default hooks and globals, and
// helpers to write picture files and read surfaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script_globals.h"
#include "engine/engine_hooks.h"
#include "engine/picture.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/script_vars.h"
#include "engine/sprite_handle.h"
#include "engine/surface.h"
#include "engine/text_res.h"
#include "platform/backend.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/headless_display.h"

namespace picture_test {

// Per channel of 565: (s x a + d x (128 - a)) >> 7.
inline std::uint16_t Blend565(std::uint16_t s, std::uint16_t d, int a) {
  const auto mix = [&](int shift, int mask) {
    const int sc = (s >> shift) & mask;
    const int dc = (d >> shift) & mask;
    return ((sc * a + dc * (128 - a)) >> 7) << shift;
  };
  return static_cast<std::uint16_t>(mix(11, 31) | mix(5, 63) | mix(0, 31));
}

// A frame of the given size whose pixel (x, y) is 0x0800 * (y + 1) + x + 1
// (distinct, below 0x8000 for small frames).
inline datakit::PictureFrame NumberedFrame(int width, int height) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame.pixels.push_back(static_cast<std::uint16_t>(0x0800 * (y + 1) + x + 1));
    }
  }
  return frame;
}

class PictureFixture : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    plat::headless::ResetHeadlessDisplay();
    device_ = plat::headless::CreateHeadlessDisplay();
    InitPixelFunctions(true);
    g_Is565 = 1;
    EngineHooks_Reset();
    AnimScriptGlobals_Reset();
    ScriptVars_Reset();
  }

  void TearDown() override {
    if (g_PictureCache == &cache_) {
      PictureCache_Destruct(cache_);
      TextRes_Destruct(&textRes_);
    }
    g_PictureCache = nullptr;
    SpriteHandles_Reset();
    EngineHooks_Reset();
    ResetPixelFuncs();
    device_.reset();
    plat::headless::ResetHeadlessDisplay();
    plat::Backend_Shutdown();
  }

  Surface MakeSurface(int width, int height, std::uint16_t fill) {
    Surface s;
    Surface_Construct(s, device_.get());
    EXPECT_TRUE(Surface_Create(s, width, height, SURFACE_CAPS_ANY));
    Surface_Fill(s, fill);
    return s;
  }

  // Loads frames written to `name` into a new picture; null on failure.
  std::unique_ptr<Picture> LoadFrames(const std::vector<datakit::PictureFrame>& frames,
                                      const std::string& name = "test.pic") {
    EXPECT_TRUE(datakit::WritePictureFile(name, frames));
    auto picture = std::make_unique<Picture>();
    Picture_Construct(*picture, device_.get());
    if (!Picture_Load(*picture, name.c_str())) {
      return nullptr;
    }
    return picture;
  }

  // A text-resource file naming the given pictures by number, and a cache
  // over it as g_PictureCache.
  void UseCache(const std::vector<std::pair<int, std::string>>& names) {
    datakit::StrResFile texts;
    for (const auto& [id, name] : names) {
      texts.Set(id, name);
    }
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    TextRes_Construct(&textRes_);
    ASSERT_TRUE(TextRes_Load(&textRes_, "StrRes.bin"));
    PictureCache_Construct(cache_, &textRes_, device_.get());
    g_PictureCache = &cache_;
  }

  static std::uint16_t At(Surface& s, int x, int y) {
    return static_cast<std::uint16_t>(Surface_GetPixel(s, x, y));
  }

  static std::vector<std::uint16_t> Pixels(Surface& s) {
    std::vector<std::uint16_t> out;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        out.push_back(At(s, x, y));
      }
    }
    return out;
  }

  static std::size_t BoxCount() { return plat::headless::MessageBoxes().size(); }

  std::unique_ptr<plat::DisplayDevice> device_;
  TextRes textRes_;
  PictureCache cache_;
};

}  // namespace picture_test
