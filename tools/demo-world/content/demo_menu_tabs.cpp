#include "demo-world/content/demo_menu_tabs.h"

#include <algorithm>
#include <array>

#include "datakit/anim_script_assembler.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"

namespace datakit {

namespace {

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
  kTextItemNames = 7620,  // + item id - DEMO_ITEM_GREAT_SWORD
  kTextItemDescs = 7630,
  kTextCureName = 7640,
  kTextCureDesc,
  kTextHighName,
  kTextHighDesc,
  kTextCostlyName,
  kTextCostlyDesc,
  kTextMerchantPicture = 1512,
};

constexpr std::array kTexts = {
    DemoText{kTextMemberPage, "pic\\tab_page.pic"},
    DemoText{kTextStatusPage, "pic\\tab_status.pic"},
    DemoText{kTextMagicPage, "pic\\tab_magic.pic"},
    DemoText{kTextBagPage, "pic\\tab_bag.pic"},
    DemoText{kTextStatsFrame, "pic\\tab_stats.pic"},
    DemoText{kTextMagicIcons, "pic\\magic_icons.pic"},
    DemoText{kTextRowHighlight, "pic\\tab_row.pic"},
    DemoText{kTextListHighlight, "pic\\tab_list.pic"},
    DemoText{kTextMerchantPicture, "pic\\merchant.pic"},
    DemoText{kTextLearnedCaption, "Learned magic"},
    DemoText{kTextConditionsCaption, "Status"},
    DemoText{kTextPartyCaption, "Party"},
    DemoText{kTextFilterCaption, "Show"},
    DemoText{kTextItemNames + 0, "Great sword"},
    DemoText{kTextItemNames + 1, "Axe"},
    DemoText{kTextItemNames + 2, "Staff"},
    DemoText{kTextItemNames + 3, "Helmet"},
    DemoText{kTextItemNames + 4, "Boots"},
    DemoText{kTextItemNames + 5, "Cloak"},
    DemoText{kTextItemNames + 6, "Charm"},
    DemoText{kTextItemNames + 7, "Amulet"},
    DemoText{kTextItemNames + 8, "Elixir"},
    DemoText{kTextItemDescs + 0, "-c080050030\nA heavy blade.\nAttack +12."},
    DemoText{kTextItemDescs + 1, "-c080050030\nOnly the hero\nswings it."},
    DemoText{kTextItemDescs + 3, "-c080050030\nDefence +2."},
    DemoText{kTextItemDescs + 4, "-c080050030\nFor Bora and\nthe brewer."},
    DemoText{kTextItemDescs + 5, "-c080050030\nAgility +2."},
    DemoText{kTextItemDescs + 6, "-c080050030\nMagic +2."},
    DemoText{kTextItemDescs + 8, "-c080050030\nRestores 40 HP\nto every member."},
    DemoText{kTextCureName, "Cure"},
    DemoText{kTextCureDesc, "Cures poison."},
    DemoText{kTextHighName, "Renewal"},
    DemoText{kTextHighDesc, "Learned at level 5."},
    DemoText{kTextCostlyName, "Sanctuary"},
    DemoText{kTextCostlyDesc, "Heals everyone fully; costs 40 MP."},
};

// Pool numbers and places.
constexpr std::int32_t kPageX = 20;
constexpr std::int32_t kPageY = 70;
constexpr std::int32_t kRightX = 440;
constexpr std::int32_t kRightY = 96;
constexpr std::int32_t kRowLabelX = 296;
constexpr std::int32_t kBagBarX = 668;
constexpr std::int32_t kBagBarTop = 304;
constexpr std::int32_t kListHighlightX = 472;
constexpr std::int32_t kListHighlightY = 301;
constexpr std::int32_t kIconFrames = 4;

// Table rows this content uses.
constexpr std::int32_t kEffectHeal = 0;
constexpr std::int32_t kEffectAntidote = 4;
constexpr std::int32_t kPersonFriend = 1;
constexpr std::int32_t kUsersAnyone = 10;
constexpr std::int32_t kUsersGroup1 = 11;
constexpr std::int32_t kUsersGroup0 = 12;
constexpr std::int32_t kUsersFriend = 3;
constexpr std::int32_t kUsersBrewer = 4;  // character 7
constexpr std::int32_t kWeapon = 0x10000;
constexpr std::int32_t kArmour = 0x20000;
constexpr std::int32_t kTrinket = 0x40000;
constexpr std::int32_t kSupply = 0x80000;
constexpr std::int32_t kMerchantScript = 1655;  // 1654 + the request of tier 0
constexpr std::int32_t kFirstItemFrame = 20;

// A frame of `width` x `height` in `face` with a one-pixel rim; the face is
// left clear when `alpha` is 0.
PictureFrame Rimmed(std::int32_t width, std::int32_t height, std::uint16_t face, std::uint16_t rim,
                    std::uint8_t alpha) {
  PictureFrame frame = NewAlphaFrame(width, height);
  FillAlphaRect(frame, 0, 0, width, height, rim);
  FillAlphaRect(frame, 1, 1, width - 1, height - 1, face, alpha);
  return frame;
}

std::vector<PictureFrame> MagicIcons() {
  const std::uint16_t colours[kIconFrames] = {PackRgb565(90, 200, 120), PackRgb565(200, 200, 80),
                                              PackRgb565(120, 160, 240), PackRgb565(240, 120, 200)};
  std::vector<PictureFrame> frames;
  for (const std::uint16_t colour : colours) {
    PictureFrame icon = Rimmed(40, 40, PackRgb565(30, 30, 40), 0xFFFF, 128);
    FillAlphaRect(icon, 10, 10, 30, 30, colour);
    frames.push_back(icon);
  }
  return frames;
}

ItemRecord Gear(std::int32_t id, std::int32_t type, std::int32_t slot, std::int32_t price,
                std::int32_t users) {
  ItemRecord item{};
  item.id = id;
  item.type = type;
  item.equipSlot = slot;
  item.nameTextId = kTextItemNames + id - DEMO_ITEM_GREAT_SWORD;
  const bool described = std::any_of(kTexts.begin(), kTexts.end(), [id](const DemoText& text) {
    return text.id == kTextItemDescs + id - DEMO_ITEM_GREAT_SWORD;
  });
  item.descTextId = described ? kTextItemDescs + id - DEMO_ITEM_GREAT_SWORD : -1;
  item.price = price;
  item.sellPrice = price / 2;
  item.pictureFrame = kFirstItemFrame + id - DEMO_ITEM_GREAT_SWORD;
  item.effect = -1;
  item.allowedUsers[0] = users;
  return item;
}

ItemRecord& RowAt(std::vector<ItemRecord>& items, std::int32_t row) {
  if (items.size() <= static_cast<std::size_t>(row)) {
    items.resize(static_cast<std::size_t>(row) + 1);
  }
  return items[static_cast<std::size_t>(row)];
}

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

void PutMagic(std::vector<MagicRecord>& magics, std::int32_t row, const MagicRecord& magic) {
  if (magics.size() <= static_cast<std::size_t>(row)) {
    magics.resize(static_cast<std::size_t>(row) + 1);
  }
  magics[static_cast<std::size_t>(row)] = magic;
}

}  // namespace

