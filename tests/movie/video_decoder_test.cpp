#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "datakit/avi_writer.h"
#include "datakit/mpeg4_writer.h"
#include "movie/mpeg4_video_decoder.h"
#include "movie/vfw_video_decoder.h"
#include "movie/video_buffer.h"
#include "movie/video_decoder_wrapper.h"
#include "movie_fixture.h"
#include "video_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using video_test::kMovieHeight;
using video_test::kMovieWidth;

// A movie whose chunks are not MPEG-4 at all: enough for what Attach and the
// size queries look at.
std::vector<std::uint8_t> PlaceholderMovie(std::string_view fourCC, int width, int height) {
  std::vector<datakit::AviChunk> chunks;
  for (int i = 0; i < 3; ++i) {
    chunks.push_back({datakit::AviChunkName(0, "dc"), movie_test::FrameBytes(i), i == 0});
  }
  return video_test::PatternMovie(std::move(chunks), fourCC, width, height);
}

class VideoDecoderTest : public movie_test::MovieTest {
 protected:
  // Attaches the decoder and, in RGB565, the buffer.
  void AttachAll(const std::vector<std::uint8_t>& movie, int code = PIXFMT_RGB565) {
    ASSERT_EQ(Attach(movie), MEDIA_OK);
    ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
    ASSERT_EQ(decoder_.SetOutputFormat(code), MEDIA_OK);
    ASSERT_EQ(buffer_.Attach(&decoder_), MEDIA_OK);
  }
  void CloseMovie() {
    demuxer_.Detach();
    input_.Close();
  }

  OpenDivxVideoDecoder decoder_;
  DefaultVideoBuffer buffer_;
};

TEST_F(VideoDecoderTest, OnlyTheFourDivxSpellingsAreTakenTheSystemCodecsTakeTheRest) {
  const struct {
    const char* fourCC;
    bool accepted;
    bool systemCodec;
  } cases[] = {{"DIVX", true, true},  {"divx", true, true},   {"DVX1", true, false},
               {"dvx1", true, false}, {"XVID", false, true},  {"DX50", false, true},
               {"DivX", false, true}, {"H264", false, false}, {"", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fourCC);
    ASSERT_EQ(Attach(PlaceholderMovie(c.fourCC, 32, 16)), MEDIA_OK);
    OpenDivxVideoDecoder mpeg4;
    VfwVideoDecoder vfw;
    EXPECT_EQ(mpeg4.Attach(&demuxer_), c.accepted ? MEDIA_OK : MEDIA_FAILED);
    EXPECT_EQ(vfw.Attach(&demuxer_), c.systemCodec ? MEDIA_OK : MEDIA_FAILED);
    // A refusing decoder answers as one without a movie.
    if (!c.accepted) {
      ByteBuffer frame;
      EXPECT_EQ(mpeg4.DecodeFrame(&frame, 0), MEDIA_FAILED);
      EXPECT_EQ(mpeg4.GetFrameBytes(), 0u);
    }
    if (!c.systemCodec) {
      EXPECT_EQ(vfw.GetFrameBytes(), 0u);
      EXPECT_EQ(vfw.SetOutputFormat(PIXFMT_RGB565), MEDIA_FAILED);
      EXPECT_STREQ(vfw.GetName(), "Video For Windows Decoder");
    }
    CloseMovie();
  }
  EXPECT_FALSE(Mpeg4VideoDecoder_AcceptsFourCC(nullptr));
  EXPECT_TRUE(Mpeg4VideoDecoder_AcceptsFourCC("xDIVXx"));
}

