#pragma once
// The SDL display device: the primary is an 800x600 (the mode's size) RGB565
// frame uploaded, gamma-corrected in software, to one streaming texture of the
// main window's renderer whenever the primary changes. Steps without an SDL
// counterpart (co-operative level, clipper, flip chain) succeed.
#include <memory>

#include "platform/display_device.h"

namespace plat::sdl {

std::unique_ptr<DisplayDevice> CreateSdlDisplay();

}  // namespace plat::sdl
