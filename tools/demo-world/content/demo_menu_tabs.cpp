/*
 * Builds the party menu's member-tab content for the demo world from one text table and a set of
 * layout constants. kMenuTabTexts holds both captions and picture paths: DemoMenuTabTexts exposes
 * it, Gear checks it to decide whether an item has a description, and WriteDemoMenuTabs looks
 * picture file names up in it by id. AddDemoMenuTabWidgets places pages, labels, the list
 * highlight and the scroll bar at the same coordinates the pictures are drawn to fit, so the
 * constants must stay in step with both. The remaining functions fill item, magic, character, shop
 * and script rows; the friend's magic list names the rows AddDemoMenuTabMagics writes, and the
 * shop rows list the item ids AddDemoMenuTabItems fills.
 */
#include "demo-world/content/demo_menu_tabs.h"

#include <algorithm>
#include <array>

#include "datakit/anim_script_assembler.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Text ids. A member without a value counts on from the one before, so the pages run 7600-7607,
// the captions 7610-7613 and the magic texts 7640-7645. Gear names and descriptions are bases plus
// an item's distance from DEMO_ITEM_GREAT_SWORD.
enum : std::int32_t {
  kTextMemberPage = 7600,
  kTextStatusPage,
  kTextMagicPage,
  kTextBagPage,
  kTextStatsFrame,
  kTextMagicIcons,
  kTextRowHighlight,
  kTextListHighlight,
  kTextLearnedCaption = 7610,
  kTextConditionsCaption,
  kTextPartyCaption,
  kTextFilterCaption,
  kTextGearNames = 7620,  // + item id - DEMO_ITEM_GREAT_SWORD
  kTextGearDescs = 7630,
  kTextCureName = 7640,
  kTextCureDesc,
  kTextHighName,
  kTextHighDesc,
  kTextCostlyName,
  kTextCostlyDesc,
  // The merchant's picture id lies outside the 7600 range, yet its path comes from the same table
  // as the others.
  kTextMerchantPicture = 1512,
};

