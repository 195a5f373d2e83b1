/*
 * Drives a demuxer through attach, every video frame, and then fixed 1024-byte audio reads,
 * counting what each step delivers before detaching.
 */
#include "movie/avi_probe.h"

#include "movie/avi_wrapper.h"
#include "movie/input_wrapper.h"

namespace {

constexpr std::uint32_t kAudioReadBytes = 1024;

}  // namespace

AviProbeResult ProbeAviFile(const char* name) {
  InputWrapper input;
  if (input.Open(name, 1) != MEDIA_OK) {
    return {};
  }
  return ProbeAviInput(input);
}

AviProbeResult ProbeAviInput(MediaComponent& input) {
  AviProbeResult result;
  AviWrapper demuxer;
  result.opened = true;
  result.attached = demuxer.Attach(&input) == MEDIA_OK;
  if (!result.attached) {
    return result;
  }
  result.frameCount = demuxer.GetFrameCount(0);
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  // Every read that is not refused moves on one frame, so this ends.
  for (;;) {
    const std::int32_t before = demuxer.GetCurrentFrame(0);
    const std::uint32_t answer = demuxer.ReadVideoFrame(0, &frame);
    if (demuxer.GetCurrentFrame(0) == before) {
      break;
    }
    // Only an answer of MEDIA_OK counts as a frame, and a short read advances without being
    // counted.
    result.framesRead += answer == MEDIA_OK ? 1 : 0;
  }
  ByteBuffer_Free(&frame);
  std::uint8_t audio[kAudioReadBytes];
  // ReadAudio delivers all requested bytes or none, so audio past the last whole 1024-byte block
  // ends the loop uncounted.
  while (demuxer.ReadAudio(0, audio, kAudioReadBytes) == kAudioReadBytes) {
    result.audioBytesRead += kAudioReadBytes;
  }
  demuxer.Detach();
  return result;
}
