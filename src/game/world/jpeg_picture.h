#pragma once
// Map backgrounds: a JPEG stream decoded into a new surface of its size. The
// stream of a name ending in "tcs" is a JPEG like the one ending in "jpg".
//
// A header names any sides up to 65,500 from a few bytes, so the image is
// paid for from the frames' memory budget (frame_memory.h) before anything of
// its size is allocated: its surface (2 bytes a pixel) for as long as the
// surface lives, and the decoded rows (3 bytes a pixel) while it is decoded.
// An image the budget cannot give that room, or whose memory the system
// refuses, is not loaded.
#include <cstdint>
#include <span>
#include <string_view>

class FrameMemoryHold;
struct Surface;

// Replaces the last three characters of `path` by "tcs", then by "jpg", and
// decodes the first of the two whose parameters read; `surfaceMemory` then
// holds the surface's share of the budget (and nothing it held before). False,
// with `surfaceMemory` as it was, when neither reads, the budget or the system
// cannot give the image's memory, the image does not decode or the decoder's
// calls fail; the surface may then have been created and is the caller's to
// delete.
bool LoadJpegPicture(std::string_view path, Surface& surface, FrameMemoryHold& surfaceMemory);
// The same for a stream in memory.
bool LoadJpegPictureFromBytes(std::span<const std::uint8_t> stream, Surface& surface,
                              FrameMemoryHold& surfaceMemory);

// Writes width x height pixels of B, G, R bytes (rows top first, unpadded)
// into the surface through the display's pixel packer, honouring its pitch.
// Nothing when the lock fails or `pixels` is not of the surface's size.
void CopyRgb24ToSurface(Surface& surface, std::span<const std::uint8_t> pixels);
