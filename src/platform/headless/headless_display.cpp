/*
 * Stands in for the display device. Each set-up call answers from a HeadlessDisplayConfig copied
 * when the device is made, and presenting the primary surface records its gamma-corrected pixels
 * as a presented frame. CreateHeadlessDisplay copies the shared configuration, so a test must
 * change DisplayConfig before creating the device; later changes do not reach a device that
 * already exists. The current mode starts as the configured desktop and follows SetDisplayMode,
 * and primary surfaces take their size from it.
 */
#include "platform/headless/headless_display.h"

#include <cstdint>
#include <span>

namespace plat::headless {

namespace {

HeadlessDisplayConfig g_config;

class HeadlessDisplayDevice final : public DisplayDevice {
 public:
  explicit HeadlessDisplayDevice(const HeadlessDisplayConfig& config)
      : DisplayDevice(!config.use555), config_(config), mode_(config.desktop) {}

  bool SetCooperativeLevel(const void*, CooperativeLevel) override {
    return !config_.failCooperativeLevel;
  }

  // A refused mode leaves mode_ as it was. Depth is not checked, so any depth is stored.
  bool SetDisplayMode(int width, int height, int depth) override {
    if (config_.failDisplayMode || width <= 0 || height <= 0) {
      return false;
    }
    mode_ = DisplayMode{width, height, depth};
    return true;
  }

  bool GetDisplayMode(DisplayMode& out) override {
    if (config_.failGetDisplayMode) {
      return false;
    }
    out = mode_;
    return true;
  }

  SurfaceRef CreateFlippingPrimary(int backBuffers) override {
    // The chain needs 1 to longestFlipChain back buffers: with the default of 8, both 0 and 9 are
    // refused.
    if (config_.failPrimary || backBuffers < 1 || backBuffers > config_.longestFlipChain) {
      return nullptr;
    }
    return MakePrimary(mode_.width, mode_.height, backBuffers);
  }

  SurfaceRef CreatePrimary() override {
    if (config_.failPrimary) {
      return nullptr;
    }
    return MakePrimary(mode_.width, mode_.height, 0);
  }

  SurfaceRef GetAttachedBackBuffer() override {
    return config_.failAttachedBackBuffer ? nullptr : AttachedBackBuffer();
  }

  SurfaceRef CreateOffscreen(int width, int height, SurfaceMemory memory) override {
    // Only System memory checks failSystemMemory; every other kind of memory checks
    // failVideoMemory.
    const bool refused =
        memory == SurfaceMemory::System ? config_.failSystemMemory : config_.failVideoMemory;
    if (refused || width <= 0 || height <= 0) {
      return nullptr;
    }
    return MakeOffscreenSurface(width, height, Is565(), memory);
  }

  bool CreateClipper() override { return !config_.failCreateClipper; }
  bool SetClipperWindow(const void*) override { return !config_.failClipperWindow; }
  bool AttachClipper() override { return !config_.failAttachClipper; }
  void DetachClipper() override {}
  PixelRect WindowClientOnScreen() override { return config_.clientOnScreen; }

  bool GetCaps(DisplayCaps& out) override {
    if (config_.failCaps) {
      return false;
    }
    out.primaryGamma = !config_.noPrimaryGamma;
    return true;
  }

  // Gamma control requires primary gamma to be present and not set to fail.
  bool QueryGammaControl() override { return !config_.noPrimaryGamma && !config_.failGammaControl; }

  bool GetGammaRamp(GammaRamp& out) override {
    if (config_.failGetGammaRamp) {
      return false;
    }
    out = Ramp();
    return true;
  }

  // The ramp is stored and the call succeeds; no flag makes it fail.
  bool SetGammaRamp(const GammaRamp& ramp) override {
    StoreRamp(ramp);
    return true;
  }

 protected:
  void ShowPrimary(const DisplaySurface& primary) override {
    const std::span<const std::uint16_t> pixels = GammaCorrected(primary);
    // The frame is recorded with the surface width as its row stride.
    RecordPresentedFrame(pixels.data(), primary.Width(), primary.Height(), primary.Width(),
                         primary.Is565());
  }

 private:
  HeadlessDisplayConfig config_;
  DisplayMode mode_;
};

}  // namespace

HeadlessDisplayConfig& DisplayConfig() {
  return g_config;
}

void ResetHeadlessDisplay() {
  g_config = HeadlessDisplayConfig{};
}

// Returns null when failCreate is set; otherwise the device takes a copy of the current
// configuration.
std::unique_ptr<DisplayDevice> CreateHeadlessDisplay() {
  if (g_config.failCreate) {
    return nullptr;
  }
  return std::make_unique<HeadlessDisplayDevice>(g_config);
}

}  // namespace plat::headless
