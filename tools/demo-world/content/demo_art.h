#pragma once
// The demo world's first art, drawn by code: a cursor (keyed, no alpha), a
// character sheet of 3 actions x 8 directions x 4 frames in three colourings
// (packed, with alpha) and an effect with soft alpha, with the animation
// scripts that play them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/tables/game_script_writer.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

// Frame layout of a character sheet: action a, direction d (0 up, clockwise),
// frame f is frame a x 32 + d x 4 + f. Action 0 walks, 1 strikes, 2 is hurt.
// After them the standing strip: direction d stands in frame 96 + d. Then the
// falling strips: direction d falls over frames 104 + d x 4 + f, the last
// lying on the ground; these frames are wider, the feet's point (the hot
// spot) in the middle of their bottom edge as in the others.
inline constexpr std::int32_t DEMO_SHEET_FRAMES_PER_DIRECTION = 4;
inline constexpr std::int32_t DEMO_SHEET_FRAMES_PER_ACTION = 32;
inline constexpr std::int32_t DEMO_SHEET_STANDING_FRAME = 96;
inline constexpr std::int32_t DEMO_SHEET_FALLEN_FRAME = 104;
inline constexpr std::int32_t DEMO_SHEET_FALLEN_WIDTH = 56;
// An actor placed by a script faces a sheet direction: 4 is down the
// screen, toward the viewer.
inline constexpr std::int32_t DEMO_FACING_DOWN = 4;

// Animation scripts of the demo art.
enum : std::int32_t {
  kDemoScriptCursor = 30000,
  kDemoScriptEffect = 30001,
  kDemoScriptHeroShowcase = 30002,
};

struct DemoArtScript {
  std::int32_t number;
  std::vector<std::int32_t> words;
};

// The text resources the art adds: picture id -> file name. The character
// sheets and the effect are the pictures the demo tables already name.
std::span<const DemoText> DemoArtTexts();
// The art's animation scripts, assembled from their keywords.
std::vector<DemoArtScript> DemoArtScripts();
void AddDemoArtScripts(GameScriptFile& file);

// A character sheet in the layout above, its body in (r, g, b).
std::vector<PictureFrame> DemoCharacterSheet(int r, int g, int b);
// The sheets the art writes itself, by picture text: the hero's and the
// friend's (character sheets), the slime's (a round jelly that squashes as it
// idles, leans in to bite and slumps into a puddle) and the ogre's (a broad,
// hunched brute); all in the layout above. Empty for any other picture.
inline constexpr std::int32_t DEMO_OGRE_PICTURE_TEXT = 5064;
std::vector<PictureFrame> DemoArtSheet(std::int32_t picture);

// The action picture: what an actor's own sprite shows while a magic plays on
// it. It is one picture for every member, so the figure in it wears the
// action's light, not the member's colours: strip a (frames a x 6 on) strikes
// (the arm reaching further frame by frame, a flash at the fist from frame
// 2) or casts (the arms rising, a ring of the action's light widening around
// the body). The monsters' strips show the monster itself, a little lit: the
// slime leaning in to bite or inside the venom's ring, the ogre swinging its
// arm or inside the ring. The feet's point is each frame's hot spot, as in
// the sheets.
inline constexpr std::int32_t DEMO_ACTION_PICTURE_TEXT = 5101;
inline constexpr std::int32_t DEMO_ACTION_FRAMES = 6;
enum class DemoAction : std::int32_t {
  kMemberStrike,  // facing the monsters
  kSlimeBite,     // facing the party
  kHeal,          // the rest face the monsters
  kFire,
  kFrost,
  kSpark,
  kDaze,
  kCall,
  kFireFacingFront,  // the actions of both sides face the viewer
  kVenomFacingFront,
  kSlimeVenom,
  kOgreStrike,  // facing the party
  kOgreVenom,   // facing the viewer
  kCount,
};
constexpr std::int32_t DemoActionFirstFrame(DemoAction action) {
  return static_cast<std::int32_t>(action) * DEMO_ACTION_FRAMES;
}
std::vector<PictureFrame> DemoActionFrames();

// Writes every picture into outDir (making "pic" there); false when a file
// cannot be written.
bool WriteDemoArt(const std::string& outDir);

}  // namespace datakit
