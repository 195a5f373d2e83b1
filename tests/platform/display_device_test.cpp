/*
 * Checks display surfaces and the display device with the headless backend. Surfaces are packed
 * 16-bit pixel buffers that can be locked, filled and blitted; blits clip to both surfaces, skip
 * an optional colour key and stretch by nearest pixel. The device makes primary, flipping and
 * offscreen surfaces, and each change that reaches the primary is presented, through the gamma
 * ramp, to a headless record read with LastPresentedFrame. DisplayConfig flags, set before a
 * device is created, select 555 mode, limit flip chains or make creation fail. The last test runs
 * the SDL device end to end.
 */
#include "platform/display_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/headless_display.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::DisplaySurface;
using plat::PixelRect;
using plat::SurfaceMemory;

// Resets the headless display and its presented-frame record on both sides of each test, so frame
// counts start at 0 and config flags do not carry over; each test starts in headless mode.
class DisplayDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    plat::UseHeadlessDisplay(true);
  }
  void TearDown() override {
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    plat::UseHeadlessDisplay(false);
  }
};

// A surface whose pixel (x, y) is y x 100 + x.
std::unique_ptr<DisplaySurface> Numbered(int width, int height) {
  // The pixels are indexed with width as the row length, which holds because rows are packed with
  // no padding, as SurfacesArePackedSixteenBitBuffers checks.
  auto s = std::make_unique<DisplaySurface>(width, height, true, SurfaceMemory::System);
  plat::LockedPixels lock;
  EXPECT_TRUE(s->Lock(lock));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      lock.pixels[y * width + x] = static_cast<std::uint16_t>(y * 100 + x);
    }
  }
  s->Unlock();
  return s;
}

// Reads through Pixels() without a lock, using the same packed layout.
std::uint16_t At(const DisplaySurface& s, int x, int y) {
  return s.Pixels()[y * s.Width() + x];
}

TEST_F(DisplayDeviceTest, SurfacesArePackedSixteenBitBuffers) {
  DisplaySurface s(7, 3, false, SurfaceMemory::Video);
  plat::LockedPixels lock;
  ASSERT_TRUE(s.Lock(lock));
  // 7 pixels × 2 bytes = 14: no padding at the row ends.
  EXPECT_EQ(lock.pitchBytes, 14);
  EXPECT_EQ(lock.width, 7);
  EXPECT_FALSE(lock.is565);
  EXPECT_TRUE(s.Unlock());
  // A second Unlock with nothing locked returns false.
  EXPECT_FALSE(s.Unlock());
  s.Fill(0x1234);
  EXPECT_EQ(At(s, 6, 2), 0x1234);
  EXPECT_EQ(s.BitDepth(), 16);
}

TEST_F(DisplayDeviceTest, BlitsClipToBothSurfacesAndSkipTheKey) {
  const auto src = Numbered(4, 4);
  DisplaySurface dst(3, 3, true, SurfaceMemory::System);
  dst.Fill(0xEEEE);
  // Reaching past both edges: only the part on both surfaces is copied.
  dst.Blt(PixelRect{-1, 1, 3, 5}, *src, PixelRect{0, 0, 4, 4}, false);
  EXPECT_EQ(At(dst, 0, 0), 0xEEEE);
  EXPECT_EQ(At(dst, 0, 1), 1);
  EXPECT_EQ(At(dst, 2, 2), 103);
  const auto keyed = Numbered(2, 1);
  keyed->SetColorKey(1);
  dst.Fill(0xEEEE);
  // Source value 1 equals the key, so with keying on, that pixel keeps 0xEEEE; with keying off it
  // is copied.
  dst.Blt(PixelRect{0, 0, 2, 1}, *keyed, PixelRect{0, 0, 2, 1}, true);
  EXPECT_EQ(At(dst, 0, 0), 0);
  EXPECT_EQ(At(dst, 1, 0), 0xEEEE);
  dst.Blt(PixelRect{0, 0, 2, 1}, *keyed, PixelRect{0, 0, 2, 1}, false);
  EXPECT_EQ(At(dst, 1, 0), 1);
}

