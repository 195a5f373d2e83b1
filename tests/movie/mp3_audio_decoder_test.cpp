/*
 * Tests audio decoding at two levels. Mp3AudioDecoder runs over a scripted decoding library that
 * records every input and answers fixed frames; those tests check the prefill, reset, the stream's
 * tail and how large reads are split. AudioDecoderWrapper gets real encoded Layer II and III
 * tracks, PCM and ADPCM; those tests check click positions, samples and the silence after the end.
 * The scripted calls share the global g_script, which the fixture resets in SetUp. Each
 * MovieTest-based test writes and attaches movie.avi through the fixture's input and demuxer
 * before attaching a decoder.
 */
#include "movie/mp3_audio_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "audio_fixture.h"
#include "datakit/adpcm_writer.h"
#include "movie/audio_decoder_wrapper.h"
#include "movie/audio_pcm_format.h"
#include "movie/little_endian.h"
#include "movie/movie_player.h"
#include "movie/pcm_ring.h"
#include "movie_fixture.h"
#include "player_fakes.h"

namespace movie_test {
namespace {
namespace QUORVEL_UNITY_FILE {

// A scripted stand-in for the decoding library: every call that is given
// input answers one frame of `frameBytes` bytes of the next frame number, and
// a call without input answers "need more". The inputs are recorded.
struct ScriptedDecoder {
  // Bytes produced per decoded frame; every frame has this same size.
  std::uint32_t frameBytes = 4000;
  // The next frame number; it is not reset by Reset, only by the fixture.
  int frames = 0;
  int inits = 0;
  int exits = 0;
  std::vector<std::vector<std::uint8_t>> inputs;
};
// Shared by the three plain functions below, which take no context of their own.
ScriptedDecoder g_script;

void ScriptedInit(plat::Mp3State*) {
  ++g_script.inits;
}
void ScriptedExit(plat::Mp3State*) {
  ++g_script.exits;
}
int ScriptedDecode(plat::Mp3State*, const std::uint8_t* input, std::int32_t bytes,
                   std::uint8_t* output, std::int32_t, std::int32_t* done) {
  *done = 0;
  if (input == nullptr) {
    return plat::MP3_NEED_MORE;
  }
  g_script.inputs.emplace_back(input, input + bytes);
  // Frame n is frameBytes bytes all equal to n & 0xFF, so the output shows which call produced it.
  std::memset(output, g_script.frames++ & 0xFF, g_script.frameBytes);
  *done = static_cast<std::int32_t>(g_script.frameBytes);
  return plat::MP3_OK;
}
// The call table the decoder under test uses in place of the real library.
constexpr Mp3DecodeCalls kScripted{ScriptedInit, ScriptedExit, ScriptedDecode};

// A movie whose audio is `bytes` random bytes in MP3-tagged chunks.
std::vector<std::uint8_t> RandomAudioMovie(std::size_t bytes, std::vector<std::uint8_t>& audio) {
  // A fixed seed makes audio_ the same on every run.
  std::mt19937 random(7);
  audio.resize(bytes);
  for (std::uint8_t& byte : audio) {
    byte = static_cast<std::uint8_t>(random());
  }
  MovieShape shape;
  // No audio sizes, so MovieSpec writes only the video stream; the audio stream is added below as
  // stream 1.
  shape.audioChunkSizes = {};
  datakit::AviRecipe recipe = MovieSpec(shape);
  // Tagged 0x55 like MovieSpec's MP3 stream, with 44100 in the format, which the output format
  // takes as its rate.
  recipe.streams.push_back({datakit::AviStreamHeader("auds", "", 1, 16000, 0, 1),
                            datakit::AviAudioFormat(0x55, 2, 44100, 0, 1)});
  // Chunks hold at most 100,000 bytes, so 1,500,000 bytes make 15 chunks and 16,383 bytes make
  // one.
  for (std::size_t at = 0; at < bytes; at += 100000) {
    const std::size_t size = std::min<std::size_t>(100000, bytes - at);
    recipe.chunks.push_back(
        {datakit::AviChunkName(1, "wb"),
         std::vector<std::uint8_t>(audio.begin() + static_cast<long>(at),
                                   audio.begin() + static_cast<long>(at + size)),
         true});
  }
  return datakit::BuildAvi(recipe).bytes;
}

class ScriptedMp3Decoder : public MovieTest {
 protected:
  void SetUp() override {
    MovieTest::SetUp();
    // Clears the counters and the recorded inputs, and puts frameBytes back to 4000.
    g_script = {};
  }
  // The bytes frames first..first+count-1 were made of, in order.
  static std::vector<std::uint8_t> FrameBytesOf(int first, int count) {
    std::vector<std::uint8_t> bytes;
    for (int frame = first; frame < first + count; ++frame) {
      bytes.insert(bytes.end(), g_script.frameBytes, static_cast<std::uint8_t>(frame & 0xFF));
    }
    return bytes;
  }

