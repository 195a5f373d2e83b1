/*
 * Brings up the display device in full-screen or windowed mode, shows the composed back surface
 * each frame, scales the gamma ramp, and tears everything down. Both set-ups run numbered steps in
 * order through LogStep and return the first failing step's number, so the caller sees where
 * set-up stopped. On failure the caller's Display is left partly built, and Display_Shutdown
 * releases whatever was made. Full screen tries a flip chain with as many back buffers as asked,
 * then fewer, then a single primary, and Display_Present picks its copy path from flipBuffer and
 * fullScreen. The log sink and the one open file are file-scope and shared by every Display.
 */
#include "engine/display.h"

#include <algorithm>

#include "engine/surface.h"
#include "platform/file.h"

namespace {

void DropLine(const char*, ...) {}

// Starts as DropLine and is only ever set to a non-null sink, so every call site logs without a
// null check.
DisplayLogSink g_DisplayLog = DropLine;

// Created by the full-screen set-up and left holding one int32 0.
plat::File g_GameAniFile;

// Writes four zero bytes at the file's current position. At set-up that is the start of a freshly
// opened file; at shutdown the code seeks to offset 0 first, so the same word is rewritten rather
// than appended.
void WriteZeroWord() {
  const std::int32_t zero = 0;
  g_GameAniFile.Write(&zero, sizeof zero);
}

// One log line per step: the OK line on success, the error line and the
// step's number on failure (0 when the step succeeded).
std::int32_t LogStep(bool ok, const char* okLine, const char* errorLine, std::int32_t failure) {
  g_DisplayLog("%s", ok ? okLine : errorLine);
  // Returning 0 on success lets callers write `if (failed = ...) return failed;`, so a nonzero
  // step number both stops the sequence and becomes the set-up's result.
  return ok ? 0 : failure;
}

// Step 1 of both set-ups. On failure d.directDraw stays null, and every later step dereferences
// it, so nothing after this may run.
std::int32_t CreateDevice(Display& d) {
  d.directDraw = plat::CreateDisplayDevice();
  return LogStep(d.directDraw != nullptr, "Create DirectDraw .....OK\n",
                 "Create DirectDraw Error\n", 1);
}

// The step number is passed in because the back surface is step 5 in full screen and step 8 in a
// window.
std::int32_t CreateBack(Display& d, std::int32_t width, std::int32_t height, std::int32_t failure) {
  return LogStep(Display_CreateBackSurface(d, width, height, d.backSurface, SURFACE_CAPS_ANY),
                 "Create Back Surface .....OK\n", "Create Back Surface Error\n", failure);
}

// Gamma is used only when the caps report primary gamma, the device grants gamma control and the
// current ramp can be read. That ramp is kept in savedRamp as the 100% baseline that
// Display_SetGamma scales. gammaControl can be true while gammaSupported stays 0 when reading the
// ramp fails.
void SetUpGamma(Display& d) {
  d.gammaSupported = 0;
  plat::DisplayCaps caps;
  if (!d.directDraw->GetCaps(caps) || !caps.primaryGamma || !d.directDraw->QueryGammaControl()) {
    return;
  }
  d.gammaControl = true;
  if (d.directDraw->GetGammaRamp(d.savedRamp)) {
    d.gammaSupported = 1;
    g_DisplayLog("GammaSupport .....Yes\n");
  } else {
    g_DisplayLog("GammaSupport .....NO\n");
  }
}

// Scales in 64 bits and then clamps to 0..65535. A saved 50000 at 150% gives 75000 and is stored
// as 65535; at 60% it gives 30000. A negative percentage clamps to 0.
std::uint16_t ScaleRampValue(std::uint16_t saved, std::int32_t percent) {
  const std::int64_t scaled = std::int64_t{saved} * percent / 100;
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(scaled, 0, 65535));
}

}  // namespace

void Display_SetLogSink(DisplayLogSink sink) {
  g_DisplayLog = sink != nullptr ? sink : DropLine;
}

void Display_Construct(Display& d, const void* window) {
  // Replaces every field with its default before recording the window that both set-ups pass to
  // the device.
  d = Display{};
  d.window = window;
}