// One table for captions and picture paths alike. WriteNamedPicture finds a picture's file by id
// here, and Gear looks here for a description id. Leaving an entry out therefore gives that item
// no description rather than a missing text. Offsets 2 and 7 are absent.
constexpr std::array kMenuTabTexts = {
    DemoText{kTextMemberPage, "pic\\tab_page.pic"},
    DemoText{kTextStatusPage, "pic\\tab_status.pic"},
    DemoText{kTextMagicPage, "pic\\tab_magic.pic"},
    DemoText{kTextBagPage, "pic\\tab_bag.pic"},
    DemoText{kTextStatsFrame, "pic\\tab_stats.pic"},
    DemoText{kTextMagicIcons, "pic\\magic_icons.pic"},
    DemoText{kTextRowHighlight, "pic\\tab_row.pic"},
    DemoText{kTextListHighlight, "pic\\tab_list.pic"},
    DemoText{kTextMerchantPicture, "pic\\merchant.pic"},
    DemoText{kTextLearnedCaption, "\xA4\x77\xBE\xC7\xAA\x6B\xB3\x4E" /* 已學法術 */},
    DemoText{kTextConditionsCaption, "\xAA\xAC\xBA\x41" /* 狀態 */},
    DemoText{kTextPartyCaption, "\xB6\xA4\xA5\xEE" /* 隊伍 */},
    DemoText{kTextFilterCaption, "\xC5\xE3\xA5\xDC" /* 顯示 */},
    DemoText{kTextGearNames + 0, "\xA5\xA8\xBC\x43" /* 巨劍 */},
    DemoText{kTextGearNames + 1, "\xA9\xF2\xC0\x59" /* 斧頭 */},
    DemoText{kTextGearNames + 2, "\xAA\x6B\xA7\xFA" /* 法杖 */},
    DemoText{kTextGearNames + 3, "\xC0\x59\xB2\xAF" /* 頭盔 */},
    DemoText{kTextGearNames + 4, "\xB9\x75\xA4\x6C" /* 靴子 */},
    DemoText{kTextGearNames + 5, "\xA4\xE6\xC1\x4F" /* 斗篷 */},
    DemoText{kTextGearNames + 6, "\xC5\x40\xB2\xC5" /* 護符 */},
    DemoText{kTextGearNames + 7, "\xB6\xB5\xC1\xE5" /* 項鍊 */},
    DemoText{kTextGearNames + 8, "\xB8\x55\xC6\x46\xC3\xC4" /* 萬靈藥 */},
    DemoText{kTextGearDescs + 0,
             "-c080050030\n\xA4\x40\xA7\xE2\xA8\x49\xAD\xAB\xAA\xBA\xBC\x43\xA1\x43\n\xA7\xF0"
             "\xC0\xBB\xA5\x5B\xA4\x51\xA4\x47\xA1\x43" /* 一把沉重的劍。 攻擊加十二。 */},
    DemoText{kTextGearDescs + 1,
             "-c080050030\n\xA5\x75\xA6\xB3\xA5\x44\xA8\xA4\n\xB4\xA7\xB1\x6F\xB0\xCA\xA1"
             "\x43" /* 只有主角 揮得動。 */},
    DemoText{kTextGearDescs + 3,
             "-c080050030\n\xA8\xBE\xBF\x6D\xA5\x5B\xA4\x47\xA1\x43" /* 防禦加二。 */},
    DemoText{kTextGearDescs + 4,
             "-c080050030\n\xB5\xB9\xC4\x5F\xA9\xD4\xA9\x4D\n\xC6\x43\xC3\xC4\xAE\x76\xAC"
             "\xEF\xA1\x43" /* 給寶拉和 釀藥師穿。 */},
    DemoText{kTextGearDescs + 5,
             "-c080050030\n\xB1\xD3\xB1\xB6\xA5\x5B\xA4\x47\xA1\x43" /* 敏捷加二。 */},
    DemoText{kTextGearDescs + 6,
             "-c080050030\n\xAA\x6B\xB3\x4E\xA5\x5B\xA4\x47\xA1\x43" /* 法術加二。 */},
    DemoText{kTextGearDescs + 8,
             "-c080050030\n\xB6\xA4\xA5\xEE\xA5\xFE\xC5\xE9\xAB\xEC\xB4\x5F\n\xA5\x7C\xA4"
             "\x51\xC2\x49\xC5\xE9\xA4\x4F\xA1\x43" /* 隊伍全體恢復 四十點體力。 */},
    DemoText{kTextCureName, "\xB8\xD1\xAC\x72" /* 解毒 */},
    DemoText{kTextCureDesc, "\xB8\xD1\xB0\xA3\xA4\xA4\xAC\x72\xA1\x43" /* 解除中毒。 */},
    DemoText{kTextHighName, "\xA6\x41\xA5\xCD" /* 再生 */},
    DemoText{kTextHighDesc,
             "\xA4\xAD\xAF\xC5\xA4\x7E\xAF\xE0\xBE\xC7\xB7\x7C\xA1\x43" /* 五級才能學會。 */},
    DemoText{kTextCostlyName, "\xB8\x74\xB0\xEC" /* 聖域 */},
    DemoText{kTextCostlyDesc,
             "\xA5\xFE\xC5\xE9\xA7\xB9\xA5\xFE\xAB\xEC\xB4\x5F\xA1\x41\xAE\xF8\xAF\xD3\xA5\x7C"
             "\xA4\x51\xC2\x49\xAA\x6B\xA4\x4F\xA1\x43" /* 全體完全恢復，消耗四十點法力。 */},
};

// Pool numbers and places.
constexpr std::int32_t kMemberPageX = 20;
constexpr std::int32_t kMemberPageY = 70;
constexpr std::int32_t kRightX = 440;
constexpr std::int32_t kRightY = 96;
constexpr std::int32_t kRowHighlightX = 296;
constexpr std::int32_t kBagBarX = 668;
constexpr std::int32_t kBagBarTop = 304;
constexpr std::int32_t kListHighlightX = 472;
constexpr std::int32_t kListHighlightY = 301;
// Sizes MagicIcons' array. Frame k is the icon for the magic whose menuFrame is k.
constexpr std::int32_t kIconFrames = 4;

