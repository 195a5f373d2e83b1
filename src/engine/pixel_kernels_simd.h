// The fast blend kernels, written once over a small vector type V of 16-bit
// lanes and instantiated for each instruction set by
// QUORVEL_DEFINE_FAST_KERNELS. Each instruction set's file includes this
// header under its own target options and instantiates it with its own vector
// type, so every function here is a template on V: none may be shared between
// two instruction sets' files.
//
// V provides:
//   V::kPixels                  pixels a step (0: no steps, the tail does all)
//   V::Splat(u), V::Load(p)     a lane value everywhere; kPixels pixels from p
//   Store(p, v)                 kPixels pixels to p
//   + - & |                     lane by lane, modulo 2^16
//   Sll, Srl, Sra (v, n)        shifts by a constant; Sra keeps the sign
//   MulLo (v, w)                the low 16 bits of each product
//   MulHi, MulHiU (v, w)        the high 16 bits, signed and unsigned
//   AddSat, SubSat (v, w)       unsigned sum held at 2^16 - 1, difference at 0
//   Equal (v, w), Select (mask, a, b)
//   V::LoadAlphas(p)            the step's alpha bytes, as V::Alphas
//   V::AllAre(alphas, value)    whether every byte is value
//   V::Widen(alphas)            one lane per byte
//   V::GroupsAre(alphas, value) all ones in the lanes of each group of four
//                               whose four bytes are value
//
// The arithmetic is the reference's (low 16 bits of every product, shifts that
// floor) rearranged to spare multiplies and shifts; it gives the same value
// for every pixel, and every factor and alpha the kernels accept (0..128).
//
// A template takes the target options in force where it is declared, not
// where it is instantiated: two instruction sets' files in one translation
// unit (a unity build) would give the second set the first one's options, the
// SSE2 kernels AVX2 instructions among them. So a second inclusion stops the
// build instead of being skipped; every set's file but the SSE2 one is
// compiled on its own.
#ifdef QUORVEL_PIXEL_KERNELS_SIMD_H
#error "pixel_kernels_simd.h included twice: compile each instruction set's kernels alone"
#endif
#define QUORVEL_PIXEL_KERNELS_SIMD_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/pixel_math.h"
#include "engine/pixel_reference.h"

// Every step's helpers are inlined into its loop: a call would pass the
// vectors through memory.
#define QUORVEL_LANE_OP [[gnu::always_inline]] inline

namespace pixel_simd {

template <bool Is565>
using Format = pixel_math::Format<Is565>;

// The bits of a channel and all above it: a channel's signed change in place.
template <bool Is565>
inline constexpr std::uint16_t kRedChange = static_cast<std::uint16_t>(0xFFFF
                                                                       << Format<Is565>::RED_SHIFT);
inline constexpr std::uint16_t kGreenChange = 0xFFE0;

template <bool Is565, class V>
QUORVEL_LANE_OP V RedOf(V p) {
  if constexpr (Is565) {
    return Srl(p, 11);
  } else {
    return Srl(p, 10) & V::Splat(31);
  }
}

// Green stays in place (32 times its value).
template <bool Is565, class V>
QUORVEL_LANE_OP V GreenOf(V p) {
  return p & V::Splat(Format<Is565>::GREEN_MASK);
}

template <class V>
QUORVEL_LANE_OP V BlueOf(V p) {
  return p & V::Splat(31);
}

// A source pixel's channels as the blend takes them: red and blue as values,
// green in place.
template <class V>
struct Channels {
  V red;
  V green;
  V blue;
};

template <bool Is565, class V>
QUORVEL_LANE_OP Channels<V> ChannelsOf(V p) {
  return Channels<V>{RedOf<Is565>(p), GreenOf<Is565>(p), BlueOf(p)};
}

// The alphas scaled for each channel's multiply in BlendInto.
template <bool Is565, class V>
struct Weights {
  V red;    // a << (red shift - 7)
  V green;  // a << 5
  V blue;   // a
  QUORVEL_LANE_OP explicit Weights(V a)
      : red(Sll(a, Format<Is565>::RED_SHIFT - 7)), green(Sll(a, 5)), blue(a) {}
};

// (s x a + d x (128 - a)) >> 7 on every channel, as d + floor((s - d) x a / 128):
// both are floor((128 d + (s - d) a) / 128), and for channels up to 63 and
// alphas up to 128 every product fits its lane. Each change is added to the
// destination where its channel lies; the channel's result stays in 0..M, so
// nothing carries into its neighbour. In 555 bit 15 goes, as packing drops it.
template <bool Is565, class V>
QUORVEL_LANE_OP V BlendInto(const Channels<V>& s, V d, const Weights<Is565, V>& w) {
  const V base = Is565 ? d : d & V::Splat(0x7FFF);
  // (s - d) x a x 2^(shift - 7): the bits from the shift up are the change.
  const V red =
      MulLo(s.red - Srl(base, Format<Is565>::RED_SHIFT), w.red) & V::Splat(kRedChange<Is565>);
  // The high half of (s - d) x 512 times a x 32 is floor((s - d) x a / 4): its
  // bits from 5 up are the change in place.
  const V green = MulHi(Sll(s.green - GreenOf<Is565>(d), 4), w.green) & V::Splat(kGreenChange);
  const V blue = Sra(MulLo(s.blue - BlueOf(d), w.blue), 7);
  return base + red + green + blue;
}

// (c x l) >> 7 per channel.
template <bool Is565, class V>
struct Light {
  V red;       // l
  V redField;  // l << (red shift - 7): the product's red bits are the result in place
  V green;     // l << 4: the high half of (g x 32) x (l x 16) is (g x l) >> 7
  V blue;      // l
  explicit Light(const pixel_math::Factors& f)
      : red(V::Splat(f.r)),
        redField(V::Splat(f.r << (Format<Is565>::RED_SHIFT - 7))),
        green(V::Splat(f.g << 4)),
        blue(V::Splat(f.b)) {}

