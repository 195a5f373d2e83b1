#pragma once
// Map backgrounds: a JPEG stream decoded into a new surface of its size. The
// stream of a name ending in "tcs" is a JPEG like the one ending in "jpg".
#include <cstdint>
#include <span>
#include <string_view>

struct Surface;

// Replaces the last three characters of `path` by "tcs", then by "jpg", and
// decodes the first of the two whose parameters read. False when neither
// reads, the image does not decode or the decoder's calls fail; the surface
// may then have been created and is the caller's to delete.
bool LoadJpegPicture(std::string_view path, Surface& surface);
// The same for a stream in memory.
bool LoadJpegPictureFromBytes(std::span<const std::uint8_t> stream, Surface& surface);

// Writes width x height pixels of B, G, R bytes (rows top first, unpadded)
// into the surface through the display's pixel packer, honouring its pitch.
// Nothing when the lock fails or `pixels` is not of the surface's size.
void CopyRgb24ToSurface(Surface& surface, std::span<const std::uint8_t> pixels);