// Every common codec decodes, chosen by the format's compression whichever
// decoder the stream's handler leads to: the MPEG-4 decoder takes a "divx"
// handler over a Microsoft MPEG-4 stream too, the system codecs every tag
// libavformat knows for the codecs they serve.
TEST_F(VideoDecoderTest, EveryCommonCodecDecodesByItsCompression) {
  using datakit::VideoEncoding;
  constexpr const char* kMpeg4Library = "OpenDivX Video Decoder";
  const struct {
    const char* handler;
    const char* compression;
    VideoEncoding encoding;
    int preferred;
    const char* name;
  } cases[] = {
      {"XVID", "XVID", VideoEncoding::Mpeg4, PIXFMT_RGB24, "MPEG-4 Part 2 video codec"},
      {"FMP4", "FMP4", VideoEncoding::Mpeg4, PIXFMT_RGB24, "MPEG-4 Part 2 video codec"},
      {"3IV2", "3IV2", VideoEncoding::Mpeg4, PIXFMT_RGB24, "MPEG-4 Part 2 video codec"},
      {"M4S2", "m4s2", VideoEncoding::Mpeg4, PIXFMT_RGB24, "MPEG-4 Part 2 video codec"},
      {"DIV3", "DIV3", VideoEncoding::MsMpeg4V3, PIXFMT_YUY2, "Microsoft MPEG-4 video codec V3"},
      {"mp43", "mp43", VideoEncoding::MsMpeg4V3, PIXFMT_RGB24, "Microsoft MPEG-4 video codec V3"},
      {"DIV5", "DIV5", VideoEncoding::MsMpeg4V3, PIXFMT_RGB24, "Microsoft MPEG-4 video codec V3"},
      {"MP42", "MP42", VideoEncoding::MsMpeg4V2, PIXFMT_RGB24, "Microsoft MPEG-4 video codec V2"},
      {"DIV2", "DIV2", VideoEncoding::MsMpeg4V2, PIXFMT_RGB24, "Microsoft MPEG-4 video codec V2"},
      {"MJPG", "MJPG", VideoEncoding::Mjpeg, PIXFMT_RGB24, "Motion JPEG video codec"},
      {"divx", "DIV3", VideoEncoding::MsMpeg4V3, PIXFMT_UYVY, kMpeg4Library},
      {"divx", "MP43", VideoEncoding::MsMpeg4V3, PIXFMT_UYVY, kMpeg4Library},
      {"DIVX", "DX50", VideoEncoding::Mpeg4, PIXFMT_UYVY, kMpeg4Library},
  };
  constexpr int kFrames = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.handler << " / " << c.compression);
    ASSERT_EQ(Attach(video_test::PatternMovieTagged(
                  video_test::PatternChunks(kMovieWidth, kMovieHeight, kFrames, c.encoding),
                  c.handler, c.compression)),
              MEDIA_OK);
    VideoDecoderWrapper wrapper;
    ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
    EXPECT_STREQ(wrapper.GetName(), c.name);
    EXPECT_EQ(wrapper.GetPreferredFormat(), c.preferred);
    for (const int code : {PIXFMT_RGB565, PIXFMT_RGB24}) {
      SCOPED_TRACE(code);
      demuxer_.Rewind();
      ASSERT_EQ(wrapper.SetOutputFormat(code), MEDIA_OK);
      DefaultVideoBuffer buffer;
      ASSERT_EQ(buffer.Attach(&wrapper), MEDIA_OK);
      EXPECT_EQ(
          wrapper.GetFrameBytes(),
          static_cast<std::uint32_t>(kMovieWidth * kMovieHeight * (code == PIXFMT_RGB24 ? 3 : 2)));
      for (int frame = 0; frame < kFrames - 1; ++frame) {
        const ByteBuffer* decoded = buffer.GetNextFrame();
        ASSERT_NE(decoded, nullptr);
        video_test::ExpectPatternFrame(*decoded, code, kMovieWidth, kMovieHeight, frame);
      }
      buffer.Detach();
    }
    wrapper.Detach();
    CloseMovie();
  }
}

TEST_F(VideoDecoderTest, AttachPrefersUyvyAndOnlyDemuxersAreTaken) {
  ASSERT_EQ(Attach(PlaceholderMovie("DIVX", 320, 240)), MEDIA_OK);
  EXPECT_EQ(decoder_.Attach(&input_), MEDIA_FAILED);
  EXPECT_EQ(decoder_.SetOutputFormat(PIXFMT_RGB565), MEDIA_FAILED);  // not attached
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  EXPECT_EQ(decoder_.GetPreferredFormat(), PIXFMT_UYVY);
  EXPECT_EQ(decoder_.GetPostProcessing(), VIDEO_DEFAULT_POST_PROCESSING);
  EXPECT_EQ(decoder_.GetFlags(), 1u);
  EXPECT_EQ(decoder_.Control(0, 0), MEDIA_OK);
  EXPECT_EQ(decoder_.IsRgbOutput(), 1);
  EXPECT_EQ(decoder_.SetPostProcessing(20), MEDIA_OK);
  EXPECT_EQ(decoder_.GetPostProcessing(), 20);
}