std::span<const DemoText> DemoMenuTabTexts() {
  return kTexts;
}

void AddDemoMenuTabWidgets(ScriptWriter& s) {
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextMemberPage, kPageX, kPageY, 2});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextStatusPage, kRightX, kRightY, 4});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextMagicPage, kRightX, kRightY, 5});
  s.Op(EV_NEW_SPRITE_WIDGET, {kTextBagPage, kRightX, kRightY, 6});
  s.Op(EV_NEW_LABEL, {-1, 455, 254, 0, 0, kTextLearnedCaption});
  s.Op(EV_NEW_LABEL, {kTextStatsFrame, 48, 236, 0, 1, -1});
  s.Op(EV_NEW_LABEL, {-1, 263, 238, 0, 2, kTextConditionsCaption});
  s.Op(EV_NEW_LABEL, {kTextMagicIcons, 404, 104, 0, 4, -1});
  s.Op(EV_NEW_LABEL, {kTextRowHighlight, kRowLabelX, 343, 0, 7, -1});
  s.Op(EV_NEW_LABEL, {-1, DEMO_MENU_PICK_X, DEMO_MENU_PICK_Y - 22, 0, 18, kTextPartyCaption});
  s.Op(EV_NEW_LABEL, {-1, DEMO_MENU_FILTER_X + 2 * DEMO_MENU_FILTER_STEP_X, DEMO_MENU_FILTER_Y + 4,
                      0, 19, kTextFilterCaption});
  s.Op(EV_NEW_ANIM_WIDGET,
       {16, kTextListHighlight, kListHighlightX, kListHighlightY, AWM_LOOP, 1, 1});
  AddDemoScrollBar(s, 0, kBagBarX, kBagBarTop);
}

