#pragma once
// The headless display device: frames go to the presented-frame record, and
// every set-up step can be told to fail, so each failure path can be tested.
#include <memory>
#include <string>

#include "platform/display_device.h"
#include "platform/headless/presented_frame.h"

namespace plat::headless {

struct HeadlessDisplayConfig {
  bool use555 = false;
  DisplayMode desktop{800, 600, 16};
  PixelRect clientOnScreen{0, 0, 800, 600};
  int longestFlipChain = 8;  // chains with more back buffers are refused

  bool failCreate = false;
  bool failCooperativeLevel = false;
  bool failDisplayMode = false;
  bool failPrimary = false;
  bool failSystemMemory = false;
  bool failVideoMemory = false;
  bool failAttachedBackBuffer = false;
  bool failCreateClipper = false;
  bool failClipperWindow = false;
  bool failAttachClipper = false;
  bool failGetDisplayMode = false;
  bool failCaps = false;
  bool noPrimaryGamma = false;
  bool failGammaControl = false;
  bool failGetGammaRamp = false;
};

// The configuration the next created device takes; tests change it first.
HeadlessDisplayConfig& DisplayConfig();
void ResetHeadlessDisplay();

std::unique_ptr<DisplayDevice> CreateHeadlessDisplay();

}  // namespace plat::headless