std::int32_t Display_InitFullScreen(Display& d, std::int32_t width, std::int32_t height,
                                    std::int32_t depth, std::int32_t backBuffers) {
  g_DisplayLog("Init DirectDraw Width %d Height %d Color %d\n", width, height, depth);
  if (std::int32_t failed = CreateDevice(d)) {
    return failed;
  }
  if (std::int32_t failed = LogStep(
          d.directDraw->SetCooperativeLevel(d.window, plat::CooperativeLevel::FullScreenExclusive),
          "DirectDraw SetCooperativeLevel .....OK\n", "SetCooperativeLevel Error\n", 2)) {
    return failed;
  }
  if (std::int32_t failed = LogStep(d.directDraw->SetDisplayMode(width, height, depth),
                                    "SetDisplayMode .....OK\n", "SetDisplayMode Error\n", 3)) {
    return failed;
  }
  // Asks for the largest flip chain first and retries with one fewer back buffer until one is
  // created: asked for 3, it tries 3, then 2, then 1. backBufferCount records the count that
  // worked. A request of 0 or less skips the loop.
  for (std::int32_t n = backBuffers; n >= 1 && !d.primary; --n) {
    d.primary = d.directDraw->CreateFlippingPrimary(n);
    if (d.primary) {
      d.backBufferCount = n;
    }
  }
  // Without a flip chain there is a plain primary plus the off-screen back surface, which
  // Display_Present copies straight onto the primary; flipBuffer is not set here.
  if (!d.primary) {
    d.primary = d.directDraw->CreatePrimary();
    if (std::int32_t failed = LogStep(d.primary != nullptr, "Create Primary Surface .....OK\n",
                                      "Create Primary Surface Error\n", 4)) {
      return failed;
    }
    if (std::int32_t failed = CreateBack(d, width, height, 5)) {
      return failed;
    }
  } else {
    // The back surface is still created with a chain, because frames are always composed
    // off-screen and copied into the chain's back buffer before Flip.
    if (std::int32_t failed = CreateBack(d, width, height, 5)) {
      return failed;
    }
    d.flipBuffer = d.directDraw->GetAttachedBackBuffer();
    if (std::int32_t failed = LogStep(d.flipBuffer != nullptr, "GetAttachedSurface .....OK\n",
                                      "GetAttachedSurface Error\n", 6)) {
      return failed;
    }
  }
  // Gamma is probed only after every surface exists, and its outcome is logged but never fails the
  // set-up.
  SetUpGamma(d);
  d.width = width;
  d.height = height;
  d.depth = depth;
  d.initialised = 1;
  d.fullScreen = 1;
  // A file that cannot be created is skipped silently.
  if (!g_GameAniFile.IsOpen() && g_GameAniFile.Open("Game.Ani", "wb")) {
    // Because of the IsOpen test, a second full-screen set-up keeps the file already open instead
    // of truncating it again. The windowed set-up never opens it.
    WriteZeroWord();
  }
  g_DisplayLog("DirectDraw Init OK\n");
  return 0;
}

// Uses the desktop's mode rather than setting one. After the clipper ties drawing on the primary
// to the window, Display_ReadDisplayMode fills width, height and depth, and the back surface is
// made at that desktop size. fullScreen is left as it was, which is 0 after Display_Construct or
// Display_Shutdown.
std::int32_t Display_InitWindowed(Display& d) {
  g_DisplayLog("Init DirectDraw Window Mode\n");
  if (std::int32_t failed = CreateDevice(d)) {
    return failed;
  }
  plat::DisplayDevice& device = *d.directDraw;
  if (std::int32_t failed =
          LogStep(device.SetCooperativeLevel(d.window, plat::CooperativeLevel::Normal),
                  "DirectDraw SetCooperativeLevel .....OK\n", "SetCooperativeLevel Error\n", 2)) {
    return failed;
  }
  d.primary = device.CreatePrimary();
  if (std::int32_t failed = LogStep(d.primary != nullptr, "Create Primary Surface .....OK\n",
                                    "Create Primary Surface Error \n", 3)) {
    return failed;
  }
  // Steps 4 to 6 create a clipper, bind it to the window and attach it to the primary, in that
  // order. Display_Shutdown detaches it only when fullScreen is 0.
  if (std::int32_t failed = LogStep(device.CreateClipper(), "Create Clipper .....OK\n",
                                    "Create Clipper Error\n", 4)) {
    return failed;
  }
  if (std::int32_t failed =
          LogStep(device.SetClipperWindow(d.window), "Set HWND .....OK\n", "Set HWND Error\n", 5)) {
    return failed;
  }
  if (std::int32_t failed =
          LogStep(device.AttachClipper(), "Set Clipper .....OK\n", "Set Clipper Error\n", 6)) {
    return failed;
  }
  if (std::int32_t failed = LogStep(Display_ReadDisplayMode(d), "GetDisplayMode .....OK\n",
                                    "GetDisplayMode Error\n", 7)) {
    return failed;
  }
  if (std::int32_t failed = CreateBack(d, d.width, d.height, 8)) {
    return failed;
  }
  SetUpGamma(d);
  d.initialised = 1;
  g_DisplayLog("DirectDraw Init OK\n");
  return 0;
}

