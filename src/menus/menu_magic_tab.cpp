/*
 * Draws the magic tab each frame and casts the magics that work on the party. DrawMagicList lays
 * out the learned magics, tracks the hovered one in g_SelectedMagic and reports a click on a
 * usable one. CastMenuMagic then applies a party-wide magic at once; a one-target magic goes into
 * g_PendingMenuMagic, with its caster's slot in g_PendingMenuMagicCaster. The next released member
 * button hands that target to ApplyPendingMagic, which charges the caster and applies the effect.
 */
#include "menus/menu_magic_tab.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/anim_script.h"
#include "engine/game_script.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "menus/menu_member_panels.h"
#include "menus/party_menu_callbacks.h"
#include "menus/party_menu_globals.h"

std::int32_t g_PendingMenuMagicCaster = 0;

namespace {

constexpr std::int32_t kClearPoison = 8;
constexpr std::int32_t kClearConfusion = 9;
constexpr std::int32_t kClearUnruly = 10;
constexpr std::int32_t kClearSeals = 11;
constexpr std::int32_t kClearStun = 12;
constexpr std::int32_t kHealHp = 13;
constexpr std::int32_t kAllySide = 1;
constexpr std::int32_t kOneTarget = 1;
constexpr std::int32_t kLastPartyPattern = 4;

constexpr std::int32_t kMagicSprite = 5;
constexpr std::int32_t kIconLabel = 4;
constexpr std::int32_t kCostTextBase = 460;
// The colour code the cost line starts with once drawn.
constexpr const char* kCostColour = "-c200200200";
// A colour code is "-c" and nine digits, 11 bytes; lines are recoloured by overwriting that
// prefix.
constexpr std::size_t kColourCodeBytes = 11;
constexpr std::size_t kCostLineSize = 512;

// The caster pays the pending magic and its effect reaches the target.
void ApplyPendingMagic(Game* game, CharacterRecord& target) {
  const MagicRecord* magic = FindMagic(g_PendingMenuMagic);
  // Cleared before the lookups, so the magic is used at most once even when the caster or the
  // magic turns out missing.
  g_PendingMenuMagic = -1;
  CharacterRecord* caster =
      g_PendingMenuMagicCaster >= 0 && g_PendingMenuMagicCaster < PARTY_SLOT_COUNT
          ? game->party[static_cast<std::size_t>(g_PendingMenuMagicCaster)]
          : nullptr;
  if (magic == nullptr || caster == nullptr) {
    return;
  }
  // The cost is paid here, when the target is chosen, not at the click that picked the magic.
  caster->mp -= magic->mpCost;
  ApplyEffectToCharacter(game, target, magic->effect);
  StartMenuEffect(magic->effect);
}

std::int32_t FirstLearnedMagic(const CharacterRecord& member) {
  for (std::int32_t i = 0; i < CHARACTER_MAGIC_COUNT; ++i) {
    if (LearnedMagic(member, i) != nullptr) {
      return i;
    }
  }
  return -1;
}

// The member buttons: a release selects the member and gives a pending magic
// its target.
void UpdateTargetButtons(Game* game) {
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    if (!UpdateMemberButton(game, k)) {
      continue;
    }
    ApplyPendingMagic(game, *game->party[static_cast<std::size_t>(k)]);
    ShowMenuMember(game, k);
  }
}

// Text `textId` drawn as "<colour>%s" at (x, y) in the first colour and again
// in the second one pixel up and left.
void DrawTwoColours(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y) {
  DrawMenuTextPair(game, MenuText(game, textId), x, y, "-c200200200", "-c000050240", -1, 2, 4);
}

}  // namespace

