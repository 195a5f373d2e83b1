/*
 * Builds the crafting content from several parts: the text entries that name its pictures,
 * captions, item names and lines, and the pictures drawn in code and written under those names. It
 * also adds the widget ops for the crafting screens and the item, character, animation-set and
 * villager rows for the crafting items and the two crafters. Item rows come from CraftItem with
 * shared defaults and are then adjusted through the references Put and Own return. An item's name
 * text and picture frame follow from its offset from DEMO_ITEM_FLASK, which ties the
 * kTextCraftItemNames entries and the kFirstOwnFrame frames to the ids in order.
 */
#include "demo-world/content/demo_crafting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_marks.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_tables.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Values without an initialiser count up by one from the one before. So kTextPanel is 7701 and the
// run ends with kTextMerchantSheet at 7709, the captions are 7710 to 7713 and the crafters' name
// parts 7740 to 7743.
enum : std::int32_t {
  kTextIntroC = 306,
  kTextIntroB = 307,
  kTextIntroForge = 308,
  kTextSummonStats = 403,
  kTextRareName = 900,
  kTextSpecialName = 901,
  kTextNamePrompt = 996,
  kTextCaret = 997,
  kTextCraftBackground = 7700,
  kTextPanel,
  kTextTitles,
  kTextSlot,
  kTextSlotMark,
  kTextBurst,
  kTextImeCell,
  kTextImePanel,
  kTextBrewerSheet,
  kTextMerchantSheet,
  kTextCaptionCraft = 7710,
  kTextCaptionLeave,
  kTextCaptionAccept,
  kTextCaptionBack,
  kTextCraftItemNames = 7720,  // + item id - DEMO_ITEM_FLASK
  kTextSpecialNames = 7735,    // hilt, star, moon, sun
  kTextBrewerName1 = 7740,
  kTextBrewerName2,
  kTextMerchantName1,
  kTextMerchantName2,
  kTextBrewerLine = 7750,
  kTextMerchantLine,
  kTextMaterialDesc = 7760,
  kTextSpecialDesc,
  kTextSummonDesc,
};