TEST_F(VideoDecoderTest, FrameBytesFollowTheCodeEvenWhenRefused) {
  ASSERT_EQ(Attach(PlaceholderMovie("DIVX", 320, 240)), MEDIA_OK);
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  // The YUV codes are refused by the library (the player never asks for them),
  // but the code is kept all the same.
  const struct {
    int code;
    std::uint32_t bytes;
    int result;
    int rgb;
  } cases[] = {{PIXFMT_RGB555, 153600, MEDIA_OK, 1},
               {PIXFMT_RGB565, 153600, MEDIA_OK, 1},
               {PIXFMT_RGB24, 230400, MEDIA_OK, 1},
               {PIXFMT_RGB32, 307200, MEDIA_OK, 1},
               {PIXFMT_YUV420, 115200, MEDIA_FAILED, 0},
               {PIXFMT_YUY2, 153600, MEDIA_FAILED, 0},
               {PIXFMT_UYVY, 153600, MEDIA_FAILED, 0},
               {1, 0, MEDIA_FAILED, 0},
               {6, 0, MEDIA_FAILED, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(decoder_.SetOutputFormat(c.code), c.result);
    EXPECT_EQ(decoder_.GetPreferredFormat(), c.code);
    EXPECT_EQ(decoder_.GetFrameBytes(), c.bytes);
    // A refused code leaves the RGB flag of the last accepted one.
    if (c.code != 1 && c.code != 6) {
      EXPECT_EQ(decoder_.IsRgbOutput(), c.rgb);
    }
  }
}

// Widths of 16 pixels a multiple are converted straight into the frame,
// others through a scratch picture: both come out right side up and whole.
TEST_F(VideoDecoderTest, FramesDecodeInOrderOnePerCallInEveryRgbFormat) {
  constexpr int kFrames = 6;
  for (const auto& [width, height] : {std::pair{kMovieWidth, kMovieHeight}, std::pair{40, 30}}) {
    const std::vector<std::uint8_t> movie = video_test::PatternMovie(
        video_test::PatternChunks(width, height, kFrames), "DIVX", width, height);
    for (const int code : {PIXFMT_RGB565, PIXFMT_RGB555, PIXFMT_RGB24, PIXFMT_RGB32}) {
      SCOPED_TRACE(testing::Message() << width << " wide, code " << code);
      AttachAll(movie, code);
      // The demuxer never hands out the last indexed frame.
      for (int frame = 0; frame < kFrames - 1; ++frame) {
        ByteBuffer* decoded = buffer_.GetNextFrame();
        ASSERT_NE(decoded, nullptr) << "frame " << frame;
        EXPECT_EQ(buffer_.GetCurrentFrame(), decoded);
        EXPECT_EQ(demuxer_.GetCurrentFrame(0), frame + 1);
        video_test::ExpectPatternFrame(*decoded, code, width, height, frame);
      }
      // A failed read is the end of the movie.
      EXPECT_EQ(buffer_.GetNextFrame(), nullptr);
      buffer_.Detach();
      decoder_.Detach();
      CloseMovie();
    }
  }
}

// XviD and DivX 5 files usually carry B-frames, which a decoder gives out a
// picture late. Through both decoders each step still shows its own frame,
// the first and the last the demuxer hands out included, and a dropped frame
// keeps the steps in order.
TEST_F(VideoDecoderTest, WithBFramesEachStepShowsItsOwnFrameTheLastIncluded) {
  // Decoded as I0 P3 B1 B2 P6 B4 B5 P7: the chunk never read is the last
  // P-frame, so frames 0 to 6 come out.
  constexpr int kFrames = 8;
  const std::vector<datakit::AviChunk> chunks = video_test::PatternChunks(
      kMovieWidth, kMovieHeight, kFrames, datakit::VideoEncoding::Mpeg4, 2);
  for (const char* fourCC : {"DIVX", "XVID"}) {
    SCOPED_TRACE(fourCC);
    ASSERT_EQ(Attach(video_test::PatternMovie(chunks, fourCC)), MEDIA_OK);
    VideoDecoderWrapper wrapper;
    ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
    ASSERT_EQ(wrapper.SetOutputFormat(PIXFMT_RGB565), MEDIA_OK);
    DefaultVideoBuffer buffer;
    ASSERT_EQ(buffer.Attach(&wrapper), MEDIA_OK);
    for (int frame = 0; frame < kFrames - 1; ++frame) {
      const ByteBuffer* decoded = buffer.GetNextFrame();
      ASSERT_NE(decoded, nullptr) << "frame " << frame;
      video_test::ExpectPatternFrame(*decoded, PIXFMT_RGB565, kMovieWidth, kMovieHeight, frame);
    }
    EXPECT_EQ(buffer.GetNextFrame(), nullptr);
    // From the start again, frame 2 dropped.
    demuxer_.Rewind();
    for (const int frame : {0, 1, -1, 3, 4}) {
      if (frame < 0) {
        buffer.DropFrame();
        continue;
      }
      const ByteBuffer* decoded = buffer.GetNextFrame();
      ASSERT_NE(decoded, nullptr) << "frame " << frame;
      video_test::ExpectPatternFrame(*decoded, PIXFMT_RGB565, kMovieWidth, kMovieHeight, frame);
    }
    buffer.Detach();
    wrapper.Detach();
    CloseMovie();
  }
}

TEST_F(VideoDecoderTest, AnEmptyChunkKeepsThePictureAndSkippingAdvances) {
  std::vector<datakit::AviChunk> chunks = video_test::PatternChunks(kMovieWidth, kMovieHeight, 6);
  chunks.insert(chunks.begin() + 2, datakit::AviChunk{datakit::AviChunkName(0, "dc"), {}, false});
  AttachAll(video_test::PatternMovie(std::move(chunks)));
  ASSERT_NE(buffer_.GetNextFrame(), nullptr);
  ByteBuffer* decoded = buffer_.GetNextFrame();
  ASSERT_NE(decoded, nullptr);
  const std::vector<std::uint8_t> second(decoded->data, decoded->data + decoded->size);
  // The empty chunk: a frame all the same, unchanged.
  ASSERT_EQ(buffer_.GetNextFrame(), decoded);
  EXPECT_EQ(std::vector<std::uint8_t>(decoded->data, decoded->data + decoded->size), second);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 3);
  // Skipping pattern frame 2 decodes it without writing the frame.
  EXPECT_EQ(decoder_.SkipFrame(decoded, 0), MEDIA_FAILED);
  EXPECT_EQ(std::vector<std::uint8_t>(decoded->data, decoded->data + decoded->size), second);
  EXPECT_EQ(buffer_.DropFrame(), MEDIA_OK);  // pattern frame 3
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 5);
  ASSERT_NE(buffer_.GetNextFrame(), nullptr);
  video_test::ExpectPatternFrame(*decoded, PIXFMT_RGB565, kMovieWidth, kMovieHeight, 4);
}

