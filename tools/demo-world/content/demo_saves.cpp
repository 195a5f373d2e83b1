#include "demo-world/content/demo_saves.h"

#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/save_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::int32_t kTextLoadBank = 158;

constexpr DemoText kSaveTexts[] = {
    DemoText{kTextLoadBank, "script\\load.scr"},
    DemoText{DEMO_SLOT_BACKDROP_PICTURE, "pic\\load_bg.pic"},
    DemoText{DEMO_SLOT_BUTTON_PICTURE, "pic\\load_button.pic"},
    DemoText{DEMO_SLOT_PANEL_PICTURE, "pic\\load_panel.pic"},
    DemoText{480, "\xA6\x73\xC0\xC9\xA4\x40" /* 存檔一 */},
    DemoText{481, "\xA6\x73\xC0\xC9\xA4\x47" /* 存檔二 */},
    DemoText{482, "\xA6\x73\xC0\xC9\xA4\x54" /* 存檔三 */},
    DemoText{483, "\xA6\x73\xC0\xC9\xA5\x7C" /* 存檔四 */},
    DemoText{484, "\xA6\x73\xC0\xC9\xA4\xAD" /* 存檔五 */},
    DemoText{485, "\xA6\x73\xC0\xC9\xA4\xBB" /* 存檔六 */},
    DemoText{486, "\xA6\x73\xC0\xC9\xA4\x43" /* 存檔七 */},
    DemoText{487, "\xA6\x73\xC0\xC9\xA4\x4B" /* 存檔八 */},
    DemoText{488, "\xA6\x73\xC0\xC9\xA4\x45" /* 存檔九 */},
    DemoText{489, "\xA6\xDB\xB0\xCA" /* 自動 */},
    DemoText{495, "\xBD\x54\xA9\x77" /* 確定: the action of the save and the load page */},
    DemoText{496, "\xAA\xF0\xA6\x5E" /* 返回 */},
    DemoText{497, "\xA4\x77\xA6\x73\xC0\xC9" /* 已存檔 */},
};

void Box(PictureFrame& frame, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
         std::uint16_t colour) {
  for (std::int32_t y = y0; y < y1; ++y) {
    for (std::int32_t x = x0; x < x1; ++x) {
      frame.pixels[static_cast<std::size_t>(y * frame.width + x)] = colour;
    }
  }
}

// Dark blue, a frame around the thumbnail and a strip for the header.
PictureFrame Backdrop() {
  PictureFrame frame = SolidFrame(800, 600, PackRgb565(20, 24, 56), false);
  Box(frame, 52, 53, 542, 423, PackRgb565(150, 150, 200));
  Box(frame, 57, 58, 537, 418, 0);
  return frame;
}

// Normal and pressed faces: a lit and a darker bar with a rim.
std::vector<PictureFrame> SlotButton() {
  std::vector<PictureFrame> frames;
  for (const std::uint16_t face : {PackRgb565(200, 190, 160), PackRgb565(150, 140, 110)}) {
    PictureFrame frame =
        SolidFrame(DEMO_SLOT_BUTTON_WIDTH, DEMO_SLOT_BUTTON_HEIGHT, PackRgb565(90, 80, 60), true);
    Box(frame, 2, 2, DEMO_SLOT_BUTTON_WIDTH - 2, DEMO_SLOT_BUTTON_HEIGHT - 2, face);
    frames.push_back(frame);
  }
  return frames;
}

// The slot's header panel at (kPanelX, kPanelY): the game draws the saved
// date, time, place and money at x 152 on rows kRowY + k x kRowStep, and
// its status word (text 497) at (62, 451), which ends before x 114. The
// panel names the rows in a column between the two.
constexpr std::int32_t kPanelX = 52;
constexpr std::int32_t kPanelY = 440;
constexpr std::int32_t kRowY = 451;
constexpr std::int32_t kRowStep = 20;
constexpr std::int32_t kHeaderLabelX = 116;
constexpr const char* kRowLabels[] = {"日期", "時間", "地點", "金錢"};

PictureFrame HeaderPanel() {
  PictureFrame frame = SolidFrame(490, 100, PackRgb565(45, 50, 95), true);
  Box(frame, kHeaderLabelX - 2 - kPanelX, 6, kHeaderLabelX + 34 - kPanelX, 94,
      PackRgb565(60, 68, 125));
  std::int32_t y = kRowY - kPanelY;
  for (const char* label : kRowLabels) {
    DrawDemoWords(frame, kHeaderLabelX - kPanelX, y, label, Lettering{DEMO_PANEL_WORD_COLOUR, 1});
    y += kRowStep;
  }
  return frame;
}

