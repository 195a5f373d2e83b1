#include "demo-world/content/demo_battle_hits.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "datakit/picture_writer.h"
#include "demo-world/content/demo_anim_scripts.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_village.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextPoisonIcon = 4210,
  kTextConfusionIcon = 4211,
  kTextStunIcon = 4212,
  kTextSealIcon = 4213,
  kTextUnrulyIcon = 4214,
};

constexpr std::array kBattleHitsTexts = {
    DemoText{700, "\xA7\xF0\xC0\xBB" /* 攻擊 */},
    DemoText{701, "\xA8\xBE\xBFm" /* 防禦 */},
    DemoText{702, "\xC5]\xA4O" /* 魔力 */},
    DemoText{703, "\xB3t\xAB\xD7" /* 速度 */},
    DemoText{704, "\xB1\xD3\xB1\xB6" /* 敏捷 */},
    DemoText{980, "\xC0\xF2\xB1o" /* 獲得 */},
    DemoText{985, "\xB8\xA8\xAA\xC5" /* 落空 */},
    DemoText{kTextPoisonIcon, "pic\\icon_poison.pic"},
    DemoText{kTextConfusionIcon, "pic\\icon_confusion.pic"},
    DemoText{kTextStunIcon, "pic\\icon_stun.pic"},
    DemoText{kTextSealIcon, "pic\\icon_seal.pic"},
    DemoText{kTextUnrulyIcon, "pic\\icon_unruly.pic"},
    DemoText{DEMO_VILLAGER_POPUP_TEXT,
             "\xA4\xB5\xA4\xD1\xA4\xD1\xAE\xF0\xAFu\xA6n" /* 今天天氣真好 */},
};

constexpr std::array kHitScripts = {
    // The hurt actor's way back: its pose by HP, which takes over from the
    // next frame on; until then the hurt pose's last picture stays, so that
    // the actor never drops out of sight for a frame.
    DemoScriptSource{3, "Message 3  ShowWait 1  Clear"},
    // The icons pulse between their two frames.
    DemoScriptSource{1510, "Label 1  Play 0 0 0 2 8  Jump"},
    DemoScriptSource{1511, "Label 1  Play 0 0 0 2 8  Jump"},
    DemoScriptSource{1512, "Label 1  Play 0 0 0 2 8  Jump"},
    DemoScriptSource{1513, "Label 1  Play 0 0 0 2 8  Jump"},
    DemoScriptSource{1514, "Label 1  Play 0 0 0 2 8  Jump"},
    // Texts float slower and longer than numbers.
    DemoScriptSource{20008, "Light 0 0 0  Label 40  Move 0 -1  Wait 2  Loop  End"},
    DemoScriptSource{20009, "Light 255 255 255  Label 40  Move 0 -1  Wait 2  Loop  End"},
};

struct PopupColour {
  std::int32_t script;
  int r;
  int g;
  int b;
};

// Number popups and their shadows (black).
constexpr std::array kPopupColours = {
    PopupColour{20000, 255, 236, 96},   // HP numbers and the miss
    PopupColour{20001, 0, 0, 0},        //
    PopupColour{20002, 120, 180, 255},  // MP numbers
    PopupColour{20003, 0, 0, 0},        //
    PopupColour{20004, 120, 255, 140},  // a stat raised
    PopupColour{20005, 0, 0, 0},        //
    PopupColour{20006, 255, 110, 100},  // a stat lowered
    PopupColour{20007, 0, 0, 0},        //
};

// A number rises for 20 frames in its colour, waits 6 more and ends; its
// shadow does the same, so the two stay a pixel apart.
std::string NumberPopupSource(const PopupColour& colour) {
  return "Light " + std::to_string(colour.r) + " " + std::to_string(colour.g) + " " +
         std::to_string(colour.b) +
         "  Label 20  Move 0 -1  Wait 1  Loop  Label 6  Wait 1  Loop  End";
}

struct IconColour {
  std::int32_t id;
  int r;
  int g;
  int b;
};

constexpr std::array kIcons = {
    IconColour{kTextPoisonIcon, 140, 60, 200}, IconColour{kTextConfusionIcon, 240, 220, 60},
    IconColour{kTextStunIcon, 240, 240, 240},  IconColour{kTextSealIcon, 80, 130, 240},
    IconColour{kTextUnrulyIcon, 250, 140, 40},
};

constexpr int kIconSize = 12;

// A round badge over the figure's head (the hot spot at its bottom centre),
// brighter in its second frame.
std::vector<PictureFrame> IconFrames(const IconColour& colour) {
  std::vector<PictureFrame> frames;
  for (int step = 0; step < 2; ++step) {
    PictureFrame frame;
    frame.width = kIconSize;
    frame.height = kIconSize;
    frame.hotX = kIconSize / 2;
    frame.hotY = kIconSize + 4;
    frame.pixels.assign(kIconSize * kIconSize, 0);
    frame.alpha.assign(kIconSize * kIconSize, 0);
    const int lift = step * 40;
    const std::uint16_t pixel =
        PackRgb565(std::min(colour.r + lift, 255), std::min(colour.g + lift, 255),
                   std::min(colour.b + lift, 255));
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const int dx = 2 * x + 1 - kIconSize;
        const int dy = 2 * y + 1 - kIconSize;
        if (dx * dx + dy * dy <= kIconSize * kIconSize) {
          frame.pixels[static_cast<std::size_t>(y * kIconSize + x)] = pixel;
          frame.alpha[static_cast<std::size_t>(y * kIconSize + x)] = 128;
        }
      }
    }
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace

std::span<const DemoText> DemoBattleHitsTexts() {
  return kBattleHitsTexts;
}

void AddDemoBattleHitsScripts(GameScriptFile& file) {
  AddDemoAssembledScripts(file, kHitScripts);
  for (const PopupColour& colour : kPopupColours) {
    AddDemoAssembledScript(file, colour.script, NumberPopupSource(colour));
  }
}

void AddDemoHouseVillagerPopup(ScriptBankBuilder& house) {
  for (const std::int32_t script : {DEMO_TO_WELL_SCRIPT, DEMO_TO_MARKET_SCRIPT}) {
    house.Script(house.ScriptAt(script))
        .Op(EV_SHOW_TEXT_POPUP,
            {DEMO_VILLAGER_POPUP_TEXT, DEMO_VILLAGER_POPUP_X, DEMO_VILLAGER_POPUP_Y});
  }
}

bool WriteDemoBattleHits(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\pic");
  for (const IconColour& icon : kIcons) {
    if (!WriteNamedPicture(outDir, {kBattleHitsTexts}, icon.id, IconFrames(icon))) {
      return false;
    }
  }
  return true;
}

}  // namespace datakit
