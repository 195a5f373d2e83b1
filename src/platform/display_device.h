#pragma once
// The display device: a small stand-in for the drawing interface the game was
// written against. It sets a mode, makes a primary (alone or at the front of a
// flip chain), off-screen 16-bit surfaces, a clipper and a gamma ramp, and
// shows whatever reaches the primary. Every step reports success or failure,
// so the display set-up keeps its numbered failures and its log lines.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plat {

class DisplayDevice;

// Edges are exclusive on the right and bottom, as the blits take them.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct DisplayMode {
  int width = 0;
  int height = 0;
  int depth = 0;
};

// 256 red, 256 green, then 256 blue values; 0 is black, 65535 full intensity.
struct GammaRamp {
  std::array<std::uint16_t, 256> red{};
  std::array<std::uint16_t, 256> green{};
  std::array<std::uint16_t, 256> blue{};
  bool operator==(const GammaRamp&) const = default;
};

// The ramp that leaves every channel as it is.
GammaRamp IdentityGammaRamp();

struct DisplayCaps {
  bool primaryGamma = false;
};

enum class SurfaceMemory { System, Video };
enum class CooperativeLevel { FullScreenExclusive, Normal };

// What a successful lock hands out: the first pixel and the row distance.
struct LockedPixels {
  std::uint16_t* pixels = nullptr;
  int pitchBytes = 0;
  int width = 0;
  int height = 0;
  bool is565 = true;
};

// A 16-bit pixel buffer, rows exactly 2 x width bytes apart. Owned through
// shared pointers: whoever holds one keeps the pixels alive.
class DisplaySurface {
 public:
  DisplaySurface(int width, int height, bool is565, SurfaceMemory memory);
  ~DisplaySurface();
  DisplaySurface(const DisplaySurface&) = delete;
  DisplaySurface& operator=(const DisplaySurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitDepth() const { return 16; }
  bool Is565() const { return is565_; }
  int PitchBytes() const { return width_ * 2; }
  SurfaceMemory Memory() const { return memory_; }

  // False while the surface is lost; the pixels stay valid until Unlock.
  bool Lock(LockedPixels& out);
  bool Unlock();

  void Fill(std::uint16_t colour);
  void SetColorKey(std::uint16_t key);
  bool HasColorKey() const { return hasColorKey_; }
  std::uint16_t ColorKey() const { return colorKey_; }

  // Copies source's srcRect onto dstRect of this surface. Equal sizes copy
  // pixel for pixel; different sizes stretch by nearest pixel. Both rectangles
  // are clipped to their surfaces. With keyed set, source pixels equal to the
  // source's colour key are skipped (a source without a key copies opaque).
  void Blt(const PixelRect& dstRect, const DisplaySurface& source, const PixelRect& srcRect,
           bool keyed);

  bool IsLost() const { return lost_; }
  bool Restore();
  // Used by the backends and by tests of the headless one.
  void MarkLost(bool restoreFails);

  const std::uint16_t* Pixels() const { return pixels_.data(); }
  std::uint16_t* MutablePixels() { return pixels_.data(); }

 private:
  friend class DisplayDevice;
  void Changed();
  // The nearest-pixel blit of rectangles of different sizes.
  void Stretch(const PixelRect& dstRect, const DisplaySurface& source, const PixelRect& srcRect,
               bool skipKey);

  int width_;
  int height_;
  bool is565_;
  SurfaceMemory memory_;
  std::vector<std::uint16_t> pixels_;
  bool hasColorKey_ = false;
  std::uint16_t colorKey_ = 0;
  bool lost_ = false;
  bool restoreFails_ = false;
  int lockCount_ = 0;
  // The source column of each destination column of the last stretch, kept so
  // that a stretch a frame allocates nothing after the first.
  std::vector<int> stretchColumns_;
  DisplayDevice* screen_ = nullptr;  // set on a primary: its changes are shown
};

using SurfaceRef = std::shared_ptr<DisplaySurface>;

class DisplayDevice {
 public:
  DisplayDevice() = default;
  virtual ~DisplayDevice();
  DisplayDevice(const DisplayDevice&) = delete;
  DisplayDevice& operator=(const DisplayDevice&) = delete;

  virtual bool SetCooperativeLevel(const void* window, CooperativeLevel level) = 0;
  virtual bool SetDisplayMode(int width, int height, int depth) = 0;
  virtual bool GetDisplayMode(DisplayMode& out) = 0;

  // The primary at the front of a chain of backBuffers buffers; null when the
  // device refuses a chain of that length.
  virtual SurfaceRef CreateFlippingPrimary(int backBuffers) = 0;
  virtual SurfaceRef CreatePrimary() = 0;
  // The chain's first back buffer; null without a chain.
  virtual SurfaceRef GetAttachedBackBuffer() = 0;
  virtual SurfaceRef CreateOffscreen(int width, int height, SurfaceMemory memory) = 0;

  virtual bool CreateClipper() = 0;
  virtual bool SetClipperWindow(const void* window) = 0;
  virtual bool AttachClipper() = 0;
  virtual void DetachClipper() = 0;
  // Where the window's client area lies on the primary.
  virtual PixelRect WindowClientOnScreen() = 0;

  virtual bool GetCaps(DisplayCaps& out) = 0;
  virtual bool QueryGammaControl() = 0;
  virtual bool GetGammaRamp(GammaRamp& out) = 0;
  virtual bool SetGammaRamp(const GammaRamp& ramp) = 0;

  // Shows the chain's first back buffer: the chain turns by one.
  void Flip();

  bool Is565() const { return is565_; }

 protected:
  explicit DisplayDevice(bool is565) : is565_(is565) {}
  // A primary of the mode's size, shown on every change; optionally with a chain.
  SurfaceRef MakePrimary(int width, int height, int backBuffers);
  SurfaceRef AttachedBackBuffer() const;
  void ReleasePrimary();

  // What the primary holds, gamma-corrected, in the device's format: the
  // primary's own pixels under the identity ramp (no copy), else a corrected
  // copy. Valid until the primary or the ramp next changes.
  std::span<const std::uint16_t> GammaCorrected(const DisplaySurface& primary);
  void StoreRamp(const GammaRamp& ramp);
  const GammaRamp& Ramp() const { return ramp_; }

  // Called with the primary whenever its pixels change.
  virtual void ShowPrimary(const DisplaySurface& primary) = 0;

 private:
  friend class DisplaySurface;

  bool is565_ = true;
  SurfaceRef primary_;
  std::vector<SurfaceRef> chain_;
  GammaRamp ramp_ = IdentityGammaRamp();
  bool rampIsIdentity_ = true;
  std::vector<std::uint16_t> lookup_;  // one output pixel for every input pixel
  std::vector<std::uint16_t> corrected_;
};

// An off-screen surface for a backend to hand out; null when its pixels cannot
// be allocated (sides come from picture files).
SurfaceRef MakeOffscreenSurface(int width, int height, bool is565, SurfaceMemory memory);

// DirectDrawCreateEx's counterpart: the device of the chosen backend, or null
// when it cannot be created.
std::unique_ptr<DisplayDevice> CreateDisplayDevice();

// The backend is chosen once at start; tests choose headless.
void UseHeadlessDisplay(bool headless);
bool UsingHeadlessDisplay();

}  // namespace plat
