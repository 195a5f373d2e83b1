/*
 * Runs one frame of a crafting screen's naming phase as a chain of counters in Game.craftAnim.
 * Index 2 steps the scene's light down to the dimmed level, index 3 plays the burst over the
 * placed pictures, and index 1 cross-fades the placed pictures out and the result in while the
 * name entry runs. The first two stages present and return early, so each frame runs one of them
 * until its counter is spent. The name entry draws the result's stats or value column, the input
 * method's panels, the prompt and the name line with its blinking caret. It then acts on back and
 * accept.
 */
#include "menus/craft_screen_naming.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/button.h"
#include "engine/display.h"
#include "engine/formatted_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/tables/record_text.h"
#include "game/ui/game_edit_line.h"
#include "game/ui/item_stat_lines.h"
#include "game/ui/screen_exit.h"
#include "game/world/light_passes.h"
#include "menus/craft_globals.h"
#include "menus/craft_naming.h"
#include "menus/craft_screen_layout.h"
#include "menus/craft_slots.h"
#include "menus/craft_timeline.h"
#include "menus/menu_member_panels.h"
#include "menus/party_menu_tabs.h"

namespace {

// This is the light level given to ModulateSurfaces for every stage after the fade-in.
constexpr std::int32_t kDimmed = 95;
constexpr std::int32_t kFadeInStep = 2;
constexpr std::int32_t kBurstStep = 4;
constexpr std::int32_t kResultStep = 4;
// resultFade climbs by 4 up to this value, and the result picture gets 128 minus it, so the two
// fades always sum to 128.
constexpr std::int32_t kOpaque = 128;
constexpr std::int32_t kBurstLabel = 14;
constexpr std::int32_t kCompositionLabel = 8;
constexpr std::int32_t kCandidateLabel = 9;
constexpr std::int32_t kAcceptButton = 17;
constexpr std::int32_t kBackButton = 18;
constexpr MenuPoint kFadingAt{91, 133};
constexpr MenuPoint kStatsAt{240, 130};
constexpr MenuPoint kValuesAt{308, 130};
constexpr std::int32_t kValueNamesText = 403;
constexpr std::int32_t kPromptText = 996;
constexpr std::int32_t kCaretText = 997;
constexpr MenuPoint kPromptAt{69, 312};
constexpr MenuPoint kNameAt{69, 342};
constexpr std::int32_t kCaretY = 343;
// With these two values the caret shows for 10 of every 20 frames.
constexpr std::int32_t kBlinkPeriod = 20;
constexpr std::int32_t kBlinkShown = 10;
constexpr std::int32_t kCellLeft = 30;
constexpr std::int32_t kCellWidth = 20;
constexpr MenuPoint kCompositionAt{32, 542};
constexpr std::int32_t kCandidatePanelX = 200;
constexpr MenuPoint kImeNameAt{201, 391};
constexpr MenuPoint kCandidatesAt{201, 419};
constexpr std::int32_t kCharGap = 2;
constexpr std::int32_t kLineGap = 4;
constexpr const char* kBlack = "-c000000000";
constexpr const char* kWhite = "-c255255255";
constexpr const char* kPromptColour = "-c000000255";

void Present(Game* game) {
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}

void SetFade(Sprite& sprite, std::int32_t mode, std::int32_t fade) {
  // Only the mode bits are replaced; the sprite's other draw-mode bits stay.
  sprite.drawMode = (sprite.drawMode & ~SPRITE_DRAW_MODE_MASK) | mode;
  sprite.fade = fade;
}

// Game.itemSprite draws `frame` at (91, 133) faded; the other screens use the
// sprite unfaded, so its mode comes back afterwards.
void DrawFadedPicture(Game* game, std::int32_t frame, std::int32_t fade) {
  Sprite* sprite = game->itemSprite;
  if (sprite == nullptr) {
    return;
  }
  const std::int32_t mode = sprite->drawMode;
  const std::int32_t oldFade = sprite->fade;
  SetFade(*sprite, SDM_FADE, fade);
  Sprite_SetPos(*sprite, kFadingAt.x, kFadingAt.y);
  // backSurface has already been checked by CraftNaming_RunFrame, the only path that reaches this.
  Sprite_DrawFrame(*sprite, frame, *game->backSurface, 0, 0);
  sprite->drawMode = mode;
  sprite->fade = oldFade;
}

void DrawPlacedPictures(Game* game, std::int32_t fade) {
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    if (CraftSlot_IsOccupied(*game, slot)) {
      // Every occupied slot's picture is drawn at the same point, one over another, with the same
      // fade.
      DrawFadedPicture(game, CraftMaterials[slot].pictureFrame, fade);
    }
  }
}

