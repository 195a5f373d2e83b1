/*
 * Builds the party menu's content: the widget pictures (portraits, member faces, element icons,
 * craft button, auto-pair toggles and the backdrop pieces) and a script bank whose script 0
 * creates every widget. kPartyMenuTexts maps each text id to a file name or caption, and both
 * writers look names up in it. WriteDemoPartyMenu makes the folders first, then writes the
 * pictures, then the bank. The public helpers point a CharacterRecord's frame indices into the
 * portrait and face pictures, and add the village's first-visit join script.
 */
#include "demo-world/content/demo_party_menu.h"

#include <utility>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_marks.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_saves.h"
#include "demo-world/content/demo_title.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::int32_t kTextMenuBank = 52;
constexpr std::int32_t kTextPortraits = 20;
constexpr std::int32_t kTextFaces = 7501;
constexpr std::int32_t kTextElements = 7502;
constexpr std::int32_t kTextCraft = 7503;
constexpr std::int32_t kTextAutoPair = 7504;
constexpr std::int32_t kTextMenuBackground = 7505;
constexpr std::int32_t kTextBand = 7506;
constexpr std::int32_t kTextPage = 7507;
constexpr std::int32_t kTextTabCaptions = 7510;  // 7510-7516
constexpr std::int32_t kTextClose = 7517;
constexpr std::int32_t kTextManual = 7520;
constexpr std::int32_t kTextAuto = 7521;
constexpr std::int32_t kTextFilterCaptions = 7522;  // 7522-7525
constexpr std::int32_t kTextSystemCaptions = 7526;  // 7526-7530

// The tabs', filters' and close button's captions lead with the spaces that
// centre them on their art (DEMO_CAPTION_RISE).
constexpr DemoText kPartyMenuTexts[] = {
    DemoText{kTextMenuBank, "script\\menu.scr"},
    DemoText{kTextPortraits, "pic\\portraits.pic"},
    DemoText{kTextFaces, "pic\\menu_faces.pic"},
    DemoText{kTextElements, "pic\\elements.pic"},
    DemoText{kTextCraft, "pic\\craft_button.pic"},
    DemoText{kTextAutoPair, "pic\\auto_pair.pic"},
    DemoText{kTextMenuBackground, "pic\\menu_bg.pic"},
    DemoText{kTextBand, "pic\\menu_band.pic"},
    DemoText{kTextPage, "pic\\menu_page.pic"},
    DemoText{kTextTabCaptions + 0, "    \xAA\xAC\xBA\x41" /* 狀態 */},
    DemoText{kTextTabCaptions + 1, "    \xAA\x6B\xB3\x4E" /* 法術 */},
    DemoText{kTextTabCaptions + 2, "    \xB8\xCB\xB3\xC6" /* 裝備 */},
    DemoText{kTextTabCaptions + 3, "    \xAA\xAB\xAB\x7E" /* 物品 */},
    DemoText{kTextTabCaptions + 4, "    \xB0\x7D\xA7\xCE" /* 陣形 */},
    DemoText{kTextTabCaptions + 5, "    \xA4\xE9\xBB\x78" /* 日誌 */},
    DemoText{kTextTabCaptions + 6, "    \xA8\x74\xB2\xCE" /* 系統 */},
    DemoText{kTextClose, "      \xC3\xF6\xB3\xAC" /* 關閉 */},
    DemoText{kTextManual, " \xA4\xE2" /* 手 */},
    DemoText{kTextAuto, " \xA6\xDB" /* 自 */},
    DemoText{kTextFilterCaptions + 0, "    \xA5\xCE\xAB\x7E" /* 用品 */},
    DemoText{kTextFilterCaptions + 1, "    \xC4\x5F\xA5\xDB" /* 寶石 */},
    DemoText{kTextFilterCaptions + 2, "    \xAA\xBE\xC3\xD1" /* 知識 */},
    DemoText{kTextFilterCaptions + 3, "    \xB8\xCB\xB3\xC6" /* 裝備 */},
    DemoText{kTextSystemCaptions + 0, "\xA6\x73\xC0\xC9" /* 存檔 */},
    DemoText{kTextSystemCaptions + 1, "\xC5\xAA\xC0\xC9" /* 讀檔 */},
    DemoText{kTextSystemCaptions + 2, "\xB3\x5D\xA9\x77" /* 設定 */},
    DemoText{kTextSystemCaptions + 3, "\xC2\xF7\xB6\x7D" /* 離開 */},
    DemoText{kTextSystemCaptions + 4, "\xBC\xD0\xC3\x44" /* 標題 */},
};