// The equipment rows: the game's first at y 344 (its highlight, label 7, at
// 343), 29 apart, seven of them; each slot a little shorter than the step.
constexpr std::int32_t kEquipRows = 7;
// Worked numbers: row r's slot top is 343 + 29r, so the seventh (r 6) spans 517 to 544 on screen.
// That leaves a 2-pixel gap before the next step.
constexpr std::int32_t kEquipRowStep = 29;
constexpr std::int32_t kEquipSlotTop = 343;
constexpr std::int32_t kEquipSlotWidth = 130;
constexpr std::int32_t kEquipSlotHeight = 27;
// One name per equipment row, in row order. BagPage draws entry r beside slot r.
constexpr const char* kEquipSlotNames[kEquipRows] = {"武器", "防具", "頭部", "足部",
                                                     "披風", "飾品", "飾品"};

// User codes beside the tables'.
constexpr std::int32_t kUsersGroup1 = 11;
constexpr std::int32_t kUsersGroup0 = 12;
constexpr std::int32_t kUsersBrewer = 4;        // character 7
constexpr std::int32_t kMerchantScript = 1655;  // 1654 + the request of tier 0
constexpr std::int32_t kFirstItemFrame = 20;

// The magic tab's icon of the chosen magic, by its menu frame: 0, every
// magic without one of its own, says magic; cure, regrowth and sanctuary
// (frames 1-3) show their name's first character.
std::vector<PictureFrame> MagicIcons() {
  struct Icon {
    std::uint16_t colour;
    const char* glyph;
  };
  // Index k must match the menuFrame AddDemoMenuTabMagics passes: 1 for cure, 2 for high, 3 for
  // costly. Index 0 is the icon for every other magic.
  const Icon icons[kIconFrames] = {{PackRgb565(40, 140, 70), "術"},
                                   {PackRgb565(170, 140, 30), "解"},
                                   {PackRgb565(60, 100, 200), "再"},
                                   {PackRgb565(190, 70, 150), "聖"}};
  std::vector<PictureFrame> frames;
  for (const Icon& look : icons) {
    // A 40-pixel square with a dark rim. The magic's colour then fills the inside from 3 to 37,
    // leaving the rim as a 3-pixel border.
    PictureFrame icon = RimmedFrame(40, 40, PackRgb565(30, 30, 40), 0xFFFF, 128);
    FillAlphaRect(icon, 3, 3, 37, 37, look.colour);
    DrawDemoWordsCentred(icon, 0, 0, 40, 40, look.glyph, Lettering{DEMO_LETTER_COLOUR, 2});
    frames.push_back(icon);
  }
  return frames;
}

// One row of gear: what it is, where it goes, who may wear it and what it
// adds.
struct GearRow {
  std::int32_t id, type, slot, price;
  std::int32_t users[2];
  std::int32_t attack, defence, magic, speed, agility;
};

// The ids must stay a run from 100 to 108. Gear derives text ids and the picture frame from id
// minus DEMO_ITEM_GREAT_SWORD, and AddDemoMerchantShop stocks every id in that span.
constexpr GearRow kGear[] = {
    {DEMO_ITEM_GREAT_SWORD,
     DEMO_ITEM_TYPE_WEAPON,
     1,
     400,
     {DEMO_USERS_ANYONE, 0},
     DEMO_GREAT_SWORD_ATTACK,
     0,
     0,
     0,
     0},
    {DEMO_ITEM_AXE, DEMO_ITEM_TYPE_WEAPON, 1, 300, {kUsersGroup1, 0}, 10, 0, 0, 0, 0},
    {DEMO_ITEM_STAFF, DEMO_ITEM_TYPE_WEAPON, 1, 250, {kUsersGroup0, 0}, 4, 0, 6, 0, 0},
    {DEMO_ITEM_HELMET, DEMO_ITEM_TYPE_ARMOUR, 3, 90, {DEMO_USERS_ANYONE, 0}, 0, 2, 0, 0, 0},
    {DEMO_ITEM_BOOTS,
     DEMO_ITEM_TYPE_ARMOUR,
     4,
     70,
     {DEMO_USERS_FRIEND, kUsersBrewer},
     0,
     0,
     0,
     2,
     0},
    {DEMO_ITEM_CLOAK, DEMO_ITEM_TYPE_ARMOUR, 5, 80, {DEMO_USERS_ANYONE, 0}, 0, 0, 0, 0, 2},
    {DEMO_ITEM_CHARM, DEMO_ITEM_TYPE_TRINKET, 6, 120, {DEMO_USERS_ANYONE, 0}, 0, 0, 2, 0, 0},
    {DEMO_ITEM_AMULET, DEMO_ITEM_TYPE_TRINKET, 6, 150, {DEMO_USERS_ANYONE, 0}, 0, 1, 1, 0, 0},
    {DEMO_ITEM_ELIXIR, DEMO_ITEM_TYPE_SUPPLY, 0, 60, {DEMO_USERS_ANYONE, 0}, 0, 0, 0, 0, 0},
};

