/*
 * Builds animation scripts in memory at static initialisation and runs them on the command ring's
 * buttons and the party panels. Each button's script moves it 492 px along one axis: start and end
 * tables differ by exactly that, for example -225 to 267. Each panel moves 90 px in nine 10 px
 * steps, from y -81 down to 9 or from 601 up to 511. The openers first move each widget to its
 * start so the script's relative moves land on the end position. HideMenuWidgets parks every
 * widget at (1000, 1000).
 */
#include "battle/battle_ring.h"

#include <cstring>
#include <span>
#include <vector>

#include "battle/actor_update.h"
#include "engine/anim_script.h"
#include "engine/button.h"
#include "engine/game_script.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/spine/game.h"
#include "game/world/actor.h"

const std::array<BattlePoint, RING_BUTTON_COUNT> g_RingButtonStarts = {{
    {-225, 266},
    {331, 814},
    {885, 265},
    {331, -283},
}};
const std::array<BattlePoint, RING_BUTTON_COUNT> g_RingButtonEnds = {{
    {267, 266},
    {331, 322},
    {393, 265},
    {331, 209},
}};
const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_PanelStarts = {{
    {381, -81},
    {520, -81},
    {659, -81},
    {9, 601},
    {148, 601},
    {287, 601},
}};

namespace {

// The steps of a button's slide, 492 px in all: fast, then braking past the
// end and settling back.
constexpr std::int32_t kButtonSteps[] = {2,  2,  4,  4,  8,   8,   16,  16,  32,
                                         32, 64, 64, 64, 128, 128, -64, -32, 16};
constexpr int kPanelSteps = 9;
constexpr std::int32_t kPanelStep = 10;
constexpr std::int32_t kPanelFrame = 2;

// The words are copied into a heap block the script owns; byteLength is the word count times 4.
GameScript ScriptOf(const std::vector<std::int32_t>& words) {
  GameScript script;
  script.words = std::make_unique<std::int32_t[]>(words.size());
  std::memcpy(script.words.get(), words.data(), words.size() * sizeof(std::int32_t));
  script.wordCount = static_cast<std::int32_t>(words.size());
  script.byteLength = static_cast<std::int32_t>(words.size() * sizeof(std::int32_t));
  return script;
}

// Each step draws the button's normal frame, moves it and leaves an
// afterimage; Clear hands the sprite back to its button.
GameScript ButtonSlide(std::int32_t unitX, std::int32_t unitY, std::int32_t frame) {
  std::vector<std::int32_t> words;
  for (const std::int32_t d : kButtonSteps) {
    // Each step is seven words: the move scaled by the axis unit, the button's frame, 1, 1, then
    // AOP_SHADOW.
    words.insert(words.end(), {AOP_PLAY, unitX * d, unitY * d, frame, 1, 1, AOP_SHADOW});
  }
  words.push_back(AOP_CLEAR);
  return ScriptOf(words);
}

GameScript PanelSlide(std::int32_t unitY) {
  std::vector<std::int32_t> words;
  for (int i = 0; i < kPanelSteps; ++i) {
    words.insert(words.end(), {AOP_PLAY, 0, unitY * kPanelStep, kPanelFrame, 1, 1});
  }
  // After the nine moves, the panel shows frame 2 before AOP_CLEAR ends the script.
  words.insert(words.end(), {AOP_SHOW, kPanelFrame, 1, AOP_CLEAR});
  return ScriptOf(words);
}

// These are static const objects, so the scripts whose addresses are handed to the sprites exist
// for the whole run.
const std::array<GameScript, RING_BUTTON_COUNT> g_RingSlides = {
    ButtonSlide(1, 0, 1),
    ButtonSlide(0, -1, 3),
    ButtonSlide(-1, 0, 5),
    ButtonSlide(0, 1, 7),
};
const GameScript g_PanelSlideDown = PanelSlide(1);
const GameScript g_PanelSlideUp = PanelSlide(-1);

void SlideInPanels(Game* game) {
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    TextLabel* panel = game->labels[i];
    if (panel == nullptr) {
      continue;
    }
    const BattlePoint start = g_PanelStarts[static_cast<std::size_t>(i)];
    TextLabel_Move(*panel, start.x, start.y);
    if (panel->sprite != nullptr) {
      // The first three panels start above the screen and slide down; the others start below it
      // and slide up.
      Sprite_SetScript(*panel->sprite, i < 3 ? &g_PanelSlideDown : &g_PanelSlideUp);
    }
  }
}

}  // namespace

void OpenBattleCommandRing(Game* game) {
  game->ringOpen = 1;
  SlideInRingButtons(game);
  SlideInPanels(game);
}

void SlideInRingButtons(Game* game) {
  // Null pool entries are skipped, so a missing button simply does not take part.
  for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
    Button* button = game->buttons[i];
    if (button == nullptr) {
      continue;
    }
    const BattlePoint start = g_RingButtonStarts[static_cast<std::size_t>(i)];
    // Move first, then set the script: the script's moves are relative, so starting elsewhere
    // would end elsewhere.
    Button_Move(*button, start.x, start.y);
    if (button->sprite != nullptr) {
      Sprite_SetScript(*button->sprite, &g_RingSlides[static_cast<std::size_t>(i)]);
    }
  }
}

void HideMenuWidgets(Game* game) {
  for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
    if (game->buttons[i] != nullptr) {
      Button_Move(*game->buttons[i], RING_HIDDEN_POS, RING_HIDDEN_POS);
    }
  }
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    if (game->labels[i] != nullptr) {
      TextLabel_Move(*game->labels[i], RING_HIDDEN_POS, RING_HIDDEN_POS);
    }
  }
}

Actor* SelectedMember(Game* game) {
  Actor* selected = game->battleSelected;
  // The actor must also have a record; a selection without one counts as nobody selected.
  return selected != nullptr && selected->record != nullptr ? selected : nullptr;
}

void BeginTargeting(Game* game, Actor& member) {
  game->ringOpen = 0;
  game->commandMenuOpen = 0;
  // The member enters targeting before the widgets leave the screen.
  member.state = AS_TARGETING;
  HideMenuWidgets(game);
}
