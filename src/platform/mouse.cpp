/*
 * Implements the mouse steps over the headless and SDL backends: each step fails only when the
 * headless backend has a failure queued for it, and the SDL backend always succeeds. Each device
 * keeps two flags that GetState and Acquire share: whether it is acquired, and whether the next
 * read is the caller's retry after a lost read. That retry flag keeps one frame from calling
 * headless::OnMouseFrame twice.
 */
#include "platform/mouse.h"

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

struct InputSystem {};

struct MouseDevice {
  bool acquired = false;
  // A read failed with InputLost/NotAcquired: the next read is the caller's
  // retry within the same frame.
  bool retrying = false;
};

namespace {

// The injected failure for a step on the headless backend, else Ok.
InputResult InjectedMouseResult(headless::Step step) {
  InputResult result = InputResult::Ok;
  // Failures are consulted only on the headless backend.
  if (Backend_IsHeadless() && headless::TakeFailure(step, result)) {
    // A queued failure whose recorded result is Ok becomes Fail, so taking a failure always fails
    // the step.
    return result == InputResult::Ok ? InputResult::Fail : result;
  }
  return InputResult::Ok;
}

}  // namespace

InputSystem* InputSystem_Create() {
  if (InjectedMouseResult(headless::Step::CreateInputSystem) != InputResult::Ok) {
    return nullptr;
  }
  return new InputSystem;
}

void InputSystem_Release(InputSystem* system) {
  delete system;
}

InputResult InputSystem_CreateMouse(InputSystem* system, MouseDevice** out) {
  *out = nullptr;
  if (system == nullptr) {
    return InputResult::Fail;
  }
  const InputResult result = InjectedMouseResult(headless::Step::CreateMouse);
  if (result != InputResult::Ok) {
    return result;
  }
  *out = new MouseDevice;
  return InputResult::Ok;
}

InputResult MouseDevice_SetDataFormat(MouseDevice* device) {
  return device == nullptr ? InputResult::Fail : InjectedMouseResult(headless::Step::SetDataFormat);
}

InputResult MouseDevice_SetCooperativeLevel(MouseDevice* device, WindowHandle, std::uint32_t) {
  return device == nullptr ? InputResult::Fail
                           : InjectedMouseResult(headless::Step::SetCooperativeLevel);
}

InputResult MouseDevice_SetBufferSize(MouseDevice* device, std::uint32_t) {
  return device == nullptr ? InputResult::Fail : InjectedMouseResult(headless::Step::SetBufferSize);
}

InputResult MouseDevice_Acquire(MouseDevice* device) {
  if (device == nullptr) {
    return InputResult::Fail;
  }
  const InputResult result = InjectedMouseResult(headless::Step::Acquire);
  // A failed acquire also clears the retry flag, so the next read counts as a new frame.
  device->acquired = result == InputResult::Ok;
  if (!device->acquired) {
    device->retrying = false;  // the caller gives up this frame
  }
  return result;
}

InputResult MouseDevice_GetState(MouseDevice* device, MouseState& out) {
  if (device == nullptr) {
    return InputResult::Fail;
  }
  // A retry read skips OnMouseFrame. For example, InputLost sets retrying, Acquire succeeds, and
  // the following read does not advance the frame again.
  if (Backend_IsHeadless() && !device->retrying) {
    headless::OnMouseFrame();
  }
  device->retrying = false;
  InputResult result = InjectedMouseResult(headless::Step::GetState);
  // Even with no injected failure, a device never acquired reports NotAcquired.
  if (result == InputResult::Ok && !device->acquired) {
    result = InputResult::NotAcquired;
  }
  // Both results leave the device needing a new Acquire and make the next read a retry.
  if (result == InputResult::InputLost || result == InputResult::NotAcquired) {
    device->acquired = false;
    device->retrying = true;
  }
  if (result != InputResult::Ok) {
    return result;
  }
  if (Backend_IsHeadless()) {
    headless::ReadMouse(out);
  } else {
    sdl::ReadMouse(out);
  }
  return InputResult::Ok;
}

void MouseDevice_Release(MouseDevice* device) {
  delete device;
}

}  // namespace plat