  QUORVEL_LANE_OP Channels<V> ChannelsOf(V s) const {
    return Channels<V>{Srl(MulLo(RedOf<Is565>(s), red), 7),
                       Sll(MulHiU(GreenOf<Is565>(s), green), 5), Srl(MulLo(BlueOf(s), blue), 7)};
  }

  QUORVEL_LANE_OP V Pixel(V s) const {
    const V r = MulLo(RedOf<Is565>(s), redField) & V::Splat(31 << Format<Is565>::RED_SHIFT);
    return r | Sll(MulHiU(GreenOf<Is565>(s), green), 5) | Srl(MulLo(BlueOf(s), blue), 7);
  }
};

// (c x t + (128 - t) x M) >> 7 per channel: factor 0 pulls a channel to its maximum.
template <bool Is565, class V>
struct Tint {
  V red;
  V green;
  V blue;
  V redOffset;  // (128 - t) x M
  V greenOffset;
  V blueOffset;
  explicit Tint(const pixel_math::Factors& t)
      : red(V::Splat(t.r)),
        green(V::Splat(t.g)),
        blue(V::Splat(t.b)),
        redOffset(V::Splat((128 - t.r) * Format<Is565>::RED_MAX)),
        greenOffset(V::Splat((128 - t.g) * Format<Is565>::GREEN_MAX)),
        blueOffset(V::Splat((128 - t.b) * Format<Is565>::BLUE_MAX)) {}

  // All three as values.
  QUORVEL_LANE_OP Channels<V> Values(V s) const {
    return Channels<V>{Srl(MulLo(RedOf<Is565>(s), red) + redOffset, 7),
                       Srl(MulLo(Srl(GreenOf<Is565>(s), 5), green) + greenOffset, 7),
                       Srl(MulLo(BlueOf(s), blue) + blueOffset, 7)};
  }

  QUORVEL_LANE_OP Channels<V> ChannelsOf(V s) const {
    Channels<V> c = Values(s);
    c.green = Sll(c.green, 5);
    return c;
  }
};

template <bool Is565, class V>
struct AlphaOp {
  QUORVEL_LANE_OP V operator()(V s, V d, V a) const {
    return BlendInto<Is565>(pixel_simd::ChannelsOf<Is565>(s), d, Weights<Is565, V>(a));
  }
};

template <bool Is565, class V>
struct AlphaLitOp {
  Light<Is565, V> light;
  explicit AlphaLitOp(const pixel_math::Factors& f) : light(f) {}
  QUORVEL_LANE_OP V operator()(V s, V d, V a) const {
    return BlendInto<Is565>(light.ChannelsOf(s), d, Weights<Is565, V>(a));
  }
};

// A pixel whose alpha is 128 keeps its colour: it is the source itself (in 555
// without bit 15, as the blend would give it).
template <bool Is565, class V>
struct AlphaTintOp {
  Tint<Is565, V> tint;
  explicit AlphaTintOp(const pixel_math::Factors& t) : tint(t) {}
  QUORVEL_LANE_OP V operator()(V s, V d, V a) const {
    const V blended = BlendInto<Is565>(tint.ChannelsOf(s), d, Weights<Is565, V>(a));
    return Select(Equal(a, V::Splat(128)), Is565 ? s : s & V::Splat(0x7FFF), blended);
  }
};

// min(M, (s' x a + d x w) >> 7) with w = min(255, (128 - a) + ((a x k) >> 7)).
// For shares up to 128, w stays at most 128, so the hold at 255 never acts;
// and with both products scaled so that the clamp point 128 x M + 127 is the
// top of the lane (times 16 for a 5-bit channel, 8 for the 6-bit green), each
// fits its lane and a saturating sum clamps at M: the channel is the sum's top
// bits.
template <bool Is565, class V>
struct AlphaTintAddOp {
  Tint<Is565, V> tint;
  V share;
  AlphaTintAddOp(const pixel_math::Factors& t, std::uint16_t k) : tint(t), share(V::Splat(k)) {}