constexpr std::array kCraftTexts = {
    DemoText{kTextIntroC, "pic\\craft_c.pic"},
    DemoText{kTextIntroB, "pic\\craft_b.pic"},
    DemoText{kTextIntroForge, "pic\\forge.pic"},
    DemoText{kTextSummonStats, "\xC5\xE9\xA4\x4F\n\xAA\x6B\xA4\x4F\n\xA7\xF0\xC0\xBB\n\xA8\xBE\xBF\x6D\n\xAA\x6B\xB3\x4E\n\xA7\xDE\xA5\xA9\n\xB3\x74\xAB\xD7\n\xB1\xD3\xB1\xB6" /* 體力 法力 攻擊 防禦 法術 技巧 速度 敏捷 */},
    DemoText{kTextRareName, "\xA5\x6A\xA4\xD1\xA4\xA7\xA4\x62" /* 古天之刃 */},
    DemoText{kTextSpecialName, "\xAC\x50\xA8\xB0\xBC\x43" /* 星辰劍 */},
    DemoText{kTextNamePrompt, "-c255230150\xAC\xB0\xB0\xB5\xA6\x6E\xAA\xBA\xAA\x46\xA6\xE8\xA8\xFA\xA6\x57\xA1\x47" /* 為做好的東西取名：, light gold over the dimmed screen */},
    DemoText{kTextCaret, "_"},
    DemoText{kTextCraftBackground, "pic\\craft_bg.pic"},
    DemoText{kTextPanel, "pic\\craft_panel.pic"},
    DemoText{kTextTitles, "pic\\craft_title.pic"},
    DemoText{kTextSlot, "pic\\craft_slot.pic"},
    DemoText{kTextSlotMark, "pic\\craft_mark.pic"},
    DemoText{kTextBurst, "pic\\craft_burst.pic"},
    DemoText{kTextImeCell, "pic\\ime_cell.pic"},
    DemoText{kTextImePanel, "pic\\ime_panel.pic"},
    DemoText{kTextBrewerSheet, "pic\\brewer.pic"},
    DemoText{kTextMerchantSheet, "pic\\trader.pic"},
    // Captions lead with the spaces that centre them on the buttons
    // (DEMO_CAPTION_RISE).
    DemoText{kTextCaptionCraft, "      \xBB\x73\xA7\x40" /* 製作 */},
    DemoText{kTextCaptionLeave, "      \xC2\xF7\xB6\x7D" /* 離開 */},
    DemoText{kTextCaptionAccept, "      \xB1\xB5\xA8\xFC" /* 接受 */},
    DemoText{kTextCaptionBack, "      \xAA\xF0\xA6\x5E" /* 返回 */},
    DemoText{kTextCraftItemNames + 0, "\xC3\xC4\xB2\x7E" /* 藥瓶 */},
    DemoText{kTextCraftItemNames + 1, "\xAC\xF5\xAA\xE1\xC3\xA4" /* 紅花瓣 */},
    DemoText{kTextCraftItemNames + 2, "\xC2\xC5\xAA\xE1\xC3\xA4" /* 藍花瓣 */},
    DemoText{kTextCraftItemNames + 3, "\xA4\xF5\xBA\xD8\xA4\x6C" /* 火種子 */},
    DemoText{kTextCraftItemNames + 4, "\xAB\x43\xBB\xC9\xA4\x62" /* 青銅刃 */},
    DemoText{kTextCraftItemNames + 5, "\xC5\x4B\xA9\xF2" /* 鐵斧 */},
    DemoText{kTextCraftItemNames + 6, "\xBF\xFB\xBF\xF5" /* 鋼錠 */},
    DemoText{kTextCraftItemNames + 7, "\xA4\xF5\xB4\xB9\xA5\xDB" /* 火晶石 */},
    DemoText{kTextCraftItemNames + 8, "\xAE\x65\xBE\xB9" /* 容器 */},
    DemoText{kTextCraftItemNames + 9, "\xC6\x46\xAD\x61" /* 靈苔 */},
    DemoText{kTextCraftItemNames + 10, "\xC6\x46\xB0\xA9" /* 靈骨 */},
    DemoText{kTextCraftItemNames + 11, "\xC6\x46\xA5\xC9" /* 靈玉 */},
    DemoText{kTextSpecialNames + 0, "\xA5\x6A\xBC\x43\xAC\x60" /* 古劍柄 */},
    DemoText{kTextSpecialNames + 1, "\xAC\x50\xA4\xA7\xB8\x48\xA4\xF9" /* 星之碎片 */},
    DemoText{kTextSpecialNames + 2, "\xA4\xEB\xA4\xA7\xB8\x48\xA4\xF9" /* 月之碎片 */},
    DemoText{kTextSpecialNames + 3, "\xA4\xE9\xA4\xA7\xB8\x48\xA4\xF9" /* 日之碎片 */},
    DemoText{kTextBrewerName1, "\xA6\xCC" /* 米 */},
    DemoText{kTextBrewerName2, "\xA9\xD4" /* 拉 */},
    DemoText{kTextMerchantName1, "\xB6\xF8" /* 奧 */},
    DemoText{kTextMerchantName2, "\xB4\xB5\xA5\x64" /* 斯卡 */},
    DemoText{kTextBrewerLine, "\xA7\xDA\xB7\x7C\xC6\x43\xC3\xC4\xA4\x5D\xB7\x7C\xA5\xB4\xC5\x4B\xA1\x43\xB3\x6F\xA8\xC7\xB0\x65\xA7\x41\xA1\x41\xA4\x5D\xB1\x61\xA7\xDA\xA4\x40\xB0\x5F\xA8\xAB\xA7\x61\xA1\x49" /* 我會釀藥也會打鐵。這些送你，也帶我一起走吧！ */},
    DemoText{kTextMerchantLine, "\xA6\xE6\xB0\xD3\xA6\x62\xA5\x7E\xBE\x61\xAA\x42\xA4\xCD\xA1\x43\xB3\x6F\xA8\xC7\xAE\xB3\xB5\xDB\xB8\xF4\xA4\x57\xA5\xCE\xA1\x49" /* 行商在外靠朋友。這些拿著路上用！ */},
    DemoText{kTextMaterialDesc, "-c080050030\n\xA5\xB4\xB3\x79\xA5\xCE\xAA\xBA\xA7\xF7\xAE\xC6\xA1\x43" /* 打造用的材料。 */},
    DemoText{kTextSpecialDesc, "-c080050030\n\xA5\x7C\xA5\xF3\xA5\x6A\xAA\xAB\xA4\xA7\xA4\x40\xA1\x41\n\xA5\xBB\xB8\xD3\xB4\xEA\xA6\xA8\xA4\x40\xAE\x4D\xA1\x43" /* 四件古物之一， 本該湊成一套。 */},
    DemoText{kTextSummonDesc, "-c080050030\n\xC4\xAD\xA7\x74\xBA\xEB\xC6\x46\xAA\xBA\xA4\x4F\xB6\x71\xA1\x43" /* 蘊含精靈的力量。 */},
};

