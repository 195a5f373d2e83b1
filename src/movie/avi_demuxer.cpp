/*
 * Serves reads and seeks over the indexes that attaching builds. Video reads take one index entry
 * per call and advance the current frame, while audio reads stream across audio chunks through a
 * chunk number and an offset inside that chunk. Reads, and the seeks that derive positions, hold
 * the recursive mutex, so a locked seek can call another locked method on the same thread. Audio
 * follows video by mapping the current frame's share of all frames onto the total audio bytes.
 */
#include "movie/avi_demuxer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "movie/clamped_int.h"
#include "movie/little_endian.h"
#include "platform/message_box.h"

std::int32_t AviDemuxer_GetAudioSampleBytes(std::int32_t bitsPerSample, std::int32_t channels) {
  // Bits round up to whole bytes and then multiply by channels, so 12 bits in 2 channels give (12
  // + 7) / 8 = 1 byte, times 2 = 2. The 64-bit sum cannot overflow before the clamp.
  const std::int64_t bytes = (std::int64_t{bitsPerSample} + 7) / 8 * channels;
  return bytes == 0 ? 1 : ClampToInt32(bytes);
}

AviDemuxer::AviDemuxer() {
  ByteBuffer_Construct(&scratch_);
}

AviDemuxer::~AviDemuxer() {
  ByteBuffer_Free(&scratch_);
}

int AviDemuxer::Detach() {
  input_ = nullptr;
  rawIndex_ = {};
  videoIndex_ = {};
  audioIndex_ = {};
  videoStream_ = 0;
  audioStream_ = 0;
  videoFormat_ = {};
  audioFormat_ = {};
  return MEDIA_OK;
}

int AviDemuxer::HasAudio(int) {
  return input_ != nullptr && audioStream_ != AVI_NO_AUDIO_STREAM ? 1 : 0;
}

double AviDemuxer::GetFrameRate(int) {
  if (frameRate_ == 0.0 || frameRate_ == 23.0) {
    frameRate_ = 25.0;
  }
  return frameRate_;
}

std::int32_t AviDemuxer::GetDurationMs(int) {
  if (frameRate_ == 0.0) {
    return 0;
  }
  // Frames divided by frames per second, in milliseconds: 250 frames at 25 fps give 250 * 1000 /
  // 25 = 10000.
  return TruncateToInt32(frameCount_ * 1000.0 / frameRate_);
}

std::uint32_t AviDemuxer::GetCurrentFrameSize(int) {
  if (currentFrame_ < 0 || static_cast<std::size_t>(currentFrame_) >= videoIndex_.size()) {
    return 0;
  }
  return videoIndex_[static_cast<std::size_t>(currentFrame_)].size;
}

std::uint32_t AviDemuxer::ReadVideoFrame(int, ByteBuffer* buffer) {
  // Each refusal returns before the frame advances, so a caller can tell it apart from a read by
  // an unchanged current frame.
  if (videoIndex_.empty() || buffer == nullptr || currentFrame_ < 0 ||
      currentFrame_ >= frameCount_ - 1) {
    return MEDIA_FAILED;
  }
  std::unique_lock lock(mutex_);
  const AviVideoIndexEntry entry = videoIndex_[static_cast<std::size_t>(currentFrame_)];
  // The frame advances even when the read below fails, so a bad chunk is passed over rather than
  // tried again.
  ++currentFrame_;
  // An entry whose data lies past the file is a short read: its size is
  // never allocated.
  std::uint32_t got = 0;
  if (entry.position + entry.size <= static_cast<std::uint64_t>(fileSize_) &&
      input_->Seek(static_cast<std::int64_t>(entry.position), 0) == 0) {
    got = input_->Read(buffer, entry.size);
  }
  lock.unlock();
  if (got == entry.size) {
    return MEDIA_OK;
  }
  ShowShortRead(got, entry.size);
  return entry.size;
}