TEST_F(VideoDecoderTest, ABitstreamLargerThanTheHeaderIsScaledIntoTheFrame) {
  // 640 x 480 pictures under a 64 x 48 header: the frame holds 64 x 48.
  AttachAll(video_test::PatternMovie(video_test::PatternChunks(640, 480, 3)));
  EXPECT_EQ(decoder_.GetFrameBytes(), static_cast<std::uint32_t>(kMovieWidth * kMovieHeight * 2));
  for (int frame = 0; frame < 2; ++frame) {
    ByteBuffer* decoded = buffer_.GetNextFrame();
    ASSERT_NE(decoded, nullptr);
    video_test::ExpectPatternFrame(*decoded, PIXFMT_RGB565, kMovieWidth, kMovieHeight, frame);
  }
}

TEST_F(VideoDecoderTest, AFrameSmallerThanTheLibraryWritesIsRefused) {
  AttachAll(video_test::PatternMovie(video_test::PatternChunks(kMovieWidth, kMovieHeight, 3)));
  // The slot was sized for RGB565; RGB32 frames are twice as large.
  ASSERT_EQ(decoder_.SetOutputFormat(PIXFMT_RGB32), MEDIA_OK);
  EXPECT_EQ(buffer_.GetNextFrame(), nullptr);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0);
}

