#pragma once
// Writes a presented 16-bit frame as an 8-bit RGB PNG file.
#include <string>

#include "platform/headless/presented_frame.h"

namespace plat::headless {

// path is a host path. False (with a reason) when the frame is empty or the
// file cannot be written.
bool WriteFramePng(const std::string& path, const PresentedFrame& frame, std::string& error);

}  // namespace plat::headless