void DrawBurst(Game* game, std::int32_t mode, std::int32_t fade) {
  TextLabel* burst = game->labels[kBurstLabel];
  if (burst == nullptr) {
    return;
  }
  if (burst->sprite != nullptr) {
    SetFade(*burst->sprite, mode, fade);
  }
  TextLabel_Draw(*burst, *game->backSurface, 0, 0);
}

void DrawPair(Game* game, const char* text, MenuPoint at, const char* first, const char* second,
              std::int32_t shift) {
  DrawMenuTextPair(game, text, at.x, at.y, first, second, shift, kCharGap, kLineGap);
}

// Screen C shows the summon item's eight values under their names.
void DrawValueColumn(Game* game, const ItemRecord& result) {
  DrawPair(game, MenuText(game, kValueNamesText), kStatsAt, kBlack, kWhite, 1);
  char values[TEXT_BUFFER_SIZE];
  // The eight lines follow the order of text 403's names, and the sixth is always 0.
  std::snprintf(values, sizeof values, "%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d", result.hpRestore,
                result.mpRestore, result.attackBonus, result.defenceBonus, result.magicBonus, 0,
                result.speedBonus, result.agilityBonus);
  DrawPair(game, values, kValuesAt, kBlack, kWhite, 1);
}

// The input method's composition in cells of label 8; on label 9 the input
// method's name (the one line the input state keeps above the candidates)
// and its candidates.
void DrawComposition(Game* game) {
  const char* text = game->ime.inputText;
  // There is one cell per two bytes of composition, rounded up: 5 bytes give 3 cells, and an empty
  // composition gives none.
  const std::size_t cells = (std::strlen(text) + 1) / 2;
  if (TextLabel* cell = game->labels[kCompositionLabel]) {
    for (std::size_t i = 0; i < cells; ++i) {
      // Label 8 is moved and drawn once per cell, 20 apart from x 30, keeping its own y.
      TextLabel_Move(*cell, kCellLeft + kCellWidth * static_cast<std::int32_t>(i), cell->y);
      TextLabel_Draw(*cell, *game->backSurface, 0, 0);
    }
  }
  DrawPair(game, text, kCompositionAt, kBlack, kWhite, -1);
  if (TextLabel* panel = game->labels[kCandidateLabel]) {
    TextLabel_Move(*panel, kCandidatePanelX, panel->y);
    TextLabel_Draw(*panel, *game->backSurface, 0, 0);
  }
  DrawPair(game, game->ime.name, kImeNameAt, kWhite, kBlack, -1);
  DrawPair(game, game->ime.candidateLine, kCandidatesAt, kWhite, kBlack, -1);
}

void DrawNameLine(Game* game, const CraftScreenLayout& layout, bool special) {
  Surface& back = *game->backSurface;
  if (special) {
    // The special recipe's result shows its fixed custom name, with no caret and no edit line.
    const std::string name(RecordText(game->craftResult.customName));
    DrawFormattedText(name.c_str(), kNameAt.x, kNameAt.y, back, kCharGap, kLineGap);
    return;
  }
  // Each screen keeps its own blink counter, indexed by the enum value.
  std::int32_t& blink = g_NameCaretBlink[static_cast<int>(layout.screen)];
  // Counter values 0-9 show the caret and 10-19 hide it, and the counter wraps at 20.
  if (blink < kBlinkShown) {
    DrawFormattedResText(kCaretText, CraftNaming_CaretX(), kCaretY, back, kCharGap, kLineGap);
  }
  blink = (blink + 1) % kBlinkPeriod;
  DrawFormattedText(g_EditLine, kNameAt.x, kNameAt.y, back, kCharGap, kLineGap);
}

void UpdateButton(Game* game, std::int32_t i) {
  if (Button* button = game->buttons[i]) {
    Button_Update(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0, game->inputBits);
  }
}

