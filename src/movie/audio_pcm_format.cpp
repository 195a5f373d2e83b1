/*
 * Builds the PCM format a decoder outputs from a stream's format block, replacing unsupported bit
 * depths and channel counts.
 */
#include "movie/audio_pcm_format.h"

#include "movie/little_endian.h"

WaveFormat AudioPcmOutputFormat(const AudioFormatBlock& stream) {
  WaveFormat format;
  format.formatTag = AUDIO_TAG_PCM;
  format.channels = ReadLE16(stream.bytes + 2);
  format.samplesPerSecond = ReadLE32(stream.bytes + 4);
  format.bitsPerSample = ReadLE16(stream.bytes + 14);
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    format.bitsPerSample = 16;
  }
  if (format.channels != 1 && format.channels != 2) {
    format.channels = 2;
  }
  // With 16 bits, 2 channels and 22,050 Hz, this gives a block align of 4 and 88,200 bytes a
  // second.
  format.blockAlign = static_cast<std::uint16_t>(format.bitsPerSample / 8 * format.channels);
  format.averageBytesPerSecond = format.blockAlign * format.samplesPerSecond;
  format.extraSize = 0;
  return format;
}
