/*
 * Builds, runs and frees the party menu. OpenPartyMenu saves the music to restore later, empties
 * the widget pools and runs script 0 of the menu bank to make the widgets. It then wires
 * callbacks, tints the markers, fills the member slots and selects the status tab and the first
 * filled member, and only then enters GS_PARTY_MENU. RunPartyMenu moves the cursor each frame,
 * calls the current tab's update and acts on at most one released system button. ClosePartyMenu
 * frees what the opening made, and a null menuScript is what FreePartyMenuOnTeardown reads as no
 * menu built.
 */
#include "menus/party_menu_frame.h"

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/title/title_menu.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/options_screen.h"
#include "game/ui/screen_exit.h"
#include "game/ui/screen_fade.h"
#include "game/ui/screen_present.h"
#include "game/ui/widget_pools.h"
#include "game/world/field_frame.h"
#include "game/world/scene.h"
#include "menus/party_menu_callbacks.h"
#include "menus/party_menu_globals.h"
#include "menus/party_menu_tabs.h"

namespace {

// "人頭讀取失敗", "人物動畫讀取失敗"
constexpr const char* kPortraitFailed = "\xA4\x48\xC0\x59\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1";
constexpr const char* kAnimFailed =
    "\xA4\x48\xAA\xAB\xB0\xCA\xB5\x65\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1";
constexpr std::int32_t kOpaqueCopy = 1;
// Offsets added to the caption of each of buttons 2 to 6. A second pass over the same buttons
// would shift them twice.
constexpr std::int32_t kSystemCaptionDx = 52;
constexpr std::int32_t kSystemCaptionDy = 12;
constexpr std::int32_t kFullFade = 128;

// One tinted marker: the anim widget's pool number and the red, green and blue of its additive
// tint.
struct MarkerLook {
  std::int32_t anim;
  std::int32_t r;
  std::int32_t g;
  std::int32_t b;
};
// Anims 1, 8 and 12 are also in kHiddenMarkers, so they are tinted but start undrawn. Only anim 0
// is both tinted and drawn from the opening.
constexpr MarkerLook kMarkerLooks[] = {
    {0, 32, 128, 128}, {1, 128, 128, 32}, {8, 32, 32, 128}, {12, 32, 128, 128}};
// Anim widgets whose drawFlag is cleared at the opening.
constexpr std::int32_t kHiddenMarkers[] = {1, 8, 9, 10, 11, 12};

// Allocates the bank and the item sprite that FreeMenuWidgets deletes. The bank is only
// constructed here and RunMenuBank loads it.
void NewMenuSprites(Game* game) {
  game->menuScript = new ScriptBank;
  ScriptBank_Construct(game->menuScript);
  game->itemSprite = new Sprite;
  Sprite_Construct(*game->itemSprite);
  Sprite_Load(*game->itemSprite, MENU_ITEM_PICTURE, nullptr);
}

void RunMenuBank(Game* game) {
  // A missing bank leaves every script absent: the menu is empty, not broken.
  ScriptBank_Load(game->menuScript, TextRes_GetString(&game->textRes, game->stateArg));
  // The counter goes to 0 after the load so that script 0 runs from its first instruction.
  game->menuScript->pc = 0;
  // Script 0 fills the pools that every later step of the opening reads by number, so it must run
  // before WireCallbacks and the rest.
  RunEventScript(game, game->menuScript, 0, false);
}

// The portrait is built by code, not by the script. On failure only a message is shown, and the
// toggle stays allocated for FreeMenuWidgets to delete.
void MakePortrait(Game* game) {
  game->menuPortrait = new ToggleButton;
  ToggleButton_Construct(*game->menuPortrait);
  ToggleButton_Setup(*game->menuPortrait, MENU_PORTRAIT_PICTURE, MENU_PORTRAIT_X, MENU_PORTRAIT_Y,
                     -1, -1, -1, -1);
  // The set-up reports success whatever the picture did: ask the sprite.
  Sprite* sprite = game->menuPortrait->sprite;
  if (sprite == nullptr || sprite->picture == nullptr) {
    Game_MessageBox(game, kPortraitFailed);
    return;
  }
  Picture_SetAlphaMode(*sprite->picture, kOpaqueCopy);
}

// A pool slot the script did not fill stays null and is skipped: that control simply gets no
// callback.
void Wire(ToggleButton* toggle, MenuCallback callback) {
  if (toggle != nullptr) {
    toggle->onClick = callback;
  }
}

// Binds the tab, member, auto-battle and item-filter toggles by their fixed pool ranges. A
// member's toggle and its button share one callback, so clicking either picks the same slot.
void WireCallbacks(Game* game) {
  for (std::int32_t i = 0; i < PARTY_MENU_TAB_COUNT; ++i) {
    Wire(game->toggles[MENU_TAB_TOGGLE + i], MENU_TAB_CALLBACKS[i]);
  }
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    Wire(game->toggles[MENU_MEMBER_TOGGLE + k], MENU_MEMBER_CALLBACKS[k]);
    if (Button* button = game->buttons[MENU_MEMBER_BUTTON + k]) {
      button->onClick = MENU_MEMBER_CALLBACKS[k];
    }
    Wire(game->toggles[MENU_AUTO_OFF_TOGGLE + k], MENU_AUTO_OFF_CALLBACKS[k]);
    Wire(game->toggles[MENU_AUTO_ON_TOGGLE + k], MENU_AUTO_ON_CALLBACKS[k]);
  }
  for (std::int32_t i = 0; i < MENU_ITEM_FILTER_COUNT; ++i) {
    Wire(game->toggles[MENU_ITEM_FILTER_TOGGLE + i], MENU_ITEM_FILTER_CALLBACKS[i]);
  }
  // The first item filter starts selected, so filter 0 is the active one when the items tab is
  // first shown.
  if (ToggleButton* first = game->toggles[MENU_ITEM_FILTER_TOGGLE]) {
    first->selected = 1;
  }
}

