#pragma once
// What the status, magic, equipment and items tabs of the party menu share:
// the selected member's panels (title line, stats, statuses, equipment), the
// member buttons 19-24 and the start of the magic, equipment and items tabs'
// frames.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "menus/party_menu_globals.h"

class Game;
struct CharacterRecord;

// Where the panels go: the status tab has a layout of its own, the other
// three tabs share the magic tab's.
enum MemberPanelLayout : std::int32_t {
  MEMBER_PANELS_STATUS = 0,
  MEMBER_PANELS_MAGIC = 1,
};

// The member in party slot Game.menuMember; null for an empty slot or one
// outside the party.
CharacterRecord* MenuMemberOf(Game* game);
// Text `textId`, or "" when it is missing.
const char* MenuText(Game* game, std::int32_t textId);
// `text` as "<first>%s" at (x, y), then as "<second>%s" at (x + shift,
// y + shift), both with the gaps given. Every line fits its buffer whatever
// the text's length.
void DrawMenuTextPair(Game* game, const char* text, std::int32_t x, std::int32_t y,
                      const char* first, const char* second, std::int32_t shift,
                      std::int32_t charGap, std::int32_t lineGap);

// Where the n-th learned magic is listed: two columns of eleven.
MenuPoint LearnedMagicPlace(std::int32_t n);

// The stats panel's text: name, level, experience, HP, MP, then base and
// effective attack, defence, magic, skill, speed and agility; the dark pass
// or the coloured one.
std::string StatsPanelText(Game* game, const CharacterRecord& member, bool coloured);
// The stats panel, base and effective, in its dark and coloured passes.
void DrawStatsPanel(Game* game, const CharacterRecord& member);
// Title line, texts 410/411, stats panel, status list and equipment list.
void DrawMemberPanels(Game* game, const CharacterRecord& member, MemberPanelLayout layout);

// Member button 19 + k updated and its member's name drawn on it; true when
// it was released over a filled party slot.
bool UpdateMemberButton(Game* game, std::int32_t k);
// Member buttons 19-24; a release chooses that member (ShowMenuMember).
void UpdateMemberButtons(Game* game);
// Labels drawn where their sprites are.
void DrawMenuLabels(Game* game, std::initializer_list<std::int32_t> labels);
// Sprites 0, 1, 2 and `page`, the tab toggles and the portrait, labels 1-3,
// the close button and label 18.
void RunMemberTabCommon(Game* game, std::int32_t page);
