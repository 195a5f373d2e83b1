// BMP and TGA: a selector byte picks the loader; a loaded surface is then
// blended (TGA, through its alpha plane) or copied onto a memory surface.
#include "datakit/bmp_tga_writer.h"
#include "engine/surface.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

constexpr std::uint8_t kBmp = 0;
constexpr std::uint8_t kTga = 1;

// Only the selector byte's low bit matters: every even value picks BMP, every odd one TGA.
bool RunBmpTga(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  FuzzInput pieces(input);
  const bool tga = pieces.TakeByte() % 2 == kTga;
  Surface loaded;
  Surface_Construct(loaded, FuzzSession_Display());
  const bool accepted =
      tga ? Surface_ParseTga(loaded, pieces.Rest()) : Surface_ParseBmp(loaded, pieces.Rest());
  // Only a surface the parser accepted is drawn. The offsets -2,3 and 5,-1 each place it with one
  // corner outside the 32 x 32 target.
  if (accepted) {
    Surface to;
    FuzzSession_MakeSurface(to, 32, 32);
    Surface_DrawAlpha(loaded, to, -2, 3);
    Surface_BltTo(loaded, to, 5, -1, 0);
    Surface_Destruct(to);
  }
  Surface_Destruct(loaded);
  return accepted;
}

std::vector<FuzzSeed> BmpTgaSeeds() {
  std::vector<std::uint8_t> palette(1024, 0);
  palette[4 * 1 + 2] = 255;
  // A 2 x 2 eight-bit image: each row is 2 index bytes padded with two zeros to 4, giving 8 bytes.
  const std::vector<std::uint8_t> eightBitRows = {1, 2, 0, 0, 2, 1, 0, 0};
  // One 24-bit pixel per row is 3 bytes, padded to 4, so the two rows take 8 bytes.
  const std::vector<std::uint8_t> colourRows = {255, 255, 255, 0, 0, 255, 0, 0};
  // Two by two pixels at 4 bytes each gives the 16 bytes.
  const std::uint8_t tgaPixels[16] = {255, 255, 255, 128, 0, 0, 0, 0, 9, 8, 7, 64, 1, 2, 3, 4};
  return {
      WithSelector(kBmp, datakit::BmpFileBytes(2, 2, 8, eightBitRows, palette)),
      WithSelector(kBmp, datakit::BmpFileBytes(1, 2, 24, colourRows, {})),
      WithSelector(kTga, datakit::TgaFileBytes(2, 2, tgaPixels)),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_BMP_TGA{"bmp_tga", FuzzSession_Start, RunBmpTga, BmpTgaSeeds};
