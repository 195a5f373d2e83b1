#include "demo-world/content/demo_battle_ui.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "datakit/battle_ui_bank.h"
#include "datakit/big5.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_party_menu.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::int32_t kBankText = 53;
constexpr std::int32_t kPortraitsText = 21;
constexpr std::int32_t kGaugePortraitsText = 190;
constexpr std::int32_t kGaugeMarkersText = 191;
constexpr std::int32_t kActorBarsText = 16;
constexpr std::int32_t kPanelBarsText = 311;
constexpr int kPortraitFrames = 11;  // 0..9 members, 10 a summoned creature
// The lists' panels, opaque and pale: the battle writes their entries in
// brown, the hovered one in teal, each over a black shadow, and on a dark
// face neither reads.
constexpr std::array<int, 3> kItemListFace = {244, 236, 214};
constexpr std::array<int, 3> kMagicListFace = {230, 236, 250};
constexpr std::array<int, 3> kSummonListFace = {244, 230, 244};
// The summon list's panel reaches below its page buttons (24 tall, at the
// bank's summon page row), which stand below the list's six rows.
constexpr std::int32_t kDemoSummonMenuHeight =
    BATTLE_UI_SUMMON_PAGE_Y + 24 + 8 - BATTLE_UI_SUMMON_Y;

struct Named {
  std::int32_t id;
  const char* name;
};

// Names this content gives when no other content gave one.
constexpr Named kDefaultNames[] = {
    {kBankText, "script\\battle_ui.scr"},
    {kPortraitsText, "pic\\battle_faces.pic"},
    {kGaugePortraitsText, "pic\\battle_gauge_faces.pic"},
    {kGaugeMarkersText, "pic\\battle_gauge_marks.pic"},
    {kActorBarsText, "pic\\battle_actor_bars.pic"},
    {kPanelBarsText, "pic\\battle_panel_bars.pic"},
};

constexpr Named kOwnNames[] = {
    {kDemoRingPicture, "pic\\battle_ring.pic"},
    {kDemoPartyPanelPicture, "pic\\battle_party_panel.pic"},
    {kDemoItemMenuPicture, "pic\\battle_item_menu.pic"},
    {kDemoMagicMenuPicture, "pic\\battle_magic_menu.pic"},
    {kDemoSummonMenuPicture, "pic\\battle_summon_menu.pic"},
    {kDemoDescriptionPicture, "pic\\battle_description.pic"},
    {kDemoPageBackPicture, "pic\\battle_page_back.pic"},
    {kDemoPageForwardPicture, "pic\\battle_page_forward.pic"},
    {kDemoCategoryPictureFirst, "pic\\battle_category_0.pic"},
    {kDemoCategoryPictureFirst + 1, "pic\\battle_category_1.pic"},
    {kDemoCategoryPictureFirst + 2, "pic\\battle_category_2.pic"},
    {kDemoSlotMarkerPicture, "pic\\battle_slot_marker.pic"},
    {kDemoRewardPanelPicture, "pic\\battle_reward_panel.pic"},
    {kDemoLevelUpPanelPicture, "pic\\battle_level_up_panel.pic"},
};

struct Label {
  std::int32_t id;
  const char* utf8;
};

constexpr Label kLabels[] = {
    {0, "傷害"},       {514, "體力"},     {516, "法力"},     {518, "攻擊"},     {520, "防禦"},
    {522, "法術"},     {524, "技巧"},     {526, "速度"},     {528, "敏捷"},     {550, "無"},
    {552, "特技"},     {554, "召喚"},     {556, "特技"},     {558, "連擊"},     {560, "必殺"},
    {570, "逃跑失敗"}, {600, "即死"},     {606, "吸取體力"}, {607, "吸取法力"}, {608, "中毒"},
    {609, "混亂"},     {610, "狂暴"},     {611, "暈眩"},     {612, "解毒"},     {613, "解除混亂"},
    {614, "解除狂暴"}, {615, "解除封印"}, {616, "解除暈眩"}, {617, "復活"},     {620, "封印攻擊"},
    {621, "封印道具"}, {622, "封印法術"}, {623, "封印逃跑"}, {710, "攻"},       {711, "防"},
    {712, "法"},       {713, "速"},       {714, "敏"},
};