TEST_F(VideoDecoderTest, HostileChunksGiveAWrongPictureOrNoneNeverAnOverrun) {
  std::vector<datakit::AviChunk> chunks = video_test::PatternChunks(kMovieWidth, kMovieHeight, 6);
  chunks[1].bytes.resize(chunks[1].bytes.size() / 2);  // cut short
  chunks[2].bytes.assign(300, 0xA5);                   // not MPEG-4 at all
  chunks[3].bytes.assign(7, 0x00);                     // start codes and nothing
  datakit::AviFile file =
      datakit::BuildAvi(datakit::Mpeg4AviRecipe(kMovieWidth, kMovieHeight, "DIVX", chunks));
  // The fifth chunk's index entry runs far past the end of the file.
  const std::size_t sizeField = file.layout.idx1Entry[4] + 12;
  const std::uint32_t huge = 0x7FFFFFF0;
  std::memcpy(file.bytes.data() + sizeField, &huge, sizeof huge);
  AttachAll(file.bytes);
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_NE(buffer_.GetNextFrame(), nullptr) << "frame " << frame;
  }
  // A short read: no frame, no allocation of the entry's size.
  EXPECT_EQ(buffer_.GetNextFrame(), nullptr);
}

TEST_F(VideoDecoderTest, HostileHeaderSizesGiveNoVideo) {
  const struct {
    int width;
    int height;
  } cases[] = {{0, 48}, {64, 0}, {-1, 48}, {64, -1}, {70000, 70000}, {-70000, -70000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    datakit::AviFile file = datakit::BuildAvi(
        datakit::Mpeg4AviRecipe(kMovieWidth, kMovieHeight, "DIVX",
                                video_test::PatternChunks(kMovieWidth, kMovieHeight, 2)));
    // The format's width and height (the writer's own size field would overflow).
    const std::size_t format = file.layout.strfSize[0] + 4;
    std::memcpy(file.bytes.data() + format + 4, &c.width, 4);
    std::memcpy(file.bytes.data() + format + 8, &c.height, 4);
    ASSERT_EQ(Attach(file.bytes), MEDIA_OK);
    ASSERT_EQ(demuxer_.GetWidth(0), c.width);
    OpenDivxVideoDecoder decoder;
    DefaultVideoBuffer buffer;
    ASSERT_EQ(decoder.Attach(&demuxer_), MEDIA_OK);
    EXPECT_EQ(decoder.SetOutputFormat(PIXFMT_RGB565), MEDIA_FAILED);
    EXPECT_EQ(decoder.GetFrameBytes(), 0u);
    EXPECT_EQ(buffer.Attach(&decoder), MEDIA_FAILED);
    EXPECT_EQ(buffer.GetNextFrame(), nullptr);
    CloseMovie();
  }
}

TEST_F(VideoDecoderTest, TheWrapperSelectsTheMpeg4DecoderThenTheSystemCodecOrNone) {
  VideoDecoderWrapper wrapper;
  ByteBuffer frame;
  EXPECT_STREQ(wrapper.GetName(), "Video Decoder Wrapper");
  EXPECT_EQ(wrapper.GetType(), COMPONENT_VIDEO_DECODER);
  EXPECT_EQ(wrapper.GetFlags(), 0u);
  EXPECT_EQ(wrapper.Control(0, 0), MEDIA_FAILED);
  EXPECT_EQ(wrapper.GetFrameBytes(), 0u);
  EXPECT_EQ(wrapper.GetPreferredFormat(), 0);
  EXPECT_EQ(wrapper.IsRgbOutput(), 0);
  EXPECT_EQ(wrapper.GetPostProcessing(), 0);
  EXPECT_EQ(wrapper.SetOutputFormat(PIXFMT_RGB565), MEDIA_FAILED);
  EXPECT_EQ(wrapper.SetPostProcessing(1), MEDIA_FAILED);
  EXPECT_EQ(wrapper.DecodeFrame(&frame, 0), MEDIA_FAILED);
  EXPECT_EQ(wrapper.SkipFrame(&frame, 0), MEDIA_FAILED);

  ASSERT_EQ(Attach(PlaceholderMovie("H264", 32, 16)), MEDIA_OK);
  EXPECT_EQ(wrapper.Attach(&demuxer_), MEDIA_FAILED);
  EXPECT_STREQ(wrapper.GetName(), "Video Decoder Wrapper");
  CloseMovie();

  ASSERT_EQ(Attach(PlaceholderMovie("XVID", 32, 16)), MEDIA_OK);
  ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
  EXPECT_STREQ(wrapper.GetName(), "MPEG-4 Part 2 video codec");
  EXPECT_EQ(wrapper.GetFlags(), 0u);
  EXPECT_EQ(wrapper.Detach(), MEDIA_OK);
  CloseMovie();

  ASSERT_EQ(Attach(PlaceholderMovie("DIVX", 32, 16)), MEDIA_OK);
  ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
  EXPECT_STREQ(wrapper.GetName(), "OpenDivX Video Decoder");
  EXPECT_EQ(wrapper.GetFlags(), 1u);
  EXPECT_EQ(wrapper.GetPreferredFormat(), PIXFMT_UYVY);
  EXPECT_EQ(wrapper.SetOutputFormat(PIXFMT_RGB565), MEDIA_OK);
  EXPECT_EQ(wrapper.GetFrameBytes(), 32u * 16 * 2);
  EXPECT_EQ(wrapper.Detach(), MEDIA_OK);
  EXPECT_STREQ(wrapper.GetName(), "Video Decoder Wrapper");
}

TEST_F(VideoDecoderTest, TheBufferTakesOnlyADecoderWithFramesAndResizesItsSlot) {
  DefaultVideoBuffer buffer;
  EXPECT_STREQ(buffer.GetName(), "Default Video Buffer");
  EXPECT_EQ(buffer.GetNextFrame(), nullptr);
  EXPECT_EQ(buffer.GetCurrentFrame(), nullptr);
  EXPECT_EQ(buffer.DropFrame(), MEDIA_OK);
  EXPECT_EQ(buffer.Start(5), MEDIA_FAILED);
  EXPECT_EQ(buffer.StopThread(), MEDIA_OK);
  EXPECT_EQ(buffer.Control(0, 0), MEDIA_FAILED);
  EXPECT_EQ(buffer.Attach(&demuxer_), MEDIA_FAILED);
  OpenDivxVideoDecoder unattached;
  EXPECT_EQ(buffer.Attach(&unattached), MEDIA_FAILED);  // no frame size yet

  ASSERT_EQ(Attach(PlaceholderMovie("DIVX", 32, 16)), MEDIA_OK);
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  ASSERT_EQ(decoder_.SetOutputFormat(PIXFMT_RGB565), MEDIA_OK);
  ASSERT_EQ(buffer.Attach(&decoder_), MEDIA_OK);
  ASSERT_NE(buffer.GetCurrentFrame(), nullptr);
  EXPECT_EQ(buffer.GetCurrentFrame()->size, 32u * 16 * 2);
  // Attached again for larger frames, the slot grows with them.
  ASSERT_EQ(decoder_.SetOutputFormat(PIXFMT_RGB32), MEDIA_OK);
  ASSERT_EQ(buffer.Attach(&decoder_), MEDIA_OK);
  EXPECT_EQ(buffer.GetCurrentFrame()->size, 32u * 16 * 4);
  EXPECT_EQ(buffer.Detach(), MEDIA_OK);
  EXPECT_EQ(buffer.GetCurrentFrame(), nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
