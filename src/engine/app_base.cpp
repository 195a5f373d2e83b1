/*
 * Gives AppBase's two virtuals their default behaviour by forwarding them to free functions. Those
 * functions keep the pointer position from mouse moves, post the quit message on destroy, and
 * handle at most one message per RunFrame.
 */
#include "engine/app_base.h"

plat::LResult AppBase::MsgProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                               plat::LParam lParam) {
  return AppBase_MsgProc(this, hwnd, message, wParam, lParam);
}

bool AppBase::RunFrame() {
  return AppBase_RunFrame(this);
}

void AppBase_Construct(AppBase* app) {
  // pHwnd points at the object's own hWnd, so readers through it see the handle that
  // AppBase_CreateWindow stores later.
  app->pHwnd = &app->hWnd;
  app->hWnd = nullptr;
  app->mouseX = 0;
  app->mouseY = 0;
}

bool AppBase_CreateWindow(AppBase* app, const char* title, int width, int height,
                          plat::WindowProc windowProc) {
  app->hWnd = plat::CreateMainWindow(title, width, height, windowProc);
  return app->hWnd != nullptr;
}

plat::LResult AppBase_MsgProc(AppBase* app, plat::WindowHandle hwnd, std::uint32_t message,
                              plat::WParam wParam, plat::LParam lParam) {
  if (message == plat::WM_DESTROY) {
    plat::PostQuitMessage(0);
  } else if (message == plat::WM_MOUSEMOVE) {
    app->mouseX = static_cast<std::int32_t>(plat::LoWord(static_cast<std::uintptr_t>(lParam)));
    app->mouseY = static_cast<std::int32_t>(plat::HiWord(static_cast<std::uintptr_t>(lParam)));
  }
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

bool AppBase_RunFrame(AppBase*) {
  return PumpOneMessage() != PumpResult::Quit;
}

PumpResult PumpOneMessage() {
  plat::Message message;
  // GetMessage is called only after PeekMessage reports a waiting message, so this step does not
  // block.
  if (!plat::PeekMessage(message)) {
    return PumpResult::NoMessage;
  }
  if (!plat::GetMessage(message)) {
    return PumpResult::Quit;
  }
  plat::TranslateMessage(message);
  plat::DispatchMessage(message);
  return PumpResult::Dispatched;
}