TEST_F(DisplayDeviceTest, BlitsOfDifferentSizesStretchByNearestPixel) {
  const auto src = Numbered(2, 2);
  DisplaySurface dst(4, 4, true, SurfaceMemory::System);
  // Each source pixel covers a 2×2 block: (2, 1) takes source (1, 0) = 1, and (3, 3) takes source
  // (1, 1) = 101. Shrinking to 1×1 takes source (0, 0).
  dst.Blt(PixelRect{0, 0, 4, 4}, *src, PixelRect{0, 0, 2, 2}, false);
  EXPECT_EQ(At(dst, 1, 1), 0);
  EXPECT_EQ(At(dst, 2, 1), 1);
  EXPECT_EQ(At(dst, 3, 3), 101);
  DisplaySurface small(1, 1, true, SurfaceMemory::System);
  small.Blt(PixelRect{0, 0, 1, 1}, *src, PixelRect{0, 0, 2, 2}, false);
  EXPECT_EQ(At(small, 0, 0), 0);
}

// The stretch as a division for every pixel: what the blit must give, pixel
// for pixel, however it gets there.
void DividingStretch(std::vector<std::uint16_t>& dst, int dstWidth, int dstHeight,
                     const std::vector<std::uint16_t>& src, int srcWidth, int srcHeight,
                     const PixelRect& d, const PixelRect& s, const std::uint16_t* key) {
  // Walks only the destination pixels that lie inside the destination, and maps each back to the
  // source by truncating division: a 400-wide source in an 800-wide rect gives x = 5 → 5 × 400 /
  // 800 = 2.
  for (int y = std::max(d.top, 0); y < std::min(d.bottom, dstHeight); ++y) {
    // The product is formed in 64 bits so it cannot overflow int for large rects.
    const int sy = s.top + static_cast<int>(std::int64_t{y - d.top} * s.Height() / d.Height());
    for (int x = std::max(d.left, 0); x < std::min(d.right, dstWidth); ++x) {
      const int sx = s.left + static_cast<int>(std::int64_t{x - d.left} * s.Width() / d.Width());
      // Positions that fall outside the source are skipped, and those destination pixels keep what
      // they held.
      if (sy < 0 || sy >= srcHeight || sx < 0 || sx >= srcWidth) {
        continue;
      }
      const std::uint16_t pixel = src[static_cast<std::size_t>(sy * srcWidth + sx)];
      // The key is tested on the source pixel, so keyed pixels let the old destination show
      // through.
      if (key == nullptr || pixel != *key) {
        dst[static_cast<std::size_t>(y * dstWidth + x)] = pixel;
      }
    }
  }
}

TEST_F(DisplayDeviceTest, StretchesEqualTheDivisionFormPixelForPixel) {
  constexpr std::uint16_t kKey = 0x0005;
  const struct {
    const char* name;
    int srcWidth, srcHeight;
    PixelRect srcRect;
    int dstWidth, dstHeight;
    PixelRect dstRect;
  } cases[] = {
      {"400x250 into the movie band", 400, 250, {0, 0, 400, 250}, 800, 600, {0, 50, 800, 550}},
      {"640x400 into the movie band", 640, 400, {0, 0, 640, 400}, 800, 600, {0, 50, 800, 550}},
      {"3x3 to 7x5", 3, 3, {0, 0, 3, 3}, 7, 5, {0, 0, 7, 5}},
      {"800 to 333 wide", 800, 6, {0, 0, 800, 6}, 333, 6, {0, 0, 333, 6}},
      {"past every edge", 7, 4, {-2, -1, 9, 5}, 16, 8, {-5, -3, 20, 11}},
      {"a part of the source", 50, 40, {10, 5, 30, 25}, 64, 64, {3, 2, 61, 59}},
  };
  for (const auto& c : cases) {
    for (const bool keyed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (keyed ? ", keyed" : ", unkeyed"));
      DisplaySurface src(c.srcWidth, c.srcHeight, true, SurfaceMemory::System);
      std::uint16_t* pixels = src.MutablePixels();
      for (int y = 0; y < c.srcHeight; ++y) {
        for (int x = 0; x < c.srcWidth; ++x) {
          // Every pixel its own value, and now and then the key.
          pixels[y * c.srcWidth + x] =
              (x + y) % 5 == 0 ? kKey : static_cast<std::uint16_t>(0x100 + y * 251 + x);
        }
      }
      src.SetColorKey(kKey);
      // What was there shows through the key, and differs from row to row.
      DisplaySurface dst(c.dstWidth, c.dstHeight, true, SurfaceMemory::System);
      std::vector<std::uint16_t> expected(static_cast<std::size_t>(c.dstWidth) *
                                          static_cast<std::size_t>(c.dstHeight));
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // 0x8000 + i is distinct at each index, so a pixel the blit wrote or skipped in error
        // shows up as a mismatch.
        expected[i] = static_cast<std::uint16_t>(0x8000 + i);
      }
      std::copy(expected.begin(), expected.end(), dst.MutablePixels());
      dst.Blt(c.dstRect, src, c.srcRect, keyed);
      // The source is copied after the blit, which is fine because the blit only writes to dst.
      const std::vector<std::uint16_t> source(pixels, pixels + c.srcWidth * c.srcHeight);
      DividingStretch(expected, c.dstWidth, c.dstHeight, source, c.srcWidth, c.srcHeight, c.dstRect,
                      c.srcRect, keyed ? &kKey : nullptr);
      EXPECT_EQ(std::vector<std::uint16_t>(dst.Pixels(), dst.Pixels() + expected.size()), expected);
    }
  }
}