// The members' colours: hero, friend, the third, the summoner, the brewer,
// the merchant, the girl.
// Each dark enough for the white character drawn on it.
constexpr std::uint16_t kMemberColours[DEMO_MENU_LOOKS] = {0x4B79, 0x3407, 0xBA8A, 0x8A5F,
                                                           0x1C0A, 0x9362, 0xB1EA};
// Member k's portrait is frame k and its dim face is frame kMemberCount + k. SetDemoMenuFrames
// relies on this numbering.
constexpr std::int32_t kMemberCount = DEMO_MENU_LOOKS;
// The members take elements 0-4 in turn.
constexpr std::int32_t kMemberElements = 5;
// The highest frame used is 31 + 1 = 32 (the forge's pressed face), so 33 frames are needed.
constexpr std::int32_t kCraftFrames = 33;
constexpr std::int32_t kPortraitWidth = 100;
constexpr std::int32_t kPortraitHeight = 120;
constexpr std::int32_t kMenuPageX = 90;
constexpr std::int32_t kMenuPageY = 120;

// A solid face with a one-pixel rim in `rim`.
PictureFrame Framed(std::int32_t width, std::int32_t height, std::uint16_t face,
                    std::uint16_t rim) {
  // Every pixel is visited, but only the border ones are overwritten. A width or height of 1
  // therefore makes the whole frame rim.
  PictureFrame frame = SolidFrame(width, height, face, true);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
        frame.pixels[static_cast<std::size_t>(y * width + x)] = rim;
      }
    }
  }
  return frame;
}

std::uint16_t Dim(std::uint16_t colour) {
  // Halves every 565 channel at once. The shift lets each channel's low bit spill into the top bit
  // of the channel below, and the mask clears those spilled bits: 0xFFFF becomes 0x7FFF & 0x7BEF =
  // 0x7BEF.
  return static_cast<std::uint16_t>((colour >> 1) & 0x7BEF);
}

std::vector<PictureFrame> MenuPortraits() {
  std::vector<PictureFrame> frames;
  // Frame k is member k's portrait, matching portraitFrame = member.
  for (std::int32_t k = 0; k < kMemberCount; ++k) {
    PictureFrame portrait = Framed(kPortraitWidth, kPortraitHeight, kMemberColours[k], 0xFFFF);
    DrawDemoWordsCentred(portrait, 0, 0, kPortraitWidth, kPortraitHeight, DemoMemberGlyph(k),
                         Lettering{0xFFFF, 4});
    frames.push_back(portrait);
  }
  return frames;
}

// Lit faces first, then the dim ones, one of each per member look.
std::vector<PictureFrame> Faces() {
  std::vector<PictureFrame> frames;
  // Lit faces fill frames 0-6 and dim faces fill 7-13. menuFrame = kMemberCount + member therefore
  // selects frame 7 + member, the dim face.
  for (const bool lit : {true, false}) {
    for (std::int32_t k = 0; k < kMemberCount; ++k) {
      const std::uint16_t colour = kMemberColours[k];
      PictureFrame face = Framed(DEMO_MENU_FACE_SIZE, DEMO_MENU_FACE_SIZE,
                                 lit ? colour : Dim(colour), lit ? 0xFFE0 : 0x8410);
      DrawDemoWordsCentred(face, 0, 0, DEMO_MENU_FACE_SIZE, DEMO_MENU_FACE_SIZE, DemoMemberGlyph(k),
                           Lettering{static_cast<std::uint16_t>(lit ? 0xFFFF : 0xC618), 2});
      frames.push_back(face);
    }
  }
  return frames;
}

// Frame e for element e, its character on the element's colour: none (the
// battle's affinity treats 0 as neutral), then the five the affinity plays
// against each other, metal, wood, water, fire and earth.
std::vector<PictureFrame> Elements() {
  // The order of looks is the element number: frame 0 is the neutral icon and frames 1-5 the
  // others. Members only ever get elements 0-4 (member % kMemberElements).
  struct Look {
    const char* glyph;
    std::uint16_t colour;
  };
  const Look looks[DEMO_ELEMENT_ICONS] = {
      {"無", PackRgb565(110, 110, 120)}, {"金", PackRgb565(190, 150, 40)},
      {"木", PackRgb565(40, 130, 60)},   {"水", PackRgb565(40, 90, 200)},
      {"火", PackRgb565(200, 50, 40)},   {"土", PackRgb565(140, 95, 50)}};
  std::vector<PictureFrame> frames;
  for (const Look& look : looks) {
    PictureFrame icon = Framed(DEMO_ELEMENT_ICON_SIZE, DEMO_ELEMENT_ICON_SIZE, look.colour, 0xC618);
    DrawDemoWordsCentred(icon, 0, 0, DEMO_ELEMENT_ICON_SIZE, DEMO_ELEMENT_ICON_SIZE, look.glyph,
                         Lettering{DEMO_LETTER_COLOUR, 2});
    frames.push_back(icon);
  }
  return frames;
}

