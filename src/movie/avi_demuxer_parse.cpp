// Attaching: the RIFF check, the walk over the file's top-level chunks, the
// header list, and the video and audio indexes. Every position is 64-bit and
// every chunk must end inside the file, so no size field can wrap a walk,
// loop it, or ask for more memory than the file holds, and the index keeps no
// more entries than the "movi" list can hold.
#include <algorithm>
#include <cstring>

#include "engine/byte_reader.h"
#include "movie/avi_demuxer.h"
#include "movie/little_endian.h"
#include "platform/allocation.h"

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
// Stream header bytes read: type, handler, ..., scale 20, rate 24, length 32.
constexpr std::size_t kStreamHeaderBytes = 36;
constexpr int kStateNone = 0;
constexpr int kStateVideo = 1;
constexpr int kStateAudio = 2;
constexpr std::int32_t kMaxTwoDigitStream = 99;
// Every chunk of the "movi" list takes at least its 8-byte header, so an index
// lists at most one chunk for each 8 bytes of the list.
constexpr std::uint64_t kSmallestChunkBytes = kChunkHeaderBytes;
// The index is read this many entries at a time (64 KB).
constexpr std::uint32_t kIndexPieceEntries = 4096;

bool IdIs(const std::uint8_t* bytes, const char* id) {
  return std::memcmp(bytes, id, 4) == 0;
}

std::uint64_t PaddedSize(std::uint32_t size) {
  return (std::uint64_t{size} + 1) & ~std::uint64_t{1};
}

// Eight zero bytes where a chunk header belongs (no id, no size) are where the
// file's chunks end: a file copied in part, or made at its full size before
// it was written, runs on in zeros, and stepping through them eight bytes at
// a time would cost a read for every eight bytes of the tail. The walks end
// there as they end at the file's end.
bool IsZeroHeader(const std::uint8_t* header) {
  return std::all_of(header, header + kChunkHeaderBytes, [](std::uint8_t b) { return b == 0; });
}

}  // namespace

void AviDemuxer::ResetStreams() {
  videoFormat_ = {};
  audioFormat_ = {};
  width_ = 0;
  height_ = 0;
  frameRate_ = 0.0;
  std::memset(fourCC_, 0, sizeof fourCC_);
  videoStream_ = 0;
  frameCount_ = 0;
  currentFrame_ = 0;
  audioFormatTag_ = 0;
  channels_ = 0;
  sampleRate_ = 0;
  bitsPerSample_ = 0;
  audioStream_ = AVI_NO_AUDIO_STREAM;
  audioBytesTotal_ = 0;
  audioChunk_ = 0;
  audioOffset_ = 0;
  rawIndex_.clear();
  videoIndex_.clear();
  audioIndex_.clear();
  moviStart_ = 0;
  haveVideoHeader_ = false;
  haveVideoFormat_ = false;
  haveAudioHeader_ = false;
  haveRawIndex_ = false;
}

int AviDemuxer::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_INPUT) {
    return MEDIA_FAILED;
  }
  ResetStreams();
  input_ = static_cast<MediaInput*>(upstream);
  fileSize_ = MeasureInput();
  if (!CheckRiff()) {
    input_ = nullptr;
    return MEDIA_FAILED;
  }
  if (ParseHeaders(true)) {
    return MEDIA_OK;
  }
  // Accepted without indexes when the headers themselves are sound.
  ResetStreams();
  input_->Seek(0, 0);
  if (CheckRiff() && ParseHeaders(false)) {
    return MEDIA_OK;
  }
  ResetStreams();
  input_ = nullptr;
  return MEDIA_FAILED;
}

std::int64_t AviDemuxer::MeasureInput() {
  if (input_->Seek(0, 2) != 0) {
    return 0;
  }
  const std::int64_t size = input_->Seek(0, 1);
  input_->Seek(0, 0);
  return std::max<std::int64_t>(size, 0);
}

bool AviDemuxer::ReadAt(std::uint64_t position, std::uint32_t bytes) {
  if (position + bytes > static_cast<std::uint64_t>(fileSize_) ||
      input_->Seek(static_cast<std::int64_t>(position), 0) != 0) {
    return false;
  }
  return input_->Read(&scratch_, bytes) == bytes;
}

