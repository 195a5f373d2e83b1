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

  std::unique_ptr<plat::DisplayDevice> device_;
  std::filesystem::path world_;
  TextRes texts_;
};