// Worked example: the staff has n 2, giving name 7622, picture frame 22 and sell price 125 from
// 250. No text 7632 exists, so its descTextId is -1.
ItemRecord Gear(const GearRow& row) {
  const std::int32_t n = row.id - DEMO_ITEM_GREAT_SWORD;
  ItemRecord item{};
  item.id = row.id;
  item.type = row.type;
  item.equipSlot = row.slot;
  item.nameTextId = kTextGearNames + n;
  const bool described =
      std::any_of(kMenuTabTexts.begin(), kMenuTabTexts.end(),
                  [n](const DemoText& text) { return text.id == kTextGearDescs + n; });
  item.descTextId = described ? kTextGearDescs + n : -1;
  item.price = row.price;
  item.sellPrice = row.price / 2;
  item.pictureFrame = kFirstItemFrame + n;
  item.effect = -1;
  std::copy(std::begin(row.users), std::end(row.users), item.allowedUsers);
  item.attackBonus = row.attack;
  item.defenceBonus = row.defence;
  item.magicBonus = row.magic;
  item.speedBonus = row.speed;
  item.agilityBonus = row.agility;
  return item;
}

// Starts from a copy of `like`, so every field not set here comes from that row. The caption
// reuses the name text.
MagicRecord PartyMagic(const MagicRecord& like, std::int32_t name, std::int32_t desc,
                       std::int32_t effect, std::int32_t cost, std::int32_t frame) {
  MagicRecord magic = like;
  magic.nameTextId = name;
  magic.captionTextId = name;
  magic.descTextId = desc;
  magic.effect = effect;
  magic.mpCost = cost;
  magic.menuFrame = frame;
  magic.side = 1;
  magic.menuUsable = 1;
  magic.requiredLevel = 1;
  return magic;
}

// The bag page, and left of it, over the equipment rows, a slot for each
// with the slot's name: the rows read as places to fill even when nothing
// is worn.
PictureFrame BagPage(std::uint16_t rim) {
  // Worked numbers: pageLeft is 184 and slotLeft 40 (screen 440 and 296 less the page's 256), and
  // slotTop is 247 (343 less 96). The height is 247 + 174 + 27 = 448, so the frame grows past the
  // 432-high panel to hold the last slot.
  const std::int32_t pageLeft = kRightX - DEMO_BAG_PAGE_X;
  const std::int32_t slotLeft = kRowHighlightX - DEMO_BAG_PAGE_X;
  const std::int32_t slotTop = kEquipSlotTop - DEMO_BAG_PAGE_Y;
  const std::int32_t height = slotTop + (kEquipRows - 1) * kEquipRowStep + kEquipSlotHeight;
  // The frame is 524 pixels wide. The panel itself fills columns 184 to 524, and the slots lie to
  // its left.
  PictureFrame page = NewAlphaFrame(pageLeft + 340, std::max(height, 432));
  FillAlphaRect(page, pageLeft, 0, pageLeft + 340, 432, rim);
  FillAlphaRect(page, pageLeft + 1, 1, pageLeft + 339, 431, PackRgb565(36, 60, 64));
  for (std::int32_t r = 0; r < kEquipRows; ++r) {
    const std::int32_t top = slotTop + r * kEquipRowStep;
    FillAlphaRect(page, slotLeft, top, slotLeft + kEquipSlotWidth, top + kEquipSlotHeight,
                  PackRgb565(200, 180, 120));
    FillAlphaRect(page, slotLeft + 1, top + 1, slotLeft + kEquipSlotWidth - 1,
                  top + kEquipSlotHeight - 1, DEMO_STATS_FACE);
    // Names start at x 2, left of the slots at 40. Each sits (27 - 16) / 2 = 5 pixels below its
    // slot's top.
    DrawDemoWords(page, 2, top + (kEquipSlotHeight - 16) / 2, kEquipSlotNames[r],
                  Lettering{DEMO_LETTER_COLOUR, 1});
  }
  return page;
}

}  // namespace