  std::vector<std::uint8_t> audio_;
  Mp3AudioDecoder decoder_{kScripted};
};

TEST_F(ScriptedMp3Decoder, AttachDropsTheFirstFrameAndPrefillsUntilTheRingIsFull) {
  ASSERT_EQ(Attach(RandomAudioMovie(1500000, audio_)), MEDIA_OK);
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  EXPECT_EQ(g_script.inits, 1);
  // 24 frames of 4,000 bytes fill 96,000 of the ring's 97,999 usable bytes;
  // one more would reach the read position.
  EXPECT_EQ(g_script.inputs.size(), 25u);
  EXPECT_EQ(PcmRing_State().writePosition, 96000u);
  // The inputs are consecutive 16,384-byte slices regardless of chunk borders: input 6 covers
  // 98,304 to 114,688 and so spans the first border at 100,000.
  for (std::size_t i = 0; i < g_script.inputs.size(); ++i) {
    ASSERT_EQ(g_script.inputs[i],
              std::vector<std::uint8_t>(audio_.begin() + static_cast<long>(i * 16384),
                                        audio_.begin() + static_cast<long>((i + 1) * 16384)));
  }

  // A large read comes in pieces of 32,768, each after topping the ring up:
  // the sound is frames 1, 2, ... without a gap.
  std::vector<std::uint8_t> read(70000);
  // 70,000 bytes are 17.5 frames of 4,000, so they come from frames 1 to 18; frame 0 was dropped
  // at Attach.
  EXPECT_EQ(decoder_.Read(read.data(), 70000), 70000u);
  const std::vector<std::uint8_t> expected = FrameBytesOf(1, 18);
  EXPECT_TRUE(std::equal(read.begin(), read.end(), expected.begin()));

  const WaveFormat* format = decoder_.GetOutputFormat();
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->formatTag, 1);
  EXPECT_EQ(format->bitsPerSample, 16);
  // 44100 samples a second times 4 bytes (two 16-bit channels).
  EXPECT_EQ(format->averageBytesPerSecond, 176400u);
}

TEST_F(ScriptedMp3Decoder, ResetEmptiesTheRingAndLeavesTheDemuxerWhereAttachLeftIt) {
  ASSERT_EQ(Attach(RandomAudioMovie(1500000, audio_)), MEDIA_OK);
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  // Reset closes and reopens the library and empties the ring.
  EXPECT_EQ(decoder_.Reset(), MEDIA_OK);
  EXPECT_EQ(PcmRing_State().readPosition, 0u);
  EXPECT_EQ(PcmRing_State().writePosition, 0u);
  EXPECT_EQ(g_script.exits, 1);
  EXPECT_EQ(g_script.inits, 2);

  std::vector<std::uint8_t> read(100);
  EXPECT_EQ(decoder_.Read(read.data(), 100), 100u);
  ASSERT_GT(g_script.inputs.size(), 25u);
  // Input 25 follows on directly from the 25 slices read during Attach.
  EXPECT_TRUE(std::equal(g_script.inputs[25].begin(), g_script.inputs[25].end(),
                         audio_.begin() + 25 * 16384))
      << "decoding goes on from the demuxer's position, not from the start";
  // The frame counter went on to 25 after Reset, so every byte read being 25 shows that the
  // prefilled frames were thrown away.
  EXPECT_EQ(read, std::vector<std::uint8_t>(100, 25)) << "the prefill's sound is gone";
}

TEST_F(ScriptedMp3Decoder, TheStreamsLastBytesAreReadAndHeardThenNothing) {
  // 16,383 bytes: never a whole read of 16,384, yet all of it is decoded.
  ASSERT_EQ(Attach(RandomAudioMovie(16383, audio_)), MEDIA_OK);
  ASSERT_EQ(decoder_.Attach(&demuxer_), MEDIA_OK);
  std::vector<std::uint8_t> read;
  for (const auto& input : g_script.inputs) {
    read.insert(read.end(), input.begin(), input.end());
  }
  // The joined inputs equal the whole stream.
  EXPECT_EQ(read, audio_) << "the tail in smaller pieces, in order";
  // 14 pieces, the first frame dropped: 13 frames of 4,000 bytes wait.
  ASSERT_EQ(g_script.inputs.size(), 14u);
  std::vector<std::uint8_t> out(40000, 0xEE);
  // Frames 1 to 10 fill exactly 40,000 bytes.
  EXPECT_EQ(decoder_.Read(out.data(), 40000), 40000u);
  std::vector<std::uint8_t> expected = FrameBytesOf(1, 10);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));
  out.assign(20000, 0xEE);
  EXPECT_EQ(decoder_.Read(out.data(), 20000), 20000u) << "the last sound, then silence";
  // Frames 11 to 13 give 12,000 bytes, and the remaining 8,000 are zeros.
  expected = FrameBytesOf(11, 3);
  expected.resize(20000, 0);
  EXPECT_EQ(out, expected);
  out.assign(4096, 0xEE);
  // Past the end a read answers 0 and leaves the buffer untouched.
  EXPECT_EQ(decoder_.Read(out.data(), 4096), 0u);
  EXPECT_EQ(out, std::vector<std::uint8_t>(4096, 0xEE));