// Widget places.
constexpr std::int32_t kSlotWidth = 100;
constexpr std::int32_t kSlotHeight = 110;
// Top-left of the scroll bar AddDemoScrollBar places beside the pick list; x 668 lies inside the
// list frame CraftPanelFrame draws, which ends at screen x 690.
constexpr std::int32_t kListBarX = 668;
constexpr std::int32_t kListBarTop = 256;
constexpr std::int32_t kBurstSize = 160;
constexpr std::int32_t kIntroSize = 150;
constexpr std::int32_t kIntroFrames = 12;
// Text number of the item picture, whose frames the slot labels show and AppendDemoItemFrames
// supplies.
constexpr std::int32_t kItemPicture = 10;
struct Place {
  std::int32_t x, y;
};
// The slots run top-left, bottom-left, bottom-right, top-right, and index k of both arrays belongs
// to the same slot. Each picture falls inside its 100 by 110 button; slot 0's sits 27 across and
// 43 down within it.
constexpr Place kSlotButtons[4] = {{64, 90}, {64, 310}, {244, 310}, {244, 90}};
constexpr Place kSlotPictures[4] = {{91, 133}, {91, 354}, {277, 354}, {277, 133}};

// The type of screen C's bases (its materials are the tables' type).
constexpr std::int32_t kSummonBase = 0x800000;

constexpr std::int32_t kBrewerLooks = 4;  // SetDemoMenuLooks' members
constexpr std::int32_t kMerchantLooks = 5;

// Item picture frames: the result pictures of the summons (272-281) and of
// the forge (291-318) get shapes of their own; every other frame a token.
constexpr std::int32_t kFirstSummonFrame = 272;
constexpr std::int32_t kLastSummonFrame = 281;
constexpr std::int32_t kFirstForgedFrame = 291;
constexpr std::int32_t kItemFrameSize = 48;
// Own gives each crafting item frame 40 plus its offset from DEMO_ITEM_FLASK, so ids 120 to 131
// take frames 40 to 51, and the four special pieces take 52 to 55.
constexpr std::int32_t kFirstOwnFrame = 40;  // frames of this content's items

// Steps t by the golden ratio's fraction so that neighbouring n get far-apart hues. The three
// channels sit a third of a turn apart on one sine, each between 10 and 210 before packing. For n
// 0, t is 0, giving red 110, green 197 and blue 25.
std::uint16_t Hue(std::int32_t n) {
  const double t = n * 0.61803398875;
  const auto channel = [t](double phase) {
    return static_cast<int>(110 + 100 * std::sin(6.2831853 * (t + phase)));
  };
  return PackRgb565(channel(0.0), channel(0.33), channel(0.66));
}

PictureFrame ItemFrame(std::int32_t n) {
  PictureFrame frame = NewAlphaFrame(kItemFrameSize, kItemFrameSize);
  const std::uint16_t dark = PackRgb565(40, 30, 20);
  // Summon frames 272 to 281 give grades 0 to 9, so the glow's radius runs 12 to 21 and still fits
  // the 48-pixel frame around centre 24.
  if (n >= kFirstSummonFrame && n <= kLastSummonFrame) {
    // An orb that glows larger with the grade.
    const std::int32_t grade = n - kFirstSummonFrame;
    FillAlphaDisc(frame, 24, 24, 12 + grade, Hue(n), 96);
    FillAlphaDisc(frame, 24, 24, 8, PackRgb565(240, 240, 255), 128);
  } else if (n >= kFirstForgedFrame) {
    // A blade; its colour tells the kind, its length the tier.
    const std::int32_t tier = (n - kFirstForgedFrame) % 7;
    // The tier repeats every seven frames from 291, so frame 298 starts over at tier 0. The
    // blade's top rises 3 pixels a tier, from row 24 at tier 0 to row 6 at tier 6.
    FillAlphaRect(frame, 20, 34, 28, 44, dark);
    FillAlphaRect(frame, 12, 30, 36, 34, PackRgb565(200, 170, 60));
    FillAlphaRect(frame, 21, 24 - 3 * tier, 27, 30, Hue(n));
  } else {
    // Every other frame, including 282 to 290 between the two ranges, gets a square token.
    FillAlphaRect(frame, 4, 4, 44, 44, dark);
    FillAlphaRect(frame, 6, 6, 42, 42, Hue(n));
  }
  // The item's character over it, with a shadow that keeps it legible on
  // any colour.
  const char* mark = DemoItemFrameMark(n);
  // The shadow goes down first, 2 pixels down and right, so the letter drawn at 7, 7 lands over
  // it.
  DrawDemoWords(frame, 9, 9, mark, Lettering{dark, 2});
  DrawDemoWords(frame, 7, 7, mark, Lettering{DEMO_LETTER_COLOUR, 2});
  return frame;
}