bool AviDemuxer::CheckRiff() {
  if (!ReadAt(0, 12)) {
    return false;
  }
  const std::uint8_t* head = ByteBuffer_Data(&scratch_);
  return std::all_of(head, head + 12, [](std::uint8_t c) { return c == '.'; }) ||
         (IdIs(head, "RIFF") && IdIs(head + 8, "AVI "));
}

bool AviDemuxer::ParseHeaders(bool buildIndex) {
  std::vector<std::uint8_t> headerList;
  bool haveHeaderList = false;
  if (!WalkChunks(headerList, haveHeaderList) || !haveHeaderList || moviStart_ == 0) {
    return false;
  }
  WalkHeaderList(headerList);
  if (!haveVideoHeader_ || !haveVideoFormat_ || frameCount_ == 0 ||
      videoStream_ > kMaxTwoDigitStream) {
    return false;
  }
  AviChunkId_Format(videoChunkId_, videoStream_, "db");
  if (channels_ == 0) {
    audioStream_ = AVI_NO_AUDIO_STREAM;
  }
  AviChunkId_Format(audioChunkId_, audioStream_, "wb");
  input_->Seek(static_cast<std::int64_t>(moviStart_), 0);
  if (!buildIndex) {
    return true;
  }
  std::uint64_t base = 8;
  bool usable = false;
  if (haveRawIndex_ && !FindOffsetBase(base, usable)) {
    return false;
  }
  if (!usable) {
    ScanMovi();
    base = 8;
  }
  if (!BuildIndexes(base)) {
    return false;
  }
  input_->Seek(static_cast<std::int64_t>(moviStart_), 0);
  currentFrame_ = 0;
  return true;
}

bool AviDemuxer::WalkChunks(std::vector<std::uint8_t>& headerList, bool& haveHeaderList) {
  std::uint64_t position = 12;
  std::uint64_t moviBytes = 0;
  while (ReadAt(position, kChunkHeaderBytes) && !IsZeroHeader(ByteBuffer_Data(&scratch_))) {
    std::uint8_t id[4];
    std::memcpy(id, ByteBuffer_Data(&scratch_), 4);
    const std::uint32_t size = ReadLE32(ByteBuffer_Data(&scratch_) + 4);
    const std::uint64_t dataStart = position + kChunkHeaderBytes;
    const bool endsInFile = dataStart + size <= static_cast<std::uint64_t>(fileSize_);
    if (IdIs(id, "LIST")) {
      if (size < 4) {
        break;
      }
      if (!ReadAt(dataStart, 4)) {
        if (endsInFile) {
          return false;
        }
        break;
      }
      const std::uint8_t* type = ByteBuffer_Data(&scratch_);
      // A file cut inside its pictures still plays what is there: "movi" is
      // recorded even when it runs past the end, and the walk stops after it.
      if (IdIs(type, "movi")) {
        moviStart_ = dataStart + 4;
        moviBytes = size - 4;
      }
      if (!endsInFile) {
        break;
      }
      if (IdIs(type, "hdrl")) {
        if (!ReadAt(dataStart + 4, size - 4)) {
          return false;
        }
        const std::uint8_t* block = ByteBuffer_Data(&scratch_);
        if (!plat::TryAllocate([&] { headerList.assign(block, block + (size - 4)); })) {
          return false;
        }
        haveHeaderList = true;
      }
    } else if (!endsInFile) {
      break;
    } else if (IdIs(id, "idx1") && moviStart_ != 0) {
      // An index before any "movi" list has nothing it can point into.
      if (!ReadRawIndex(dataStart, size, moviBytes)) {
        break;
      }
    }
    position = dataStart + PaddedSize(size);
  }
  return true;
}

