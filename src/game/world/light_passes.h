#pragma once
// Light and tint passes over whole surfaces: every pixel's channels are
// scaled by factors 0..128 (128 leaves a channel as it is) through the
// table's lit row kernels. Each pass works on the size of the surfaces it is
// given; a surface whose lock fails is left as it was.
#include <cstdint>

struct Surface;

// dst := src lit by (r, g, b), over the part both surfaces cover.
void ModulateSurfaces(Surface& dst, Surface& src, std::int32_t r, std::int32_t g, std::int32_t b);
// The scene surface keeps a lit copy of the frame on the back surface.
void StoreLitBackBuffer(Surface& back, Surface& scene, std::int32_t r, std::int32_t g,
                        std::int32_t b);
// The same with the factors of a row of the light table; nothing for a row
// outside it.
void StoreLitBackBufferByLevel(Surface& back, Surface& scene, std::int32_t row);
// Lights the back surface in place with a row of the light table.
void TintBackBufferByLevel(Surface& back, std::int32_t row);
// Lights a surface in place.
void TintSurface(Surface& surface, std::int32_t r, std::int32_t g, std::int32_t b);
