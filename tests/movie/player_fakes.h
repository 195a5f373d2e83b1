/*
 * One fake stands in for each movie component, and each holds a reference to a CallLog it does not
 * own. Each fake answers with fixed values from inline methods or from public fields a test sets
 * before the player runs. The calls whose bodies live in player_fakes.cpp are the ones that log.
 * Tests drive failure paths through fields such as openResult, attachResult and playResult. They
 * read the player's effects back through closed, paused, prefilled, framesLeft and the log.
 * FakeMovieComponents wires the fakes into the base's component pointers.
 */
#pragma once
// Components that answer what a test sets and write every call the player
// makes into one shared log, so tests can read the order of the player's
// steps across components. FakeMovieComponents owns one of each.
#include <cstdint>
#include <string>
#include <vector>

#include "movie/movie_components.h"

namespace player_test {

using CallLog = std::vector<std::string>;

// The position of the first call named `call` in the log, or -1.
int CallIndex(const CallLog& log, const std::string& call);
// This returns how many entries equal `call` exactly, or 0 when none does.
int CallCount(const CallLog& log, const std::string& call);

// The inline methods here do not log. Attach, Detach and Control fail, Read delivers nothing, Seek
// answers 0, and Close answers 1.
class FakeInput final : public MediaInput {
 public:
  explicit FakeInput(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_INPUT; }
  const char* GetName() override { return "Fake Input"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_FAILED; }
  std::uint32_t GetFlags() override { return flags; }
  int Control(int, int) override { return MEDIA_FAILED; }
  int Open(const char* name, int mode) override;
  std::uint32_t GetTotalSize() override { return totalSize; }
  std::uint32_t GetAvailableSize() override;
  std::uint32_t GetReadPosition() override { return readPosition; }
  std::uint32_t GetPrebufferSize() override { return prebufferSize; }
  std::uint32_t Read(ByteBuffer*, std::uint32_t) override { return 0; }
  std::int64_t Seek(std::int64_t, int) override { return 0; }
  int ReadLine(ByteBuffer*) override { return 0; }
  int IsEof() override { return 0; }
  int Close() override { return 1; }

  // Open returns this value, so a test can make opening the movie fail.
  int openResult = MEDIA_OK;
  std::uint32_t flags = 0;
  // Both sizes default to 1, so with the defaults the whole file reads as available.
  std::uint32_t totalSize = 1;
  std::uint32_t availableSize = 1;
  // From now on `bytesPerMs` more bytes arrive with every millisecond of the
  // clock, up to the total size: a file still arriving.
  void StartArriving(std::uint32_t bytesPerMs);
  std::uint32_t readPosition = 1;
  std::uint32_t prebufferSize = 1;

 private:
  // This is a reference, so the fake must not outlive the log it was given.
  CallLog& log_;
  // These stay 0 until StartArriving, which keeps GetAvailableSize at its set value.
  std::uint32_t bytesPerMs_ = 0;
  std::uint32_t arrivalStartMs_ = 0;
};

// The stream is fixed at 400 x 250 "DIVX" video and 16-bit stereo 44100 Hz audio. Reads deliver
// nothing, and ReadVideoFrame gives MEDIA_FAILED converted to an unsigned value.
class FakeDemuxer final : public MediaDemuxer {
 public:
  explicit FakeDemuxer(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_DEMUXER; }
  const char* GetName() override { return "Fake Demuxer"; }
  int Attach(MediaComponent* upstream) override;
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }
  int HasVideo(int) override { return hasVideo; }
  int HasAudio(int) override { return hasAudio; }
  std::int32_t GetWidth(int) override { return 400; }
  std::int32_t GetHeight(int) override { return 250; }
  double GetFrameRate(int) override { return frameRate; }
  const char* GetFourCC(int) override { return "DIVX"; }
  const BitmapInfoHeader* GetVideoFormat(int) override { return nullptr; }
  std::int32_t GetCurrentFrame(int) override { return currentFrame; }
  std::int32_t GetFrameCount(int) override { return frameCount; }
  std::int32_t GetDurationMs(int) override { return 0; }
  std::int32_t GetBitsPerSample(int) override { return 16; }
  std::int32_t GetChannels(int) override { return 2; }
  std::int32_t GetSampleRate(int) override { return 44100; }
  AudioFormatBlock* GetAudioFormat(int) override { return nullptr; }
  std::uint32_t GetCurrentFrameSize(int) override { return 0; }
  std::uint32_t ReadVideoFrame(int, ByteBuffer*) override { return MEDIA_FAILED; }
  std::uint32_t ReadAudio(int, std::uint8_t*, std::uint32_t) override { return 0; }
  int Rescan() override;
  int SeekAudioBytes(int stream, std::int64_t position) override;
  int SeekVideoFrame(int, std::int32_t) override { return MEDIA_OK; }
  int SyncAudioToVideo(int) override { return MEDIA_OK; }
  int SeekPercent(int, int) override { return MEDIA_OK; }
  int Rewind() override;
  int NextKeyFrame(int) override { return MEDIA_OK; }
  int PrevKeyFrame(int) override { return MEDIA_OK; }

