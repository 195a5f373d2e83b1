#pragma once
// The MPEG-4 video decoding library's one entry, `decore`, over libavcodec and
// libswscale: the decoder is the one the stream's compression names (MPEG-4
// Part 2, or a Microsoft MPEG-4 version; platform/video_codec_tags.h). There
// is one decoder instance, reached through DECORE_HANDLE; its state lives
// here, so the memory the caller is asked to provide is only a token of small
// blocks.
//
// Frames come out one per decoded packet (no frame threading, which would
// delay them), in the order they are shown: a stream with B-frames holds its
// first picture until the second packet and its last until a drain. Each is
// converted to the output format as one tightly packed,
// bottom-up picture of the size the caller initialised with: a bitstream of
// another size is scaled to it, so a write never leaves the caller's frame.
#include <cstdint>

namespace plat {

inline constexpr std::uint32_t DECORE_HANDLE = 0x8001;

// Options (the second argument).
inline constexpr std::uint32_t DECORE_OPT_DECODE = 0;
inline constexpr std::uint32_t DECORE_OPT_MEMORY_REQS = 0x4000;
inline constexpr std::uint32_t DECORE_OPT_INIT = 0x8000;
inline constexpr std::uint32_t DECORE_OPT_RELEASE = 0x10000;
inline constexpr std::uint32_t DECORE_OPT_SETPP = 0x20000;

// Results.
inline constexpr int DECORE_OK = 0;
inline constexpr int DECORE_NO_MEMORY = 1;
inline constexpr int DECORE_BAD_FORMAT = 2;

// Output formats. The YUV ones (1 YUY2, 2 UYVY, 3 planar 4:2:0) are refused at
// initialisation: the movie player only ever asks for its renderer's RGB.
inline constexpr int DECORE_OUT_YUY2 = 1;
inline constexpr int DECORE_OUT_UYVY = 2;
inline constexpr int DECORE_OUT_YUV420 = 3;
inline constexpr int DECORE_OUT_RGB32 = 4;  // B, G, R, unused
inline constexpr int DECORE_OUT_RGB24 = 5;  // B, G, R
inline constexpr int DECORE_OUT_RGB555 = 6;
inline constexpr int DECORE_OUT_RGB565 = 7;

// What a decode gave (DecoreFrame::outcome).
inline constexpr std::int32_t DECORE_NO_PICTURE = 0;  // the output is as it was
inline constexpr std::int32_t DECORE_PICTURE = 1;     // written when rendering
// None yet: the decoder holds the picture back to put B-frames in order, and
// the next packet releases it.
inline constexpr std::int32_t DECORE_HELD = 2;

inline constexpr int DECORE_MEMORY_BLOCKS = 6;

// The sizes of the six blocks the caller provides before initialising.
struct DecoreMemoryReqs {
  std::uint32_t sizes[DECORE_MEMORY_BLOCKS] = {};
};

struct DecoreParams {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t outputFormat = DECORE_OUT_RGB565;
  std::int32_t timeIncrement = 0;
  // The stream's compression (four characters, first in the low byte): it
  // chooses the decoder, which also tells encoders' quirks apart by it.
  std::uint32_t fourCC = 0;
  void* buffers[DECORE_MEMORY_BLOCKS] = {};
};

struct DecoreFrame {
  void* output = nullptr;  // width x height pixels of the output format
  const void* bitstream = nullptr;
  std::uint32_t length = 0;
  // 1 writes the picture, 0 only decodes.
  std::int32_t render = 0;
  // Pixels between the starts of rows; 0 means the width. Less than the
  // width is refused.
  std::uint32_t stride = 0;
  // 1: no packet; after the stream's last, a picture the decoder still holds.
  std::int32_t drain = 0;
  // Set by every decode: DECORE_NO_PICTURE, DECORE_PICTURE or DECORE_HELD.
  std::int32_t outcome = DECORE_NO_PICTURE;
};

// DECORE_OPT_MEMORY_REQS (params, reqs): the six sizes.
// DECORE_OPT_INIT (params): (re)configures the one instance for the size and
//   output format; a second INIT without a release replaces the first.
// DECORE_OPT_DECODE (frame): decodes one packet, or drains. Length 0 decodes
//   nothing; a packet that gives no picture, or a bad one, leaves the output
//   as it was.
// DECORE_OPT_SETPP (level as std::int32_t*): stored; no post-processing is done.
// DECORE_OPT_RELEASE: frees the instance.
int decore(std::uint32_t handle, std::uint32_t option, void* param1, void* param2);

}  // namespace plat