// The craft button's frames by skill, each saying what it does: normal 31
// (forge), 23 (brewing), 3 (spirit crafting), 15 (the merchant) and pressed
// one after each; the rest plain.
std::vector<PictureFrame> CraftFrames() {
  // Every frame starts as the plain button. The loop then overwrites frames 3, 4, 15, 16, 23, 24,
  // 31 and 32, so the rest stay plain.
  std::vector<PictureFrame> frames(kCraftFrames,
                                   Framed(DEMO_BUTTON_WIDTH, DEMO_BUTTON_HEIGHT, 0x4208, 0x8410));
  const std::pair<std::int32_t, const char*> kinds[] = {
      {31, "打造"}, {23, "釀藥"}, {3, "煉靈"}, {15, "叫商人"}};
  for (const auto& [normal, word] : kinds) {
    for (const bool pressed : {false, true}) {
      PictureFrame button =
          Framed(DEMO_BUTTON_WIDTH, DEMO_BUTTON_HEIGHT, pressed ? 0x8410 : 0xC618, 0xFFFF);
      DrawDemoWordsCentred(button, 0, 0, DEMO_BUTTON_WIDTH, DEMO_BUTTON_HEIGHT, word,
                           Lettering{0x2104, 1});
      // Normal at the listed index, pressed at the next: for the forge, 31 and 32, the pair the
      // craft button widget uses.
      frames[static_cast<std::size_t>(normal + (pressed ? 1 : 0))] = button;
    }
  }
  return frames;
}

// Disabled, normal, selected: light faces, the caption drawn at their
// top-left corner reads on them, in their middle (DEMO_CAPTION_RISE; the
// one-character captions lead with one space).
std::vector<PictureFrame> AutoPair() {
  std::vector<PictureFrame> frames;
  for (const auto& [face, rim] : {std::pair{std::uint16_t{0x4208}, std::uint16_t{0x8410}},
                                  {PackRgb565(185, 190, 205), std::uint16_t{0x8410}},
                                  {PackRgb565(255, 225, 140), std::uint16_t{0xFFFF}}}) {
    PictureFrame frame = Framed(32, DEMO_CAPTIONED_HEIGHT, face, rim);
    // Raising the hot spot by DEMO_CAPTION_RISE is what moves a caption drawn at the top-left
    // corner down into the face's middle.
    frame.hotY = DEMO_CAPTION_RISE;
    frames.push_back(frame);
  }
  return frames;
}

bool WriteMenuPictures(const std::string& outDir) {
  // Binds the outDir and the text table, so each call only names the text id whose file name
  // receives the frames.
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kPartyMenuTexts}, id, frames);
  };
  // The && chain stops at the first failed write, and the later pictures are then not written.
  return named(kTextPortraits, MenuPortraits()) && named(kTextFaces, Faces()) &&
         named(kTextElements, Elements()) && named(kTextCraft, CraftFrames()) &&
         named(kTextAutoPair, AutoPair()) &&
         named(kTextMenuBackground, {SolidFrame(800, 600, PackRgb565(24, 36, 40), false)}) &&
         named(kTextBand, {Framed(800, 64, PackRgb565(40, 60, 90), PackRgb565(200, 180, 120))}) &&
         named(kTextPage, {Framed(620, 400, PackRgb565(30, 44, 70), PackRgb565(150, 150, 200))});
}

