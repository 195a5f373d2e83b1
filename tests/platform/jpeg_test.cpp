/*
 * Tests the platform JPEG decoder on the headless backend. Each test gets a fresh decoder from
 * Jpeg_Init in SetUp and frees it in TearDown. Decoding takes two calls in order: a params read
 * (from bytes or by file name) fills JpegParams from the header, then Jpeg_ReadWholeImage fills a
 * caller buffer of width × height × 3 bytes, blue-green-red and top row first. Streams come from
 * datakit's encoder, and headless FailStep makes single calls fail on demand.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "platform/backend.h"
#include "platform/file.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::Step;

class JpegTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    jpeg_ = plat::Jpeg_Init();
    ASSERT_NE(jpeg_, nullptr);
  }
  void TearDown() override {
    plat::Jpeg_Free(jpeg_);
    plat::Backend_Shutdown();
  }

  // Reads the stream's parameters and its whole image; false at either step.
  bool Decode(const std::vector<std::uint8_t>& stream, std::vector<std::uint8_t>& bgr) {
    plat::JpegParams params;
    if (!plat::Jpeg_ReadParamsFromBytes(jpeg_, stream, params)) {
      return false;
    }
    // The first factor is cast to size_t, so the product is taken in size_t; for a 16 × 16 image
    // the buffer is 768 bytes.
    bgr.assign(static_cast<std::size_t>(params.width) * params.height * 3, 0xAA);
    return plat::Jpeg_ReadWholeImage(jpeg_, bgr);
  }

  plat::JpegDecoder* jpeg_ = nullptr;
};

TEST_F(JpegTest, ColourArrivesAsBlueGreenRedTopRowFirst) {
  // Top half red, bottom half blue: a flipped or RGB-ordered image shows.
  datakit::JpegImage image = datakit::FlatJpegImage(16, 16, 0x0000FF);
  // The loop starts halfway through the samples and steps one pixel at a time. In a 16 × 16
  // three-sample image that is sample 384 of 768, the bottom 8 rows; each pixel there gets its
  // first sample zeroed and its third set to 255.
  for (std::size_t i = image.samples.size() / 2; i < image.samples.size(); i += 3) {
    image.samples[i] = 0;
    image.samples[i + 2] = 255;
  }
  const std::vector<std::uint8_t> stream = datakit::EncodeJpeg(image, 100);
  plat::JpegParams params;
  ASSERT_TRUE(plat::Jpeg_ReadParamsFromBytes(jpeg_, stream, params));
  EXPECT_EQ(params.width, 16);
  EXPECT_EQ(params.height, 16);
  EXPECT_EQ(params.channels, 3);
  std::vector<std::uint8_t> bgr(16 * 16 * 3);
  ASSERT_TRUE(plat::Jpeg_ReadWholeImage(jpeg_, bgr));
  // The limits of 8 and 247 leave room for lossy coding at quality 100; bgr.size() - 3 and
  // bgr.size() - 1 are the blue and red bytes of the bottom-right pixel.
  EXPECT_LE(bgr[0], 8);    // blue of the top-left pixel
  EXPECT_GE(bgr[2], 247);  // red
  EXPECT_GE(bgr[bgr.size() - 3], 247);
  EXPECT_LE(bgr[bgr.size() - 1], 8);
}

TEST_F(JpegTest, GreyIsExpandedToThreeEqualBytes) {
  // One channel, 8 × 8, every sample 100; Decode sizes the output at 192 bytes, three for each
  // grey sample.
  datakit::JpegImage image{8, 8, 1, std::vector<std::uint8_t>(64, 100)};
  std::vector<std::uint8_t> bgr;
  ASSERT_TRUE(Decode(datakit::EncodeJpeg(image, 100), bgr));
  for (std::size_t i = 0; i < bgr.size(); i += 3) {
    ASSERT_EQ(bgr[i], bgr[i + 1]);
    ASSERT_EQ(bgr[i], bgr[i + 2]);
    ASSERT_NEAR(bgr[i], 100, 2);
  }
}

TEST_F(JpegTest, StreamsThatCannotBeReadWholeFail) {
  const std::vector<std::uint8_t> good = datakit::EncodeJpeg(datakit::FlatJpegImage(32, 32, 0x80));
  const datakit::JpegImage cmyk{8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 50)};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
  };
  // Each case must fail at either the params read or the image read. The cuts keep the first half
  // of a valid stream and its first 40 bytes.
  const Case cases[] = {
      {"four channels", datakit::EncodeJpeg(cmyk)},
      {"cut in the scan", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
      {"not a JPEG", std::vector<std::uint8_t>(200, 0x42)},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bgr;
    EXPECT_FALSE(Decode(c.stream, bgr)) << c.what;
  }
  std::vector<std::uint8_t> bgr;
  // The good stream still decodes after all those failures on the same decoder.
  EXPECT_TRUE(Decode(good, bgr));
}

// The decoder sets no side of its own: what the header names is read back,
// up to libjpeg's 65,500, and an image of any of those sides decodes whole.
TEST_F(JpegTest, AnySideLibjpegReadsIsReadAndDecoded) {
  const std::vector<std::uint8_t> small = datakit::EncodeJpeg(datakit::FlatJpegImage(8, 8, 0));
  struct Case {
    std::uint16_t width, height;
    bool read;
  };
  // 65,500 is the largest side that is accepted; 65,501 wide and 65,535 high are rejected,
  // whichever side is too large.
  const Case headers[] = {
      {65500, 65500, true}, {65500, 1, true}, {65501, 8, false}, {8, 65535, false}};
  for (const Case& c : headers) {
    plat::JpegParams params;
    ASSERT_EQ(plat::Jpeg_ReadParamsFromBytes(
                  jpeg_, datakit::JpegWithSides(small, c.width, c.height), params),
              c.read)
        << c.width << " x " << c.height;
    // A rejected header leaves both sides at 0 in params.
    EXPECT_EQ(params.width, c.read ? c.width : 0);
    EXPECT_EQ(params.height, c.read ? c.height : 0);
  }
  // 8400 × 2 and 2 × 8400 both hold 16,800 pixels, so one sample vector fits both, and each
  // decodes to 50,400 bytes.
  for (const auto& [width, height] : {std::pair{8400, 2}, std::pair{2, 8400}}) {
    const datakit::JpegImage grey{width, height, 1, std::vector<std::uint8_t>(8400 * 2, 200)};
    std::vector<std::uint8_t> bgr;
    ASSERT_TRUE(Decode(datakit::EncodeJpeg(grey, 100), bgr)) << width << " x " << height;
    EXPECT_EQ(bgr.size(), std::size_t{8400 * 2 * 3});
    EXPECT_NEAR(bgr.back(), 200, 1);
  }
}

TEST_F(JpegTest, AWholeImageNeedsParametersAndABufferOfItsSize) {
  std::vector<std::uint8_t> bgr(8 * 8 * 3);
  // With no params read yet, the image read fails even though the buffer has the right size.
  EXPECT_FALSE(plat::Jpeg_ReadWholeImage(jpeg_, bgr));
  plat::JpegParams params;
  ASSERT_TRUE(plat::Jpeg_ReadParamsFromBytes(
      jpeg_, datakit::EncodeJpeg(datakit::FlatJpegImage(8, 8, 0)), params));
  std::vector<std::uint8_t> small(8 * 8 * 3 - 1);
  // A buffer one byte short (191 of 192) is refused, and the params survive the refusal: the
  // exact-size read that follows succeeds.
  EXPECT_FALSE(plat::Jpeg_ReadWholeImage(jpeg_, small));
  EXPECT_TRUE(plat::Jpeg_ReadWholeImage(jpeg_, bgr));
}

TEST_F(JpegTest, ParametersOfAFileByItsWindowsName) {
  ASSERT_TRUE(plat::MakeFolder("map"));
  ASSERT_TRUE(datakit::WriteJpegFile("map\\Back.JPG", datakit::FlatJpegImage(20, 10, 0)));
  plat::JpegParams params;
  // The file is written as map\Back.JPG and read as MAP\back.jpg, so backslash paths match on disk
  // regardless of case.
  ASSERT_TRUE(plat::Jpeg_ReadParams(jpeg_, "MAP\\back.jpg", params));
  EXPECT_EQ(params.width, 20);
  EXPECT_EQ(params.height, 10);
  EXPECT_FALSE(plat::Jpeg_ReadParams(jpeg_, "map\\none.jpg", params));
}

TEST_F(JpegTest, EachCallCanBeMadeToFail) {
  const std::vector<std::uint8_t> stream = datakit::EncodeJpeg(datakit::FlatJpegImage(8, 8, 0));
  std::vector<std::uint8_t> bgr;
  // Each FailStep call arms one named step to fail once, with count 1.
  plat::headless::FailStep(Step::JpegInit, plat::InputResult::Fail, 1);
  EXPECT_EQ(plat::Jpeg_Init(), nullptr);
  plat::headless::FailStep(Step::JpegReadParams, plat::InputResult::Fail, 1);
  EXPECT_FALSE(Decode(stream, bgr));
  plat::headless::FailStep(Step::JpegReadImage, plat::InputResult::Fail, 1);
  EXPECT_FALSE(Decode(stream, bgr));
  // The armed failures are used up, so the same stream now decodes.
  EXPECT_TRUE(Decode(stream, bgr));
  plat::headless::FailStep(Step::JpegFree, plat::InputResult::Fail, 1);
  // A failing free is reported as false.
  EXPECT_FALSE(plat::Jpeg_Free(plat::Jpeg_Init()));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
