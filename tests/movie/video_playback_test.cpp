// The video side as the player chains it: demuxer, decoder wrapper, renderer
// wrapper opened for the decoder's preferred format, the decoder set to the
// renderer's format, the buffer, then frames drawn into the movie rectangle,
// on both display backends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/spine/game_movie.h"
#include "movie/movie_player.h"
#include "movie/video_buffer.h"
#include "movie/video_decoder_wrapper.h"
#include "movie/video_renderer_wrapper.h"
#include "movie_fixture.h"
#include "platform/display_device.h"
#include "platform/headless/headless_display.h"
#include "video_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using video_test::kMovieHeight;
using video_test::kMovieWidth;

// On the 800 x 600 mode this leaves 50 background rows above and below the 800 x 500 movie area.
constexpr MovieRect kMovieRect{0, 50, 800, 550};

// The parameter picks the backend: true is headless, false is the other display backend.
class VideoPlaybackTest : public movie_test::MovieTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    MovieTest::SetUp();
    // Resetting before choosing the backend starts every case from the headless display's default
    // state.
    plat::headless::ResetHeadlessDisplay();
    plat::UseHeadlessDisplay(GetParam());
  }
  void TearDown() override {
    plat::UseHeadlessDisplay(false);
    plat::headless::ResetHeadlessDisplay();
    MovieTest::TearDown();
  }
};

// Pixel (x, y) of the primary as 0x00RRGGBB.
std::uint32_t ScreenColour(const plat::DisplaySurface& primary, int x, int y) {
  ByteBuffer one;
  // The primary holds 16-bit pixels row by row, Width() apart.
  std::uint16_t pixel = primary.Pixels()[y * primary.Width() + x];
  // A 1 x 1 buffer over the local pixel makes FramePixel's bottom-up flip a no-op; the buffer is
  // valid only during this call.
  one.data = reinterpret_cast<std::uint8_t*>(&pixel);
  one.size = 2;
  // The primary's own 565 or 555 layout decides how the pixel is widened.
  return video_test::FramePixel(one, primary.Is565() ? PIXFMT_RGB565 : PIXFMT_RGB555, 1, 1, 0, 0);
}

TEST_P(VideoPlaybackTest, ADrawnMovieShowsRightSideUpInTheMovieRectangle) {
  constexpr int kFrames = 4;
  ASSERT_EQ(Attach(video_test::PatternMovie(
                video_test::PatternChunks(kMovieWidth, kMovieHeight, kFrames))),
            MEDIA_OK);
  std::unique_ptr<plat::DisplayDevice> device = plat::CreateDisplayDevice();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->SetDisplayMode(800, 600, 16));
  plat::SurfaceRef primary = device->CreatePrimary();
  ASSERT_NE(primary, nullptr);
  primary->Fill(0);

  VideoDecoderWrapper decoder;
  VideoRendererWrapper renderer(device.get(), primary);
  DefaultVideoBuffer buffer;
  int windowToken = 0;
  auto* window = reinterpret_cast<plat::WindowHandle>(&windowToken);
  ASSERT_EQ(decoder.Attach(&demuxer_), MEDIA_OK);
  // The renderer opens for the decoder's preferred format first, since it reports no pixel format
  // until it is open; the decoder is then told to output that format.
  ASSERT_EQ(VideoRendererWrapper_OpenFormat(&renderer, window, demuxer_.GetWidth(0),
                                            demuxer_.GetHeight(0), decoder.GetPreferredFormat()),
            MEDIA_OK);
  ASSERT_EQ(decoder.SetOutputFormat(renderer.GetPixelFormat()), MEDIA_OK);
  ASSERT_EQ(buffer.Attach(&decoder), MEDIA_OK);

  // Only kFrames - 1 frames are drawn, and after them the buffer is expected to give no more.
  for (int frame = 0; frame < kFrames - 1; ++frame) {
    SCOPED_TRACE(frame);
    ByteBuffer* decoded = buffer.GetNextFrame();
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(
        renderer.DrawFrame(decoded, kMovieRect, demuxer_.GetCurrentFrame(0), decoder.IsRgbOutput()),
        MEDIA_OK);
    // The quadrants' centres on screen: 800 x 500 from (0, 50).
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      const int x = 200 + (quadrant % 2) * 400;
      // These are the centres of the four 400 x 250 quarters: quadrant 3 is at (600, 425).
      const int y = 50 + 125 + (quadrant / 2) * 250;
      EXPECT_TRUE(video_test::NearColour(ScreenColour(*primary, x, y),
                                         video_test::QuadrantColour(frame, quadrant)))
          << "quadrant " << quadrant;
    }
    // Row 49 lies just above the rectangle and row 550 just below it; both must keep the fill of
    // 0.
    EXPECT_EQ(primary->Pixels()[49 * 800], 0);
    EXPECT_EQ(primary->Pixels()[550 * 800 + 799], 0);
  }
  EXPECT_EQ(buffer.GetNextFrame(), nullptr);
}

// A file cut inside its last picture (its index went with the cut): the scan
// counts every chunk whose header is there, the cut one too, and the player
// shows every picture before it, then ends on the next frame.
TEST_P(VideoPlaybackTest, ACutMovieShowsEveryWholePictureThenEndsOnTheNextFrame) {
  constexpr int kFrames = 6;
  datakit::AviFile file = datakit::BuildAvi(
      datakit::Mpeg4AviRecipe(kMovieWidth, kMovieHeight, "DIVX",
                              video_test::PatternChunks(kMovieWidth, kMovieHeight, kFrames)));
  // Keeps the last chunk's 8-byte RIFF header and five bytes of its data, cutting the rest of that
  // picture and everything after it.
  file.bytes.resize(file.layout.chunkHeader[kFrames - 1] + 8 + 5);
  ASSERT_EQ(Attach(file.bytes), MEDIA_OK);
  EXPECT_EQ(demuxer_.GetFrameCount(0), kFrames) << "the scanned count";
  // The fixture's demuxer is released before the player opens the file itself.
  demuxer_.Detach();

  std::unique_ptr<plat::DisplayDevice> device = plat::CreateDisplayDevice();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->SetDisplayMode(800, 600, 16));
  plat::SurfaceRef primary = device->CreatePrimary();
  ASSERT_NE(primary, nullptr);
  int windowToken = 0;
  std::unique_ptr<MoviePlayer> player(MoviePlayer_Construct(
      reinterpret_cast<plat::WindowHandle>(&windowToken), device.get(), primary));
  ASSERT_TRUE(MoviePlayer_OpenFile(player.get(), "movie.avi"));
  ASSERT_TRUE(MoviePlayer_Start(player.get()));
  // Each of the first five updates returns 0 and shows that frame's top-left colour at quadrant
  // 0's centre, (200, 175).
  for (int frame = 0; frame < kFrames - 1; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(MoviePlayer_UpdateFrame(player.get(), false, kMovieRect), 0);
    EXPECT_TRUE(video_test::NearColour(ScreenColour(*primary, 200, 50 + 125),
                                       video_test::QuadrantColour(frame, 0)));
  }
  // The sixth update, for the cut picture, reports the end.
  EXPECT_EQ(MoviePlayer_UpdateFrame(player.get(), false, kMovieRect), MOVIE_ENDED);
}

INSTANTIATE_TEST_SUITE_P(Backends, VideoPlaybackTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           // Names the variants after their backend.
                           return info.param ? "Headless" : "Sdl";
                         });

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