void AviDemuxer::ShowShortRead(std::uint32_t got, std::uint32_t wanted) {
  // The frame after the failed one exists: the last indexed frame is never read.
  const AviVideoIndexEntry& next = videoIndex_[static_cast<std::size_t>(currentFrame_)];
  char text[96];
  std::snprintf(text, sizeof text, "index %u and %u at %u", next.size,
                static_cast<unsigned>(next.position), static_cast<unsigned>(currentFrame_));
  plat::MessageBox(nullptr, text, "");
  std::snprintf(text, sizeof text, "read %d on %u at %d on %d", static_cast<int>(got), wanted,
                currentFrame_, frameCount_);
  plat::MessageBox(nullptr, text, "");
}

std::uint32_t AviDemuxer::ReadAudio(int, std::uint8_t* destination, std::uint32_t bytes) {
  if (audioIndex_.empty() || destination == nullptr) {
    return MEDIA_FAILED;
  }
  std::lock_guard lock(mutex_);
  const std::int32_t startChunk = audioChunk_;
  const std::int64_t startOffset = audioOffset_;
  std::uint32_t done = 0;
  // Each pass copies as much as both the request and the rest of the chunk allow, and a spent
  // chunk gives way to the next at offset 0. For example, 1000 bytes wanted from offset 300 of an
  // 800-byte chunk take 500 here and 500 from the next chunk.
  while (done < bytes) {
    if (audioChunk_ < 0 || static_cast<std::size_t>(audioChunk_) >= audioIndex_.size()) {
      break;
    }
    const AviAudioIndexEntry& entry = audioIndex_[static_cast<std::size_t>(audioChunk_)];
    if (audioOffset_ >= entry.size) {
      if (static_cast<std::size_t>(audioChunk_) + 1 >= audioIndex_.size()) {
        break;
      }
      ++audioChunk_;
      audioOffset_ = 0;
      continue;
    }
    const auto part = static_cast<std::uint32_t>(
        std::min<std::int64_t>(bytes - done, std::int64_t{entry.size} - audioOffset_));
    if (!ReadAt(entry.position + static_cast<std::uint64_t>(audioOffset_), part)) {
      break;
    }
    std::memcpy(destination + done, ByteBuffer_Data(&scratch_), part);
    done += part;
    audioOffset_ += part;
  }
  if (done == bytes) {
    return bytes;
  }
  // Both fields return to their saved values, but bytes already copied into destination stay
  // there.
  audioChunk_ = startChunk;
  audioOffset_ = startOffset;
  return 0;
}

int AviDemuxer::SeekAudioBytes(int, std::int64_t position) {
  if (audioIndex_.empty()) {
    return MEDIA_FAILED;
  }
  const auto target = static_cast<std::uint64_t>(std::max<std::int64_t>(position, 0));
  std::size_t low = 0;
  std::size_t high = audioIndex_.size();
  // Finds the last chunk whose bytesBefore is at most the target, which works because BuildIndexes
  // makes bytesBefore grow. With chunks starting at 0, 4000 and 8000, target 5000 ends with low =
  // 1. A target past all audio lands in the last chunk beyond its size, and ReadAudio then
  // delivers nothing.
  while (low + 1 < high) {
    const std::size_t middle = (low + high) / 2;
    if (target < audioIndex_[middle].bytesBefore) {
      high = middle;
    } else {
      low = middle;
    }
  }
  // Small chunks are restarted from their beginning.
  audioChunk_ = static_cast<std::int32_t>(low);
  const AviAudioIndexEntry& chunk = audioIndex_[low];
  // Target 5000 in a 2000-byte chunk starting at 4000 gives offset 1000, while a chunk of 1000
  // bytes or fewer always starts at 0.
  audioOffset_ = chunk.size < 1001 ? 0 : static_cast<std::int64_t>(target - chunk.bytesBefore);
  return MEDIA_OK;
}

int AviDemuxer::SeekVideoFrame(int, std::int32_t frame) {
  if (videoIndex_.empty()) {
    return MEDIA_FAILED;
  }
  currentFrame_ = std::max(frame, 0);
  return MEDIA_OK;
}

