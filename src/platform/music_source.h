#pragma once
// An audio-only stream of a music file (any format FFmpeg decodes), played on a
// streamed voice of the running sound device. Opening takes four steps that
// each can fail on their own.
//
// Decoding runs ahead of what is heard by at most a quarter of a second: the
// voice's refill hook decodes on the mixing thread whenever the ring has room.
// The position is the decoded position, so it advances while the source runs,
// holds while it is stopped, and reaches the duration when the last sample has
// been decoded. Seeking to the start keeps what is already queued, so a loop
// made on reaching the end joins without a gap.
#include <cstdint>
#include <string_view>

namespace plat {

struct MusicSource;

// 1: the media object (null when it cannot be made).
MusicSource* MusicSource_Create();
// 2: the reading machinery (packet and frame).
bool MusicSource_InitForReading(MusicSource* source);
// 4: the audio output, a streamed voice on the running device.
bool MusicSource_AddAudioOutput(MusicSource* source);
// 5: opens the file by its Windows-style name, finds its audio, prepares the
// decoder and converter and queues the first quarter second. Stopped.
bool MusicSource_OpenFile(MusicSource* source, std::string_view name);

// In 100-nanosecond units. The duration is what the file reports; a file that
// reports none gives INT64_MAX, so only the end of the decoding ends it.
std::int64_t MusicSource_Duration(const MusicSource* source);
std::int64_t MusicSource_Position(MusicSource* source);
// True once the last sample has been decoded.
bool MusicSource_HasEnded(MusicSource* source);

void MusicSource_Run(MusicSource* source);
void MusicSource_Stop(MusicSource* source);
void MusicSource_SeekToStart(MusicSource* source);
void MusicSource_Release(MusicSource* source);

}  // namespace plat
