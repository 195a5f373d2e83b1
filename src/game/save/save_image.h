#pragma once
// The image file's bytes: the header, then the thumbnail in RGB 565 whatever
// the display's format.
#include <cstdint>
#include <span>
#include <vector>

#include "game/save/save_records.h"

struct Surface;

// The header of an image file, and what of the thumbnail it holds (the rest
// counts as black). False when the bytes are shorter than a header; the
// magic and the version are not looked at here.
bool ParseSaveImage(std::span<const std::uint8_t> bytes, SaveHeader& header,
                    std::span<const std::uint8_t>& thumbnail);

// The thumbnail of a 480 x 360 surface in RGB 565, top row first; the surface
// is only read. No surface, a failed lock, or what lies beyond a smaller
// surface: black.
std::vector<std::uint8_t> EncodeSaveThumbnail(Surface* snapshot);

// Fills the surface from thumbnail bytes (RGB 565), converting for a 555
// surface; pixels the bytes do not reach are black. Nothing when the lock
// fails.
void DrawSaveThumbnail(std::span<const std::uint8_t> thumbnail, Surface& preview);
