#pragma once
// An actor's name label: a sprite of its own in the draw list's screen layer
// that writes the text above the actor's head after every frame, brightening
// from grey to white when shown and darkening away when hidden.
#include <cstdint>

struct Actor;
struct Sprite;

// Brightness of a new label, the level below which a hidden label is gone,
// and the change per frame.
inline constexpr std::int32_t ACTOR_LABEL_FIRST_BRIGHTNESS = 100;
inline constexpr std::int32_t ACTOR_LABEL_LAST_BRIGHTNESS = 255;
inline constexpr std::int32_t ACTOR_LABEL_BRIGHTNESS_STEP = 10;

// Replaces any label of the actor with a new one showing text `textId`.
// Nothing without a draw list.
void Actor_ShowLabel(Actor& actor, std::int32_t textId);
// The label (if any) starts darkening away; no text is shown any more.
void Actor_HideLabel(Actor& actor);

// The label sprite's end-of-frame callback: draws the text centred on the
// owner's sprite above its current frame, then steps the brightness. 0 (the
// sprite ends and the owner's labelSprite is cleared) once the brightness
// drops below the first level, or when the owner no longer exists.
std::int32_t DrawActorNameLabel(Sprite* label);