// A ring of sparks that widens and turns, in `colour`.
std::vector<PictureFrame> IntroFrames(std::uint16_t colour) {
  std::vector<PictureFrame> frames;
  const double centre = kIntroSize / 2.0;
  // Over the 12 frames the ring's radius grows from 20 to 69.5, and the sparks shrink from radius
  // 5 to 2.25 and fade from alpha 128 to 62. The core disc shrinks from 14 to 3. Ten sparks sit 36
  // degrees apart and the ring turns 0.2 radians a frame.
  for (std::int32_t f = 0; f < kIntroFrames; ++f) {
    PictureFrame frame = NewAlphaFrame(kIntroSize, kIntroSize);
    const double radius = 20.0 + 4.5 * f;
    for (std::int32_t spark = 0; spark < 10; ++spark) {
      const double angle = 0.628318 * spark + 0.2 * f;
      FillAlphaDisc(frame, centre + radius * std::cos(angle), centre + radius * std::sin(angle),
                    5.0 - 0.25 * f, colour, static_cast<std::uint8_t>(128 - 6 * f));
    }
    FillAlphaDisc(frame, centre, centre, 14.0 - f, PackRgb565(255, 250, 220), 100);
    frames.push_back(frame);
  }
  return frames;
}

// The right panel (at 440, 60), with a frame around the pick list: its nine
// rows (253 + 26 r to 283 + 26 r on the screen, r 0 to 8) and the scroll bar
// beside them, on light paper, where the list's dark and brown names and its
// red counts read.
PictureFrame CraftPanelFrame() {
  // Screen coordinates of the list frame minus the panel's place 440, 60, giving left 8, top 189,
  // right 250 and bottom 431 within the panel. The last row, r 8, ends at 283 + 26 × 8 = 491, the
  // frame's bottom.
  constexpr std::int32_t kLeft = 448 - 440;
  constexpr std::int32_t kTop = 249 - 60;
  constexpr std::int32_t kRight = 690 - 440;
  constexpr std::int32_t kBottom = 491 - 60;
  const std::uint16_t rim = PackRgb565(200, 150, 90);
  PictureFrame panel = RimmedFrame(340, 470, PackRgb565(50, 40, 36), rim, 120);
  // The paper goes down before the four one-pixel rim strips, which it would otherwise paint over.
  FillAlphaRect(panel, kLeft, kTop, kRight, kBottom, DEMO_CRAFT_LIST_PAPER);
  FillAlphaRect(panel, kLeft, kTop, kRight, kTop + 1, rim);
  FillAlphaRect(panel, kLeft, kBottom - 1, kRight, kBottom, rim);
  FillAlphaRect(panel, kLeft, kTop, kLeft + 1, kBottom, rim);
  FillAlphaRect(panel, kRight - 1, kTop, kRight, kBottom, rim);
  return panel;
}

// Draws one frame of an eight-rayed star: the cosine of eight times the angle peaks eight times a
// turn. So the edge reaches the full 80-pixel half-width along the rays and 36 pixels between
// them. Alpha falls linearly from 128 at the centre to 0 at the half-width, and sampling at pixel
// centres keeps the star symmetric.
std::vector<PictureFrame> BurstFrames() {
  PictureFrame frame = NewAlphaFrame(kBurstSize, kBurstSize);
  const double centre = kBurstSize / 2.0;
  for (std::int32_t y = 0; y < kBurstSize; ++y) {
    for (std::int32_t x = 0; x < kBurstSize; ++x) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      const double d = std::hypot(dx, dy);
      const double rays = 0.5 + 0.5 * std::cos(8.0 * std::atan2(dy, dx));
      if (d < centre * (0.45 + 0.55 * rays)) {
        const std::size_t at = static_cast<std::size_t>(y) * kBurstSize + x;
        frame.pixels[at] = PackRgb565(255, 230, 140);
        frame.alpha[at] = static_cast<std::uint8_t>(128 * (1.0 - d / centre));
      }
    }
  }
  return {frame};
}

// Normal, pressed.
std::vector<PictureFrame> SlotFrames() {
  // The slot buttons name frame 0 as normal and 1 as pressed, matching this order; the pressed
  // frame is lighter with a brighter rim.
  return {
      RimmedFrame(kSlotWidth, kSlotHeight, PackRgb565(60, 44, 36), PackRgb565(200, 150, 90), 112),
      RimmedFrame(kSlotWidth, kSlotHeight, PackRgb565(90, 64, 44), PackRgb565(255, 210, 120), 112)};
}

// Screen C, B, the forge, each with the craft's name (as on the craft
// button that opens it).
std::vector<PictureFrame> TitleFrames() {
  struct Title {
    std::uint16_t colour;
    const char* word;
  };
  // The order sets the frame index: 0 for screen C, 1 for screen B, 2 for the forge.
  const Title titles[] = {{PackRgb565(150, 90, 200), "煉靈"},
                          {PackRgb565(80, 170, 100), "釀藥"},
                          {PackRgb565(230, 120, 40), "打造"}};
  std::vector<PictureFrame> frames;
  for (const Title& title : titles) {
    PictureFrame frame = RimmedFrame(240, 36, title.colour, 0xFFFF, 128);
    DrawDemoWordsCentred(frame, 0, 0, 240, 36, title.word, Lettering{DEMO_LETTER_COLOUR, 2});
    frames.push_back(frame);
  }
  return frames;
}