// The name entry after the fades: what the frame draws, then what its buttons do.
void RunNameEntry(Game* game, const CraftScreenLayout& layout) {
  const bool special = CraftResultIsSpecial(layout.screen);
  const bool imeOn = ImeInput_IsOn(game->ime);
  // The input bits are cleared before the buttons update, so neither button can be clicked while
  // the input method is on.
  if (imeOn) {
    game->inputBits = 0;
  }
  UpdateButton(game, kAcceptButton);
  UpdateButton(game, kBackButton);
  // Typed characters are taken before the name line is drawn and cleared at the end of the frame,
  // whether or not accept or back acted.
  CraftNaming_TakeTypedChars(layout.dropsCutPair);
  if (layout.drawsValueColumn) {
    DrawValueColumn(game, game->craftResult);
  } else {
    DrawItemStatLines(game, kStatsAt.x, kStatsAt.y, &game->craftResult);
  }
  if (imeOn) {
    DrawComposition(game);
  }
  DrawPair(game, MenuText(game, kPromptText), kPromptAt, kBlack, kPromptColour, 1);
  DrawNameLine(game, layout, special);
  if (game->cursorSprite != nullptr) {
    Sprite_SetPos(*game->cursorSprite, game->mouseX, game->mouseY);
    Sprite_DrawAnimated(*game->cursorSprite, *game->backSurface, 0, 0);
  }
  Present(game);
  // Back only sets the phase, so the slots keep their placed items for the select phase.
  if (MenuButtonReleased(game, kBackButton) && !special) {
    game->craftPhase = 0;
  }
  // CraftAccept refuses an empty name on a normal result, and then the frame stays in naming.
  if (MenuButtonReleased(game, kAcceptButton)) {
    CraftAccept(game, layout.screen);
  }
  TypedChars_Clear();
}

// The bank makes accept and back with the menu. Without either the naming
// could not be left, so it goes back to the select phase as back does; after
// the special recipe, which may not go back, it needs accept alone and,
// without it, accepts (the result has its fixed name). True when it left.
bool LeftForWantOfExit(Game* game, const CraftScreenLayout& layout) {
  if (CraftResultIsSpecial(layout.screen)) {
    if (!ScreenExitMissing(game, kAcceptButton, "naming")) {
      return false;
    }
    CraftAccept(game, layout.screen);
  } else {
    if (!ScreenExitMissing(game, {kAcceptButton, kBackButton}, "naming")) {
      return false;
    }
    game->craftPhase = 0;
  }
  // The typed characters are cleared here too because RunNameEntry, which otherwise clears them,
  // does not run.
  TypedChars_Clear();
  return true;
}

}  // namespace

void CraftNaming_RunFrame(Game* game, const CraftScreenLayout& layout) {
  // Every stage needs both surfaces for ModulateSurfaces.
  if (game->backSurface == nullptr || game->sceneSurface == nullptr) {
    return;
  }
  if (LeftForWantOfExit(game, layout)) {
    return;
  }
  Surface& back = *game->backSurface;
  std::int32_t& fadeIn = game->craftAnim[2];
  // The light is 95 plus the counter, which falls by 2 each frame; a counter of 6 gives lights
  // 101, 99 and 97 over three frames, and reaching 0 ends the stage.
  if (fadeIn >= 1) {
    const std::int32_t light = kDimmed + fadeIn;
    ModulateSurfaces(back, *game->sceneSurface, light, light, light);
    fadeIn -= kFadeInStep;
    Present(game);
    // The input method's name is queried once, on the fade-in's last frame, before the name entry
    // draws it.
    if (fadeIn < 1) {
      ImeInput_QueryImeName(game->ime);
    }
    return;
  }
  ModulateSurfaces(back, *game->sceneSurface, kDimmed, kDimmed, kDimmed);
  std::int32_t& burst = game->craftAnim[3];
  // Each burst frame uses the counter as the fade for the burst and the placed pictures, then
  // lowers it by 4; a counter of 12 runs three frames.
  if (burst > 0) {
    const std::int32_t fade = burst;
    DrawBurst(game, SDM_FADE, fade);
    burst -= kBurstStep;
    DrawPlacedPictures(game, fade);
    Present(game);
    return;
  }
  // After the burst, its label is still drawn each frame in alpha mode with fade 0.
  DrawBurst(game, SDM_ALPHA, 0);
  std::int32_t& resultFade = game->craftAnim[1];
  // The clamp holds the fade at 128 however many frames pass; the cross-fade is not a separate
  // stage, so name entry runs during it.
  resultFade = std::min(resultFade + kResultStep, kOpaque);
  DrawPlacedPictures(game, resultFade);
  DrawFadedPicture(game, game->craftResult.pictureFrame, kOpaque - resultFade);
  RunNameEntry(game, layout);
}
