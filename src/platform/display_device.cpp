/*
 * Software 16-bit surfaces: each DisplaySurface keeps its pixels in a vector with a lock count, a
 * lost flag and an optional colour key. Blt clips same-size copies and sends other sizes to
 * Stretch. DisplayDevice owns a primary surface and a chain of back buffers. Flip rotates the
 * pixel vectors between them, and a change to the primary made with no lock outstanding calls the
 * device's ShowPrimary. GammaCorrected maps the primary through a 65536-entry table, built on
 * first use from the stored ramp and cleared whenever the ramp changes.
 */
#include "platform/display_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/allocation.h"
#include "platform/headless/headless_display.h"
#include "platform/sdl/sdl_display.h"

namespace plat {

namespace {

// Read only when a device is created, so changing it later does not affect an existing device.
bool g_headlessDisplay = false;

// Clips a copy of equal-sized rectangles to both surfaces, moving the other
// rectangle by the same amounts.
bool ClipCopy(PixelRect& dst, PixelRect& src, int dstWidth, int dstHeight, int srcWidth,
              int srcHeight) {
  // Raises `a` to the limit and moves `b` by the same amount. Example: dst.left -3 with src.left 5
  // becomes 0 and 8.
  const auto cutLeading = [](int& a, int& b, int limit) {
    if (a < limit) {
      b += limit - a;
      a = limit;
    }
  };
  const auto cutTrailing = [](int& a, int& b, int limit) {
    if (a > limit) {
      b -= a - limit;
      a = limit;
    }
  };
  // Each edge is clipped against its own surface, and the paired edge of the other rectangle moves
  // with it. This keeps both rectangles the same size.
  cutLeading(dst.left, src.left, 0);
  cutLeading(dst.top, src.top, 0);
  cutLeading(src.left, dst.left, 0);
  cutLeading(src.top, dst.top, 0);
  cutTrailing(dst.right, src.right, dstWidth);
  cutTrailing(dst.bottom, src.bottom, dstHeight);
  cutTrailing(src.right, dst.right, srcWidth);
  cutTrailing(src.bottom, dst.bottom, srcHeight);
  // When false, the rectangles may be left inverted and must not be used.
  return dst.Width() > 0 && dst.Height() > 0;
}

// Expands a channel of `bits` bits to the 8-bit index the ramp is read at.
int RampIndex(int value, int bits) {
  // Repeats the value's top bits into the freed low bits so full scale reaches 255. Example: 5-bit
  // 31 gives 248 | 7 = 255, 6-bit 63 gives 252 | 3 = 255, and 0 stays 0.
  return (value << (8 - bits)) | (value >> (2 * bits - 8));
}

std::uint16_t RampChannel(const std::array<std::uint16_t, 256>& ramp, int value, int bits) {
  // Keeps the top `bits` bits of the 16-bit ramp entry. With the identity ramp, index 255 gives
  // 65535 >> 11 = 31.
  return static_cast<std::uint16_t>(ramp[static_cast<std::size_t>(RampIndex(value, bits))] >>
                                    (16 - bits));
}

}  // namespace

GammaRamp IdentityGammaRamp() {
  GammaRamp ramp;
  for (std::size_t i = 0; i < 256; ++i) {
    // Multiplying by 257 spreads 0..255 over the full range, since 255 * 257 = 65535.
    const auto value = static_cast<std::uint16_t>(i * 257);
    ramp.red[i] = value;
    ramp.green[i] = value;
    ramp.blue[i] = value;
  }
  return ramp;
}

// A negative size is held to 0, and the pixel vector starts zeroed.
DisplaySurface::DisplaySurface(int width, int height, bool is565, SurfaceMemory memory)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      is565_(is565),
      memory_(memory),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

DisplaySurface::~DisplaySurface() = default;

SurfaceRef MakeOffscreenSurface(int width, int height, bool is565, SurfaceMemory memory) {
  SurfaceRef made;
  // Returns null when TryAllocate reports failure.
  if (!TryAllocate(
          [&] { made = std::make_shared<DisplaySurface>(width, height, is565, memory); })) {
    return nullptr;
  }
  return made;
}

// Locks nest by counting. A lost surface refuses the lock, and out is left untouched.
bool DisplaySurface::Lock(LockedPixels& out) {
  if (lost_) {
    return false;
  }
  ++lockCount_;
  out.pixels = pixels_.data();
  out.pitchBytes = PitchBytes();
  out.width = width_;
  out.height = height_;
  out.is565 = is565_;
  return true;
}

// Returns false for a surface with no lock. Changed only shows the primary once the count is back
// to zero.
bool DisplaySurface::Unlock() {
  if (lockCount_ == 0) {
    return false;
  }
  --lockCount_;
  Changed();
  return true;
}

void DisplaySurface::Fill(std::uint16_t colour) {
  if (lost_) {
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), colour);
  Changed();
}

void DisplaySurface::SetColorKey(std::uint16_t key) {
  hasColorKey_ = true;
  colorKey_ = key;
}

