#pragma once
// Channel arithmetic shared by every blend kernel: channels are unpacked into
// unsigned 16-bit values, every product keeps its low 16 bits, every shift
// floors, and the result is packed back without masking.
#include <cstdint>

namespace pixel_math {

inline std::uint16_t U16(unsigned value) {
  return static_cast<std::uint16_t>(value);
}

template <bool Is565>
struct Format {
  static constexpr int RED_SHIFT = Is565 ? 11 : 10;
  static constexpr std::uint16_t GREEN_MASK = Is565 ? 0x07E0 : 0x03E0;
  static constexpr std::uint16_t RED_MAX = 31;
  static constexpr std::uint16_t GREEN_MAX = Is565 ? 63 : 31;
  static constexpr std::uint16_t BLUE_MAX = 31;

  static std::uint16_t Red(std::uint16_t p) { return Is565 ? p >> 11 : (p & 0x7C00) >> 10; }
  static std::uint16_t Green(std::uint16_t p) { return (p & GREEN_MASK) >> 5; }
  static std::uint16_t Blue(std::uint16_t p) { return p & 0x001F; }
  static std::uint16_t Pack(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    return U16(unsigned{r} << RED_SHIFT | unsigned{g} << 5 | b);
  }
};

// (s x a + d x (128 - a)) >> 7
inline std::uint16_t Blend(std::uint16_t s, std::uint16_t d, std::uint16_t a) {
  return U16(U16(s * a) + U16(d * U16(128 - a))) >> 7;
}

// (s x l) >> 7
inline std::uint16_t Light(std::uint16_t s, std::uint16_t l) {
  return U16(s * l) >> 7;
}

// (s x t + (128 - t) x M) >> 7: factor 0 pulls the channel to its maximum.
inline std::uint16_t Tint(std::uint16_t s, std::uint16_t t, std::uint16_t max) {
  return U16(U16(s * t) + U16(U16(128 - t) * max)) >> 7;
}

// The destination weight of the additive blend, held at 255 at most.
inline std::uint16_t AdditiveWeight(std::uint16_t a, std::uint16_t k) {
  const std::uint16_t w = U16(U16(128 - a) + (U16(a * k) >> 7));
  return w > 255 ? 255 : w;
}

// min(M, (s x a + d x w) >> 7), the clamp taken on the sum as 128 x M + 127.
inline std::uint16_t AddClamped(std::uint16_t s, std::uint16_t d, std::uint16_t a, std::uint16_t w,
                                std::uint16_t max) {
  const std::uint16_t sum = U16(U16(s * a) + U16(d * w));
  return sum > 128 * max + 127 ? max : sum >> 7;
}

// (colour x m + pixel x (255 - m)) >> 8 with 8-bit weights.
inline std::uint16_t WeightBlend(std::uint16_t colour, std::uint16_t pixel, std::uint16_t m) {
  return U16(U16(colour * m) + U16(pixel * U16(255 - m))) >> 8;
}

// The three light or tint factors of a call, one per channel.
struct Factors {
  std::uint16_t r;
  std::uint16_t g;
  std::uint16_t b;
};

template <bool Is565>
std::uint16_t LightPixel(std::uint16_t p, const Factors& f) {
  using F = Format<Is565>;
  return F::Pack(Light(F::Red(p), f.r), Light(F::Green(p), f.g), Light(F::Blue(p), f.b));
}

template <bool Is565>
std::uint16_t TintPixel(std::uint16_t p, const Factors& t) {
  using F = Format<Is565>;
  return F::Pack(Tint(F::Red(p), t.r, F::RED_MAX), Tint(F::Green(p), t.g, F::GREEN_MAX),
                 Tint(F::Blue(p), t.b, F::BLUE_MAX));
}

template <bool Is565>
std::uint16_t BlendPixels(std::uint16_t s, std::uint16_t d, std::uint16_t a) {
  using F = Format<Is565>;
  return F::Pack(Blend(F::Red(s), F::Red(d), a), Blend(F::Green(s), F::Green(d), a),
                 Blend(F::Blue(s), F::Blue(d), a));
}

}  // namespace pixel_math