// Shared defaults for every crafting item: price 40, sell price 20, effect -1, forge material 1
// and usable by anyone. Callers set the kind-specific fields on the stored row afterwards.
ItemRecord CraftItem(std::int32_t id, std::int32_t type, std::int32_t name, std::int32_t desc,
                     std::int32_t frame) {
  ItemRecord item{};
  item.id = id;
  item.type = type;
  item.nameTextId = name;
  item.descTextId = desc;
  item.price = 40;
  item.sellPrice = 20;
  item.pictureFrame = frame;
  item.effect = -1;
  item.forgeMaterial = 1;
  LetAnyoneUse(item);
  return item;
}

ItemRecord& Put(std::vector<ItemRecord>& items, const ItemRecord& item) {
  // Writes the row at the item's own id and returns it, so callers can keep adjusting the stored
  // row.
  return DemoRowAt(items, item.id) = item;
}

ItemRecord& Own(std::vector<ItemRecord>& items, std::int32_t id, std::int32_t type,
                std::int32_t desc) {
  // Name text and frame follow from the id's offset from DEMO_ITEM_FLASK: DEMO_ITEM_STEEL_INGOT,
  // 126, gets name text 7726 and frame 46.
  return Put(items, CraftItem(id, type, kTextCraftItemNames + id - DEMO_ITEM_FLASK, desc,
                              kFirstOwnFrame + id - DEMO_ITEM_FLASK));
}

// Restore and bonus values with their caps.
struct Stats {
  // Positional initialisers below follow this order, so {0, 0, 6, ...} is an attack value of 6.
  std::int32_t hp, mp, attack, defence, magic, speed, agility;
};

// An empty Stats for caps, as the summon materials pass, sets every cap to zero.
void SetValues(ItemRecord& item, Stats values, Stats caps) {
  item.hpRestore = values.hp;
  item.mpRestore = values.mp;
  item.attackBonus = values.attack;
  item.defenceBonus = values.defence;
  item.magicBonus = values.magic;
  item.speedBonus = values.speed;
  item.agilityBonus = values.agility;
  item.hpCap = caps.hp;
  item.mpCap = caps.mp;
  item.attackCap = caps.attack;
  item.defenceCap = caps.defence;
  item.magicCap = caps.magic;
  item.speedCap = caps.speed;
  item.agilityCap = caps.agility;
}

CharacterRecord Crafter(const CharacterRecord& like, std::int32_t id, std::int32_t name1,
                        std::int32_t skill, std::int32_t tier, std::int32_t looks) {
  CharacterRecord person = like;
  person.id = id;
  person.namePart1TextId = name1;
  // The second name part is always the text right after the first, so kTextBrewerName1, 7740,
  // pairs with 7741.
  person.namePart2TextId = name1 + 1;
  person.fieldAnimSet = id;
  person.otherAnimSet = id;
  person.specialSkill = skill;
  person.skillTier = tier;
  // Every magic slot copied from the template is cleared to -1 before heal goes into the first, so
  // the crafters know only that one.
  std::fill(std::begin(person.magics), std::end(person.magics), -1);
  person.magics[0] = DEMO_MAGIC_HEAL;
  SetDemoMenuLooks(person, looks);
  return person;
}

}  // namespace

std::span<const DemoText> DemoCraftTexts() {
  return kCraftTexts;
}