// Restores lost surfaces first, then copies the back surface by one of three paths. The first
// copies into the chain's back buffer and flips. The second copies straight onto the primary in
// full screen without a chain. The third copies into the window's client rectangle. true reports
// that both surfaces were present and usable, not the outcome of the copy.
bool Display_Present(Display& d) {
  if (!d.primary || !d.backSurface) {
    return false;
  }
  if ((d.primary->IsLost() && !d.primary->Restore()) ||
      (d.backSurface->IsLost() && !d.backSurface->Restore())) {
    return false;
  }
  plat::DisplaySurface& back = *d.backSurface;
  const plat::PixelRect whole{0, 0, back.Width(), back.Height()};
  if (d.fullScreen != 0 && d.flipBuffer) {
    d.flipBuffer->Blt(whole, back, whole, false);
    d.directDraw->Flip();
  } else if (d.fullScreen != 0) {
    d.primary->Blt(whole, back, whole, false);
  } else {
    // The client area in screen co-ordinates shows the same-sized top-left
    // part of the back surface.
    const plat::PixelRect client = d.directDraw->WindowClientOnScreen();
    d.primary->Blt(client, back, plat::PixelRect{0, 0, client.Width(), client.Height()}, false);
  }
  return true;
}

// Each channel is built from savedRamp, never from the ramp last set, so calls do not compound:
// 80% followed by 100% brings back the saved ramp.
void Display_SetGamma(Display& d, std::int32_t redPercent, std::int32_t greenPercent,
                      std::int32_t bluePercent) {
  if (d.gammaSupported == 0) {
    return;
  }
  plat::GammaRamp ramp;
  for (std::size_t i = 0; i < 256; ++i) {
    ramp.red[i] = ScaleRampValue(d.savedRamp.red[i], redPercent);
    ramp.green[i] = ScaleRampValue(d.savedRamp.green[i], greenPercent);
    ramp.blue[i] = ScaleRampValue(d.savedRamp.blue[i], bluePercent);
  }
  d.directDraw->SetGammaRamp(ramp);
}

// Releases the back surface, then detaches the clipper in windowed mode, then releases the primary
// and flip buffer, and releases the device last. A repeated call finds directDraw null and only
// clears the flags.
void Display_Shutdown(Display& d) {
  if (d.directDraw) {
    d.backSurface.reset();
    if (d.fullScreen == 0 && d.primary) {
      d.directDraw->DetachClipper();
    }
    d.primary.reset();
    d.flipBuffer.reset();
    d.directDraw.reset();
  }
  d.gammaControl = false;
  d.initialised = 0;
  d.fullScreen = 0;
  d.backBufferCount = 0;
  // Rewrites the same word at offset 0 and closes. Since the file was opened with "wb", it is left
  // as four zero bytes.
  if (g_GameAniFile.IsOpen()) {
    g_GameAniFile.Seek(0, plat::SeekFrom::Begin);
    WriteZeroWord();
    g_GameAniFile.Close();
  }
}

void Display_Destruct(Display& d) {
  Display_Shutdown(d);
}

plat::DisplayDevice* Display_GetDirectDraw(const Display& d) {
  return d.directDraw.get();
}

bool Display_IsFullScreen(const Display& d) {
  return d.fullScreen != 0;
}

bool Display_CreateBackSurface(Display& d, std::int32_t width, std::int32_t height,
                               plat::SurfaceRef& slot, std::uint32_t caps) {
  // Resetting first releases the old surface before the new one is allocated, and leaves the slot
  // empty if creation fails.
  slot.reset();
  slot = CreateOffscreenPlain(d.directDraw.get(), width, height, caps);
  return slot != nullptr;
}

bool Display_ReadDisplayMode(Display& d) {
  plat::DisplayMode mode;
  // Fails with width, height and depth untouched when there is no device or the query fails.
  if (!d.directDraw || !d.directDraw->GetDisplayMode(mode)) {
    return false;
  }
  d.width = mode.width;
  d.height = mode.height;
  d.depth = mode.depth;
  return true;
}

void Display_ResetGlobals() {
  // Unlike Display_Shutdown, this closes the file without rewriting its first word.
  g_GameAniFile.Close();
  g_DisplayLog = DropLine;
}