void DisplaySurface::Blt(const PixelRect& dstRect, const DisplaySurface& source,
                         const PixelRect& srcRect, bool keyed) {
  // Lost surfaces and empty or inverted rectangles make the call do nothing.
  if (lost_ || source.lost_ || dstRect.Width() <= 0 || dstRect.Height() <= 0 ||
      srcRect.Width() <= 0 || srcRect.Height() <= 0) {
    return;
  }
  // A keyed blit from a source with no colour key copies every pixel.
  const bool skipKey = keyed && source.hasColorKey_;
  const std::uint16_t key = source.colorKey_;
  const auto put = [&](std::uint16_t* to, std::uint16_t pixel) {
    if (!skipKey || pixel != key) {
      *to = pixel;
    }
  };
  if (dstRect.Width() == srcRect.Width() && dstRect.Height() == srcRect.Height()) {
    PixelRect dst = dstRect;
    PixelRect src = srcRect;
    if (!ClipCopy(dst, src, width_, height_, source.width_, source.height_)) {
      return;
    }
    // memmove keeps a copy within one surface sound when the rectangles
    // overlap; two surfaces never do, and memcpy is far cheaper under the
    // sanitizers, whose memmove copies byte by byte.
    const bool sameSurface = &source == this;
    for (int row = 0; row < dst.Height(); ++row) {
      // For an overlapping copy that moves rows down within one surface, rows are copied bottom-up
      // so each source row is read before it is overwritten. Example: dst.top 10 and src.top 5
      // copy the last row first.
      const int y = sameSurface && dst.top > src.top ? dst.Height() - 1 - row : row;
      std::uint16_t* to = &pixels_[static_cast<std::size_t>(dst.top + y) * width_ + dst.left];
      const std::uint16_t* from =
          &source.pixels_[static_cast<std::size_t>(src.top + y) * source.width_ + src.left];
      const std::size_t bytes = static_cast<std::size_t>(dst.Width()) * 2;
      if (!skipKey && sameSurface) {
        std::memmove(to, from, bytes);
      } else if (!skipKey) {
        std::memcpy(to, from, bytes);
      } else {
        for (int x = 0; x < dst.Width(); ++x) {
          put(to + x, from[x]);
        }
      }
    }
  } else {
    Stretch(dstRect, source, srcRect, skipKey);
  }
  Changed();
}

void DisplaySurface::Stretch(const PixelRect& dstRect, const DisplaySurface& source,
                             const PixelRect& srcRect, bool skipKey) {
  // Nearest pixel: destination pixel (x, y) of the whole rectangle takes the
  // source pixel at the same fraction of the source rectangle. The fraction
  // of a column is the same on every row, so the columns are worked out once
  // a call (a division a pixel was most of a movie frame's cost).
  const int left = std::max(dstRect.left, 0);
  const int top = std::max(dstRect.top, 0);
  const int right = std::min(dstRect.right, width_);
  const int bottom = std::min(dstRect.bottom, height_);
  if (left >= right || top >= bottom) {
    return;
  }
  // Computes offset * sourceSpan in 64 bits so large rectangles do not overflow. Example: a
  // destination width of 4 over source left 10, width 2 gives columns 10, 10, 11, 11.
  const auto sourceAt = [](int offset, int destinationSpan, int sourceStart, int sourceSpan) {
    return sourceStart +
           static_cast<int>(static_cast<std::int64_t>(offset) * sourceSpan / destinationSpan);
  };
  stretchColumns_.resize(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x) {
    stretchColumns_[static_cast<std::size_t>(x - left)] =
        sourceAt(x - dstRect.left, dstRect.Width(), srcRect.left, srcRect.Width());
  }
  // The columns rise with x: those inside the source are one run.
  std::size_t first = 0;
  std::size_t end = stretchColumns_.size();
  // Because the columns never decrease, trimming from both ends leaves only columns inside the
  // source.
  while (first < end && stretchColumns_[first] < 0) {
    ++first;
  }
  while (end > first && stretchColumns_[end - 1] >= source.width_) {
    --end;
  }
  if (first == end) {
    return;
  }
  const int* columns = stretchColumns_.data() + first;
  const std::size_t count = end - first;
  const std::uint16_t key = source.colorKey_;
  // A row that takes the same source row as the one above it is that row
  // again, unless keyed pixels let the old contents through or the source is
  // this surface (its rows may have been overwritten already).
  const bool reuseRows = !skipKey && &source != this;
  const std::uint16_t* previous = nullptr;
  int previousRow = -1;
  for (int y = top; y < bottom; ++y) {
    const int sy = sourceAt(y - dstRect.top, dstRect.Height(), srcRect.top, srcRect.Height());
    if (sy < 0 || sy >= source.height_) {
      continue;
    }
    std::uint16_t* to =
        &pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(left) + first];
    const std::uint16_t* from = &source.pixels_[static_cast<std::size_t>(sy) * source.width_];
    // Copies the destination row just written instead of sampling again. That row holds exactly
    // these pixels because no key is involved and the source is another surface.
    if (reuseRows && sy == previousRow) {
      std::memcpy(to, previous, count * sizeof(std::uint16_t));
    } else if (!skipKey) {
      for (std::size_t i = 0; i < count; ++i) {
        to[i] = from[columns[i]];
      }
    } else {
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t pixel = from[columns[i]];
        if (pixel != key) {
          to[i] = pixel;
        }
      }
    }
    previous = to;
    previousRow = sy;
  }
}