void AddFrame(ScriptWriter& s) {
  // Widgets are created in this order: backdrop sprites (background, band, pages 7-9), then tabs,
  // selectors, filters, buttons, animations, the element label and the scroll bar.
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextMenuBackground, 0, 0, 0});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextBand, 0, 0, 1});
  for (const std::int32_t page : {7, 8, 9}) {
    s.Op(EV_NEW_SPRITE_WIDGET, {kTextPage, kMenuPageX, kMenuPageY, page});
  }
  for (std::int32_t i = 0; i < 7; ++i) {
    // Tab i is spaced DEMO_MENU_TAB_STEP apart and captioned with text kTextTabCaptions + i. For
    // example, i = 6 sits at x 36 + 6 * 104 = 660.
    s.Op(EV_NEW_TOGGLE, {kDemoTogglePicture, DEMO_MENU_TAB_X + i * DEMO_MENU_TAB_STEP,
                         DEMO_MENU_TAB_Y, 0, 1, 2, i, kTextTabCaptions + i});
  }
  for (std::int32_t k = 0; k < 6; ++k) {
    // The selectors take numbers 7-12, the member selectors the header documents, one per face
    // slot.
    s.Op(EV_NEW_TOGGLE, {kTextFaces, DEMO_MENU_MEMBER_X + k * DEMO_MENU_MEMBER_STEP,
                         DEMO_MENU_MEMBER_Y, 0, 3, 0, 7 + k, -1});
    s.Op(EV_NEW_TOGGLE, {kTextAutoPair, 0, 0, 0, 1, 2, 13 + k, kTextManual});
    s.Op(EV_NEW_TOGGLE, {kTextAutoPair, 0, 0, 0, 1, 2, 19 + k, kTextAuto});
    // The pick buttons fill a grid row by row: column k % DEMO_MENU_PICK_COLUMNS, row k /
    // DEMO_MENU_PICK_COLUMNS.
    s.Op(EV_NEW_BUTTON, {kDemoButtonPicture,
                         DEMO_MENU_PICK_X + (k % DEMO_MENU_PICK_COLUMNS) * DEMO_MENU_PICK_STEP_X,
                         DEMO_MENU_PICK_Y + (k / DEMO_MENU_PICK_COLUMNS) * DEMO_MENU_PICK_STEP_Y, 3,
                         2, 19 + k, -1, 0});
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    // The four filters form a 2 x 2 grid: i % 2 picks the column and i / 2 the row, with captions
    // kTextFilterCaptions + i.
    s.Op(EV_NEW_TOGGLE, {kDemoTogglePicture, DEMO_MENU_FILTER_X + (i % 2) * DEMO_MENU_FILTER_STEP_X,
                         DEMO_MENU_FILTER_Y + (i / 2) * DEMO_MENU_FILTER_STEP_Y, 0, 1, 2, 25 + i,
                         kTextFilterCaptions + i});
  }
  s.Op(EV_NEW_BUTTON,
       {kDemoButtonPicture, DEMO_MENU_CLOSE_X, DEMO_MENU_CLOSE_Y, DEMO_CAPTIONED_BUTTON_NORMAL,
        DEMO_CAPTIONED_BUTTON_PRESSED, 0, kTextClose, 0});
  // Uses the craft picture's frames 31 and 32, the forge's normal and pressed faces painted by
  // CraftFrames.
  s.Op(EV_NEW_BUTTON, {kTextCraft, 620, 90, 31, 32, 1, -1, 0});
  for (std::int32_t i = 0; i < 5; ++i) {
    // The system buttons take numbers 2-6, one per caption kTextSystemCaptions + i, down a column
    // DEMO_MENU_SYSTEM_STEP apart.
    s.Op(EV_NEW_BUTTON, {kDemoButtonPicture, DEMO_MENU_SYSTEM_X,
                         DEMO_MENU_SYSTEM_Y + i * DEMO_MENU_SYSTEM_STEP, DEMO_SYSTEM_BUTTON_NORMAL,
                         DEMO_SYSTEM_BUTTON_PRESSED, 2 + i, kTextSystemCaptions + i, 0});
  }
  for (const std::int32_t anim : {0, 1, 8, 9, 10, 11, 12}) {
    s.Op(EV_NEW_ANIM_WIDGET, {anim, kDemoAnimationPicture, 0, 0, AWM_LOOP, 1, 2});
  }
  // Shows the element icons from Elements(); the icon shown is picked by element number.
  s.Op(EV_NEW_LABEL, {kTextElements, 146, 90, 0, 3, -1});
  s.Op(EV_NEW_SCROLLBAR, {1,
                          kDemoScrollBarPicture,
                          680,
                          156,
                          0,
                          kDemoScrollBarPicture,
                          680,
                          140,
                          2,
                          3,
                          kDemoScrollBarPicture,
                          680,
                          316,
                          4,
                          5,
                          kDemoScrollBarPicture,
                          680,
                          156,
                          680,
                          292,
                          1,
                          0});
}