void AddDemoCraftWidgets(ScriptWriter& s) {
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextCraftBackground, 0, 0, 10});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextPanel, 440, 60, 11});
  for (std::int32_t k = 0; k < 4; ++k) {
    // Slot k's button takes 9 + k and its picture label 10 + k, giving buttons 9 to 12 and labels
    // 10 to 13.
    s.Op(EV_NEW_BUTTON, {kTextSlot, kSlotButtons[k].x, kSlotButtons[k].y, 0, 1, 9 + k, -1, 0});
    s.Op(EV_NEW_LABEL, {kItemPicture, kSlotPictures[k].x, kSlotPictures[k].y, 0, 10 + k, -1});
  }
  // Craft and leave, then accept and back in the same places.
  const std::int32_t buttons[4][3] = {{13, DEMO_CRAFT_CONFIRM_X, kTextCaptionCraft},
                                      {14, DEMO_CRAFT_LEAVE_X, kTextCaptionLeave},
                                      {17, DEMO_CRAFT_CONFIRM_X, kTextCaptionAccept},
                                      {18, DEMO_CRAFT_LEAVE_X, kTextCaptionBack}};
  for (const auto& [pool, x, caption] : buttons) {
    // All four use the shared captioned button picture. The caption is a text number, so the
    // leading spaces of those texts do the centring.
    s.Op(EV_NEW_BUTTON, {kDemoButtonPicture, x, DEMO_CRAFT_BUTTON_Y, DEMO_CAPTIONED_BUTTON_NORMAL,
                         DEMO_CAPTIONED_BUTTON_PRESSED, pool, caption, 0});
  }
  s.Op(EV_NEW_LABEL, {kTextTitles, 40, 14, 2, 5, -1});
  // The mark's frame is 4 pixels larger than a slot each way and placed 2 pixels up and left, so
  // it rings slot 0 by 2 pixels on every side.
  s.Op(EV_NEW_LABEL, {kTextSlotMark, kSlotButtons[0].x - 2, kSlotButtons[0].y - 2, 0, 6, -1});
  s.Op(EV_NEW_LABEL, {kTextImeCell, 30, 536, 0, 8, -1});
  s.Op(EV_NEW_LABEL, {kTextImePanel, 200, 384, 0, 9, -1});
  // Centres the 160-pixel burst on slot 0's 48-pixel item picture: x is 91 + 24 - 80 = 35 and y is
  // 133 + 24 - 80 = 77.
  s.Op(EV_NEW_LABEL, {kTextBurst, kSlotPictures[0].x + 24 - kBurstSize / 2,
                      kSlotPictures[0].y + 24 - kBurstSize / 2, 0, 14, -1});
  s.Op(EV_NEW_LABEL, {kItemPicture, kSlotPictures[0].x, kSlotPictures[0].y, 0, 15, -1});
  s.Op(EV_NEW_ANIM_WIDGET, {14, kDemoAnimationPicture, 400, 32, AWM_LOOP, 1, 3});
  s.Op(EV_NEW_ANIM_WIDGET, {15, kDemoAnimationPicture, 760, 32, AWM_LOOP, 1, 3});
  // Tall: beside all nine rows of the list.
  AddDemoScrollBar(s, 2, kListBarX, kListBarTop, true);
}

void AppendDemoItemFrames(std::vector<PictureFrame>& frames) {
  // Starts at the current size, so frames added by earlier content are kept and only the rest up
  // to index 318 are drawn. With 319 or more frames already there, nothing is added.
  for (auto n = static_cast<std::int32_t>(frames.size()); n < DEMO_ITEM_PICTURE_FRAMES; ++n) {
    frames.push_back(ItemFrame(n));
  }
}

