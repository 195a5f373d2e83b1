#pragma once
// Reading the village's captured frames: pixels of a kind counted in a box,
// the box they fill, how bright a region is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/capture_png.h"

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // [left, right) x [top, bottom)
};

// The hero's blue coat, the smith's brown one, the girl's pink one, the
// walker's green one, the summoned merchant's golden one, the chest's wood.
inline bool IsHeroCoat(const std::uint8_t* p) {
  return p[0] < 90 && p[1] > 80 && p[1] < 150 && p[2] > 170;
}
inline bool IsSmithCoat(const std::uint8_t* p) {
  return p[0] > 110 && p[0] < 170 && p[1] > 60 && p[1] < 110 && p[2] > 30 && p[2] < 70;
}
inline bool IsGirlCoat(const std::uint8_t* p) {
  return p[0] > 180 && p[1] > 80 && p[1] < 140 && p[2] > 130 && p[2] < 200;
}
inline bool IsWalkerCoat(const std::uint8_t* p) {
  return p[0] < 80 && p[1] > 140 && p[2] > 70 && p[2] < 120;
}
inline bool IsMerchantCoat(const std::uint8_t* p) {
  return p[0] > 150 && p[1] > 120 && p[1] < 200 && p[2] < 80;
}
inline bool IsChestWood(const std::uint8_t* p) {
  return p[0] > 100 && p[0] < 140 && p[1] > 55 && p[1] < 90 && p[2] > 15 && p[2] < 50;
}

// The say box's pale parchment, over whatever it covers.
inline bool IsSayBoxParchment(const std::uint8_t* p) {
  return p[0] > 170 && p[1] > 155 && p[2] > 140 && p[2] < 205 && p[0] >= p[2];
}

using PixelTest = std::function<bool(const std::uint8_t*)>;

inline CapturedPicture Shot(int frame) {
  const std::string name = CapturedFramePath("shots", frame);
  CapturedPicture picture;
  EXPECT_TRUE(ReadCapturedPng(name, picture)) << name;
  return picture;
}

inline int CountIn(const CapturedPicture& picture, PixelBox box, const PixelTest& test) {
  int count = 0;
  for (int y = box.top; y < box.bottom && y < picture.height; ++y) {
    for (int x = box.left; x < box.right && x < picture.width; ++x) {
      count += test(picture.Pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

// The box the pixels of a kind fill inside `within`; empty (right 0) when none.
inline PixelBox BoxOf(const CapturedPicture& picture, const PixelTest& test,
                      PixelBox within = {0, 0, 800, 600}) {
  PixelBox found{within.right, within.bottom, 0, 0};
  for (int y = within.top; y < within.bottom && y < picture.height; ++y) {
    for (int x = within.left; x < within.right && x < picture.width; ++x) {
      if (test(picture.Pixel(x, y))) {
        found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                 std::max(found.bottom, y + 1)};
      }
    }
  }
  return found;
}

inline double Brightness(const CapturedPicture& picture, PixelBox box) {
  double sum = 0;
  int count = 0;
  for (int y = box.top; y < box.bottom && y < picture.height; ++y) {
    for (int x = box.left; x < box.right && x < picture.width; ++x) {
      const std::uint8_t* p = picture.Pixel(x, y);
      sum += p[0] + p[1] + p[2];
      ++count;
    }
  }
  return count > 0 ? sum / count : 0;
}

inline int DifferingPixels(const CapturedPicture& a, const CapturedPicture& b, PixelBox box) {
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const std::uint8_t* p = a.Pixel(x, y);
      const std::uint8_t* q = b.Pixel(x, y);
      count += (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ? 1 : 0;
    }
  }
  return count;
}