// A surface stretched onto itself reads each source pixel as the pixel-by-
// pixel walk finds it, rows already written included.
TEST_F(DisplayDeviceTest, AStretchWithinOneSurfaceReadsAsTheWalkGoes) {
  const auto surface = Numbered(12, 9);
  std::vector<std::uint16_t> expected(surface->Pixels(), surface->Pixels() + 12 * 9);
  const PixelRect from{0, 0, 4, 3};
  const PixelRect to{2, 1, 11, 8};
  // expected is both the destination and the source, so the reference reads pixels it has already
  // written in the same walk, as a blit from a surface onto itself does.
  DividingStretch(expected, 12, 9, expected, 12, 9, to, from, nullptr);
  surface->Blt(to, *surface, from, false);
  EXPECT_EQ(std::vector<std::uint16_t>(surface->Pixels(), surface->Pixels() + 12 * 9), expected);
}

TEST_F(DisplayDeviceTest, LostSurfacesRefuseLocksUntilRestored) {
  DisplaySurface s(2, 2, true, SurfaceMemory::System);
  plat::LockedPixels lock;
  s.MarkLost(false);
  EXPECT_FALSE(s.Lock(lock));
  // After MarkLost(false), Restore brings back locking; after MarkLost(true), Restore fails and
  // the surface stays lost.
  EXPECT_TRUE(s.Restore());
  EXPECT_TRUE(s.Lock(lock));
  s.Unlock();
  s.MarkLost(true);
  EXPECT_FALSE(s.Restore());
  EXPECT_TRUE(s.IsLost());
}

TEST_F(DisplayDeviceTest, WhatReachesThePrimaryIsPresentedWithTheGamma) {
  auto device = plat::CreateDisplayDevice();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->SetDisplayMode(4, 2, 16));
  plat::SurfaceRef primary = device->CreatePrimary();
  ASSERT_NE(primary, nullptr);
  DisplaySurface white(4, 2, true, SurfaceMemory::System);
  white.Fill(0xFFFF);
  // A blit into the primary is enough to present a frame, with no separate present call.
  primary->Blt(PixelRect{0, 0, 4, 2}, white, PixelRect{0, 0, 4, 2}, false);
  // frame refers to the live record, so reading it again after the later Fill shows the second
  // frame.
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  EXPECT_EQ(frame.count, 1u);
  EXPECT_EQ(frame.width, 4);
  EXPECT_EQ(frame.pixels[0], 0xFFFF);

  plat::GammaRamp ramp;
  ASSERT_TRUE(device->GetGammaRamp(ramp));
  EXPECT_EQ(ramp, plat::IdentityGammaRamp());
  for (auto* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
    (*channel)[255] = 39321;
  }
  // Only entry 255 changes, so pure white is the only colour mapped to 39321.
  ASSERT_TRUE(device->SetGammaRamp(ramp));
  primary->Fill(0xFFFF);
  EXPECT_EQ(frame.count, 2u);
  // 39321 keeps its top 5 bits (19) for red and blue, top 6 (38) for green.
  EXPECT_EQ(frame.pixels[7], 19 << 11 | 38 << 5 | 19);
  EXPECT_EQ(primary->Pixels()[7], 0xFFFF);  // the gamma is applied on the way out only
}