  QUORVEL_LANE_OP V operator()(V s, V d, V a) const {
    const V w = V::Splat(128) - a + Srl(MulLo(a, share), 7);
    const V a16 = Sll(a, 4);
    const V w16 = Sll(w, 4);
    const Channels<V> c = tint.Values(s);
    const V top5 = V::Splat(0xF800);
    const V red = AddSat(MulLo(c.red, a16), MulLo(RedOf<Is565>(d), w16)) & top5;
    const V blue = Srl(AddSat(MulLo(c.blue, a16), MulLo(BlueOf(d), w16)), 11);
    const V dg = Srl(GreenOf<Is565>(d), 5);
    V result;
    if constexpr (Is565) {
      const V green = AddSat(MulLo(c.green, Sll(a, 3)), MulLo(dg, Sll(w, 3)));
      result = red | Srl(green & V::Splat(0xFC00), 5) | blue;
    } else {
      const V green = AddSat(MulLo(c.green, a16), MulLo(dg, w16));
      result = Srl(red, 1) | Srl(green & top5, 6) | blue;
    }
    if constexpr (Is565) {
      return result;  // alpha 0 gives d x 128 >> 7 = d
    } else {
      return Select(Equal(a, V::Splat(0)), d, result);
    }
  }
};

template <bool Is565, class V>
struct AlphaFadeOp {
  V fade;
  explicit AlphaFadeOp(std::uint16_t f) : fade(V::Splat(f)) {}
  QUORVEL_LANE_OP V operator()(V s, V d, V a) const {
    return BlendInto<Is565>(pixel_simd::ChannelsOf<Is565>(s), d,
                            Weights<Is565, V>(SubSat(a, fade)));
  }
};

template <bool Is565, class V>
struct LightOp {
  Light<Is565, V> light;
  explicit LightOp(const pixel_math::Factors& f) : light(f) {}
  QUORVEL_LANE_OP V operator()(V s, V) const { return light.Pixel(s); }
};

template <bool Is565, class V>
struct KeyedLitOp {
  Light<Is565, V> light;
  V key;
  KeyedLitOp(const pixel_math::Factors& f, std::uint16_t k) : light(f), key(V::Splat(k)) {}
  QUORVEL_LANE_OP V operator()(V s, V d) const { return Select(Equal(s, key), d, light.Pixel(s)); }
};

template <bool Is565, class V>
struct ConstBlendOp {
  Weights<Is565, V> weights;
  explicit ConstBlendOp(std::uint16_t a) : weights(V::Splat(a)) {}
  QUORVEL_LANE_OP V operator()(V s, V d) const {
    return BlendInto<Is565>(pixel_simd::ChannelsOf<Is565>(s), d, weights);
  }
};

template <class V>
std::int32_t WholeSteps(std::int32_t width) {
  if constexpr (V::kPixels == 0) {
    return 0;
  } else {
    return width / V::kPixels * V::kPixels;
  }
}

// The alpha kernels' walk over the first `whole` columns, a step at a time.
// Steps start on group boundaries, so in 555, where a pixel rewritten by the
// formula loses bit 15, the groups the reference skips (or copies) keep their
// pixels exactly; in 565 the formula itself gives those pixels.
template <class V, bool Is565, bool CopyOpaque, class Op>
void AlphaSteps(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                std::int32_t whole, std::int32_t height, const Op& op) {
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint16_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const std::uint16_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    const std::uint8_t* a = alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch;
    for (std::int32_t x = 0; x < whole; x += V::kPixels) {
      const auto alphas = V::LoadAlphas(a + x);
      if (V::AllAre(alphas, 0)) {
        continue;
      }
      const V source = V::Load(s + x);
      if (CopyOpaque && V::AllAre(alphas, 128)) {
        Store(d + x, source);
        continue;
      }
      const V destination = V::Load(d + x);
      V result = op(source, destination, V::Widen(alphas));
      if constexpr (!Is565) {
        result = Select(V::GroupsAre(alphas, 0), destination, result);
        if constexpr (CopyOpaque) {
          result = Select(V::GroupsAre(alphas, 128), source, result);
        }
      }
      Store(d + x, result);
    }
  }
}