bool AviDemuxer::ReadRawIndex(std::uint64_t position, std::uint32_t size, std::uint64_t moviBytes) {
  // Entries past what the "movi" list before it can hold are never read: a
  // sparse file can declare an index of 4 GB that its size alone lets pass.
  const std::uint64_t count =
      std::min<std::uint64_t>(size / sizeof(AviRawIndexEntry), moviBytes / kSmallestChunkBytes);
  rawIndex_.clear();
  haveRawIndex_ = false;
  for (std::uint64_t done = 0; done < count;) {
    const auto piece =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(count - done, kIndexPieceEntries));
    const auto pieceBytes = piece * static_cast<std::uint32_t>(sizeof(AviRawIndexEntry));
    if (!ReadAt(position + done * sizeof(AviRawIndexEntry), pieceBytes) ||
        !plat::TryResize(rawIndex_, static_cast<std::size_t>(done + piece))) {
      rawIndex_ = {};
      return false;
    }
    ByteReader reader({ByteBuffer_Data(&scratch_), pieceBytes});
    for (std::uint32_t i = 0; i < piece; ++i) {
      AviRawIndexEntry& entry = rawIndex_[static_cast<std::size_t>(done + i)];
      reader.ReadBytes(entry.id, 4);
      reader.ReadU32(entry.flags);
      reader.ReadU32(entry.offset);
      reader.ReadU32(entry.size);
    }
    done += piece;
  }
  haveRawIndex_ = true;
  return true;
}

void AviDemuxer::WalkHeaderList(std::span<const std::uint8_t> headerList) {
  ByteReader reader(headerList);
  int streamNumber = 0;
  int state = kStateNone;
  // A chunk header that does not fit ends the walk; chunk data is read only as
  // far as the block holds it.
  while (reader.Remaining() >= kChunkHeaderBytes) {
    const std::size_t at = reader.Position();
    std::uint8_t id[4];
    std::uint32_t size = 0;
    reader.ReadBytes(id, 4);
    reader.ReadU32(size);
    if (IdIs(id, "LIST")) {
      // Enter the list: its stream lists are walked through.
      if (!reader.Seek(at + 12)) {
        break;
      }
      continue;
    }
    const std::span<const std::uint8_t> data =
        headerList.subspan(reader.Position(), std::min<std::size_t>(size, reader.Remaining()));
    if (IdIs(id, "strh")) {
      state = ReadStreamHeader(data, streamNumber++);
    } else {
      if (IdIs(id, "strf")) {
        ReadStreamFormat(data, state);
      }
      state = kStateNone;
    }
    const std::uint64_t next = at + kChunkHeaderBytes + PaddedSize(size);
    if (next > headerList.size() || !reader.Seek(static_cast<std::size_t>(next))) {
      break;
    }
  }
}

int AviDemuxer::ReadStreamHeader(std::span<const std::uint8_t> header, int streamNumber) {
  std::uint8_t fields[kStreamHeaderBytes] = {};
  ByteReader reader(header);
  reader.ReadBytes(fields, std::min(header.size(), kStreamHeaderBytes));
  if (IdIs(fields, "vids") && !haveVideoHeader_) {
    std::memcpy(fourCC_, fields + 4, 4);
    const auto scale = static_cast<std::int32_t>(ReadLE32(fields + 20));
    if (scale != 0) {
      frameRate_ = static_cast<double>(ReadLE32(fields + 24)) / scale;
    }
    frameCount_ = static_cast<std::int32_t>(ReadLE32(fields + 32));
    videoStream_ = streamNumber;
    haveVideoHeader_ = true;
    return kStateVideo;
  }
  // A stream numbered past 99 cannot take a two-digit chunk id.
  if (IdIs(fields, "auds") && !haveAudioHeader_ && streamNumber <= kMaxTwoDigitStream) {
    audioBytesTotal_ = std::int64_t{ReadLE32(fields + 32)} *
                       AviDemuxer_GetAudioSampleBytes(bitsPerSample_, channels_);
    audioStream_ = streamNumber;
    haveAudioHeader_ = true;
    return kStateAudio;
  }
  return kStateNone;
}