const std::string& TextOf(const StrResFile& texts, std::int32_t id) {
  static const std::string kNone;
  return id >= 0 && static_cast<std::size_t>(id) < texts.texts.size()
             ? texts.texts[static_cast<std::size_t>(id)]
             : kNone;
}

// A panel of `colour` with a lighter one-pixel border, alpha `alpha`.
PictureFrame Panel(std::int32_t width, std::int32_t height, std::array<int, 3> colour,
                   std::uint8_t alpha = 128) {
  PictureFrame frame;
  frame.width = width;
  frame.height = height;
  const std::uint16_t fill = PackRgb565(colour[0], colour[1], colour[2]);
  const std::uint16_t edge = PackRgb565(
      std::min(colour[0] + 80, 255), std::min(colour[1] + 80, 255), std::min(colour[2] + 80, 255));
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      frame.pixels.push_back(border ? edge : fill);
    }
  }
  frame.alpha.assign(frame.pixels.size(), alpha);
  return frame;
}

// A round button: a disc, a darker one when pressed.
PictureFrame Disc(std::int32_t size, std::array<int, 3> colour, bool pressed) {
  PictureFrame frame = Panel(size, size, colour);
  const double r = size / 2.0;
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      const double dx = x + 0.5 - r;
      const double dy = y + 0.5 - r;
      const std::size_t i = static_cast<std::size_t>(y * size + x);
      const bool inside = dx * dx + dy * dy <= r * r;
      frame.alpha[i] = inside ? 128 : 0;
      if (inside && pressed) {
        frame.pixels[i] = PackRgb565(colour[0] / 2, colour[1] / 2, colour[2] / 2);
      }
    }
  }
  return frame;
}

// Magic (blue), escape (grey), item (green), attack (red), each with its
// word: pressed 2i, normal 2i + 1.
std::vector<PictureFrame> CommandRingFrames() {
  constexpr std::array<std::array<int, 3>, 4> kColours = {
      {{60, 90, 220}, {150, 150, 150}, {60, 180, 80}, {210, 60, 50}}};
  constexpr std::array<const char*, 4> kWords = {"法", "逃", "物", "攻"};
  std::vector<PictureFrame> frames;
  for (std::size_t k = 0; k < kColours.size(); ++k) {
    for (const bool pressed : {true, false}) {
      PictureFrame disc = Disc(56, kColours[k], pressed);
      DrawDemoWordsCentred(disc, 0, 0, 56, 56, kWords[k], Lettering{0xFFFF, 2});
      frames.push_back(disc);
    }
  }
  return frames;
}

// Frame k is the member of menu looks k (his name's first character), the
// last a summoned creature.
std::vector<PictureFrame> BattlePortraits(std::int32_t size) {
  std::vector<PictureFrame> frames;
  for (int i = 0; i < kPortraitFrames; ++i) {
    PictureFrame face = Panel(size, size, {90 + 15 * i, 140 - 8 * i, 60 + 12 * i});
    const char* glyph = i == kPortraitFrames - 1 ? "召" : DemoMemberGlyph(i);
    DrawDemoWordsCentred(face, 0, 0, size, size, glyph, Lettering{0xFFFF, size >= 32 ? 2 : 1});
    frames.push_back(face);
  }
  return frames;
}

bool Write(const std::string& outDir, const StrResFile& texts, std::int32_t id,
           const std::vector<PictureFrame>& frames) {
  const std::string& name = TextOf(texts, id);
  return !name.empty() && WritePictureFile(outDir + "\\" + name, frames);
}

bool WriteBattleUiBank(const std::string& outDir, const StrResFile& texts) {
  ScriptBankBuilder builder;
  WriteBattleUiWidgets(builder.Script(builder.ScriptAt(0)),
                       BattleUiPictures{kDemoRingPicture,
                                        kDemoPartyPanelPicture,
                                        kDemoItemMenuPicture,
                                        kDemoMagicMenuPicture,
                                        kDemoSummonMenuPicture,
                                        kDemoDescriptionPicture,
                                        kDemoPageBackPicture,
                                        kDemoPageForwardPicture,
                                        {kDemoCategoryPictureFirst, kDemoCategoryPictureFirst + 1,
                                         kDemoCategoryPictureFirst + 2},
                                        kDemoSlotMarkerPicture,
                                        kDemoRewardPanelPicture,
                                        kDemoLevelUpPanelPicture,
                                        kPortraitsText});
  const std::string& name = TextOf(texts, kBankText);
  return !name.empty() && WriteScriptBankFile(outDir + "\\" + name, builder);
}