  EXPECT_EQ(decoder_.Detach(), MEDIA_OK);
  // After Detach there is no format and reads answer 0.
  EXPECT_EQ(decoder_.GetOutputFormat(), nullptr);
  EXPECT_EQ(decoder_.Read(out.data(), 4096), 0u);
}

TEST(AudioPcmOutputFormat, KeepsRateAndMendsWhatPcmCannotHold) {
  struct Case {
    std::uint16_t channels, bits, wantChannels, wantBits, wantAlign;
  };
  // Each case gives the channels and bits written, then the channels, bits and block alignment
  // expected. Five channels of 24 bits become 2 × 16; zero bits become 16; zero channels become 2;
  // mono 8-bit is kept with an alignment of 1.
  for (const Case& c : {Case{5, 24, 2, 16, 4}, Case{1, 8, 1, 8, 1}, Case{2, 0, 2, 16, 4},
                        Case{0, 16, 2, 16, 4}, Case{1, 16, 1, 16, 2}}) {
    AudioFormatBlock block;
    // Twelve extra bytes follow the base format.
    const std::vector<std::uint8_t> bytes =
        datakit::AviAudioFormat(0x55, c.channels, 22050, c.bits, 1, std::vector<std::uint8_t>(12));
    std::memcpy(block.bytes, bytes.data(), bytes.size());
    const WaveFormat format = AudioPcmOutputFormat(block);
    EXPECT_EQ(format.formatTag, 1);
    EXPECT_EQ(format.channels, c.wantChannels);
    EXPECT_EQ(format.bitsPerSample, c.wantBits);
    EXPECT_EQ(format.blockAlign, c.wantAlign);
    EXPECT_EQ(format.samplesPerSecond, 22050u);
    // The average byte rate is the kept rate times the block alignment, e.g. 22050 × 4.
    EXPECT_EQ(format.averageBytesPerSecond, 22050u * c.wantAlign);
    EXPECT_EQ(format.extraSize, 0);
  }
}

// Real decoding: every click comes out at its written sample plus one fixed
// delay, the encoder's padding less the frame dropped straight after Attach.
class DecodedClicks : public MovieTest {
 protected:
  std::vector<std::int16_t> DecodeAll(AudioDecoder& decoder) {
    std::vector<std::int16_t> pcm;
    std::vector<std::uint8_t> piece(5292);
    // Stops at the first short read, so a tail shorter than a piece is not kept.
    while (decoder.Read(piece.data(), 5292) == 5292) {
      const auto* samples = reinterpret_cast<const std::int16_t*>(piece.data());
      pcm.insert(pcm.end(), samples, samples + piece.size() / 2);
    }
    return pcm;
  }

  void ExpectClicks(const ClickTrack& shape, const std::vector<std::int16_t>& pcm, int delay) {
    for (const int click : shape.clicks) {
      // Looks for the loudest sample within 3000 samples of where the click should be, and demands
      // that exact position.
      EXPECT_EQ(LoudestSampleNear(pcm, shape.channels, click + delay, 3000), click + delay)
          << "click at " << click;
    }
  }

