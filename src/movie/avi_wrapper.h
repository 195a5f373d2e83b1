/*
 * Declares the demuxer wrapper that implements every MediaDemuxer operation by forwarding it to a
 * selected candidate. The wrapper owns aviDemuxer_ and points selected_ at it only after that
 * demuxer accepts the upstream component.
 */
#pragma once
// AviWrapper ("AVI Wrapper"): the movie's demuxer. Attaching selects the first
// candidate demuxer that accepts the input (only the AVI demuxer so far).
#include "movie/avi_demuxer.h"
#include "movie/media_interfaces.h"

class AviWrapper final : public MediaDemuxer {
 public:
  AviWrapper();
  ~AviWrapper();

  // The type and flags are fixed and are not forwarded, unlike the name, so they are the same
  // before and after Attach.
  MediaComponentType GetType() override { return COMPONENT_DEMUXER; }
  const char* GetName() override;
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  // Control is never forwarded: it fails even when a demuxer is selected.
  int Control(int, int) override { return MEDIA_FAILED; }

  int HasVideo(int stream) override;
  int HasAudio(int stream) override;
  std::int32_t GetWidth(int stream) override;
  std::int32_t GetHeight(int stream) override;
  double GetFrameRate(int stream) override;
  const char* GetFourCC(int stream) override;
  const BitmapInfoHeader* GetVideoFormat(int stream) override;
  std::int32_t GetCurrentFrame(int stream) override;
  std::int32_t GetFrameCount(int stream) override;
  std::int32_t GetDurationMs(int stream) override;
  std::int32_t GetBitsPerSample(int stream) override;
  std::int32_t GetChannels(int stream) override;
  std::int32_t GetSampleRate(int stream) override;
  AudioFormatBlock* GetAudioFormat(int stream) override;
  std::uint32_t GetCurrentFrameSize(int stream) override;
  std::uint32_t ReadVideoFrame(int stream, ByteBuffer* buffer) override;
  std::uint32_t ReadAudio(int stream, std::uint8_t* destination, std::uint32_t bytes) override;
  int Rescan() override;
  int SeekAudioBytes(int stream, std::int64_t position) override;
  int SeekVideoFrame(int stream, std::int32_t frame) override;
  int SyncAudioToVideo(int stream) override;
  int SeekPercent(int stream, int percent) override;
  int Rewind() override;
  int NextKeyFrame(int stream) override;
  int PrevKeyFrame(int stream) override;

 private:
  // Owned: created in the constructor and deleted in the destructor.
  AviDemuxer* aviDemuxer_ = nullptr;
  // Not owned; either null or equal to aviDemuxer_. It alone decides whether a call is forwarded
  // or gets the fixed answer.
  MediaDemuxer* selected_ = nullptr;
};