std::span<const DemoText> DemoMenuTabTexts() {
  return kMenuTabTexts;
}

void AddDemoMenuTabWidgets(ScriptWriter& s) {
  // Operands are the picture text, screen x and y, then the sprite number (2 and 4-6 here).
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextMemberPage, kMemberPageX, kMemberPageY, 2});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextStatusPage, kRightX, kRightY, 4});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextMagicPage, kRightX, kRightY, 5});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextBagPage, DEMO_BAG_PAGE_X, DEMO_BAG_PAGE_Y, 6});
  // Each label ends in its label number and a caption text. Every label here has either a picture
  // as its first operand or a caption, with -1 on the other side.
  s.Op(EV_NEW_LABEL, {-1, 455, 254, 0, 0, kTextLearnedCaption});
  s.Op(EV_NEW_LABEL, {kTextStatsFrame, 48, 236, 0, 1, -1});
  s.Op(EV_NEW_LABEL, {-1, 263, 238, 0, 2, kTextConditionsCaption});
  s.Op(EV_NEW_LABEL, {kTextMagicIcons, 404, 104, 0, 4, -1});
  s.Op(EV_NEW_LABEL, {kTextRowHighlight, kRowHighlightX, kEquipSlotTop, 0, 7, -1});
  // The party caption sits 22 pixels above the member buttons, at (200, 68).
  s.Op(EV_NEW_LABEL, {-1, DEMO_MENU_PICK_X, DEMO_MENU_PICK_Y - 22, 0, 18, kTextPartyCaption});
  // x is 470 + 2 * 100 = 670, one step right of the two filter columns at 470 and 570; y is 260.
  s.Op(EV_NEW_LABEL, {-1, DEMO_MENU_FILTER_X + 2 * DEMO_MENU_FILTER_STEP_X, DEMO_MENU_FILTER_Y + 4,
                      0, 19, kTextFilterCaption});
  s.Op(EV_NEW_ANIM_WIDGET,
       {16, kTextListHighlight, kListHighlightX, kListHighlightY, AWM_LOOP, 1, 1});
  AddDemoScrollBar(s, 0, kBagBarX, kBagBarTop);
}

void AddDemoMenuTabItems(std::vector<ItemRecord>& items) {
  for (const GearRow& row : kGear) {
    DemoRowAt(items, row.id) = Gear(row);
  }
  // This runs after the loop, so the elixir's use fields are laid over the row Gear just wrote
  // rather than being replaced by it.
  ItemRecord& elixir = items[DEMO_ITEM_ELIXIR];
  elixir.targetKind = 3;
  elixir.scope = 1;
  elixir.usable = 1;
  elixir.effect = DEMO_EFFECT_HEAL;
  elixir.hpRestore = DEMO_ELIXIR_HP;
}

void AddDemoMenuTabMagics(std::vector<MagicRecord>& magics) {
  // All three records are built from this reference before any row is written. A write that moved
  // the vector's storage therefore cannot leave the reference in use.
  const MagicRecord& mendAll = magics[DEMO_MAGIC_MEND_ALL];
  MagicRecord cure = PartyMagic(mendAll, kTextCureName, kTextCureDesc, DEMO_EFFECT_ANTIDOTE, 3, 1);
  cure.targetPattern = 1;
  MagicRecord high = PartyMagic(mendAll, kTextHighName, kTextHighDesc, DEMO_EFFECT_HEAL, 8, 2);
  // Level 5 makes this the magic above the friend's level. Costly's 40 MP makes it the one dearer
  // than the friend's MP.
  high.requiredLevel = 5;
  MagicRecord costly =
      PartyMagic(mendAll, kTextCostlyName, kTextCostlyDesc, DEMO_EFFECT_HEAL, 40, 3);
  DemoRowAt(magics, DEMO_MAGIC_CURE) = cure;
  DemoRowAt(magics, DEMO_MAGIC_HIGH) = high;
  DemoRowAt(magics, DEMO_MAGIC_COSTLY) = costly;
}

void AddDemoMenuTabPeople(std::vector<CharacterRecord>& people) {
  CharacterRecord& friendly = people[DEMO_FRIEND_ROW];
  // Fills from the first -1 slot onward. When the list runs out, the remaining magics are dropped,
  // and a second call would add the three again.
  std::int32_t* free = std::find(std::begin(friendly.magics), std::end(friendly.magics), -1);
  for (const std::int32_t magic : {DEMO_MAGIC_CURE, DEMO_MAGIC_HIGH, DEMO_MAGIC_COSTLY}) {
    if (free != std::end(friendly.magics)) {
      *free++ = magic;
    }
  }
}