std::string MagicCostLine(Game* game, const CharacterRecord& member, const MagicRecord& magic) {
  char plain[kCostLineSize];
  std::snprintf(plain, sizeof plain, "%s %d", MenuText(game, kCostTextBase + member.titleIndex),
                static_cast<int>(magic.mpCost));
  // A line of 11 bytes or more loses its first 11 bytes to the code, so a 14-byte line keeps only
  // its last 3. A 6-byte line gets the code in front instead, 17 bytes in all.
  if (std::strlen(plain) >= kColourCodeBytes) {
    std::memcpy(plain, kCostColour, kColourCodeBytes);
    return plain;
  }
  return std::string(kCostColour) + plain;
}

namespace {

void DescribeMagic(Game* game, const CharacterRecord& member, const MagicRecord& magic) {
  Surface& back = *game->backSurface;
  DrawTwoColours(game, magic.nameTextId, 456, 116);
  std::string cost = MagicCostLine(game, member, magic);
  DrawFormattedText(cost.c_str(), 600, 116, back, 0, 2);
  // Works because MagicCostLine always starts with an 11-byte code. The line is drawn grey and
  // then blue, one pixel up and to the left.
  cost.replace(0, kColourCodeBytes, "-c000050240");
  DrawFormattedText(cost.c_str(), 599, 115, back, 0, 2);
  DrawTwoColours(game, magic.descTextId, 456, 140);
  if (TextLabel* icon = game->labels[kIconLabel]) {
    icon->frame = magic.menuFrame;
    TextLabel_Draw(*icon, back, 0, 0);
  }
}

// The magic list; returns the hovered usable entry clicked, or -1.
std::int32_t DrawMagicList(Game* game, const CharacterRecord& member) {
  Surface& back = *game->backSurface;
  std::int32_t cast = -1;
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < CHARACTER_MAGIC_COUNT; ++i) {
    const MagicRecord* magic = LearnedMagic(member, i);
    if (magic == nullptr) {
      continue;
    }
    // Places follow the count of learned entries, so unlearned entries leave no gap.
    const MenuPoint at = LearnedMagicPlace(n++);
    const bool hovered = at.x + 1 < game->mouseX && game->mouseX < at.x + 161 &&
                         at.y + 1 < game->mouseY && game->mouseY < at.y + 25;
    if (hovered) {
      g_SelectedMagic = i;
    }
    char line[kCostLineSize];
    std::snprintf(line, sizeof line, "-c000000000%s", MenuText(game, magic->nameTextId));
    DrawFormattedText(line, at.x, at.y, back, 2, 4);
    if (!IsMenuUsableMagic(member, *magic)) {
      // The same buffer is reused and only its colour prefix changes between the shadow and the
      // top layer. The top layer is drawn one pixel down and right for unusable magics and up and
      // left for usable ones.
      std::memcpy(line, "-c176113056", kColourCodeBytes);
      DrawFormattedText(line, at.x + 1, at.y + 1, back, 2, 6);
      continue;
    }
    std::memcpy(line, hovered ? "-c255000000" : "-c255255255", kColourCodeBytes);
    DrawFormattedText(line, at.x - 1, at.y - 1, back, 2, 6);
    // Only usable entries can be clicked; an unusable one is shown but never returned.
    if (hovered && (game->inputBits & MB_LEFT_CLICK) != 0) {
      cast = i;
    }
  }
  // With nothing learned, UpdateMagicTab looks for the first learned entry, finds -1 again, and
  // describes nothing.
  if (n == 0) {
    g_SelectedMagic = -1;
  }
  return cast;
}

}  // namespace

const MagicRecord* MagicOfEntry(const CharacterRecord& member, std::int32_t i) {
  return i < 0 || i >= CHARACTER_MAGIC_COUNT ? nullptr : FindMagic(member.magics[i]);
}

const MagicRecord* LearnedMagic(const CharacterRecord& member, std::int32_t i) {
  const MagicRecord* magic = MagicOfEntry(member, i);
  return magic != nullptr && magic->requiredLevel <= member.level ? magic : nullptr;
}

bool IsMenuUsableMagic(const CharacterRecord& member, const MagicRecord& magic) {
  return magic.menuUsable != 0 && member.mp >= magic.mpCost;
}