// The options page, laid out as the title's options.
void AddOptionsPage(ScriptWriter& s) {
  // Reuses the title's option pictures and the shared option widgets, behind sprite 12 and label
  // 16.
  s.Op(EV_NEW_SPRITE_WIDGET, {DEMO_OPTIONS_BACKDROP_PICTURE, 0, 0, 12});
  s.Op(EV_NEW_LABEL, {DEMO_OPTIONS_HEADER_PICTURE, 300, 30, 0, 16, -1});
  AddDemoOptionsWidgets(s, OPTIONS_MENU_POOLS);
}

// The save and load pages, as the title's load screen lays out its own.
void AddSlotPages(ScriptWriter& s) {
  // Uses the load screen's pictures and its slot layout. Slot buttons are numbered 30-39, then
  // load 40 and back 41; slot 9 sits at y 58 + 9 * 36 = 382.
  s.Op(EV_NEW_SPRITE_WIDGET, {DEMO_SLOT_BACKDROP_PICTURE, 0, 0, 13});
  s.Op(EV_NEW_LABEL, {DEMO_SLOT_PANEL_PICTURE, 52, 440, 0, 17, -1});
  for (std::int32_t k = 0; k < 10; ++k) {
    s.Op(EV_NEW_BUTTON, {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X,
                         DEMO_SLOT_BUTTON_Y + k * DEMO_SLOT_BUTTON_STEP, 0, 1, 30 + k, -1, 0});
  }
  s.Op(EV_NEW_BUTTON,
       {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X, DEMO_LOAD_BUTTON_Y, 0, 1, 40, -1, 0});
  s.Op(EV_NEW_BUTTON,
       {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X, DEMO_BACK_BUTTON_Y, 0, 1, 41, -1, 0});
}

bool WriteMenuBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  // Every part appends to this one writer, so all the widgets end up in script 0 in call order.
  ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  AddFrame(script);
  AddDemoMenuTabWidgets(script);
  AddDemoCraftWidgets(script);
  AddOptionsPage(script);
  AddSlotPages(script);
  return WriteNamedScriptBank(outDir, {kPartyMenuTexts}, kTextMenuBank, builder);
}

}  // namespace

std::span<const DemoText> DemoPartyMenuTexts() {
  // The span views the namespace-level array, so it stays valid for the whole program.
  return kPartyMenuTexts;
}

const char* DemoMemberGlyph(std::int32_t member) {
  // Returns the mark of the first entry whose looks equals member. No match, including a negative
  // member, gives "".
  for (const DemoPersonMark& mark : DemoPersonMarks()) {
    if (mark.looks == member) {
      return mark.mark;
    }
  }
  return "";
}

void SetDemoMenuFrames(CharacterRecord& person, std::int32_t member) {
  // Portrait and battle portrait share frame index member in the portraits picture. menuFrame is
  // the dim face at 7 + member in the faces picture.
  person.portraitFrame = member;
  person.menuFrame = kMemberCount + member;
  person.battlePortraitFrame = member;
}

void SetDemoMenuLooks(CharacterRecord& person, std::int32_t member) {
  SetDemoMenuFrames(person, member);
  // Elements cycle 0-4: member 5 (the merchant) gets 0, like the hero, and member 6 gets 1.
  person.element = member % kMemberElements;
}

// The flow runs from the first-visit test: once the variable is nonzero, the run skips straight to
// next. Otherwise both joins run, the variable is set to 1, and the last test sends that run to
// next as well.
void AddDemoFirstVisitJoins(ScriptBankBuilder& bank, ScriptLabel zero, ScriptLabel next) {
  // A test that fails jumps: the second one, with the variable now 1, always does.
  bank.Script(zero)
      .IfVarEqual(DEMO_JOURNAL_START_VAR, 0, next)
      .Op(EV_JOIN_PARTY, {DEMO_PERSON_FRIEND, 0})
      .Op(EV_JOIN_PARTY, {DEMO_PERSON_THIRD, 0})
      .SetVar(DEMO_JOURNAL_START_VAR, 1)
      .IfVarEqual(DEMO_JOURNAL_START_VAR, 0, next);
}

bool WriteDemoPartyMenu(const std::string& outDir) {
  // The folders are made first, because the pictures go under pic and the bank under script. The
  // chain stops at the first failure.
  return plat::MakeFolder(outDir + "\\pic") && plat::MakeFolder(outDir + "\\script") &&
         WriteMenuPictures(outDir) && WriteMenuBank(outDir);
}

}  // namespace datakit
