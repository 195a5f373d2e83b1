#include "platform/music_input.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"
#include "platform/wave_chunks.h"

namespace plat {

namespace {

constexpr int kMusicInputBufferBytes = 64 * 1024;
// The zero-run search reads this much at a time.
constexpr std::size_t kZeroSearchBlockBytes = 64 * 1024;

struct MusicInput {
  FileSource file;
  std::uint64_t end = 0;  // the bytes the library sees
  std::uint64_t position = 0;
};

int ReadMusicPacket(void* opaque, std::uint8_t* buffer, int size) {
  auto& input = *static_cast<MusicInput*>(opaque);
  if (input.position >= input.end || size <= 0) {
    return AVERROR_EOF;
  }
  const auto count = static_cast<std::size_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(size), input.end - input.position));
  if (!input.file.ReadAt(input.position, buffer, count)) {
    return AVERROR(EIO);
  }
  input.position += count;
  return static_cast<int>(count);
}

std::int64_t SeekMusicInput(void* opaque, std::int64_t offset, int whence) {
  auto& input = *static_cast<MusicInput*>(opaque);
  const auto end = static_cast<std::int64_t>(input.end);
  if ((whence & AVSEEK_SIZE) != 0) {
    return end;
  }
  const int origin = whence & ~AVSEEK_FORCE;
  const std::int64_t base = origin == SEEK_SET   ? 0
                            : origin == SEEK_CUR ? static_cast<std::int64_t>(input.position)
                            : origin == SEEK_END ? end
                                                 : -1;
  if (base < 0 || offset < -base) {
    return AVERROR(EINVAL);
  }
  input.position = static_cast<std::uint64_t>(base + offset);
  return base + offset;
}

// A wave file's own chunks end with its "data" chunk; what follows is no
// music. Other files are taken whole.
std::uint64_t MusicBytes(FileSource& file) {
  WaveChunks chunks;
  if (FindWaveChunks(file, chunks)) {
    return chunks.dataAt + chunks.dataSize;
  }
  return file.Size();
}

// Where the first run of kMusicZeroRunBytes zero bytes before `end` begins,
// or `end`. Reads up to the run's length (and a block) past the run's start,
// however far the zeros go on; a shorter run is read through.
std::uint64_t FirstLongZeroRun(ByteSource& source, std::uint64_t end) {
  std::vector<std::uint8_t> block(kZeroSearchBlockBytes);
  std::uint64_t runStart = 0;  // the zeros reaching the position read up to begin here
  for (std::uint64_t at = 0; at < end;) {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), end - at));
    if (!source.ReadAt(at, block.data(), count)) {
      return end;  // the file shrank: its reads end it as they would anyway
    }
    const auto bytes = std::span(block).first(count);
    const auto nonZero = [](std::uint8_t byte) { return byte != 0; };
    const auto first = std::find_if(bytes.begin(), bytes.end(), nonZero);
    if (at + static_cast<std::uint64_t>(first - bytes.begin()) - runStart >= kMusicZeroRunBytes) {
      return runStart;
    }
    if (first != bytes.end()) {
      const auto last = std::find_if(bytes.rbegin(), bytes.rend(), nonZero);
      runStart = at + static_cast<std::uint64_t>(bytes.rend() - last);
    }
    at += count;
  }
  return end;
}

bool IsMpegAudio(const AVInputFormat& format) {
  return std::string_view(format.name) == "mp3";
}

}  // namespace

AVIOContext* MusicInput_Open(std::string_view name) {
  auto* input = new MusicInput;
  if (!input->file.Open(name)) {
    delete input;
    return nullptr;
  }
  input->end = MusicBytes(input->file);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kMusicInputBufferBytes));
  AVIOContext* context = buffer == nullptr
                             ? nullptr
                             : avio_alloc_context(buffer, kMusicInputBufferBytes, 0, input,
                                                  &ReadMusicPacket, nullptr, &SeekMusicInput);
  if (context == nullptr) {
    av_free(buffer);
    delete input;
  }
  return context;
}

const AVInputFormat* MusicInput_ChooseReader(AVIOContext* context, const char* hostPath) {
  const AVInputFormat* format = nullptr;
  if (context == nullptr || av_probe_input_buffer2(context, &format, hostPath, nullptr, 0, 0) < 0 ||
      format == nullptr) {
    return nullptr;
  }
  if (IsMpegAudio(*format)) {
    // The probe's bytes stay buffered in the context; what the reader reads
    // next comes from the input, which now ends at the run.
    auto& input = *static_cast<MusicInput*>(context->opaque);
    input.end = FirstLongZeroRun(input.file, input.end);
  }
  return format;
}

void MusicInput_Close(AVIOContext*& context) {
  if (context == nullptr) {
    return;
  }
  delete static_cast<MusicInput*>(context->opaque);
  av_freep(&context->buffer);  // the library may have replaced the one given
  avio_context_free(&context);
}

}  // namespace plat