void PlaceSystemCaptions(Game* game) {
  for (std::int32_t i = MENU_SAVE_BUTTON; i <= MENU_TITLE_BUTTON; ++i) {
    if (Button* button = game->buttons[i]) {
      button->captionX += kSystemCaptionDx;
      button->captionY += kSystemCaptionDy;
      button->shadowOffset = 1;
    }
  }
}

void SetUpMarkers(Game* game) {
  for (const MarkerLook& look : kMarkerLooks) {
    AnimWidget* anim = game->anims[look.anim];
    if (anim == nullptr || anim->sprite == nullptr) {
      continue;
    }
    Sprite& sprite = *anim->sprite;
    // Only the bits under SPRITE_DRAW_MODE_MASK are replaced by the additive tint mode. The
    // sprite's other draw flags are kept.
    sprite.drawMode = (sprite.drawMode & ~SPRITE_DRAW_MODE_MASK) | SDM_TINT_ADD;
    sprite.tintR = look.r;
    sprite.tintG = look.g;
    sprite.tintB = look.b;
    sprite.fade = kFullFade;
  }
  for (const std::int32_t i : kHiddenMarkers) {
    if (AnimWidget* anim = game->anims[i]) {
      anim->drawFlag = 0;
    }
  }
}

void SelectToggle(ToggleButton* toggle, bool selected) {
  if (toggle != nullptr) {
    toggle->selected = selected ? 1 : 0;
  }
}

// Anim 2 + slot: action 14 of the member's field set, looping at the
// member's formation place. The script may have used the pool slot: what is
// there goes first.
void MakeMemberAnim(Game* game, std::int32_t slot, const CharacterRecord& member) {
  // A reference into the pool: the script's widget is deleted and the new one is written back into
  // the same slot.
  AnimWidget*& anim = game->anims[MENU_MEMBER_ANIM + slot];
  AnimWidget_Delete(anim);
  anim = new AnimWidget;
  AnimWidget_Construct(*anim);
  const AniSetRecord* set = FindAniSet(member.fieldAnimSet);
  // FormationPlaceOf clamps the place, so the index stays within 0-5 whatever the record holds.
  const MenuPoint at = g_MenuFormationPositions[FormationPlaceOf(member)];
  // A member whose field set is not found gets no action and falls into the failure message. The
  // new widget stays in the pool.
  const AniActionEntry* action = set != nullptr ? &set->actions[MENU_MEMBER_ACTION] : nullptr;
  if (action == nullptr ||
      !AnimWidget_Setup(*anim, action->picture, at.x, at.y, AWM_LOOP, 1, action->ticksPerFrame)) {
    Game_MessageBox(game, kAnimFailed);
    return;
  }
  // The loop covers one direction's frames, starting at startFrame. The sprite's frameBase gets
  // the same start.
  anim->frameCount = action->framesPerDirection;
  anim->firstFrame = action->startFrame;
  anim->sprite->frameBase = action->startFrame;
  // A negative script number means the action has no script.
  if (action->script >= 0) {
    Sprite_SetScript(*anim->sprite, GameScript_Get(action->script));
  }
}

void SetUpMembers(Game* game) {
  // Each selector is hidden first, so empty slots stay hidden. Only filled slots are shown again
  // and get their frames and a new animation.
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    ToggleButton* selector = game->toggles[MENU_MEMBER_TOGGLE + k];
    if (selector != nullptr) {
      selector->visible = 0;
    }
    const CharacterRecord* member = game->party[k];
    if (member == nullptr) {
      continue;
    }
    // Any nonzero autoBattle counts as on. Both toggles are set as a pair, so exactly one of them
    // shows selected.
    const bool autoOn = member->autoBattle != 0;
    SelectToggle(game->toggles[MENU_AUTO_ON_TOGGLE + k], autoOn);
    SelectToggle(game->toggles[MENU_AUTO_OFF_TOGGLE + k], !autoOn);
    if (selector != nullptr) {
      selector->visible = 1;
      ToggleButton_SetFrames(*selector, member->menuFrame, member->portraitFrame);
    }
    MakeMemberAnim(game, k, *member);
  }
}

