#pragma once
// AviDemuxer ("AVI Demuxer"): reads a RIFF AVI file through its input, keeps
// the first video and the first audio stream's formats, indexes their chunks
// from "idx1" or by scanning "movi", and hands out one compressed video frame
// or any number of compressed audio bytes on request.
//
// Video frames are read on the window thread and audio bytes on the sound
// timer's thread: each read and the seeks that need a consistent position
// hold the demuxer's mutex from their seek to the end of their read.
//
// A bad file is refused by Attach, or accepted without indexes so that every
// read is refused; no field of the file drives a read past a block, an
// allocation larger than the file, or a walk that does not end.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "movie/avi_index.h"
#include "movie/media_interfaces.h"

// (bits + 7) / 8 x channels; 0 gives 1.
std::int32_t AviDemuxer_GetAudioSampleBytes(std::int32_t bitsPerSample, std::int32_t channels);

// The audio stream number that means "no audio".
inline constexpr std::int32_t AVI_NO_AUDIO_STREAM = 99;

class AviDemuxer final : public MediaDemuxer {
 public:
  AviDemuxer();
  ~AviDemuxer();

  MediaComponentType GetType() override { return COMPONENT_DEMUXER; }
  const char* GetName() override { return "AVI Demuxer"; }
  // Takes an input: MEDIA_OK when the file parses, indexed or not.
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  int HasVideo(int) override { return 1; }
  // 1 while a file is attached whose audio stream is not "none".
  int HasAudio(int stream) override;
  std::int32_t GetWidth(int) override { return width_; }
  std::int32_t GetHeight(int) override { return height_; }
  // A rate of exactly 0 or 23 is taken as 25 (and kept so).
  double GetFrameRate(int stream) override;
  const char* GetFourCC(int) override { return fourCC_; }
  const BitmapInfoHeader* GetVideoFormat(int) override { return &videoFormat_; }
  std::int32_t GetCurrentFrame(int) override { return currentFrame_; }
  std::int32_t GetFrameCount(int) override { return frameCount_; }
  std::int32_t GetDurationMs(int stream) override;
  std::int32_t GetBitsPerSample(int) override { return bitsPerSample_; }
  std::int32_t GetChannels(int) override { return channels_; }
  std::int32_t GetSampleRate(int) override { return sampleRate_; }
  AudioFormatBlock* GetAudioFormat(int) override { return &audioFormat_; }
  std::uint32_t GetCurrentFrameSize(int stream) override;
  // The last indexed frame is never read: N indexed frames deliver N - 1. A
  // short read shows two message boxes and answers the size wanted.
  std::uint32_t ReadVideoFrame(int stream, ByteBuffer* buffer) override;
  // All or nothing: on any failure the audio position is left as it was.
  std::uint32_t ReadAudio(int stream, std::uint8_t* destination, std::uint32_t bytes) override;
  // Indexes "movi" again by scanning (for a file still arriving), keeping the
  // read positions.
  int Rescan() override;
  int SeekAudioBytes(int stream, std::int64_t position) override;
  int SeekVideoFrame(int stream, std::int32_t frame) override;
  int SyncAudioToVideo(int stream) override;
  int SeekPercent(int stream, int percent) override;
  int Rewind() override;
  int NextKeyFrame(int stream) override;
  int PrevKeyFrame(int stream) override;

  // Frames outside the index count as frame 0; without an index every frame is key.
  bool IsKeyFrame(std::int64_t frame) const;
  std::int32_t GetAudioFormatTag() const { return audioFormatTag_; }
  std::span<const AviVideoIndexEntry> VideoIndex() const { return videoIndex_; }
  std::span<const AviAudioIndexEntry> AudioIndex() const { return audioIndex_; }

 private:
  void ResetStreams();
  std::int64_t MeasureInput();
  bool ReadAt(std::uint64_t position, std::uint32_t bytes);
  bool CheckRiff();
  bool ParseHeaders(bool buildIndex);
  bool WalkChunks(std::vector<std::uint8_t>& headerList, bool& haveHeaderList);
  // Reads the "idx1" at `position` in pieces, as far as the "movi" list of
  // `moviBytes` before it can hold entries.
  bool ReadRawIndex(std::uint64_t position, std::uint32_t size, std::uint64_t moviBytes);
  void WalkHeaderList(std::span<const std::uint8_t> headerList);
  int ReadStreamHeader(std::span<const std::uint8_t> header, int streamNumber);
  void ReadStreamFormat(std::span<const std::uint8_t> format, int state);
  bool FindOffsetBase(std::uint64_t& base, bool& usable);
  void ScanMovi();
  bool BuildIndexes(std::uint64_t base);
  void ShowShortRead(std::uint32_t got, std::uint32_t wanted);

  BitmapInfoHeader videoFormat_;
  AudioFormatBlock audioFormat_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  double frameRate_ = 0.0;
  char fourCC_[5] = {};
  std::int32_t videoStream_ = 0;
  std::int32_t frameCount_ = 0;
  char videoChunkId_[4] = {};
  std::int32_t currentFrame_ = 0;
  std::int32_t audioFormatTag_ = 0;
  std::int32_t channels_ = 0;
  std::int32_t sampleRate_ = 0;
  std::int32_t bitsPerSample_ = 0;
  std::int32_t audioStream_ = AVI_NO_AUDIO_STREAM;
  std::int64_t audioBytesTotal_ = 0;
  char audioChunkId_[4] = {};
  std::int32_t audioChunk_ = 0;
  std::int64_t audioOffset_ = 0;
  std::vector<AviRawIndexEntry> rawIndex_;
  std::vector<AviVideoIndexEntry> videoIndex_;
  std::vector<AviAudioIndexEntry> audioIndex_;
  std::uint64_t moviStart_ = 0;
  std::recursive_mutex mutex_;
  MediaInput* input_ = nullptr;

  // Parse state: which stream headers and formats were found.
  bool haveVideoHeader_ = false;
  bool haveVideoFormat_ = false;
  bool haveAudioHeader_ = false;
  bool haveRawIndex_ = false;
  std::int64_t fileSize_ = 0;
  // What the input last read; used only under the mutex or while attaching.
  ByteBuffer scratch_;
};
