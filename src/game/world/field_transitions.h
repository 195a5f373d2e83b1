#pragma once
// The blocking full-screen transitions besides the fade to black: the band
// wipe that opens a battle and the cross-fade of a picture show. Each runs
// its own timed steps inside one frame, presenting every step and sleeping to
// each step's deadline; no window message is handled meanwhile.
#include <cstdint>

class Game;
struct Surface;

inline constexpr std::int32_t BAND_WIPE_STEPS = 18;
inline constexpr std::uint32_t BAND_WIPE_STEP_MS = 26;
inline constexpr std::int32_t CROSS_FADE_IN_STEPS = 33;
inline constexpr std::int32_t CROSS_FADE_HOLD_FRAMES = 90;
inline constexpr std::int32_t CROSS_FADE_BLEND_STEPS = 32;
inline constexpr std::uint32_t CROSS_FADE_STEP_MS = 34;

// The alpha (0..128) of band `band` (0..9, 60 rows each, top down) at wipe
// step `step`: 0 up to the step's band, 16 more for each band above it.
std::int32_t BandWipeAlpha(std::int32_t step, std::int32_t band);

// Draws the source over the destination band by band, the top bands first,
// from the destination's image before the wipe; in the end the destination
// shows the source. Nothing without a display.
void PlayBandWipe(Game* game, Surface& source, Surface& destination);

// The back surface fades in from black to the first picture, holds it, then
// blends toward the second picture (each step blending into the already
// blended screen). Nothing without a display or back surface.
void PlayCrossFade(Game* game, Surface& first, Surface& second);