void AviDemuxer::ReadStreamFormat(std::span<const std::uint8_t> format, int state) {
  ByteReader reader(format);
  if (state == kStateVideo) {
    videoFormat_ = {};
    reader.ReadBytes(&videoFormat_, std::min(format.size(), sizeof videoFormat_));
    width_ = videoFormat_.width;
    height_ = videoFormat_.height;
    haveVideoFormat_ = true;
  } else if (state == kStateAudio) {
    audioFormat_ = {};
    reader.ReadBytes(audioFormat_.bytes, std::min(format.size(), AudioFormatBlock::kSize));
    const std::uint8_t* bytes = audioFormat_.bytes;
    audioFormatTag_ = ReadLE16(bytes);
    channels_ = ReadLE16(bytes + 2);
    sampleRate_ = static_cast<std::int32_t>(ReadLE32(bytes + 4));
    bitsPerSample_ = ReadLE16(bytes + 14);
    if (bitsPerSample_ == 0) {
      bitsPerSample_ = 16;
    }
  }
}

bool AviDemuxer::FindOffsetBase(std::uint64_t& base, bool& usable) {
  const auto first = std::find_if(rawIndex_.begin(), rawIndex_.end(), [this](const auto& entry) {
    return AviChunkId_Matches(entry.id, videoChunkId_, 3);
  });
  if (first == rawIndex_.end()) {
    return false;
  }
  const auto holdsEntry = [this, &first] {
    const std::uint8_t* header = ByteBuffer_Data(&scratch_);
    return AviChunkId_Matches(reinterpret_cast<const char*>(header), first->id, 4) &&
           ReadLE32(header + 4) == first->size;
  };
  // Offsets count from the file's start, or from the "movi" list type.
  if (!ReadAt(first->offset, kChunkHeaderBytes)) {
    return false;
  }
  if (holdsEntry()) {
    base = 8;
    usable = true;
    return true;
  }
  if (!ReadAt(moviStart_ - 4 + first->offset, kChunkHeaderBytes)) {
    return false;
  }
  if (holdsEntry()) {
    base = moviStart_ + 4;
    usable = true;
  }
  return true;
}

void AviDemuxer::ScanMovi() {
  rawIndex_.clear();
  rawIndex_.reserve(256);
  std::uint64_t position = moviStart_;
  // Offsets are stored in 32 bits; record lists are entered.
  while (position <= UINT32_MAX && ReadAt(position, kChunkHeaderBytes) &&
         !IsZeroHeader(ByteBuffer_Data(&scratch_))) {
    const std::uint8_t* header = ByteBuffer_Data(&scratch_);
    if (IdIs(header, "LIST")) {
      position += 12;
      continue;
    }
    const std::uint32_t size = ReadLE32(header + 4);
    const char* id = reinterpret_cast<const char*>(header);
    if (AviChunkId_IsStreamData(id)) {
      AviRawIndexEntry entry;
      std::memcpy(entry.id, id, 4);
      entry.offset = static_cast<std::uint32_t>(position);
      entry.size = size;
      rawIndex_.push_back(entry);
    }
    // A chunk the file's end cuts (or one whose size reaches past it) keeps
    // its entry, as every whole header does: being the last, it is never read
    // as a picture, and the pictures before it all are. Nothing follows it.
    if (position + kChunkHeaderBytes + size > static_cast<std::uint64_t>(fileSize_)) {
      break;
    }
    position += kChunkHeaderBytes + PaddedSize(size);
  }
}

bool AviDemuxer::BuildIndexes(std::uint64_t base) {
  videoIndex_.clear();
  audioIndex_.clear();
  std::uint64_t audioTotal = 0;
  for (const AviRawIndexEntry& entry : rawIndex_) {
    if (AviChunkId_Matches(entry.id, videoChunkId_, 3)) {
      videoIndex_.push_back({entry.offset + base, entry.size, entry.flags});
    } else if (AviChunkId_Matches(entry.id, audioChunkId_, 4)) {
      audioIndex_.push_back({entry.offset + base, entry.size, audioTotal});
      audioTotal += entry.size;
    }
  }
  if (videoIndex_.empty() || videoIndex_.size() > static_cast<std::size_t>(INT32_MAX)) {
    videoIndex_.clear();
    audioIndex_.clear();
    return false;
  }
  frameCount_ = static_cast<std::int32_t>(videoIndex_.size());
  audioBytesTotal_ = static_cast<std::int64_t>(audioTotal);
  return true;
}
