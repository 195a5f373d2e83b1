#pragma once
// MPEG audio decoding (Layers 1, 2 and 3) in the shape the movie's decoder
// calls: compressed bytes are queued into a state, and each decode call hands
// out at most one decoded frame as interleaved signed 16-bit PCM at the
// bitstream's own rate and channel count.
#include <cstdint>

namespace plat {

// Results of decodeMP3.
inline constexpr int MP3_OK = 0;         // a frame was decoded into the output
inline constexpr int MP3_NEED_MORE = 1;  // no whole frame is queued
inline constexpr int MP3_ERROR = -1;     // the frame did not decode or does not fit
// The largest frame: 1,152 samples of two 16-bit channels.
inline constexpr std::uint32_t MP3_MAX_FRAME_BYTES = 4608;

// A decoder state, embedded in its owner; the handle belongs to the calls below.
struct Mp3State {
  void* handle = nullptr;
};

// Makes the state a fresh decoder (freeing what it held). A state whose
// decoder cannot be made stays empty and every decode answers MP3_ERROR.
void InitMP3(Mp3State* state);
// Frees the decoder and the input queued in it; the state is empty afterwards.
void ExitMP3(Mp3State* state);
// Appends `inputBytes` of `input` (null for none) to the queue, then decodes
// the next frame from it. `done` is the bytes written to `output`, 0 unless
// the answer is MP3_OK; nothing is ever written past `outputSize`.
int decodeMP3(Mp3State* state, const std::uint8_t* input, std::int32_t inputBytes,
              std::uint8_t* output, std::int32_t outputSize, std::int32_t* done);

}  // namespace plat