void AddDemoCraftItems(std::vector<ItemRecord>& items) {
  // Screen B: a flask and petals; the ember seed turns the brew into a
  // thrown item.
  ItemRecord& flask = Own(items, DEMO_ITEM_FLASK, DEMO_ITEM_TYPE_SUPPLY, kTextMaterialDesc);
  flask.targetKind = 1;
  flask.scope = 1;
  flask.usable = 1;
  flask.effect = DEMO_EFFECT_HEAL;
  SetValues(flask, {10, 0, 0, 0, 0, 0, 0}, {80, 40, 0, 0, 0, 0, 0});
  SetValues(Own(items, DEMO_ITEM_RED_PETAL, DEMO_ITEM_TYPE_GEM, kTextMaterialDesc),
            {30, 0, 0, 0, 0, 0, 0}, {150, 0, 0, 0, 0, 0, 0});
  // Indexing items by id works because item ids are their rows, and Own has just written this row.
  items[DEMO_ITEM_RED_PETAL].targetKind = 1;
  SetValues(Own(items, DEMO_ITEM_BLUE_PETAL, DEMO_ITEM_TYPE_GEM, kTextMaterialDesc),
            {0, 15, 0, 0, 0, 0, 0}, {0, 60, 0, 0, 0, 0, 0});
  items[DEMO_ITEM_BLUE_PETAL].targetKind = 2;
  SetValues(Own(items, DEMO_ITEM_EMBER_SEED, DEMO_ITEM_TYPE_THROWN, kTextMaterialDesc),
            {0, 0, 8, 0, 0, 0, 0}, {0, 0, 40, 0, 0, 0, 0});
  items[DEMO_ITEM_EMBER_SEED].targetKind = 1;
  // The forge: two bases of kinds 1 and 2, two materials.
  ItemRecord& blade =
      Own(items, DEMO_ITEM_BRONZE_BLADE, DEMO_ITEM_TYPE_WEAPON | 1, kTextMaterialDesc);
  blade.equipSlot = 1;
  SetValues(blade, {0, 0, 6, 0, 0, 0, 0}, {0, 0, 20, 0, 0, 0, 0});
  ItemRecord& axe = Own(items, DEMO_ITEM_IRON_AXE, DEMO_ITEM_TYPE_WEAPON | 2, kTextMaterialDesc);
  axe.equipSlot = 1;
  SetValues(axe, {0, 0, 8, 0, 0, 0, 0}, {0, 0, 24, 0, 0, 0, 0});
  SetValues(Own(items, DEMO_ITEM_STEEL_INGOT, DEMO_ITEM_TYPE_SCROLL, kTextMaterialDesc),
            {0, 0, 5, 1, 0, 0, 0}, {0, 0, 25, 5, 0, 0, 0});
  SetValues(Own(items, DEMO_ITEM_FIRE_CRYSTAL, DEMO_ITEM_TYPE_TRINKET, kTextMaterialDesc),
            {0, 0, 3, 0, 4, 0, 0}, {0, 0, 15, 0, 20, 0, 0});
  // Screen C: a vessel and spirit materials of three grades.
  Own(items, DEMO_ITEM_VESSEL, kSummonBase, kTextSummonDesc);
  struct Graded {
    std::int32_t id, grade;
    Stats values;
  };
  // Grades 20, 30 and 41 go into craftGrade; these materials carry values with every cap left at
  // zero.
  for (const Graded& m : {Graded{DEMO_ITEM_SPIRIT_MOSS, 20, {40, 10, 4, 3, 2, 3, 2}},
                          Graded{DEMO_ITEM_SPIRIT_BONE, 30, {60, 5, 9, 6, 1, 4, 5}},
                          Graded{DEMO_ITEM_SPIRIT_GEM, 41, {30, 30, 5, 4, 9, 6, 4}}}) {
    ItemRecord& material = Own(items, m.id, DEMO_ITEM_TYPE_MATERIAL, kTextSummonDesc);
    material.craftGrade = m.grade;
    SetValues(material, m.values, {});
  }
  // The special recipe: an old hilt and three shards. The hilt is a forge
  // base of a kind no other base has, so that what it makes carries its
  // character.
  constexpr std::int32_t kHiltKind = 3;
  const std::int32_t special[] = {DEMO_ITEM_OLD_HILT, DEMO_ITEM_STAR_SHARD, DEMO_ITEM_MOON_SHARD,
                                  DEMO_ITEM_SUN_SHARD};
  for (std::int32_t k = 0; k < 4; ++k) {
    // The hilt, k 0, is a weapon of kind 3 with equip slot 1 and attack 10. The three shards are
    // scrolls with attack 6 and no slot, and all four are capped at 30. Their frames run 52 to 55,
    // after the twelve Own items.
    ItemRecord& piece =
        Put(items, CraftItem(special[k],
                             k == 0 ? DEMO_ITEM_TYPE_WEAPON | kHiltKind : DEMO_ITEM_TYPE_SCROLL,
                             kTextSpecialNames + k, kTextSpecialDesc, kFirstOwnFrame + 12 + k));
    piece.equipSlot = k == 0 ? 1 : 0;
    SetValues(piece, {0, 0, k == 0 ? 10 : 6, 0, 0, 0, 0}, {0, 0, 30, 0, 0, 0, 0});
  }
}

void AddDemoCrafters(std::vector<CharacterRecord>& people) {
  people[DEMO_FRIEND_ROW].specialSkill = 0;  // the forge, at the friend's tier (1)
  const CharacterRecord& third = people[DEMO_THIRD_ROW];
  // Both crafters copy the third member's record. The brewer gets skill 1 at tier 2 and the
  // merchant skill 3 at tier 0, with formation slots 0 and 4.
  CharacterRecord brewer = Crafter(third, DEMO_PERSON_BREWER, kTextBrewerName1, 1, 2, kBrewerLooks);
  brewer.formationSlot = 0;
  CharacterRecord merchant =
      Crafter(third, DEMO_PERSON_MERCHANT, kTextMerchantName1, 3, 0, kMerchantLooks);
  merchant.formationSlot = 4;
  // People rows are id - 1, so the brewer goes to row 6 and the merchant to row 7.
  DemoRowAt(people, DEMO_PERSON_BREWER - 1) = brewer;
  DemoRowAt(people, DEMO_PERSON_MERCHANT - 1) = merchant;
}

void AddDemoCrafterLooks(std::vector<AniSetRecord>& sets) {
  // Held as a copy, so writing the new sets into `sets` leaves the template as it was.
  const AniSetRecord like = sets[DEMO_FRIEND_ANI_SET];
  for (const auto& [set, sheet] : {std::pair{DEMO_PERSON_BREWER, kTextBrewerSheet},
                                   std::pair{DEMO_PERSON_MERCHANT, kTextMerchantSheet}}) {
    AniSetRecord& looks = DemoRowAt(sets, set) = like;
    for (AniActionEntry& action : looks.actions) {
      // Every action of the copied set now draws from the crafter's own sheet text, 7708 or 7709,
      // and keeps the friend's actions otherwise.
      action.picture = sheet;
    }
  }
}