// An alpha kernel: whole steps with Op<Is565, V>(opArgs...), then
// tail (dst, src, alpha, width) on the columns after them, all rows at once.
template <class V, bool Is565, bool CopyOpaque, template <bool, class> class Op, class Tail,
          class... OpArgs>
void AlphaKernel(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                 std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                 std::int32_t width, std::int32_t height, const Tail& tail,
                 const OpArgs&... opArgs) {
  const std::int32_t whole = WholeSteps<V>(width);
  if constexpr (V::kPixels > 0) {
    AlphaSteps<V, Is565, CopyOpaque>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, whole, height,
                                     Op<Is565, V>(opArgs...));
  }
  if (whole < width) {
    tail(dst + whole, src + whole, alpha + whole, width - whole);
  }
}

// A kernel without an alpha plane: every pixel of the first `whole` columns
// becomes op (source, destination), then tail (dst, src, width) takes the
// columns after them.
template <class V, template <bool, class> class Op, bool Is565, class Tail, class... OpArgs>
void PixelKernel(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                 std::int32_t srcPitch, std::int32_t width, std::int32_t height, const Tail& tail,
                 const OpArgs&... opArgs) {
  const std::int32_t whole = WholeSteps<V>(width);
  if constexpr (V::kPixels > 0) {
    const Op<Is565, V> op(opArgs...);
    for (std::int32_t y = 0; y < height; ++y) {
      std::uint16_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
      const std::uint16_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
      for (std::int32_t x = 0; x < whole; x += V::kPixels) {
        Store(d + x, op(V::Load(s + x), V::Load(d + x)));
      }
    }
  }
  if (whole < width) {
    tail(dst + whole, src + whole, width - whole);
  }
}

}  // namespace pixel_simd