void ApplyEffectToCharacter(Game* /*game*/, CharacterRecord& member, std::int32_t effect) {
  const ToolFunctionRecord* row = FindToolFunction(effect);
  if (row == nullptr) {
    return;
  }
  if (row->kind == TOOL_FUNCTION_CURE) {
    switch (row->subtype) {
      case kClearPoison:
        member.poisoned = 0;
        break;
      case kClearConfusion:
        member.confused = 0;
        break;
      case kClearUnruly:
        member.unruly = 0;
        break;
      case kClearSeals:
        member.attackSealed = member.magicSealed = member.itemSealed = member.escapeSealed = 0;
        break;
      case kClearStun:
        member.stunned = 0;
        break;
      default:
        break;
    }
  } else if (row->kind == TOOL_FUNCTION_RESTORE && row->subtype == kHealHp) {
    ChangeCharacterHp(&member, row->value);
  }
}

void StartMenuEffect(std::int32_t effect) {
  const ToolFunctionRecord* row = FindToolFunction(effect);
  if (row == nullptr || row->menuPicture <= 0 || row->menuScript <= 0) {
    return;
  }
  // The old sprite is deleted first, so only one menu effect runs at a time.
  DeleteMenuEffectSprite();
  g_MenuEffectSprite = new Sprite;
  Sprite_Construct(*g_MenuEffectSprite);
  Sprite_Load(*g_MenuEffectSprite, row->menuPicture, GameScript_Get(row->menuScript));
}

void CastMenuMagic(Game* game, CharacterRecord& caster, std::int32_t i) {
  // Any magic still waiting for a target is dropped whenever another entry is cast.
  g_PendingMenuMagic = -1;
  const MagicRecord* magic = MagicOfEntry(caster, i);
  if (magic == nullptr || magic->side != kAllySide) {
    return;
  }
  if (magic->targetPattern == kOneTarget) {
    // Stores the magic's number, not the entry index; ApplyPendingMagic looks the number up
    // directly.
    g_PendingMenuMagic = caster.magics[i];
    return;
  }
  if (magic->targetPattern < 2 || magic->targetPattern > kLastPartyPattern) {
    return;
  }
  // Affordability was checked when DrawMagicList let the entry be clicked.
  caster.mp -= magic->mpCost;
  for (CharacterRecord* member : game->party) {
    if (member != nullptr) {
      ApplyEffectToCharacter(game, *member, magic->effect);
    }
  }
  StartMenuEffect(magic->effect);
}

void RunMenuEffectSprite(Game* game) {
  if (g_MenuEffectSprite != nullptr && game->backSurface != nullptr &&
      Sprite_RunScript(*g_MenuEffectSprite, *game->backSurface, 0, 0, -1) == 0) {
    DeleteMenuEffectSprite();
  }
}

void UpdateMagicTab(Game* game) {
  if (game->backSurface == nullptr || MenuMemberOf(game) == nullptr) {
    return;
  }
  RunMemberTabCommon(game, kMagicSprite);
  // Target buttons run before the list, so a magic left pending by an earlier frame's click gets
  // its target before a new cast can clear it.
  UpdateTargetButtons(game);
  CharacterRecord& member = *MenuMemberOf(game);
  DrawMemberPanels(game, member, MEMBER_PANELS_MAGIC);
  const std::int32_t cast = DrawMagicList(game, member);
  if (g_SelectedMagic == -1) {
    g_SelectedMagic = FirstLearnedMagic(member);
  }
  if (const MagicRecord* selected = MagicOfEntry(member, g_SelectedMagic)) {
    DescribeMagic(game, member, *selected);
  }
  if (cast >= 0) {
    // Recorded before casting so a pending one-target magic knows whom to charge. g_SelectedMagic
    // is the clicked entry, because the hover that set cast also selected it.
    g_PendingMenuMagicCaster = game->menuMember;
    CastMenuMagic(game, member, g_SelectedMagic);
  }
  RunMenuEffectSprite(game);
}
