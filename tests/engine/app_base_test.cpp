/*
 * Checks that RunFrame handles at most one pending platform message per call without waiting, and
 * that the default MsgProc records the pointer and ends the message loop on destroy.
 */
#include "engine/app_base.h"

#include "engine_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using AppBaseTest = EngineTest;

TEST_F(AppBaseTest, RunStepHandlesAtMostOneMessageWithoutBlocking) {
  AppBase app;
  AppBase_Construct(&app);
  EXPECT_EQ(app.pHwnd, &app.hWnd);
  const std::uint32_t before = plat::TimeMs();
  EXPECT_TRUE(app.RunFrame());
  // The clock has not moved, so an empty queue did not block.
  EXPECT_EQ(plat::TimeMs(), before);

  plat::headless::PushMessage(plat::WM_MOUSEMOVE, 0, plat::MakePointerLParam(3, 4));
  plat::PostQuitMessage(0);
  EXPECT_TRUE(app.RunFrame());
  EXPECT_FALSE(app.RunFrame());
}

TEST_F(AppBaseTest, DefaultHandlerKeepsThePointerAsUnsignedHalvesAndQuitsOnDestroy) {
  AppBase app;
  AppBase_Construct(&app);
  app.MsgProc(nullptr, plat::WM_MOUSEMOVE, 0, plat::MakePointerLParam(-1, -2));
  // Each coordinate is kept as an unsigned 16-bit half: -1 becomes 65535 and -2 becomes 65534.
  EXPECT_EQ(app.mouseX, 65535);
  EXPECT_EQ(app.mouseY, 65534);
  app.MsgProc(nullptr, plat::WM_DESTROY, 0, 0);
  plat::Message message;
  EXPECT_FALSE(plat::GetMessage(message));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