  int attachResult = MEDIA_OK;
  // The results of HasVideo and HasAudio come from these fields, so a test can remove either
  // stream.
  int hasVideo = 1;
  int hasAudio = 1;
  double frameRate = 25.0;
  // These are reported for every stream index, since the int argument is ignored.
  std::int32_t frameCount = 126;
  std::int32_t currentFrame = 7;
  // Frames a Rescan makes the video buffer find (a growing file's new ones).
  int framesFoundByRescan = 0;
  // This is null unless it is set, and FakeMovieComponents sets it. While it is null, Rescan only
  // logs and clears framesFoundByRescan.
  class FakeVideoBuffer* videoBuffer = nullptr;

 private:
  CallLog& log_;
};

// GetFrameBytes gives 400*250*2 = 200000, which is the demuxer's size at 2 bytes a pixel. The
// decoder prefers UYVY and reports RGB output.
class FakeVideoDecoder final : public VideoDecoder {
 public:
  explicit FakeVideoDecoder(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_VIDEO_DECODER; }
  const char* GetName() override { return "Fake Video Decoder"; }
  int Attach(MediaComponent* upstream) override;
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_OK; }
  std::uint32_t GetFrameBytes() override { return 400 * 250 * 2; }
  int GetPreferredFormat() override { return PIXFMT_UYVY; }
  int IsRgbOutput() override { return 1; }
  int SetOutputFormat(int pixelFormat) override;
  int SetPostProcessing(int) override { return MEDIA_OK; }
  int GetPostProcessing() override { return 0; }
  int DecodeFrame(ByteBuffer*, int) override { return MEDIA_OK; }
  int SkipFrame(ByteBuffer*, int) override { return MEDIA_FAILED; }

  // Attach and SetOutputFormat return these, so a test can make either step fail.
  int attachResult = MEDIA_OK;
  int setOutputResult = MEDIA_OK;

 private:
  CallLog& log_;
};

// GetCurrentFrame hands out the same frame_ whether or not the fake is attached or has frames
// left.
class FakeVideoBuffer final : public VideoBuffer {
 public:
  explicit FakeVideoBuffer(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_VIDEO_BUFFER; }
  const char* GetName() override { return "Fake Video Buffer"; }
  int Attach(MediaComponent* upstream) override;
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }
  int Start(int) override { return MEDIA_OK; }
  int StopThread() override;
  // Once attached, a frame while any are left, counting them down.
  ByteBuffer* GetNextFrame() override;
  ByteBuffer* GetCurrentFrame() override { return &frame_; }
  int DropFrame() override;

  // The default of 1000 frames lasts a test, and Rescan and DropFrame move this count.
  int framesLeft = 1000;
  bool attached = false;

 private:
  CallLog& log_;
  // Every delivered frame is this one object, so a test should not look for new contents in it.
  ByteBuffer frame_;
};

