#pragma once
// The seven component interfaces, each the six shared operations of
// MediaComponent followed by its own in this order. Results are plain
// integers: MEDIA_OK / MEDIA_FAILED for operations that act, the value itself
// for queries. The demuxer's stream queries take a stream number that an AVI
// demuxer ignores.
#include <cstddef>
#include <cstdint>

#include "engine/wave_file.h"
#include "movie/byte_buffer.h"
#include "movie/media_component.h"
#include "movie/media_formats.h"
#include "platform/window.h"

struct MovieRect;

// The stream number the player passes to the demuxer's stream queries.
inline constexpr int MEDIA_ANY_STREAM = 0;
// A decoder's name, copied from its codec's, is cut to this many characters.
inline constexpr std::size_t MEDIA_NAME_CHARACTERS = 128;

class MediaInput : public MediaComponent {
 public:
  // mode 0 text, any other binary.
  virtual int Open(const char* name, int mode) = 0;
  virtual std::uint32_t GetTotalSize() = 0;
  virtual std::uint32_t GetAvailableSize() = 0;
  virtual std::uint32_t GetReadPosition() = 0;
  virtual std::uint32_t GetPrebufferSize() = 0;
  // Reads up to `bytes` bytes into the buffer, growing it: the count read.
  virtual std::uint32_t Read(ByteBuffer* buffer, std::uint32_t bytes) = 0;
  // origin 0 from the start, 1 from the current position, 2 from the end;
  // (0, 1) answers the current position instead of seeking.
  virtual std::int64_t Seek(std::int64_t offset, int origin) = 0;
  virtual int ReadLine(ByteBuffer* buffer) = 0;
  virtual int IsEof() = 0;
  virtual int Close() = 0;

 protected:
  ~MediaInput() = default;
};

class MediaDemuxer : public MediaComponent {
 public:
  virtual int HasVideo(int stream) = 0;
  virtual int HasAudio(int stream) = 0;
  virtual std::int32_t GetWidth(int stream) = 0;
  virtual std::int32_t GetHeight(int stream) = 0;
  virtual double GetFrameRate(int stream) = 0;
  virtual const char* GetFourCC(int stream) = 0;
  virtual const BitmapInfoHeader* GetVideoFormat(int stream) = 0;
  virtual std::int32_t GetCurrentFrame(int stream) = 0;
  virtual std::int32_t GetFrameCount(int stream) = 0;
  virtual std::int32_t GetDurationMs(int stream) = 0;
  virtual std::int32_t GetBitsPerSample(int stream) = 0;
  virtual std::int32_t GetChannels(int stream) = 0;
  virtual std::int32_t GetSampleRate(int stream) = 0;
  // Writable: an audio decoder may rewrite the extra fields it understands.
  virtual AudioFormatBlock* GetAudioFormat(int stream) = 0;
  virtual std::uint32_t GetCurrentFrameSize(int stream) = 0;
  // MEDIA_OK with the next video frame in the buffer.
  virtual std::uint32_t ReadVideoFrame(int stream, ByteBuffer* buffer) = 0;
  // `bytes` when all of them were read, else nothing is delivered.
  virtual std::uint32_t ReadAudio(int stream, std::uint8_t* destination, std::uint32_t bytes) = 0;
  virtual int Rescan() = 0;
  virtual int SeekAudioBytes(int stream, std::int64_t position) = 0;
  virtual int SeekVideoFrame(int stream, std::int32_t frame) = 0;
  virtual int SyncAudioToVideo(int stream) = 0;
  virtual int SeekPercent(int stream, int percent) = 0;
  virtual int Rewind() = 0;
  virtual int NextKeyFrame(int stream) = 0;
  virtual int PrevKeyFrame(int stream) = 0;

 protected:
  ~MediaDemuxer() = default;
};

class VideoDecoder : public MediaComponent {
 public:
  virtual std::uint32_t GetFrameBytes() = 0;
  virtual int GetPreferredFormat() = 0;
  virtual int IsRgbOutput() = 0;
  virtual int SetOutputFormat(int pixelFormat) = 0;
  virtual int SetPostProcessing(int level) = 0;
  virtual int GetPostProcessing() = 0;
  virtual int DecodeFrame(ByteBuffer* frame, int parameter) = 0;
  virtual int SkipFrame(ByteBuffer* frame, int parameter) = 0;

 protected:
  ~VideoDecoder() = default;
};

class AudioDecoder : public MediaComponent {
 public:
  // 16-bit or 8-bit PCM (the wave format's fields); null without a stream.
  virtual const WaveFormat* GetOutputFormat() = 0;
  virtual int Reset() = 0;
  // Bytes delivered.
  virtual std::uint32_t Read(std::uint8_t* destination, std::uint32_t bytes) = 0;

 protected:
  ~AudioDecoder() = default;
};

class VideoBuffer : public MediaComponent {
 public:
  virtual int Start(int parameter) = 0;
  virtual int StopThread() = 0;
  // The next decoded frame, or null when none comes.
  virtual ByteBuffer* GetNextFrame() = 0;
  virtual ByteBuffer* GetCurrentFrame() = 0;
  virtual int DropFrame() = 0;

 protected:
  ~VideoBuffer() = default;
};

class VideoRenderer : public MediaComponent {
 public:
  virtual int Open(plat::WindowHandle window, int width, int height) = 0;
  virtual int OpenStandalone(plat::WindowHandle window, int width, int height) = 0;
  virtual int GetPixelFormat() = 0;
  virtual int Query() = 0;
  virtual int DrawFrame(ByteBuffer* frame, const MovieRect& destination, int frameNumber,
                        int rgb) = 0;
  virtual int DrawFrameFullScreen(ByteBuffer* frame, const MovieRect& destination, int frameNumber,
                                  int rgb) = 0;
  virtual int Reset() = 0;
  virtual int Close() = 0;

 protected:
  ~VideoRenderer() = default;
};

// Fills `buffer` with `bytes` bytes of sound; answers the bytes filled. Runs on
// the audio renderer's timer thread.
using AudioFillCallback = std::uint32_t (*)(void* context, std::uint8_t* buffer,
                                            std::uint32_t bytes);

class AudioRenderer : public MediaComponent {
 public:
  virtual int Open(plat::WindowHandle window, const WaveFormat* format) = 0;
  virtual int SetFillCallback(void* context, AudioFillCallback callback) = 0;
  // 0..100.
  virtual int SetVolume(int percent) = 0;
  virtual std::uint32_t GetPlayedMs() = 0;
  virtual int Prefill() = 0;
  virtual int Play() = 0;
  virtual int TogglePause() = 0;
  virtual int Stop() = 0;
  virtual int Close() = 0;

 protected:
  ~AudioRenderer() = default;
};
