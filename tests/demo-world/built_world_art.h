#pragma once
// Tests that read the built demo world's pictures as the game reads them: the
// headless backend with its display, the pixel functions and the world's
// texts, which name the picture files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "engine/text_res.h"
#include "platform/backend.h"
#include "platform/headless/headless_display.h"

class BuiltWorldArt : public testing::Test {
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

  // Frame n of the picture text `id` names: its 565 pixels, and its box as
  // the game draws it for a sprite at (0, 0) (offset less hot spot).
  struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint16_t> pixels;
    // 0 outside the frame.
    std::uint16_t At(int x, int y) const {
      if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
      }
      return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
  };
  Frame FrameOf(std::int32_t id, std::int32_t n) {
    Picture picture;
    Picture_Construct(picture, device_.get());
    Frame out;
    PicFrame* frame = Load(picture, id) ? Picture_Frame(picture, n) : nullptr;
    SurfaceLock lock;
    if (frame != nullptr && (PicFrame_Realize(*frame), frame->surface != nullptr) &&
        Surface_Lock(*frame->surface, lock)) {
      out = {
          frame->offsetX - frame->hotX, frame->offsetY - frame->hotY, lock.width, lock.height, {}};
      for (int y = 0; y < lock.height; ++y) {
        const std::uint16_t* row = lock.pixels + y * (lock.pitchBytes / 2);
        out.pixels.insert(out.pixels.end(), row, row + lock.width);
      }
      Surface_Unlock(*frame->surface);
    } else {
      ADD_FAILURE() << "picture text " << id << ", frame " << n;
    }
    Picture_Destruct(picture);
    return out;
  }

  std::unique_ptr<plat::DisplayDevice> device_;
  std::filesystem::path world_;
  TextRes texts_;
};
