#pragma once
// The one display of the game: the 800x600x16 full-screen mode (or a window
// on the desktop), the primary surface with or without a flip chain, and the
// off-screen back surface on which every frame is composed and which
// Display_Present shows once a frame. It also scales the gamma ramp for the
// brightness setting. Each set-up step writes one log line.
#include <cstdint>
#include <memory>

#include "platform/display_device.h"

// Where the display's log lines go: a printf-style sink, set by the game at
// start-up to its log. Until then (and after a null) the lines are dropped.
using DisplayLogSink = void (*)(const char* format, ...);
void Display_SetLogSink(DisplayLogSink sink);

struct Display {
  std::uint8_t initialised = 0;
  const void* window = nullptr;
  std::unique_ptr<plat::DisplayDevice> directDraw;
  plat::SurfaceRef primary;      // in full screen the front of the flip chain, if any
  plat::SurfaceRef backSurface;  // the frame is composed here
  plat::SurfaceRef flipBuffer;   // the chain's first back buffer
  std::int32_t backBufferCount = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
  std::uint8_t fullScreen = 0;
  bool gammaControl = false;  // the device's gamma control is held
  plat::GammaRamp savedRamp{};
  std::uint8_t gammaSupported = 0;
};

void Display_Construct(Display& d, const void* window);
// 0 on success, else the failed step: 1 device, 2 co-operative level, 3 mode,
// 4 primary, 5 back surface, 6 the chain's back buffer.
std::int32_t Display_InitFullScreen(Display& d, std::int32_t width, std::int32_t height,
                                    std::int32_t depth, std::int32_t backBuffers);
// 0 on success, else the failed step: 1 device, 2 co-operative level,
// 3 primary, 4 clipper, 5 clipper window, 6 clipper on the primary, 7 display
// mode, 8 back surface. The size and depth are the desktop's.
std::int32_t Display_InitWindowed(Display& d);
// Shows the back surface; false without primary or back surface, or when a
// lost one cannot be restored.
bool Display_Present(Display& d);
// The saved ramp scaled by the percentages (the game passes 60..100).
void Display_SetGamma(Display& d, std::int32_t redPercent, std::int32_t greenPercent,
                      std::int32_t bluePercent);
void Display_Shutdown(Display& d);
void Display_Destruct(Display& d);
plat::DisplayDevice* Display_GetDirectDraw(const Display& d);
bool Display_IsFullScreen(const Display& d);
// Releases the surface in slot and creates an off-screen one there as
// Surface_Create does; true when the slot holds a surface.
bool Display_CreateBackSurface(Display& d, std::int32_t width, std::int32_t height,
                               plat::SurfaceRef& slot, std::uint32_t caps);
// The current display mode into width, height and depth.
bool Display_ReadDisplayMode(Display& d);

// Test support: closes "Game.Ani" if open and drops the log sink.
void Display_ResetGlobals();