  AudioDecoderWrapper wrapper_;
};

TEST_F(DecodedClicks, Layer3StereoAndMonoComeOutAtTheirSamples) {
  for (const ClickTrack& shape : {ClickTrack{44100, 2, 128000}, ClickTrack{22050, 1, 64000}}) {
    const datakit::MpegAudioTrack track = EncodeClickTrack(shape);
    ASSERT_FALSE(track.frames.empty());
    ASSERT_EQ(Attach(ClickMovie(track)), MEDIA_OK);
    ASSERT_EQ(wrapper_.Attach(&demuxer_), MEDIA_OK);
    EXPECT_STREQ(wrapper_.GetName(), "MPEG-1 Layer III Audio Decoder");
    EXPECT_EQ(ReadLE32(demuxer_.GetAudioFormat(0)->bytes + 20), 0u)
        << "frames of two sizes are padded as the standard pads them";
    const WaveFormat* format = wrapper_.GetOutputFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->samplesPerSecond, static_cast<std::uint32_t>(shape.rate));
    EXPECT_EQ(format->channels, shape.channels);
    ExpectClicks(shape, DecodeAll(wrapper_), track.initialPadding - track.frameSamples);
    // Releases everything in reverse order so the next pass can rewrite and reopen movie.avi.
    wrapper_.Detach();
    demuxer_.Detach();
    input_.Close();
  }
}

// A track whose compressed length ends inside a read of 16,384 bytes, the
// player's fill callback asked on past its end: the sound is heard to within
// one picture (40 ms) of its end.
TEST_F(DecodedClicks, ThePlayerHearsATrackToItsEnd) {
  ClickTrack shape;
  shape.samples = 120000;
  // The one click sits 1764 samples before the end.
  shape.clicks = {shape.samples - 1764};
  const datakit::MpegAudioTrack track = EncodeClickTrack(shape);
  std::size_t compressed = 0;
  for (const auto& frame : track.frames) {
    compressed += frame.size();
  }
  // Makes sure the compressed stream ends partway through a 16,384-byte input, so the last read is
  // short.
  ASSERT_NE(compressed % MP3_INPUT_BYTES, 0u);
  ASSERT_EQ(Attach(ClickMovie(track)), MEDIA_OK);
  ASSERT_EQ(wrapper_.Attach(&demuxer_), MEDIA_OK);

  auto components = std::make_unique<player_test::FakeMovieComponents>();
  // The real wrapper replaces the fake decoder, and started is set by hand without Start, so each
  // fill reads straight from the wrapper.
  components->audioDecoder = &wrapper_;
  std::unique_ptr<MoviePlayer> player(MoviePlayer_ConstructWith(nullptr, std::move(components)));
  player->started = true;
  std::vector<std::int16_t> pcm;
  std::vector<std::uint8_t> piece(5292);  // 30 ms
  // 200 fills of 30 ms run past the track's end; each fill must still answer the full length.
  for (int fill = 0; fill < 200; ++fill) {
    ASSERT_EQ(MoviePlayer_FillAudio(player.get(), piece.data(), 5292), 5292u);
    const auto* samples = reinterpret_cast<const std::int16_t*>(piece.data());
    pcm.insert(pcm.end(), samples, samples + piece.size() / 2);
  }
  ExpectClicks(shape, pcm, track.initialPadding - track.frameSamples);
}

TEST_F(DecodedClicks, Layer2DecodesThroughTheSameDecoder) {
  ClickTrack shape{44100, 2, 192000, datakit::MpegAudioLayer::Layer2};
  const datakit::MpegAudioTrack track = EncodeClickTrack(shape);
  ASSERT_EQ(Attach(ClickMovie(track)), MEDIA_OK);
  ASSERT_EQ(wrapper_.Attach(&demuxer_), MEDIA_OK);
  const std::vector<std::int16_t> pcm = DecodeAll(wrapper_);
  const int first = shape.clicks[0];
  // The Layer II delay is measured at the first click, and every click must then match that same
  // delay.
  const int delay = LoudestSampleNear(pcm, 2, first, 2000) - first;
  ExpectClicks(shape, pcm, delay);
}