// Returns true for a surface that is not lost. The pixel contents are kept unchanged through loss
// and restore.
bool DisplaySurface::Restore() {
  if (!lost_) {
    return true;
  }
  if (restoreFails_) {
    return false;
  }
  lost_ = false;
  return true;
}

// A lost surface refuses Lock, Fill, Blt and Flip until Restore succeeds. With restoreFails set,
// Restore never succeeds.
void DisplaySurface::MarkLost(bool restoreFails) {
  lost_ = true;
  restoreFails_ = restoreFails;
}

void DisplaySurface::Changed() {
  // Only the primary has screen_ set, so only its changes are shown.
  if (screen_ != nullptr && lockCount_ == 0) {
    screen_->ShowPrimary(*this);
  }
}

DisplayDevice::~DisplayDevice() {
  ReleasePrimary();
}

void DisplayDevice::Flip() {
  // Does nothing without back buffers or while the primary is lost.
  if (!primary_ || chain_.empty() || primary_->lost_) {
    return;
  }
  // The front takes the first back buffer's pixels; the old front goes last.
  std::swap(primary_->pixels_, chain_.front()->pixels_);
  for (std::size_t i = 1; i < chain_.size(); ++i) {
    std::swap(chain_[i - 1]->pixels_, chain_[i]->pixels_);
  }
  ShowPrimary(*primary_);
}

SurfaceRef DisplayDevice::MakePrimary(int width, int height, int backBuffers) {
  // Releasing first detaches the old primary, so a reference still held elsewhere stops showing
  // through this device.
  ReleasePrimary();
  primary_ = std::make_shared<DisplaySurface>(width, height, is565_, SurfaceMemory::Video);
  primary_->screen_ = this;
  for (int i = 0; i < backBuffers; ++i) {
    chain_.push_back(std::make_shared<DisplaySurface>(width, height, is565_, SurfaceMemory::Video));
  }
  return primary_;
}

SurfaceRef DisplayDevice::AttachedBackBuffer() const {
  return chain_.empty() ? nullptr : chain_.front();
}

void DisplayDevice::ReleasePrimary() {
  if (primary_) {
    primary_->screen_ = nullptr;
  }
  primary_.reset();
  chain_.clear();
}

void DisplayDevice::StoreRamp(const GammaRamp& ramp) {
  ramp_ = ramp;
  // An identity ramp skips the table, and GammaCorrected hands out the primary's own pixels.
  rampIsIdentity_ = ramp == IdentityGammaRamp();
  // Clearing the table makes the next GammaCorrected rebuild it from the new ramp.
  lookup_.clear();
}

std::span<const std::uint16_t> DisplayDevice::GammaCorrected(const DisplaySurface& primary) {
  const std::size_t count = primary.pixels_.size();
  if (rampIsIdentity_) {
    // This view shares the primary's vector, so it changes when the primary is drawn on or
    // flipped.
    return primary.pixels_;
  }
  if (lookup_.empty()) {
    lookup_.resize(65536);
    // In 565, red sits at bit 11 and green has 6 bits. In 555, red sits at bit 10, and bit 15 of
    // the pixel is not carried into the result.
    const int redShift = is565_ ? 11 : 10;
    const int greenBits = is565_ ? 6 : 5;
    for (int pixel = 0; pixel < 65536; ++pixel) {
      const int red = (pixel >> redShift) & 31;
      const int green = (pixel >> 5) & ((1 << greenBits) - 1);
      const int blue = pixel & 31;
      lookup_[static_cast<std::size_t>(pixel)] = static_cast<std::uint16_t>(
          (RampChannel(ramp_.red, red, 5) << redShift) |
          (RampChannel(ramp_.green, green, greenBits) << 5) | RampChannel(ramp_.blue, blue, 5));
    }
  }
  // corrected_ is reused between calls, so the returned span is valid only until the next call.
  corrected_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    corrected_[i] = lookup_[primary.pixels_[i]];
  }
  return corrected_;
}

std::unique_ptr<DisplayDevice> CreateDisplayDevice() {
  if (g_headlessDisplay) {
    return headless::CreateHeadlessDisplay();
  }
  return sdl::CreateSdlDisplay();
}

void UseHeadlessDisplay(bool headless) {
  g_headlessDisplay = headless;
}

bool UsingHeadlessDisplay() {
  return g_headlessDisplay;
}

}  // namespace plat