void AddDemoMerchantShop(std::vector<ShopRecord>& shops) {
  ShopRecord empty{};
  empty.priceRate = 100;
  std::fill(std::begin(empty.items), std::end(empty.items), -1);
  // With both constants at 5, the rows are 5 to 10, so the table grows to at least 11 rows. Rows
  // added before 5 stay as `empty`, with price rate 100 and no items.
  const std::size_t rows = DEMO_MERCHANT_MEMBER_SHOP + DEMO_HIGHEST_SKILL_TIER + 1;
  shops.resize(std::max(shops.size(), rows), empty);
  for (std::int32_t tier = 0; tier <= DEMO_HIGHEST_SKILL_TIER; ++tier) {
    ShopRecord& shop = shops[static_cast<std::size_t>(DEMO_MERCHANT_MEMBER_SHOP + tier)];
    shop = empty;
    // Tier 0 sells at rate 100 and tier 5 at 75.
    shop.priceRate = 100 - 5 * tier;
    for (std::int32_t id = DEMO_ITEM_GREAT_SWORD; id <= DEMO_ITEM_ELIXIR; ++id) {
      // Ids 100-108 fill item slots 0-8; the remaining slots stay -1.
      shop.items[id - DEMO_ITEM_GREAT_SWORD] = id;
    }
  }
}

void AddDemoMerchantScripts(GameScriptFile& file) {
  // He walks up from the east, facing west (sheet frames 24-27, standing
  // 102), lets the trade start (variable 8) and goes once it is done; the
  // same walk for every tier's request.
  std::vector<std::int32_t> words;
  std::string error;
  if (AssembleAnimScript("Move 72 0  Play -12 0 24 4 2  Play -12 0 24 4 2  Play -12 0 24 4 2  "
                         "Play -12 0 24 4 2  GameFlag 8 1  Play 0 0 102 1 20  End",
                         words, error)) {
    // The one assembled script is stored under every tier's id, 1655 to 1660. If assembly fails,
    // none is set.
    for (std::int32_t tier = 0; tier <= DEMO_HIGHEST_SKILL_TIER; ++tier) {
      file.SetWords(kMerchantScript + tier, words);
    }
  }
}

bool WriteDemoMenuTabs(const std::string& outDir) {
  // Every picture path begins with pic\\, so the folder has to exist before any file is written.
  if (!plat::MakeFolder(outDir + "\\pic")) {
    return false;
  }
  // Finds the picture's file name in kMenuTabTexts by its id.
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kMenuTabTexts}, id, frames);
  };
  const std::uint16_t rim = PackRgb565(150, 150, 200);
  // The member page reaches down to the last equipment slot's bottom, where
  // the close button's art begins.
  const std::int32_t memberPageHeight =
      kEquipSlotTop + (kEquipRows - 1) * kEquipRowStep + kEquipSlotHeight + 1 - kMemberPageY;
  // The && chain stops at the first picture that fails. Later files are then not written, and
  // false is returned.
  return named(kTextMemberPage,
               {RimmedFrame(760, memberPageHeight, PackRgb565(30, 44, 70), rim, 128)}) &&
         named(kTextStatusPage, {RimmedFrame(340, 432, PackRgb565(40, 56, 84), rim, 128)}) &&
         named(kTextMagicPage, {RimmedFrame(340, 432, PackRgb565(44, 40, 84), rim, 128)}) &&
         named(kTextBagPage, {BagPage(rim)}) &&
         named(kTextStatsFrame,
               {RimmedFrame(196, 272, DEMO_STATS_FACE, PackRgb565(200, 180, 120), 128)}) &&
         named(kTextMagicIcons, MagicIcons()) &&
         named(kTextRowHighlight, {RimmedFrame(130, 28, PackRgb565(250, 210, 90), 0xFFFF, 48)}) &&
         named(kTextListHighlight, {RimmedFrame(190, 28, PackRgb565(250, 210, 90), 0xFFE0, 56)}) &&
         named(kTextMerchantPicture, DemoCharacterSheet(200, 170, 40));
}

}  // namespace datakit