TEST_F(DecodedClicks, TheAcmWrapperRewritesALayer3FormatWithoutExtraBytes) {
  const datakit::MpegAudioTrack track = EncodeClickTrack(ClickTrack{});
  ASSERT_EQ(Attach(ClickMovie(track, false)), MEDIA_OK);
  ASSERT_EQ(wrapper_.Attach(&demuxer_), MEDIA_OK) << "the MP3 decoder takes it after the ACM";
  // Reads the demuxer's format after the wrapper's Attach, so these are the values written into it
  // for the MP3 decoder.
  const std::uint8_t* format = demuxer_.GetAudioFormat(0)->bytes;
  EXPECT_EQ(ReadLE16(format + 16), 12);
  EXPECT_EQ(ReadLE16(format + 18), 1);
  EXPECT_EQ(ReadLE32(format + 20), 2u);
  EXPECT_EQ(ReadLE16(format + 24), 313);
  EXPECT_EQ(ReadLE16(format + 26), 1);
  EXPECT_EQ(ReadLE16(format + 28), 1393);
}

TEST_F(DecodedClicks, GarbageInAnMp3StreamGivesSilenceNotACrash) {
  std::vector<std::uint8_t> audio;
  ASSERT_EQ(Attach(RandomAudioMovie(300000, audio)), MEDIA_OK);
  ASSERT_EQ(wrapper_.Attach(&demuxer_), MEDIA_OK);
  std::vector<std::uint8_t> piece(5292);
  // Reads until the first short read; the read after that must answer 0.
  while (wrapper_.Read(piece.data(), 5292) == 5292) {
  }
  EXPECT_EQ(wrapper_.Read(piece.data(), 5292), 0u);
}

TEST(AudioDecoderWrapper, AnswersFixedValuesWithNothingSelected) {
  AudioDecoderWrapper wrapper;
  EXPECT_EQ(wrapper.GetType(), COMPONENT_AUDIO_DECODER);
  EXPECT_STREQ(wrapper.GetName(), "Audio Decoder Wrapper");
  EXPECT_EQ(wrapper.GetOutputFormat(), nullptr);
  EXPECT_EQ(wrapper.Reset(), MEDIA_FAILED);
  std::uint8_t byte = 0;
  EXPECT_EQ(wrapper.Read(&byte, 1), 0u);
  EXPECT_EQ(wrapper.GetFlags(), 0u);
  EXPECT_EQ(wrapper.Control(0, 0), MEDIA_FAILED);
  EXPECT_EQ(wrapper.Detach(), MEDIA_OK);
  // The wrapper is no demuxer, so attaching to it fails.
  EXPECT_EQ(wrapper.Attach(&wrapper), MEDIA_FAILED) << "not a demuxer";
}

TEST_F(ScriptedMp3Decoder, RefusesStreamsThatAreNotMpegAudio) {
  MovieShape shape;
  shape.audioChunkSizes = {};
  datakit::AviRecipe recipe = MovieSpec(shape);
  recipe.streams.push_back({datakit::AviStreamHeader("auds", "", 1, 22050, 0, 4),
                            datakit::AviAudioFormat(1, 2, 22050, 16, 4)});
  recipe.chunks.push_back({datakit::AviChunkName(1, "wb"), std::vector<std::uint8_t>(400), true});
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), MEDIA_OK);
  EXPECT_EQ(decoder_.Attach(&demuxer_), MEDIA_FAILED);
  EXPECT_EQ(g_script.inits, 0);
}