void AddDemoCrafterNpcs(std::vector<NpcRecord>& rows) {
  for (const std::int32_t row : {DEMO_PERSON_BREWER, DEMO_PERSON_MERCHANT}) {
    // Villager rows are indexed by the person id itself, 7 and 8, unlike people rows, and each
    // points at the animation set of the same number.
    NpcRecord& npc = DemoRowAt(rows, row);
    npc.aniSet = row;
    std::fill(std::begin(npc.hourScripts), std::end(npc.hourScripts), -1);  // no schedule
  }
}

void AddDemoBrewerWelcome(ScriptWriter& talk) {
  // After the line come three GiveItems calls of three gifts each, in order: screen B's supplies,
  // the forge's, then screen C's.
  talk.Say(DemoLine(kTextBrewerLine))
      .GiveItems({ItemGift{DEMO_ITEM_FLASK, 2}, ItemGift{DEMO_ITEM_RED_PETAL, 3},
                  ItemGift{DEMO_ITEM_EMBER_SEED, 1}})
      .GiveItems({ItemGift{DEMO_ITEM_BRONZE_BLADE, 2}, ItemGift{DEMO_ITEM_STEEL_INGOT, 3},
                  ItemGift{DEMO_ITEM_FIRE_CRYSTAL, 2}})
      .GiveItems({ItemGift{DEMO_ITEM_VESSEL, 2}, ItemGift{DEMO_ITEM_SPIRIT_MOSS, 2},
                  ItemGift{DEMO_ITEM_SPIRIT_BONE, 2}});
}

void AddDemoMerchantMemberWelcome(ScriptWriter& talk) {
  // The HP change comes after the gifts and takes DEMO_MERCHANT_MEMBER_SLAP, 40, off every member.
  talk.Say(DemoLine(kTextMerchantLine))
      .GiveItems({ItemGift{DEMO_ITEM_GREAT_SWORD, 1}, ItemGift{DEMO_ITEM_ELIXIR, 2},
                  ItemGift{DEMO_ITEM_SPIRIT_GEM, 2}})
      .GiveItems({ItemGift{DEMO_ITEM_OLD_HILT, 1}, ItemGift{DEMO_ITEM_STAR_SHARD, 1},
                  ItemGift{DEMO_ITEM_MOON_SHARD, 1}})
      .GiveItems({ItemGift{DEMO_ITEM_SUN_SHARD, 1}, ItemGift{DEMO_ITEM_HELMET, 1},
                  ItemGift{DEMO_ITEM_CHARM, 1}})
      .Op(EV_CHANGE_HP_ALL, {-DEMO_MERCHANT_MEMBER_SLAP});
}

bool WriteDemoCrafting(const std::string& outDir) {
  // The pictures go under pic, so that folder must exist first; if it cannot be made, nothing is
  // written.
  if (!plat::MakeFolder(outDir + "\\pic")) {
    return false;
  }
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kCraftTexts}, id, frames);
  };
  PictureFrame background = NewAlphaFrame(800, 600);
  // Thirty bands of 20 rows, whose red rises from 40 at the top to 64 in the last band at row 580
  // (580 / 24 is 24 in integer division).
  for (std::int32_t band = 0; band < 600; band += 20) {
    FillAlphaRect(background, 0, band, 800, band + 20, PackRgb565(40 + band / 24, 28, 24));
  }
  // The && chain stops at the first picture that fails, leaving the later ones unwritten and
  // returning false.
  return named(kTextCraftBackground, {background}) && named(kTextPanel, {CraftPanelFrame()}) &&
         named(kTextTitles, TitleFrames()) && named(kTextSlot, SlotFrames()) &&
         named(kTextSlotMark,
               {RimmedFrame(kSlotWidth + 4, kSlotHeight + 4, 0, PackRgb565(255, 240, 120), 0)}) &&
         named(kTextBurst, BurstFrames()) &&
         named(kTextImeCell, {RimmedFrame(20, 26, PackRgb565(240, 240, 255), 0, 128)}) &&
         named(kTextImePanel, {RimmedFrame(300, 60, PackRgb565(30, 30, 60), 0xFFFF, 112)}) &&
         named(kTextIntroC, IntroFrames(PackRgb565(170, 110, 255))) &&
         named(kTextIntroB, IntroFrames(PackRgb565(110, 230, 140))) &&
         named(kTextIntroForge, IntroFrames(PackRgb565(255, 140, 40))) &&
         named(kTextBrewerSheet, DemoCharacterSheet(60, 170, 150)) &&
         named(kTextMerchantSheet, DemoCharacterSheet(170, 60, 60));
}

}  // namespace datakit