struct PlacedWord {
  std::int32_t x, y;
  const char* utf8;
};

PictureFrame WithWords(PictureFrame panel, std::initializer_list<PlacedWord> words) {
  for (const PlacedWord& word : words) {
    DrawDemoWords(panel, word.x, word.y, word.utf8, Lettering{DEMO_PANEL_WORD_COLOUR, 1});
  }
  return panel;
}

PictureFrame PanelWithWords(std::int32_t width, std::int32_t height,
                            std::initializer_list<PlacedWord> words) {
  return WithWords(Panel(width, height, {40, 40, 60}, 112), words);
}

// A member's battle panel: the battle draws his HP at (84, 6) and his MP at
// (84, 38), each over its bar; their labels stand between the portrait and
// the numbers.
std::vector<PictureFrame> PartyPanelFrames() {
  const std::initializer_list<PlacedWord> labels = {{46, 6, "體力"}, {46, 38, "法力"}};
  return {WithWords(Panel(130, 80, {30, 30, 60}), labels),
          WithWords(Panel(130, 80, {30, 30, 60}), labels),
          WithWords(Panel(130, 80, {30, 30, 70}, 112), labels)};
}

// The plate under a member who waits for the player, which the battle tints
// while he is the one choosing a command or its target: a light translucent
// face, so that the tint shows, lettered under his feet with what takes the
// choice back (the battle places it from (-30, -10) off his feet; the hot
// spot centres it).
PictureFrame SlotMarker() {
  PictureFrame plate = Panel(kDemoSlotMarkerWidth, kDemoSlotMarkerHeight, {200, 200, 200}, 96);
  plate.hotX = kDemoSlotMarkerWidth / 2 + BATTLE_UI_MARKER_DX;
  DrawDemoWordsCentred(plate, 0, kDemoSlotMarkerWordsTop, kDemoSlotMarkerWidth,
                       kDemoSlotMarkerHeight, "右鍵取消",
                       Lettering{PackRgb565(40, 30, 50), 1, true});
  return plate;
}

// The level-up panel: the battle draws the member's title at (140, 20) and
// the numbers at (205, 20) in three rows 16 apart and three columns 112 apart
// (fourteen half-width cells): level, HP, MP; attack, defence, magic; skill,
// speed, agility. Each number gets its label just left of it, but the
// level's: the title ends right where a label would start, so the two would
// read as one word; the level's label stands over its number instead. The
// panel's name stands in the top-left corner.
PictureFrame LevelUpPanel() {
  constexpr std::int32_t kRows[3] = {20, 36, 52};
  constexpr std::int32_t kLabelX[3] = {205 - 33, 317 - 36, 429 - 36};
  constexpr const char* kWords[3][3] = {
      {nullptr, "體力", "法力"}, {"攻擊", "防禦", "法術"}, {"技巧", "速度", "敏捷"}};
  PictureFrame panel = PanelWithWords(480, 100, {{8, 4, "升級"}, {205, 3, "等級"}});
  for (std::int32_t column = 0; column < 3; ++column) {
    for (std::int32_t row = 0; row < 3; ++row) {
      if (kWords[column][row] != nullptr) {
        DrawDemoWords(panel, kLabelX[column], kRows[row], kWords[column][row],
                      Lettering{DEMO_PANEL_WORD_COLOUR, 1});
      }
    }
  }
  return panel;
}

// A list's page button, normal and pressed (darker), with its word.
std::vector<PictureFrame> PageFrames(std::array<int, 3> colour, const char* word) {
  std::vector<PictureFrame> frames = {
      Panel(40, 24, colour), Panel(40, 24, {colour[0] - 40, colour[1] - 40, colour[2] - 40})};
  for (PictureFrame& frame : frames) {
    DrawDemoWordsCentred(frame, 0, 0, 40, 24, word, Lettering{DEMO_LETTER_COLOUR, 1});
  }
  return frames;
}