void AddDemoMenuTabItems(std::vector<ItemRecord>& items) {
  ItemRecord& great = RowAt(items, DEMO_ITEM_GREAT_SWORD) =
      Gear(DEMO_ITEM_GREAT_SWORD, kWeapon, 1, 400, kUsersAnyone);
  great.attackBonus = DEMO_GREAT_SWORD_ATTACK;
  RowAt(items, DEMO_ITEM_AXE) = Gear(DEMO_ITEM_AXE, kWeapon, 1, 300, kUsersGroup1);
  items[DEMO_ITEM_AXE].attackBonus = 10;
  ItemRecord& staff = RowAt(items, DEMO_ITEM_STAFF) =
      Gear(DEMO_ITEM_STAFF, kWeapon, 1, 250, kUsersGroup0);
  staff.attackBonus = 4;
  staff.magicBonus = 6;
  RowAt(items, DEMO_ITEM_HELMET) = Gear(DEMO_ITEM_HELMET, kArmour, 3, 90, kUsersAnyone);
  items[DEMO_ITEM_HELMET].defenceBonus = 2;
  ItemRecord& boots = RowAt(items, DEMO_ITEM_BOOTS) =
      Gear(DEMO_ITEM_BOOTS, kArmour, 4, 70, kUsersFriend);
  boots.allowedUsers[1] = kUsersBrewer;
  boots.speedBonus = 2;
  RowAt(items, DEMO_ITEM_CLOAK) = Gear(DEMO_ITEM_CLOAK, kArmour, 5, 80, kUsersAnyone);
  items[DEMO_ITEM_CLOAK].agilityBonus = 2;
  RowAt(items, DEMO_ITEM_CHARM) = Gear(DEMO_ITEM_CHARM, kTrinket, 6, 120, kUsersAnyone);
  items[DEMO_ITEM_CHARM].magicBonus = 2;
  ItemRecord& amulet = RowAt(items, DEMO_ITEM_AMULET) =
      Gear(DEMO_ITEM_AMULET, kTrinket, 6, 150, kUsersAnyone);
  amulet.defenceBonus = 1;
  amulet.magicBonus = 1;
  ItemRecord& elixir = RowAt(items, DEMO_ITEM_ELIXIR) =
      Gear(DEMO_ITEM_ELIXIR, kSupply, 0, 60, kUsersAnyone);
  elixir.targetKind = 3;
  elixir.scope = 1;
  elixir.usable = 1;
  elixir.effect = kEffectHeal;
  elixir.hpRestore = DEMO_ELIXIR_HP;
}

void AddDemoMenuTabMagics(std::vector<MagicRecord>& magics) {
  const MagicRecord& mendAll = magics[DEMO_MAGIC_MEND_ALL];
  MagicRecord cure = PartyMagic(mendAll, kTextCureName, kTextCureDesc, kEffectAntidote, 3, 1);
  cure.targetPattern = 1;
  MagicRecord high = PartyMagic(mendAll, kTextHighName, kTextHighDesc, kEffectHeal, 8, 2);
  high.requiredLevel = 5;
  MagicRecord costly = PartyMagic(mendAll, kTextCostlyName, kTextCostlyDesc, kEffectHeal, 40, 3);
  PutMagic(magics, DEMO_MAGIC_CURE, cure);
  PutMagic(magics, DEMO_MAGIC_HIGH, high);
  PutMagic(magics, DEMO_MAGIC_COSTLY, costly);
}

void AddDemoMenuTabPeople(std::vector<CharacterRecord>& people) {
  CharacterRecord& friendly = people[kPersonFriend];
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
  if (shops.size() <= static_cast<std::size_t>(DEMO_MERCHANT_MEMBER_SHOP)) {
    shops.resize(DEMO_MERCHANT_MEMBER_SHOP + 1, empty);
  }
  ShopRecord& shop = shops[DEMO_MERCHANT_MEMBER_SHOP];
  shop = empty;
  for (std::int32_t id = DEMO_ITEM_GREAT_SWORD; id <= DEMO_ITEM_ELIXIR; ++id) {
    shop.items[id - DEMO_ITEM_GREAT_SWORD] = id;
  }
}

void AddDemoMerchantScripts(GameScriptFile& file) {
  // He walks up from the east, facing west (sheet frames 24-27, standing
  // 102), lets the trade start (variable 8) and goes once it is done.
  std::vector<std::int32_t> words;
  std::string error;
  if (AssembleAnimScript("Move 72 0  Play -12 0 24 4 2  Play -12 0 24 4 2  Play -12 0 24 4 2  "
                         "Play -12 0 24 4 2  GameFlag 8 1  Play 0 0 102 1 20  End",
                         words, error)) {
    file.SetWords(kMerchantScript, words);
  }
}

bool WriteDemoMenuTabs(const std::string& outDir) {
  if (!plat::MakeFolder(outDir + "\\pic")) {
    return false;
  }
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kTexts}, id, frames);
  };
  const std::uint16_t rim = PackRgb565(150, 150, 200);
  return named(kTextMemberPage, {Rimmed(760, 456, PackRgb565(30, 44, 70), rim, 128)}) &&
         named(kTextStatusPage, {Rimmed(340, 432, PackRgb565(40, 56, 84), rim, 128)}) &&
         named(kTextMagicPage, {Rimmed(340, 432, PackRgb565(44, 40, 84), rim, 128)}) &&
         named(kTextBagPage, {Rimmed(340, 432, PackRgb565(36, 60, 64), rim, 128)}) &&
         named(kTextStatsFrame, {Rimmed(196, 272, 0, PackRgb565(200, 180, 120), 0)}) &&
         named(kTextMagicIcons, MagicIcons()) &&
         named(kTextRowHighlight, {Rimmed(130, 28, PackRgb565(250, 210, 90), 0xFFFF, 48)}) &&
         named(kTextListHighlight, {Rimmed(190, 28, PackRgb565(250, 210, 90), 0xFFE0, 56)}) &&
         named(kTextMerchantPicture, DemoCharacterSheet(200, 170, 40));
}

}  // namespace datakit