TEST_F(DisplayDeviceTest, FlipShowsTheFirstBackBuffer) {
  auto device = plat::CreateDisplayDevice();
  ASSERT_TRUE(device->SetDisplayMode(2, 1, 16));
  plat::SurfaceRef primary = device->CreateFlippingPrimary(2);
  ASSERT_NE(primary, nullptr);
  plat::SurfaceRef back = device->GetAttachedBackBuffer();
  ASSERT_NE(back, nullptr);
  // Filling the back buffer presents nothing; Flip presents its content and leaves the primary
  // showing it.
  back->Fill(0x0042);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 0u);  // back buffers are not shown
  device->Flip();
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 1u);
  EXPECT_EQ(plat::headless::LastPresentedFrame().pixels[0], 0x0042);
  EXPECT_EQ(primary->Pixels()[0], 0x0042);
}

TEST_F(DisplayDeviceTest, HeadlessSteps555AndInjectedFailures) {
  plat::headless::DisplayConfig().use555 = true;
  // With a flip chain of at most 1, a request for 2 is refused and a request for 1 succeeds.
  plat::headless::DisplayConfig().longestFlipChain = 1;
  // Only system-memory offscreen surfaces fail; video memory still works.
  plat::headless::DisplayConfig().failSystemMemory = true;
  auto device = plat::CreateDisplayDevice();
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->Is565());
  EXPECT_EQ(device->CreateFlippingPrimary(2), nullptr);
  plat::SurfaceRef primary = device->CreateFlippingPrimary(1);
  ASSERT_NE(primary, nullptr);
  EXPECT_FALSE(primary->Is565());
  EXPECT_EQ(device->CreateOffscreen(8, 8, SurfaceMemory::System), nullptr);
  plat::SurfaceRef video = device->CreateOffscreen(8, 8, SurfaceMemory::Video);
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->Memory(), SurfaceMemory::Video);
  // 0x7FFF is full white in 555, and the presented frame is marked as not 565.
  primary->Fill(0x7FFF);
  EXPECT_FALSE(plat::headless::LastPresentedFrame().is565);

  // failCreate makes the next CreateDisplayDevice give null.
  plat::headless::DisplayConfig().failCreate = true;
  EXPECT_EQ(plat::CreateDisplayDevice(), nullptr);
}

TEST_F(DisplayDeviceTest, PrimaryOutlivingItsDeviceIsSafe) {
  plat::SurfaceRef primary;
  {
    auto device = plat::CreateDisplayDevice();
    primary = device->CreatePrimary();
  }
  // The SurfaceRef keeps the primary usable after its device is gone, but nothing more is
  // presented.
  primary->Fill(1);  // no device to show it any more
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 0u);
}

TEST_F(DisplayDeviceTest, WhatReachesThePrimaryIsPresented) {
  auto device = plat::CreateDisplayDevice();
  ASSERT_TRUE(device->SetDisplayMode(3, 2, 16));
  plat::SurfaceRef primary = device->CreatePrimary();
  primary->Fill(0xF800);
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  EXPECT_EQ(frame.width, 3);
  EXPECT_EQ(frame.height, 2);
  // The presented pixels hold width × height entries, here 3 × 2 = 6.
  EXPECT_EQ(frame.pixels, std::vector<std::uint16_t>(6, 0xF800));
}

TEST_F(DisplayDeviceTest, SdlDeviceWithoutRendererStillRunsEveryStep) {
  // With headless off, every device step still succeeds, yet the headless record stays at 0
  // frames.
  plat::UseHeadlessDisplay(false);
  auto device = plat::CreateDisplayDevice();
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->SetCooperativeLevel(nullptr, plat::CooperativeLevel::FullScreenExclusive));
  EXPECT_TRUE(device->SetDisplayMode(800, 600, 16));
  plat::SurfaceRef primary = device->CreateFlippingPrimary(2);
  ASSERT_NE(primary, nullptr);
  EXPECT_NE(device->GetAttachedBackBuffer(), nullptr);
  EXPECT_TRUE(device->CreateClipper());
  plat::DisplayCaps caps;
  ASSERT_TRUE(device->GetCaps(caps));
  EXPECT_TRUE(caps.primaryGamma);
  plat::GammaRamp ramp;
  EXPECT_TRUE(device->GetGammaRamp(ramp));
  EXPECT_TRUE(device->SetGammaRamp(ramp));
  primary->Fill(0x1234);
  device->Flip();
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 0u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