// The menu opens on the first filled slot (a script may have emptied 0).
void SelectFirstMember(Game* game) {
  // The status tab is both shown selected and made current, so RunPartyMenu dispatches to
  // UpdateStatusTab.
  SelectToggle(game->toggles[MENU_TAB_TOGGLE + MENU_TAB_STATUS], true);
  game->menuTab = MENU_TAB_STATUS;
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    if (game->party[k] != nullptr) {
      ShowMenuMember(game, k);
      return;
    }
  }
  // Reached only with every slot empty. ShowMenuMember is not called; slot 0 is selected directly
  // and the craft button is set up for it.
  SelectToggle(game->toggles[MENU_MEMBER_TOGGLE], true);
  game->menuMember = 0;
  SetupCraftButton(game, 0);
}

// The deletions of the closing that come after the fade.
void FreeMenuWidgets(Game* game) {
  Sprite_Delete(game->itemSprite);
  // Each pointer is cleared after its deletion, so none keeps referring to a freed object.
  game->itemSprite = nullptr;
  ToggleButton_Delete(game->menuPortrait);
  game->menuPortrait = nullptr;
  Game_FreeWidgetPools(game);
  if (game->menuScript != nullptr) {
    ScriptBank_Destruct(game->menuScript);
    delete game->menuScript;
    // A null menuScript is the sign FreePartyMenuOnTeardown reads as no menu built.
    game->menuScript = nullptr;
  }
}

// Where the close button leads: back to the state that opened the menu, with
// the music of the opening again.
void LeaveMenu(Game* game) {
  // returnState was set by whatever opened the menu. The fade and frees run inside ClosePartyMenu.
  game->state = game->returnState;
  ClosePartyMenu(game);
  // The id was stored at the top of OpenPartyMenu.
  Game_PlayMusic(game, g_ResumeMusicId);
}

}  // namespace

bool OpenPartyMenu(Game* game) {
  // Taken before anything of the menu runs, so LeaveMenu can play it again.
  g_ResumeMusicId = g_MusicId;
  // Emptied before the script fills the pools, so every number the menu reads is this bank's
  // widget or null.
  Game_ClearWidgetPools(game);
  // The opening starts with no effect sprite and with no chosen or pending magic.
  g_MenuEffectSprite = nullptr;
  NewMenuSprites(game);
  g_SelectedMagic = -1;
  g_PendingMenuMagic = -1;
  RunMenuBank(game);
  // Without its close button the menu could not be left: it closes before
  // anything of the party is set up.
  if (ScreenExitMissing(game, MENU_CLOSE_BUTTON, "party menu")) {
    LeaveMenu(game);
    // Still true: the state is now returnState, so the next dispatch runs the opener.
    return true;
  }
  MakePortrait(game);
  WireCallbacks(game);
  PlaceSystemCaptions(game);
  SetUpMarkers(game);
  SetUpMembers(game);
  SelectFirstMember(game);
  // No member is picked for a formation swap when the menu opens.
  game->formationSwap[SWAP_PICKED] = 0;
  SetCursorShape(0);
  // Set last, once everything is built.
  game->state = GS_PARTY_MENU;
  return true;
}

bool RunPartyMenu(Game* game) {
  if (game->cursorSprite != nullptr) {
    Sprite_SetPos(*game->cursorSprite, game->mouseX, game->mouseY);
  }
  // The tab's update runs first, so the button states read below are the ones from this frame's
  // update.
  MenuTabUpdateOf(game->menuTab)(game);
  if (MenuButtonReleased(game, MENU_CLOSE_BUTTON)) {
    LeaveMenu(game);
  } else if (MenuButtonReleased(game, MENU_QUIT_BUTTON)) {
    // Quit and title close the menu with the fade before changing state. Title also unloads the
    // scene before the title menu is entered.
    ClosePartyMenu(game);
    game->state = GS_QUIT;
  } else if (MenuButtonReleased(game, MENU_TITLE_BUTTON)) {
    ClosePartyMenu(game);
    UnloadScene(game);
    game->state = GS_TITLE;
    EnterTitleMenu(game);
  } else if (MenuButtonReleased(game, MENU_OPTIONS_BUTTON)) {
    // Options, load and save change only the state: nothing is freed and the frame is not
    // presented here.
    game->state = GS_ENTER_OPTIONS;
  } else if (MenuButtonReleased(game, MENU_LOAD_BUTTON)) {
    game->state = GS_ENTER_LOAD;
  } else if (MenuButtonReleased(game, MENU_SAVE_BUTTON)) {
    game->state = GS_ENTER_SAVE;
  } else if (game->state == GS_PARTY_MENU) {
    DrawCursorAndPresent(game);
  }
  return true;
}

void ClosePartyMenu(Game* game, bool fade) {
  DeleteMenuEffectSprite();
  DeleteFieldSnapshot(game);
  if (fade) {
    FadeToBlack(game);
  }
  FreeMenuWidgets(game);
}

void FreePartyMenuOnTeardown(Game* game) {
  // A null bank means no menu is built or it was already closed.
  if (game->menuScript == nullptr) {
    return;
  }
  // The volume control is deleted before the menu's pools are freed.
  OptionsScreen_DeleteVolumeControl(game);
  ClosePartyMenu(game, false);
}
