// Pictures: a selector byte picks the multi-frame loader or the one-frame
// loader; then the first frames are realised and drawn on a memory surface in
// every draw mode, partly off its edges.
#include "datakit/picture_writer.h"
#include "engine/pic_frame.h"
#include "engine/picture.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

// At most this many frames are drawn per input, however many the file declares, which bounds the
// drawing work per input.
constexpr std::int32_t kDrawnFrames = 4;
// RunPicture takes the selector modulo 2, so every byte value picks a loader: even bytes go to the
// multi-frame loader, odd bytes to the one-frame loader.
constexpr std::uint8_t kMultiFrame = 0;
constexpr std::uint8_t kOneFrame = 1;

// Puts one frame through every draw call at the same position: the alpha, rect-clipped, faded,
// tinted and lit variants, then a plain and a source-keyed blit.
void DrawEveryWay(Picture& picture, std::int32_t n, Surface& to, std::int32_t x, std::int32_t y) {
  FrameRect rect{1, 1, 5, 7};
  Picture_DrawFrameAlpha(picture, n, to, x, y);
  Picture_DrawFrameRectAlpha(picture, n, to, x, y, rect);
  Picture_DrawFrameAlphaFade(picture, n, to, x, y, 64);
  Picture_DrawFrameAlphaTintAdd(picture, n, to, x, y, 10, 20, 30, 64);
  Picture_DrawFrameAlphaTint(picture, n, to, x, y, 128, 64, 0);
  Picture_DrawFrameAlphaLit(picture, n, to, x, y, 200, 100, 50);
  Picture_DrawFrameKeyedLit(picture, n, to, x, y, 128, 128, 128);
  Picture_DrawFrameOpaqueLit(picture, n, to, x, y, 90, 90, 90);
  Picture_BltFrame(picture, n, to, x, y, 0);
  Picture_BltFrame(picture, n, to, x, y, BLT_KEY_SOURCE);
}

bool RunMultiFrame(std::span<const std::uint8_t> file, Surface& to) {
  Picture picture;
  Picture_Construct(picture, FuzzSession_Display());
  // Frames are drawn even when the parse is refused, as far as Picture_FrameCount reports them;
  // the parse result only decides the return value.
  const bool accepted = Picture_Parse(picture, file);
  for (std::int32_t n = 0; n < kDrawnFrames && n < Picture_FrameCount(picture); ++n) {
    // Alternates the alpha mode by frame parity, so frames 0 and 2 use mode 0 and frames 1 and 3
    // use mode 1.
    Picture_SetAlphaMode(picture, n % 2);
    DrawEveryWay(picture, n, to, 10, 10);
    // This position starts five pixels left of the surface, so each draw call must clip at the
    // left edge.
    DrawEveryWay(picture, n, to, -5, 40);
  }
  Picture_Destruct(picture);
  return accepted;
}

bool RunOneFrame(std::span<const std::uint8_t> file, Surface& to) {
  PicFrame frame;
  PicFrame_Construct(frame, FuzzSession_Display());
  const bool accepted = PicFrame_ParseFile(frame, file);
  // Blitted only when the loader accepted the file and produced a surface; at (-3, -3) the copy
  // overhangs the top-left corner.
  if (accepted && frame.surface) {
    Surface_BltTo(*frame.surface, to, -3, -3, 0);
  }
  PicFrame_Destruct(frame);
  return accepted;
}

bool RunPicture(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  FuzzInput pieces(input);
  const std::uint8_t selector = pieces.TakeByte();
  Surface to;
  FuzzSession_MakeSurface(to, 64, 48);
  const bool accepted = selector % 2 == kMultiFrame ? RunMultiFrame(pieces.Rest(), to)
                                                    : RunOneFrame(pieces.Rest(), to);
  Surface_Destruct(to);
  return accepted;
}

// Every third pixel is 0x8421 and the others are i*97 cut to 16 bits; alpha bytes are i*13 % 129,
// so they stay within 0..128.
datakit::PictureFrame Frame(std::int32_t width, std::int32_t height, bool alpha, bool packed) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.hotX = width / 2;
  frame.offsetY = -2;
  for (std::int32_t i = 0; i < width * height; ++i) {
    frame.pixels.push_back(static_cast<std::uint16_t>(i % 3 == 0 ? 0x8421 : i * 97));
    if (alpha) {
      frame.alpha.push_back(static_cast<std::uint8_t>(i * 13 % 129));
    }
  }
  frame.packed = packed;
  return frame;
}

std::vector<FuzzSeed> PictureSeeds() {
  datakit::PictureFrame keyed = Frame(5, 4, false, false);
  keyed.colourKey = true;
  keyed.keyRed = 0x84;
  // Four frames for the multi-frame seed, so every drawn frame index 0..3 exists: with and without
  // alpha, packed and not, one keyed, and one 130 wide, which is wider than the 64-pixel surface.
  const datakit::PictureFrame frames[] = {Frame(8, 6, true, true), Frame(7, 3, true, false), keyed,
                                          Frame(130, 2, true, true)};
  const datakit::PictureFrame oneFrame[] = {Frame(6, 6, false, false)};
  return {WithSelector(kMultiFrame, datakit::PictureFileBytes(frames)),
          WithSelector(kOneFrame, datakit::PictureFileBytes(oneFrame))};
}

}  // namespace

extern const FuzzTarget FUZZ_PICTURE{"picture", FuzzSession_Start, RunPicture, PictureSeeds};
