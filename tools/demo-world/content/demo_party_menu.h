#pragma once
// The demo world's party menu: its bank (text 52) over the widget art and the
// title's option and the saves' slot pictures, with every widget of the frame,
// the formation, journal and system tabs, the options page (sprite 12, label
// 16, sliders 3-5, toggles 29-30, buttons 25-27) and the slot pages (sprite
// 13, label 17, buttons 30-41); the portraits (picture text 20), the member
// faces, the element frames of label 3 and the craft button's frames. Texts
// 7500-7599. The layout is public so tests can point at the widgets.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/character_record.h"

namespace datakit {

// Tab toggle i at (DEMO_MENU_TAB_X + i * DEMO_MENU_TAB_STEP, DEMO_MENU_TAB_Y),
// of the widget art's toggle size.
inline constexpr std::int32_t DEMO_MENU_TAB_X = 36;
inline constexpr std::int32_t DEMO_MENU_TAB_STEP = 104;
inline constexpr std::int32_t DEMO_MENU_TAB_Y = 20;
// The close button (wide).
inline constexpr std::int32_t DEMO_MENU_CLOSE_X = 650;
inline constexpr std::int32_t DEMO_MENU_CLOSE_Y = 548;
// System buttons 2-6 (save, load, options, quit, title), wide, down a column.
inline constexpr std::int32_t DEMO_MENU_SYSTEM_X = 340;
inline constexpr std::int32_t DEMO_MENU_SYSTEM_Y = 170;
inline constexpr std::int32_t DEMO_MENU_SYSTEM_STEP = 60;
// Member selectors 7-12, faces of DEMO_MENU_FACE_SIZE.
inline constexpr std::int32_t DEMO_MENU_MEMBER_X = 36;
inline constexpr std::int32_t DEMO_MENU_MEMBER_Y = 530;
inline constexpr std::int32_t DEMO_MENU_MEMBER_STEP = 64;
inline constexpr std::int32_t DEMO_MENU_FACE_SIZE = 56;

// The element icons of label 3 (text 7502): frame e for element e, a square
// of DEMO_ELEMENT_ICON_SIZE with the element's character, for every element
// the battle knows.
inline constexpr std::int32_t DEMO_ELEMENT_ICONS = 6;
inline constexpr std::int32_t DEMO_ELEMENT_ICON_SIZE = 40;

// The party the demo starts with: the hero, the friend (person 2) and a
// third member (person 4), who join on the first entry into the village (the
// tables give the third member's names).
inline constexpr std::int32_t DEMO_PERSON_FRIEND = 2;
inline constexpr std::int32_t DEMO_PERSON_THIRD = 4;
inline constexpr std::int32_t DEMO_TEXT_THIRD_NAME1 = 7531;
inline constexpr std::int32_t DEMO_TEXT_THIRD_NAME2 = 7532;
// The journal variable the joining raises.
inline constexpr std::int32_t DEMO_JOURNAL_START_VAR = 2000;

std::span<const DemoText> DemoPartyMenuTexts();

// The menu's look of party member `member` (0 hero, 1 friend, 2 the third,
// 3 the summoner, 4 the brewer, 5 the merchant, 6 the girl): selector,
// portrait and battle portrait frames and element.
inline constexpr std::int32_t DEMO_MENU_LOOKS = 7;
void SetDemoMenuLooks(CharacterRecord& person, std::int32_t member);
// The frames alone, the element left as it is.
void SetDemoMenuFrames(CharacterRecord& person, std::int32_t member);
// The first character of the member's name (UTF-8, demo_marks.h), drawn into
// his portraits; "" past the looks.
const char* DemoMemberGlyph(std::int32_t member);

// The start of the village's script 0: on the first entry the friend and the
// third member join and journal variable 2000 becomes 1; then, on every
// entry, the run goes on in script `next`.
void AddDemoFirstVisitJoins(ScriptBankBuilder& bank, ScriptLabel zero, ScriptLabel next);

// Writes the bank and the menu's pictures under outDir; false when a file
// cannot be written.
bool WriteDemoPartyMenu(const std::string& outDir);

}  // namespace datakit