// PCM goes through the system converter, the wrapper's first candidate: every
// byte comes out as it went in, to the end of a stream that is no whole number
// of source buffers, then the last read's silence and nothing more.
TEST_F(MovieTest, PcmIsHeardThroughTheAudioDecoderWrapper) {
  const struct {
    std::uint16_t channels, bits;
    std::size_t bytes;
  } cases[] = {{2, 16, 120004}, {1, 8, 33333}, {1, 16, 20002}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " x " << c.bits);
    // Block alignment: 2 × 16 gives 4, 1 × 8 gives 1 and 1 × 16 gives 2.
    const auto align = static_cast<std::uint16_t>(c.channels * c.bits / 8);
    std::vector<std::uint8_t> audio(c.bytes);
    std::mt19937 random(3);
    for (std::uint8_t& byte : audio) {
      byte = static_cast<std::uint8_t>(random());
    }
    MovieShape shape;
    shape.audioChunkSizes = {};
    datakit::AviRecipe recipe = MovieSpec(shape);
    recipe.streams.push_back({datakit::AviStreamHeader("auds", "", 1, 22050, 0, align),
                              datakit::AviAudioFormat(1, c.channels, 22050, c.bits, align)});
    for (std::size_t at = 0; at < audio.size(); at += 7000) {
      const auto end = audio.begin() + static_cast<long>(std::min(at + 7000, audio.size()));
      recipe.chunks.push_back(
          {datakit::AviChunkName(1, "wb"),
           std::vector<std::uint8_t>(audio.begin() + static_cast<long>(at), end), true});
    }
    ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), MEDIA_OK);
    AudioDecoderWrapper wrapper;
    ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
    EXPECT_STRNE(wrapper.GetName(), "ACM Wrapper");
    const WaveFormat* format = wrapper.GetOutputFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->channels, c.channels);
    EXPECT_EQ(format->bitsPerSample, c.bits);
    std::vector<std::uint8_t> heard;
    std::vector<std::uint8_t> piece(5292);
    while (wrapper.Read(piece.data(), 5292) == 5292) {
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    ASSERT_GE(heard.size(), audio.size());
    EXPECT_TRUE(std::equal(audio.begin(), audio.end(), heard.begin()));
    // 8-bit PCM is unsigned, so its silence is the midpoint 0x80; 16-bit silence is 0.
    const std::uint8_t silence = c.bits == 8 ? 0x80 : 0;
    EXPECT_EQ(std::count(heard.begin() + static_cast<long>(audio.size()), heard.end(), silence),
              static_cast<long>(heard.size() - audio.size()))
        << "then silence";
    wrapper.Detach();
    demuxer_.Detach();
    input_.Close();
  }
}

// MS and IMA ADPCM decode through the same converter: a slow sine comes back
// close, whole, and at its place.
TEST_F(MovieTest, AdpcmIsHeardThroughTheAudioDecoderWrapper) {
  for (const datakit::AdpcmKind kind : {datakit::AdpcmKind::Microsoft, datakit::AdpcmKind::Ima}) {
    for (const int channels : {1, 2}) {
      SCOPED_TRACE(testing::Message()
                   << (kind == datakit::AdpcmKind::Ima ? "IMA " : "MS ") << channels);
      constexpr int kFrames = 30000;
      std::vector<std::int16_t> pcm;
      for (int i = 0; i < kFrames; ++i) {
        // Both channels get the same sample, 8000 × sin(0.01 i), a slow wave with a period of
        // about 628 frames.
        pcm.insert(pcm.end(), static_cast<std::size_t>(channels),
                   static_cast<std::int16_t>(8000 * std::sin(i * 0.01)));
      }
      const datakit::AdpcmTrack track = datakit::EncodeAdpcm(pcm, 22050, channels, kind);
      ASSERT_EQ(track.error, "");
      MovieShape shape;
      shape.audioChunkSizes = {};
      datakit::AviRecipe recipe = MovieSpec(shape);
      recipe.streams.push_back(datakit::AdpcmAviStream(track));
      for (const auto& block : track.blocks) {
        recipe.chunks.push_back({datakit::AviChunkName(1, "wb"), block, true});
      }
      ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), MEDIA_OK);
      AudioDecoderWrapper wrapper;
      ASSERT_EQ(wrapper.Attach(&demuxer_), MEDIA_OK);
      ASSERT_NE(wrapper.GetOutputFormat(), nullptr);
      EXPECT_EQ(wrapper.GetOutputFormat()->bitsPerSample, 16);
      std::vector<std::int16_t> heard;
      std::vector<std::uint8_t> piece(4410);
      while (wrapper.Read(piece.data(), 4410) == 4410) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(piece.data());
        heard.insert(heard.end(), samples, samples + piece.size() / 2);
      }
      // The comparison is sample for sample from index 0, so the decoded sound must sit at its
      // place with no delay.
      ASSERT_GE(heard.size(), pcm.size());
      int worst = 0;
      for (std::size_t i = 0; i < pcm.size(); ++i) {
        worst = std::max(worst, std::abs(heard[i] - pcm[i]));
      }
      // The worst error must stay under 800, a tenth of the wave's peak of 8000.
      EXPECT_LT(worst, 800);
      wrapper.Detach();
      demuxer_.Detach();
      input_.Close();
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
}  // namespace movie_test