// Disabled, normal and selected, each with the category's word.
std::vector<PictureFrame> CategoryFrames(std::array<int, 3> colour, const char* word) {
  std::vector<PictureFrame> frames = {
      Panel(52, 28, {60, 60, 60}), Panel(52, 28, colour),
      Panel(52, 28,
            {std::min(colour[0] + 60, 255), std::min(colour[1] + 60, 255),
             std::min(colour[2] + 60, 255)})};
  for (PictureFrame& frame : frames) {
    DrawDemoWordsCentred(frame, 0, 0, 52, 28, word, Lettering{0xFFFF, 1});
  }
  return frames;
}

}  // namespace

void AddDemoBattleUiTexts(StrResFile& texts) {
  for (const Named& named : kDefaultNames) {
    if (TextOf(texts, named.id).empty()) {
      texts.Set(named.id, named.name);
    }
  }
  for (const Named& named : kOwnNames) {
    texts.Set(named.id, named.name);
  }
  for (const Label& label : kLabels) {
    texts.Set(label.id, Big5(label.utf8));
  }
}

bool WriteDemoBattleUi(const std::string& outDir, const StrResFile& texts) {
  const PictureFrame bar = Panel(6, 40, {40, 40, 40});
  plat::MakeFolder(outDir + "\\pic");
  plat::MakeFolder(outDir + "\\script");
  return WriteBattleUiBank(outDir, texts) &&
         Write(outDir, texts, kDemoRingPicture, CommandRingFrames()) &&
         Write(outDir, texts, kDemoPartyPanelPicture, PartyPanelFrames()) &&
         Write(outDir, texts, kDemoItemMenuPicture, {Panel(180, 230, kItemListFace, 128)}) &&
         Write(outDir, texts, kDemoMagicMenuPicture, {Panel(180, 230, kMagicListFace, 128)}) &&
         Write(outDir, texts, kDemoSummonMenuPicture,
               {Panel(170, kDemoSummonMenuHeight, kSummonListFace, 128)}) &&
         Write(outDir, texts, kDemoDescriptionPicture, {Panel(200, 150, {20, 20, 20}, 100)}) &&
         Write(outDir, texts, kDemoPageBackPicture, PageFrames({90, 90, 120}, "上頁")) &&
         Write(outDir, texts, kDemoPageForwardPicture, PageFrames({120, 90, 90}, "下頁")) &&
         Write(outDir, texts, kDemoCategoryPictureFirst, CategoryFrames({180, 60, 60}, "戰鬥")) &&
         Write(outDir, texts, kDemoCategoryPictureFirst + 1,
               CategoryFrames({60, 160, 60}, "補給")) &&
         Write(outDir, texts, kDemoCategoryPictureFirst + 2,
               CategoryFrames({60, 90, 180}, "卷軸")) &&
         Write(outDir, texts, kDemoSlotMarkerPicture, {SlotMarker()}) &&
         Write(outDir, texts, kDemoRewardPanelPicture,
               {PanelWithWords(260, 280, {{98, 8, "戰鬥勝利"}})}) &&
         Write(outDir, texts, kDemoLevelUpPanelPicture, {LevelUpPanel()}) &&
         Write(outDir, texts, kPortraitsText, BattlePortraits(40)) &&
         Write(outDir, texts, kGaugePortraitsText, BattlePortraits(28)) &&
         Write(outDir, texts, kGaugeMarkersText,
               {Panel(8, 8, {240, 220, 80}), Panel(8, 8, {255, 255, 255}),
                Panel(8, 8, {240, 120, 40})}) &&
         Write(outDir, texts, kActorBarsText,
               {bar, Panel(4, 38, {220, 50, 50}), Panel(4, 38, {60, 100, 230})}) &&
         Write(outDir, texts, kPanelBarsText,
               {Panel(60, 8, {60, 100, 230}), Panel(60, 8, {220, 50, 50})});
}

}  // namespace datakit