// Only DrawFrame and Reset log. Open succeeds, Attach and Close fail, and the pixel format is
// RGB565.
class FakeVideoRenderer final : public VideoRenderer {
 public:
  explicit FakeVideoRenderer(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_VIDEO_RENDERER; }
  const char* GetName() override { return "Fake Video Renderer"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }
  int Open(plat::WindowHandle, int, int) override { return MEDIA_OK; }
  int OpenStandalone(plat::WindowHandle, int, int) override { return MEDIA_FAILED; }
  int GetPixelFormat() override { return PIXFMT_RGB565; }
  int Query() override { return 0; }
  int DrawFrame(ByteBuffer* frame, const MovieRect& destination, int frameNumber, int rgb) override;
  int DrawFrameFullScreen(ByteBuffer*, const MovieRect&, int, int) override { return MEDIA_OK; }
  int Reset() override;
  int Close() override { return MEDIA_FAILED; }

 private:
  CallLog& log_;
};

// Each Read delivers min(asked, readable) bytes of 0xAB.
class FakeAudioDecoder final : public AudioDecoder {
 public:
  explicit FakeAudioDecoder(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_AUDIO_DECODER; }
  const char* GetName() override { return "Fake Audio Decoder"; }
  int Attach(MediaComponent* upstream) override;
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }
  const WaveFormat* GetOutputFormat() override { return &format_; }
  int Reset() override;
  std::uint32_t Read(std::uint8_t* destination, std::uint32_t bytes) override;

  int attachResult = MEDIA_OK;
  // With the all-ones default, every request is met in full. A test lowers this value to give
  // short reads.
  std::uint32_t readable = 0xFFFFFFFF;

 private:
  CallLog& log_;
  // This is value-initialized, so every field of the format is zero.
  WaveFormat format_{};
};

// Play fills `prefillBytes` through the callback at once, as the real
// renderer's prefill does, and keeps what came in `prefilled`.
class FakeAudioRenderer final : public AudioRenderer {
 public:
  explicit FakeAudioRenderer(CallLog& log) : log_(log) {}
  MediaComponentType GetType() override { return COMPONENT_AUDIO_RENDERER; }
  const char* GetName() override { return "Fake Audio Renderer"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }
  int Open(plat::WindowHandle window, const WaveFormat* format) override;
  int SetFillCallback(void* context, AudioFillCallback callback) override;
  int SetVolume(int percent) override;
  std::uint32_t GetPlayedMs() override { return playedMs; }
  int Prefill() override { return MEDIA_OK; }
  int Play() override;
  int TogglePause() override;
  int Stop() override;
  int Close() override;

  // Open and Play return these results.
  int openResult = MEDIA_OK;
  int playResult = MEDIA_OK;
  bool closed = false;  // Close releases the device
  // GetPlayedMs reports this fixed value, whatever Play or Stop did.
  std::uint32_t playedMs = 2000;
  bool paused = false;
  // Play hands the callback this many bytes.
  std::uint32_t prefillBytes = 64;
  std::vector<std::uint8_t> prefilled;

 private:
  CallLog& log_;
  // These stay null until SetFillCallback, and while the callback is null Play calls nothing.
  void* context_ = nullptr;
  AudioFillCallback callback_ = nullptr;
};

// The fakes are members, so their lifetime is this object's lifetime, and the base pointers set in
// the constructor are valid only as long as this object lives.
class FakeMovieComponents final : public MovieComponents {
 public:
  FakeMovieComponents();
  int OpenVideoFormat(plat::WindowHandle window, int width, int height, int pixelFormat) override;
  // This is true only while the test leaves holdsDevice set and the renderer has not been closed.
  bool AudioHoldsDevice() override { return holdsDevice && !fakeAudioRenderer.closed; }
  bool AudioPaused() override { return fakeAudioRenderer.paused; }

  // Members are built in declaration order, so the log must come before the fakes that bind to it.
  CallLog log;
  bool holdsDevice = true;
  FakeInput fakeInput{log};
  FakeDemuxer fakeDemuxer{log};
  FakeVideoDecoder fakeVideoDecoder{log};
  FakeVideoBuffer fakeVideoBuffer{log};
  FakeVideoRenderer fakeVideoRenderer{log};
  FakeAudioDecoder fakeAudioDecoder{log};
  FakeAudioRenderer fakeAudioRenderer{log};
};

}  // namespace player_test