// The kernel set of pixel_kernels.h in the current namespace, with whole steps
// of Vec and the columns after them handed to the same kernels of namespace
// Tail (empty for the global one).
#define QUORVEL_DEFINE_FAST_KERNELS(Vec, Tail)                                                     \
  template <bool Is565>                                                                            \
  void BlitAlphaMask(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,          \
                     std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,    \
                     std::int32_t width, std::int32_t height) {                                    \
    /* In 565 alpha 128 gives the source exactly, so opaque steps are copied. */                   \
    pixel_simd::AlphaKernel<Vec, Is565, Is565, pixel_simd::AlphaOp>(                               \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMask<Is565>));                                           \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskCopyOpaque(std::uint16_t* dst, std::int32_t dstPitch,                          \
                               const std::uint16_t* src, std::int32_t srcPitch,                    \
                               const std::uint8_t* alpha, std::int32_t alphaPitch,                 \
                               std::int32_t width, std::int32_t height) {                          \
    pixel_simd::AlphaKernel<Vec, Is565, true, pixel_simd::AlphaOp>(                                \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMaskCopyOpaque<Is565>));                                 \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,       \
                        std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch, \
                        std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,   \
                        std::int32_t b) {                                                          \
    pixel_simd::AlphaKernel<Vec, Is565, false, pixel_simd::AlphaLitOp>(                            \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMaskLit<Is565>, r, g, b),                                \
        pixel_ref::MakeFactors(r, g, b));                                                          \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskTint(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,      \
                         std::int32_t srcPitch, const std::uint8_t* alpha,                         \
                         std::int32_t alphaPitch, std::int32_t width, std::int32_t height,         \
                         std::int32_t r, std::int32_t g, std::int32_t b) {                         \
    pixel_simd::AlphaKernel<Vec, Is565, false, pixel_simd::AlphaTintOp>(                           \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMaskTint<Is565>, r, g, b),                               \
        pixel_ref::MakeFactors(r, g, b));                                                          \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskTintAdd(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,   \
                            std::int32_t srcPitch, const std::uint8_t* alpha,                      \
                            std::int32_t alphaPitch, std::int32_t width, std::int32_t height,      \
                            std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t k) {      \
    pixel_simd::AlphaKernel<Vec, Is565, false, pixel_simd::AlphaTintAddOp>(                        \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMaskTintAdd<Is565>, r, g, b, k),                         \
        pixel_ref::MakeFactors(r, g, b), pixel_math::U16(static_cast<unsigned>(k)));               \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskFade(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,      \
                         std::int32_t srcPitch, const std::uint8_t* alpha,                         \
                         std::int32_t alphaPitch, std::int32_t width, std::int32_t height,         \
                         std::int32_t fade) {                                                      \
    pixel_simd::AlphaKernel<Vec, Is565, false, pixel_simd::AlphaFadeOp>(                           \
        dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,                            \
        QUORVEL_ALPHA_TAIL(Tail::BlitAlphaMaskFade<Is565>, fade),                                  \
        pixel_math::U16(static_cast<unsigned>(std::clamp(fade, 0, 0xFFFF))));                      \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlitKeyedLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,           \
                    std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,         \
                    std::int32_t width, std::int32_t height, std::uint16_t key) {                  \
    pixel_simd::PixelKernel<Vec, pixel_simd::KeyedLitOp, Is565>(                                   \
        dst, dstPitch, src, srcPitch, width, height,                                               \
        [&](std::uint16_t* restDst, const std::uint16_t* restSrc, std::int32_t restWidth) {        \
          Tail::BlitKeyedLit<Is565>(restDst, dstPitch, restSrc, srcPitch, r, g, b, restWidth,      \
                                    height, key);                                                  \
        },                                                                                         \
        pixel_ref::MakeFactors(r, g, b), key);                                                     \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void TintRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,               \
                std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,             \
                std::int32_t width, std::int32_t height) {                                         \
    pixel_simd::PixelKernel<Vec, pixel_simd::LightOp, Is565>(                                      \
        dst, dstPitch, src, srcPitch, width, height,                                               \
        [&](std::uint16_t* restDst, const std::uint16_t* restSrc, std::int32_t restWidth) {        \
          Tail::TintRect<Is565>(restDst, dstPitch, restSrc, srcPitch, r, g, b, restWidth, height); \
        },                                                                                         \
        pixel_ref::MakeFactors(r, g, b));                                                          \
  }                                                                                                \
  /* Only whole groups of four are lit; the last n mod 4 pixels stay as they are. */               \
  template <bool Is565>                                                                            \
  void TintRowCopy(std::uint16_t* dst, const std::uint16_t* src, std::int32_t r, std::int32_t g,   \
                   std::int32_t b, std::int32_t n) {                                               \
    pixel_simd::PixelKernel<Vec, pixel_simd::LightOp, Is565>(                                      \
        dst, 0, src, 0, n / 4 * 4, 1,                                                              \
        [&](std::uint16_t* restDst, const std::uint16_t* restSrc, std::int32_t restWidth) {        \
          Tail::TintRowCopy<Is565>(restDst, restSrc, r, g, b, restWidth);                          \
        },                                                                                         \
        pixel_ref::MakeFactors(r, g, b));                                                          \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void TintRow(std::uint16_t* pixels, std::int32_t r, std::int32_t g, std::int32_t b,              \
               std::int32_t n) {                                                                   \
    TintRowCopy<Is565>(pixels, pixels, r, g, b, n);                                                \
  }                                                                                                \
  template <bool Is565>                                                                            \
  void BlendRowConstAlpha(std::uint16_t* dst, const std::uint16_t* src, std::int32_t alpha,        \
                          std::int32_t n) {                                                        \
    pixel_simd::PixelKernel<Vec, pixel_simd::ConstBlendOp, Is565>(                                 \
        dst, 0, src, 0, n, 1,                                                                      \
        [&](std::uint16_t* restDst, const std::uint16_t* restSrc, std::int32_t restWidth) {        \
          Tail::BlendRowConstAlpha<Is565>(restDst, restSrc, alpha, restWidth);                     \
        },                                                                                         \
        pixel_math::U16(static_cast<unsigned>(alpha)));                                            \
  }                                                                                                \
  QUORVEL_INSTANTIATE_KERNEL_SET(true)                                                             \
  QUORVEL_INSTANTIATE_KERNEL_SET(false)

// The tail of an alpha kernel: the same kernel of the tail set on the columns
// after the whole steps, with the call's pitches, height and extras.
#define QUORVEL_ALPHA_TAIL(Kernel, ...)                                                    \
  [&](std::uint16_t* restDst, const std::uint16_t* restSrc, const std::uint8_t* restAlpha, \
      std::int32_t restWidth) {                                                            \
    Kernel(restDst, dstPitch, restSrc, srcPitch, restAlpha, alphaPitch, restWidth,         \
           height __VA_OPT__(, ) __VA_ARGS__);                                             \
  }
