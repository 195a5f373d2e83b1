// Pictures and sprites next to the 30 ms frame: decoding a packed 800x600
// frame (once per picture frame, on its first draw), drawing 200 alpha
// sprites of 64x96 onto an 800x600 surface, and one frame of 1,000 sprite
// scripts (each drawing a 16x16 frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "datakit/picture_writer.h"
#include "engine/anim_script.h"
#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "platform/headless/headless_display.h"

namespace {

// One headless display for the whole program, with the pixel functions set up and g_Is565 set to 1
// before any picture is parsed or drawn.
struct Setup {
  std::unique_ptr<plat::DisplayDevice> device = plat::headless::CreateHeadlessDisplay();
  Setup() {
    InitPixelFunctions(true);
    g_Is565 = 1;
  }
};

// The function-local static is built on the first call, from PictureOf or BackSurface, so every
// benchmark shares one device.
Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// A frame with gradients, flat areas and a soft-edged alpha, as pictures have.
datakit::PictureFrame ArtFrame(int width, int height, bool packed) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.packed = packed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blocks of 40x30 pixels whose block column plus block row is a multiple of 3 are flat. For
      // example, x 0..39 with y 0..29 gives 0, so that block is flat.
      const bool flat = ((x / 40) + (y / 30)) % 3 == 0;
      frame.pixels.push_back(flat ? 0x39E7
                                  : PackRgb565(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
      // Alpha rises by 16 per pixel from the nearest edge and stops at 128. For example, x=3 in a
      // 64-wide frame gives edge 3 and alpha 48, and an edge of 8 or more gives 128.
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      frame.alpha.push_back(static_cast<std::uint8_t>(std::min(128, edge * 16)));
    }
  }
  return frame;
}

std::unique_ptr<Picture> PictureOf(const std::vector<datakit::PictureFrame>& frames) {
  auto picture = std::make_unique<Picture>();
  Picture_Construct(*picture, TheSetup().device.get());
  Picture_Parse(*picture, datakit::PictureFileBytes(frames));
  return picture;
}

Surface BackSurface() {
  Surface back;
  Surface_Construct(back, TheSetup().device.get());
  Surface_Create(back, 800, 600, SURFACE_CAPS_ANY);
  Surface_Fill(back, 0x1234);
  return back;
}

// Only PicFrame_Realize is timed. Building the frame from the parsed frame's packed fields and
// destroying it run with timing paused, so each timed call starts from a newly constructed frame.
void BM_DecodePackedFrame800x600(benchmark::State& state) {
  auto picture = PictureOf({ArtFrame(800, 600, true)});
  const PicFrame& packed = *picture->frames[0];
  for (auto _ : state) {
    state.PauseTiming();
    PicFrame frame;
    PicFrame_Construct(frame, packed.directDraw);
    frame.packed = 1;
    frame.width = packed.width;
    frame.height = packed.height;
    frame.alphaBytes = packed.alphaBytes;
    frame.packedPixels = packed.packedPixels;
    frame.packedAlpha = packed.packedAlpha;
    state.ResumeTiming();
    PicFrame_Realize(frame);
    benchmark::DoNotOptimize(frame.surface.get());
    state.PauseTiming();
    PicFrame_Destruct(frame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DecodePackedFrame800x600)->Unit(benchmark::kMillisecond);

void BM_Draw200AlphaSprites64x96(benchmark::State& state) {
  auto picture = PictureOf({ArtFrame(64, 96, true)});
  Surface back = BackSurface();
  std::vector<Sprite> sprites(200);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Sprite_Construct(sprites[i]);
    sprites[i].picture = picture.get();
    sprites[i].frameCount = 1;
    // Positions span x -10..749 and y -10..549, so some sprites cross the surface's edges. For
    // example, i=0 lands at (-10,-10), and a 64-wide sprite at x=749 reaches 813.
    Sprite_SetPos(sprites[i], static_cast<int>(i * 37 % 760) - 10,
                  static_cast<int>(i * 53 % 560) - 10);
  }
  for (auto _ : state) {
    for (Sprite& sprite : sprites) {
      Sprite_DrawFrame(sprite, 0, back, 0, 0);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Draw200AlphaSprites64x96)->Unit(benchmark::kMillisecond);

void BM_Run1000SpriteScriptsOneFrame(benchmark::State& state) {
  std::vector<datakit::PictureFrame> frames;
  for (int i = 0; i < 4; ++i) {
    frames.push_back(ArtFrame(16, 16, true));
  }
  auto picture = PictureOf(frames);
  const std::vector<std::int32_t> words = {
      AOP_LABEL, 1,  AOP_PLAY,     0, 0,         0,   4,       2, AOP_MOVE,
      1,         -1, AOP_SET_FLAG, 0, AOP_ALPHA, 128, AOP_JUMP};
  // The words are copied as 4-byte integers in native byte order and registered as script 1.
  std::vector<std::uint8_t> bytes(words.size() * 4);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  GameScript_Set(1, bytes);
  Surface back = BackSurface();
  std::vector<Sprite> sprites(1000);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Sprite_Construct(sprites[i]);
    sprites[i].picture = picture.get();
    sprites[i].frameCount = 4;
    // All 1000 sprites run the same registered script.
    Sprite_SetScript(sprites[i], GameScript_Get(1));
    Sprite_SetPos(sprites[i], static_cast<int>(i * 29 % 800), static_cast<int>(i * 31 % 600));
  }
  // Sprites are never reset between iterations, so each iteration continues every script from the
  // state the previous one left.
  for (auto _ : state) {
    for (Sprite& sprite : sprites) {
      benchmark::DoNotOptimize(Sprite_RunScript(sprite, back, 0, 0, -1));
    }
  }
  // This releases the scripts registered with GameScript_Set once timing is over.
  FreeGameScripts();
}
BENCHMARK(BM_Run1000SpriteScriptsOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