bool WriteLoadBank(const std::string& outDir) {
  ScriptBankBuilder builder;
  ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {DEMO_SLOT_BACKDROP_PICTURE, 0, 0, 0});
  script.Op(EV_NEW_LABEL, {DEMO_SLOT_PANEL_PICTURE, kPanelX, kPanelY, 0, 0, -1});
  for (std::int32_t k = 0; k < 10; ++k) {
    script.Op(EV_NEW_BUTTON, {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X,
                              DEMO_SLOT_BUTTON_Y + k * DEMO_SLOT_BUTTON_STEP, 0, 1, k, -1, 0});
  }
  script.Op(EV_NEW_BUTTON,
            {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X, DEMO_LOAD_BUTTON_Y, 0, 1, 10, -1, 0});
  script.Op(EV_NEW_BUTTON,
            {DEMO_SLOT_BUTTON_PICTURE, DEMO_SLOT_BUTTON_X, DEMO_BACK_BUTTON_Y, 0, 1, 11, -1, 0});
  return WriteNamedScriptBank(outDir, {kSaveTexts}, kTextLoadBank, builder);
}

// The shipped slot holds no snapshot of play: its thumbnail names the place.
std::vector<std::uint16_t> HouseThumbnail() {
  PictureFrame frame;
  frame.width = SAVE_THUMB_WIDTH;
  frame.height = SAVE_THUMB_HEIGHT;
  frame.pixels = RampThumbnail(176, 132, 86);
  constexpr std::int32_t kScale = 6;
  constexpr std::int32_t kShadow = 4;
  DrawDemoWordsCentred(frame, kShadow, kShadow, frame.width + kShadow, frame.height + kShadow,
                       "小屋", Lettering{PackRgb565(60, 40, 20), kScale});
  DrawDemoWordsCentred(frame, 0, 0, frame.width, frame.height, "小屋",
                       Lettering{DEMO_LETTER_COLOUR, kScale});
  return frame.pixels;
}

// The house, the chest's item in the bag (the chest is used), a villager
// walking toward the far side of the floor.
SaveState HouseSave() {
  SaveState state = NewSaveState(DEMO_SAVE_SCENE, 1, DEMO_SAVE_LEADER_COLUMN, DEMO_SAVE_LEADER_ROW);
  state.party = {DemoPeople().front()};
  state.party[0].formationSlot = 5;
  state.header.money = DEMO_SAVE_MONEY;
  state.header.hour = 9;
  state.header.titleNameBonus = 1;
  state.header.leaderFacing = 4;
  state.header.savedAt = SaveTime{2024, 5, 3, 17, 14, 30, 5, 0};
  state.variables[1000] = -1;  // the chest, opened
  state.bag[0].id = 1;
  state.bag[0].count = 1;
  state.actors.push_back(SavedActor{2, 2, 20, 30, 1, -1, 0, -1, 1, 1, 0,
                                    DEMO_SAVE_VILLAGER_GOAL_COLUMN, DEMO_SAVE_VILLAGER_GOAL_ROW});
  state.thumbnail = HouseThumbnail();
  return state;
}

}  // namespace

std::span<const DemoText> DemoSaveTexts() {
  return kSaveTexts;
}

bool WriteDemoSaves(const std::string& outDir) {
  if (!plat::MakeFolder(outDir + "\\pic") || !plat::MakeFolder(outDir + "\\script") ||
      !plat::MakeFolder(outDir + "\\save")) {
    return false;
  }
  const SaveState save = HouseSave();
  return WriteNamedPicture(outDir, {kSaveTexts}, DEMO_SLOT_BACKDROP_PICTURE, {Backdrop()}) &&
         WriteNamedPicture(outDir, {kSaveTexts}, DEMO_SLOT_BUTTON_PICTURE, SlotButton()) &&
         WriteNamedPicture(outDir, {kSaveTexts}, DEMO_SLOT_PANEL_PICTURE, {HeaderPanel()}) &&
         WriteLoadBank(outDir) &&
         plat::WriteWholeFile(outDir + "\\save\\Save00.Img", SaveImageBytes(save)) &&
         plat::WriteWholeFile(outDir + "\\save\\Save00.Dat", SaveBodyBytes(save));
}

}  // namespace datakit
