#pragma once
// The movie's sound output: one looping buffer of N bytes of PCM in the
// movie's own format, filled piece by piece behind a play cursor. It plays on
// a streamed voice of the game's running sound device; a refill hook on the
// mixing thread converts the buffer to the mixing format just as it plays,
// keeping the voice a few milliseconds ahead.
//
// The play cursor is the byte of the buffer the mixer has taken so far, mod N;
// it moves in the mixer's passes (10 ms headless). Each step of the set-up can
// be made to fail on the headless backend (headless::FailStreamSoundStep).
#include <cstdint>

#include "platform/audio_device.h"
#include "platform/window.h"

namespace plat {

struct StreamSoundDevice;
struct StreamSoundBuffer;

// The game's running sound device, or null: only one device can exist, so
// without a running one there is no movie sound either.
StreamSoundDevice* StreamSoundDevice_Create();
// Normal co-operation with the window.
bool StreamSoundDevice_SetCooperativeLevel(StreamSoundDevice* device, WindowHandle window);
void StreamSoundDevice_Release(StreamSoundDevice* device);

// A buffer of `bytes` bytes (whole frames, 4 bytes..256 MiB) of a playable PCM
// format, silent and stopped at position 0; null otherwise.
StreamSoundBuffer* StreamSoundBuffer_Create(StreamSoundDevice* device, const PcmFormat& format,
                                            std::uint32_t bytes);

// One or two pieces of the buffer: `bytes` from `offset`, wrapping to the start.
struct StreamSoundPieces {
  std::uint8_t* first = nullptr;
  std::uint32_t firstBytes = 0;
  std::uint8_t* second = nullptr;  // null when the span does not wrap
  std::uint32_t secondBytes = 0;
};
// False when the span is not inside the buffer (offset past the end, more
// bytes than the buffer) or the lock fails.
bool StreamSoundBuffer_Lock(StreamSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                            StreamSoundPieces* pieces);
// Takes the counts filled in each piece; what was written plays when the
// cursor reaches it.
void StreamSoundBuffer_Unlock(StreamSoundBuffer* buffer, const StreamSoundPieces& pieces,
                              std::uint32_t firstFilled, std::uint32_t secondFilled);
std::uint32_t StreamSoundBuffer_GetPlayCursor(StreamSoundBuffer* buffer);
void StreamSoundBuffer_SetPosition(StreamSoundBuffer* buffer, std::uint32_t offset);
// Plays from the cursor, looping.
bool StreamSoundBuffer_Play(StreamSoundBuffer* buffer);
// Stops; the cursor stays where the sound stopped.
void StreamSoundBuffer_Stop(StreamSoundBuffer* buffer);
// Hundredths of a decibel, -10000..0.
void StreamSoundBuffer_SetVolume(StreamSoundBuffer* buffer, std::int32_t volume);
void StreamSoundBuffer_Release(StreamSoundBuffer* buffer);

}  // namespace plat
