/*
 * Implements the display device over the SDL window's renderer: display modes are only recorded
 * and size the primaries made later, and showing the primary uploads its gamma-corrected RGB565
 * pixels to one streaming texture that is drawn scaled over a black clear. The texture is made
 * lazily and remade when the main renderer or the frame size changes; the gamma ramp is handed to
 * StoreRamp and read back through Ramp.
 */
#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <span>

#include "platform/sdl/sdl_window.h"

namespace plat::sdl {

namespace {

constexpr DisplayMode kScreenMode{800, 600, 16};

class SdlDisplayDevice final : public DisplayDevice {
 public:
  SdlDisplayDevice() : DisplayDevice(true), mode_(kScreenMode) {}
  // The primary is released before the texture it was shown through.
  ~SdlDisplayDevice() override {
    ReleasePrimary();
    DestroyTexture();
  }

  bool SetCooperativeLevel(const void*, CooperativeLevel) override { return true; }

  // No real mode switch happens; any positive size is accepted and depth is kept unchecked.
  bool SetDisplayMode(int width, int height, int depth) override {
    if (width <= 0 || height <= 0) {
      return false;
    }
    mode_ = DisplayMode{width, height, depth};
    return true;
  }

  bool GetDisplayMode(DisplayMode& out) override {
    out = mode_;
    return true;
  }

  // A flipping primary needs at least one back buffer; zero or fewer gives null.
  SurfaceRef CreateFlippingPrimary(int backBuffers) override {
    return backBuffers < 1 ? nullptr : MakePrimary(mode_.width, mode_.height, backBuffers);
  }
  SurfaceRef CreatePrimary() override { return MakePrimary(mode_.width, mode_.height, 0); }
  SurfaceRef GetAttachedBackBuffer() override { return AttachedBackBuffer(); }

  SurfaceRef CreateOffscreen(int width, int height, SurfaceMemory memory) override {
    if (width <= 0 || height <= 0) {
      return nullptr;
    }
    return MakeOffscreenSurface(width, height, true, memory);
  }

  bool CreateClipper() override { return true; }
  bool SetClipperWindow(const void*) override { return true; }
  bool AttachClipper() override { return true; }
  void DetachClipper() override {}
  // The frame is the window's whole client area; the renderer scales it.
  PixelRect WindowClientOnScreen() override { return PixelRect{0, 0, mode_.width, mode_.height}; }

  bool GetCaps(DisplayCaps& out) override {
    out.primaryGamma = true;
    return true;
  }
  bool QueryGammaControl() override { return true; }
  bool GetGammaRamp(GammaRamp& out) override {
    out = Ramp();
    return true;
  }
  bool SetGammaRamp(const GammaRamp& ramp) override {
    StoreRamp(ramp);
    return true;
  }

 protected:
  void ShowPrimary(const DisplaySurface& primary) override {
    SDL_Renderer* renderer = MainRenderer();
    // Nothing is drawn until the window code has made a renderer, or for an empty primary.
    if (renderer == nullptr || primary.Width() <= 0 || primary.Height() <= 0) {
      return;
    }
    if (!PrepareTexture(renderer, primary.Width(), primary.Height())) {
      return;
    }
    const std::span<const std::uint16_t> pixels = GammaCorrected(primary);
    // The primary's pitch is passed so row padding in its memory does not skew the rows.
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), primary.PitchBytes());
    // Clearing to black keeps the letterbox bars black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }

 private:
  bool PrepareTexture(SDL_Renderer* renderer, int width, int height) {
    if (renderer != textureRenderer_) {
      texture_ = nullptr;  // a renderer that went away took its textures with it
    }
    // A size change needs a new texture, as a texture's size is fixed at creation.
    if (texture_ != nullptr && (width != textureWidth_ || height != textureHeight_)) {
      DestroyTexture();
    }
    if (texture_ == nullptr) {
      texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
      if (texture_ == nullptr) {
        return false;
      }
      // Nearest scaling keeps the upscaled pixels sharp.
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      textureRenderer_ = renderer;
      textureWidth_ = width;
      textureHeight_ = height;
    }
    // The logical size letterboxes the frame and maps the pointer into it; the
    // window code may have set it already.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0 && logicalHeight == 0) {
      SDL_RenderSetLogicalSize(renderer, width, height);
    }
    return true;
  }

  void DestroyTexture() {
    // A texture of a renderer that is no longer the main one is only forgotten, not destroyed.
    if (texture_ != nullptr && MainRenderer() == textureRenderer_) {
      SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
  }

  DisplayMode mode_;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* textureRenderer_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

}  // namespace

std::unique_ptr<DisplayDevice> CreateSdlDisplay() {
  return std::make_unique<SdlDisplayDevice>();
}

}  // namespace plat::sdl