int AviDemuxer::SyncAudioToVideo(int stream) {
  if (HasAudio(stream) == 0) {
    return MEDIA_OK;
  }
  std::lock_guard lock(mutex_);
  const double share = frameCount_ > 0 ? static_cast<double>(currentFrame_) / frameCount_ : 0.0;
  const std::int64_t bytes = TruncateClamped(share * static_cast<double>(audioBytesTotal_), 0x1p62);
  // Rounds the byte position down to a whole block. Frame 50 of 200 with 80000 audio bytes gives
  // 20000, and 20002 with block align 4 gives 20000. A block align of 0 counts as 1.
  std::int64_t blockAlign = ReadLE16(audioFormat_.bytes + AudioFormatBlock::kBlockAlignOffset);
  if (blockAlign == 0) {
    blockAlign = 1;
  }
  SeekAudioBytes(stream, bytes - bytes % blockAlign);
  return MEDIA_OK;
}

int AviDemuxer::SeekPercent(int stream, int percent) {
  std::lock_guard lock(mutex_);
  // Frames below 0 are frame 0, so the search starts there.
  std::int64_t frame = std::max<std::int64_t>(std::int64_t{frameCount_} * percent / 100, 0);
  // The search starts at percent of frameCount_, so 37 percent of 1000 frames starts at frame 370.
  // No key frame before the end, or a percent above 100, lands on frame 0.
  while (frame < frameCount_ && !IsKeyFrame(frame)) {
    ++frame;
  }
  if (frame >= frameCount_) {
    frame = 0;
  }
  SeekVideoFrame(stream, static_cast<std::int32_t>(frame));
  if (HasAudio(stream) != 0) {
    SyncAudioToVideo(stream);
  }
  return MEDIA_OK;
}

int AviDemuxer::Rewind() {
  currentFrame_ = 0;
  audioChunk_ = 0;
  audioOffset_ = 0;
  return MEDIA_OK;
}

int AviDemuxer::NextKeyFrame(int) {
  std::lock_guard lock(mutex_);
  // With no later key frame, the current frame becomes frameCount_, and reads are refused until a
  // seek.
  std::int64_t frame = std::int64_t{currentFrame_} + 1;
  while (frame < frameCount_ && !IsKeyFrame(frame)) {
    ++frame;
  }
  currentFrame_ = ClampToInt32(frame);
  return MEDIA_OK;
}

int AviDemuxer::PrevKeyFrame(int) {
  std::lock_guard lock(mutex_);
  std::int64_t frame = currentFrame_;
  // ReadVideoFrame has already moved past the frame last read, so stepping back two starts before
  // that frame. Current frames 0 and 1 are kept as they are.
  if (frame > 1) {
    frame -= 2;
  }
  // Frames past the end count as frame 0: the walk back starts at the last one.
  frame = std::min<std::int64_t>(frame, std::max(frameCount_ - 1, 0));
  while (frame > 0 && !IsKeyFrame(frame)) {
    --frame;
  }
  currentFrame_ = ClampToInt32(frame);
  return MEDIA_OK;
}

bool AviDemuxer::IsKeyFrame(std::int64_t frame) const {
  if (videoIndex_.empty()) {
    return true;
  }
  if (frame < 0 || frame >= static_cast<std::int64_t>(videoIndex_.size())) {
    frame = 0;
  }
  return (videoIndex_[static_cast<std::size_t>(frame)].flags & AVI_KEY_FRAME) != 0;
}

int AviDemuxer::Rescan() {
  std::lock_guard lock(mutex_);
  if (input_ == nullptr || moviStart_ == 0) {
    return MEDIA_FAILED;
  }
  // Measured again because ReadAt and ScanMovi stop at fileSize_, so data appended since attaching
  // becomes readable only after this.
  fileSize_ = MeasureInput();
  ScanMovi();
  // Scanned offsets are chunk header positions, so base 8 makes them data positions. A failed
  // build leaves both indexes empty, and every read is then refused.
  return BuildIndexes(8) ? MEDIA_OK : MEDIA_FAILED;
}
