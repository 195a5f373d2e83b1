/*
 * Builds the demo shop's content: its texts, six item records, the shop row, the merchant who
 * opens it, and the shop's pictures and script bank on disk. WriteDemoShop makes the folders and
 * paints each picture with Painting. It writes every picture under the file name its id has in
 * kShopTexts, then writes the bank. The bank's script 0 creates the backdrop, toggles, buttons,
 * scroll bars, labels and an animation, in that order. PlaceDemoMerchant puts the merchant into a
 * scene's start script, and AddDemoMerchant fills the bank script, DEMO_MERCHANT_TALK_SCRIPT, that
 * the actor runs.
 */
#include "demo-world/content/demo_shop.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Pictures and texts of the shop (the kit's range 7400-7499, and the numbers
// the shop itself reads).
enum : std::int32_t {
  // Each picture id here also keys a kShopTexts entry holding its file name, so a picture without
  // that entry has nowhere to be written.
  kShopItemPicture = DEMO_SHOP_ITEM_PICTURE,
  kShopBank = 51,
  kCheckoutBuyHeader = 470,
  kCheckoutSellHeader = 471,
  kSellPriceCaption = 695,
  kBackdropPicture = DEMO_SHOP_BACKDROP_PICTURE,
  kStepPicture = DEMO_SHOP_STEP_PICTURE,
  kHighlightPicture = 7402,
  kUsersPicture = 7403,
  kCheckoutPicture = DEMO_SHOP_CHECKOUT_PICTURE,
  // The captions count up by one from here: kCaptionSell is 7411 and kCaptionUsers ends at 7431.
  // Inserting an entry in the middle renumbers every caption after it.
  kCaptionBuy = 7410,
  kCaptionSell,
  kCaptionWeapons,
  kCaptionArmour,
  kCaptionTrinkets,
  kCaptionMaterials,
  kCaptionSupplies,
  kCaptionScrolls,
  kCaptionClear,
  kCaptionCheckout,
  kCaptionStore,
  kCaptionLeave,
  kCaptionOk,
  kCaptionCancel,
  kCaptionMoney,
  kCaptionTotal,
  kCaptionBuyColumns,
  kCaptionSellColumns,
  kCaptionShopName,
  kCaptionBuyHint,
  kCaptionSellHint,
  kCaptionUsers,
  // Names and descriptions are offset by item id, so an item with id 3 gets name text 7453 and
  // description 7473. An id of 20 or more would make a name id land among the descriptions.
  kItemNames = 7450,  // + item id
  kItemDescs = 7470,  // + item id
};

// Item descriptions start a line down, under the sell list's price line.
constexpr std::array kShopTexts = {
    DemoText{kShopItemPicture, "pic\\goods.pic"},
    DemoText{kShopBank, "script\\shop.scr"},
    DemoText{kCheckoutBuyHeader, "\xC1\xCA\xAA\xAB\xB2\x4D\xB3\xE6" /* 購物清單 */},
    DemoText{kCheckoutSellHeader, "\xB0\xD3\xAB\x7E" /* 商品 */},
    DemoText{680, "\xAA\xFC\xAA\x4C" /* 阿林 */},
    DemoText{681, "\xC4\x5F\xA9\xD4" /* 寶拉 */},
    DemoText{682, "\xA5\x64\xA6\xAB" /* 卡托 */},
    DemoText{683, "\xB9\x46\xA9\xD4" /* 達拉 */},
    DemoText{684, "\xAE\xA6\xBF\xD5" /* 恩諾 */},
    DemoText{685, "\xA4\x70\xAD\xB8" /* 小飛 */},
    DemoText{686, "\xA6\x4E\xBA\xB8" /* 吉爾 */},
    DemoText{687, "\xAA\xE1\xAE\x52" /* 花娜 */},
    DemoText{688, "\xA5\xF4\xA6\xF3\xA4\x48" /* 任何人 */},
    DemoText{689, "\xBE\xD4\xA4\x68" /* 戰士 */},
    DemoText{690, "\xAA\x6B\xAE\x76" /* 法師 */},
    DemoText{kSellPriceCaption, "\xBD\xE6\xBB\xF9" /* 賣價 */},
    DemoText{kBackdropPicture, "pic\\shopback.pic"},
    DemoText{kStepPicture, "pic\\shopstep.pic"},
    DemoText{kHighlightPicture, "pic\\shoprow.pic"},
    DemoText{kUsersPicture, "pic\\shopusers.pic"},
    DemoText{kCheckoutPicture, "pic\\checkout.pic"},
    // The toggles' and buttons' captions lead with the spaces that centre
    // them on their art (DEMO_CAPTION_RISE).
    DemoText{kCaptionBuy, "     \xB6\x52" /* 買 */},
    DemoText{kCaptionSell, "     \xBD\xE6" /* 賣 */},
    DemoText{kCaptionWeapons, "    \xAA\x5A\xBE\xB9" /* 武器 */},
    DemoText{kCaptionArmour, "    \xA8\xBE\xA8\xE3" /* 防具 */},
    DemoText{kCaptionTrinkets, "    \xB9\xA2\xAB\x7E" /* 飾品 */},
    DemoText{kCaptionMaterials, "    \xC4\x5F\xA5\xDB" /* 寶石 */},
    DemoText{kCaptionSupplies, "    \xB8\xC9\xB5\xB9" /* 補給 */},
    DemoText{kCaptionScrolls, "    \xA8\xF7\xB6\x62" /* 卷軸 */},
    DemoText{kCaptionClear, "      \xB2\x4D\xB0\xA3" /* 清除 */},
    DemoText{kCaptionCheckout, "      \xB5\xB2\xB1\x62" /* 結帳 */},
    DemoText{kCaptionStore, "      \xB0\xD3\xA9\xB1" /* 商店 */},
    DemoText{kCaptionLeave, "      \xC2\xF7\xB6\x7D" /* 離開 */},
    DemoText{kCaptionOk, "      \xBD\x54\xA9\x77" /* 確定 */},
    DemoText{kCaptionCancel, "      \xA8\xFA\xAE\xF8" /* 取消 */},
    DemoText{kCaptionMoney, "\xAA\xF7\xBF\xFA" /* 金錢 */},
    DemoText{kCaptionTotal, "\xC1\x60\xAD\x70" /* 總計 */},
    DemoText{kCaptionBuyColumns,
             "\xAA\xAB\xAB\x7E\xA1\x40\xA1\x40\xA1\x40\xBB\xF9\xAE\xE6\xA1\x40\xBC\xC6"
             "\xB6\x71" /* 物品　　　價格　數量 */},
    DemoText{kCaptionSellColumns,
             "\xAA\xAB\xAB\x7E\xA1\x40\xA1\x40\xA1\x40\xAB\xF9\xA6\xB3\xA1\x40\xBC\xC6"
             "\xB6\x71" /* 物品　　　持有　數量 */},
    DemoText{kCaptionShopName, "\xC2\xF8\xB3\x66\xA9\xB1" /* 雜貨店 */},
    DemoText{kCaptionBuyHint,
             "\xAD\x6E\xB6\x52\xA4\xB0\xBB\xF2\xA9\x4F\xA1\x48" /* 要買什麼呢？ */},
    DemoText{kCaptionSellHint,
             "\xAD\x6E\xBD\xE6\xA4\xB0\xBB\xF2\xA9\x4F\xA1\x48" /* 要賣什麼呢？ */},
    DemoText{kCaptionUsers, "\xA5\x69\xA5\xCE\xAA\xCC" /* 可用者 */},
    DemoText{kItemNames + DEMO_ITEM_SPEAR, "\xAA\xF8\xBA\x6A" /* 長槍 */},
    DemoText{kItemNames + DEMO_ITEM_SHIELD, "\xAC\xDE\xB5\x50" /* 盾牌 */},
    DemoText{kItemNames + DEMO_ITEM_RING, "\xA7\xD9\xAB\xFC" /* 戒指 */},
    DemoText{kItemNames + DEMO_ITEM_TONIC, "\xB8\xC9\xC3\xC4" /* 補藥 */},
    DemoText{kItemNames + DEMO_ITEM_SCROLL, "\xA8\xF7\xB6\x62" /* 卷軸 */},
    DemoText{kItemNames + DEMO_ITEM_GEM, "\xC4\x5F\xA5\xDB" /* 寶石 */},
    DemoText{kItemDescs + DEMO_ITEM_SPEAR,
             "-c080050030\n\xA4\x40\xA7\xE2\xAA\xF8\xBA\x6A\xA1\x43\n\xA7\xF0\xC0\xBB"
             "\xA5\x5B\xA4\x4B\xA1\x43" /* 一把長槍。 攻擊加八。 */},
    DemoText{kItemDescs + DEMO_ITEM_SHIELD,
             "-c080050030\n\xA4\x40\xAD\xB1\xA4\xEC\xAC\xDE\xA1\x43\n\xA8\xBE\xBF\x6D"
             "\xA5\x5B\xA4\x54\xA1\x43" /* 一面木盾。 防禦加三。 */},
    DemoText{kItemDescs + DEMO_ITEM_TONIC,
             "-c080050030\n\xAB\xEC\xB4\x5F\xA4\x47\xA4\x51\xC2\x49\xC5\xE9\xA4\x4F\xA1"
             "\x43" /* 恢復二十點體力。 */},
    DemoText{kItemDescs + DEMO_ITEM_SCROLL,
             "-c080050030\n\xA4\x40\xAD\xB6\xA5\x6A\xA6\xD1\xAA\xBA\xAA\xBE\xC3\xD1\xA1"
             "\x43" /* 一頁古老的知識。 */},
    DemoText{kItemDescs + DEMO_ITEM_GEM,
             "-c080050030\n\xA4\x40\xC1\xFB\xA9\xFA\xAB\x47\xAA\xBA\xA5\xDB\xC0\x59\xA1"
             "\x43" /* 一顆明亮的石頭。 */},
};

// The hero's user code, beside the tables'.
constexpr std::int32_t kUsersHero = 1;

// Fills one item record. The sell price is half the price by integer division, so a price of 15
// sells for 7. An undescribed item gets descTextId -1, and the picture frame is the item id, so
// the item picture's frames must follow the item ids.
ItemRecord ShopItem(std::int32_t id, std::int32_t type, std::int32_t price,
                    std::array<std::int32_t, ITEM_ALLOWED_USER_COUNT> users, bool described) {
  // Value-initialised, so every field not set here or by the caller stays zero.
  ItemRecord item{};
  item.id = id;
  item.type = type;
  item.nameTextId = kItemNames + id;
  item.descTextId = described ? kItemDescs + id : -1;
  item.price = price;
  item.sellPrice = price / 2;
  item.pictureFrame = id;
  item.effect = -1;
  std::copy(users.begin(), users.end(), item.allowedUsers);
  return item;
}

// Opaque rectangles and frames of plain colours.
struct Painting {
  PictureFrame frame;

  // A new painting is all zero pixels with zero alpha, so anything not boxed stays fully
  // transparent.
  Painting(std::int32_t width, std::int32_t height) {
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    frame.alpha.assign(frame.pixels.size(), 0);
  }
  // Fills the half-open rectangle [x0, x1) x [y0, y1), clipped to the frame. Parts outside are
  // skipped, and nothing is drawn when x1 <= x0 or y1 <= y0.
  Painting& Box(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::uint16_t colour, std::uint8_t alpha = 128) {
    for (std::int32_t y = std::max(0, y0); y < std::min(frame.height, y1); ++y) {
      for (std::int32_t x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
        frame.pixels[at] = colour;
        frame.alpha[at] = alpha;
      }
    }
    return *this;
  }
  // A box with a border of `edge`.
  Painting& Panel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                  std::uint16_t edge, std::uint16_t fill, std::uint8_t alpha = 128) {
    // The fill is inset by two pixels, which leaves a two-pixel border: Panel(0, 0, 150, 126)
    // fills [2, 148) x [2, 124) with `fill`.
    return Box(x0, y0, x1, y1, edge, alpha).Box(x0 + 2, y0 + 2, x1 - 2, y1 - 2, fill, alpha);
  }
};

// The lower right panel tells a newcomer what the buttons do.
constexpr const char* kGuide[] = {
    "操作說明",                          // how to use the shop
    "數量的十位、個位：左鍵加，右鍵減",  // each digit: a left click adds, a right click takes away
    "清除：所有數量歸零",                // clear: every quantity back to nothing
    "結帳：列出清單，確定成交",          // checkout: the list, and OK makes the deal
    "離開：結束交易",                    // leave: the trade ends
};

// Thirty 20-pixel bands darken nothing and brighten downward: red runs from 58 at band 0 to 87 at
// row 580, and green from 40 to 59. The right-hand panels start at x 420, inside the list panel's
// right edge at 424, so they paint over its last four columns. The five guide lines sit at y 366
// to 478, 28 apart.
std::vector<PictureFrame> BackdropFrames() {
  Painting back(800, 600);
  for (std::int32_t band = 0; band < 600; band += 20) {
    back.Box(0, band, 800, band + 20, PackRgb565(58 + band / 20, 40 + band / 30, 28));
  }
  const std::uint16_t edge = PackRgb565(120, 90, 50);
  const std::uint16_t paper = PackRgb565(236, 222, 186);
  back.Panel(56, 140, 424, 540, edge, paper);  // the list
  back.Panel(420, 92, 784, 340, edge, paper);  // the item's picture and text
  back.Panel(420, 350, 784, 540, edge, PackRgb565(210, 196, 160));
  std::int32_t y = 366;
  for (const char* line : kGuide) {
    DrawDemoWords(back.frame, 440, y, line, Lettering{DEMO_DARK_LETTER_COLOUR, 1});
    y += 28;
  }
  return {back.frame};
}

// The step buttons are the quantity's two digit cells: the game writes the
// quantity as two digits 20 pixels apart, the tens over button 4 + row and
// the ones over button 16 + row, so each cell frames its digit (normal,
// then pressed). The game draws the cells of all twelve rows whatever the
// list holds, so an idle cell is quiet: a thin rim on the list's paper.
std::vector<PictureFrame> StepFrames() {
  // Two frames, normal then pressed: each is a one-pixel rim in the same colour around a fill that
  // differs between them.
  std::vector<PictureFrame> frames;
  for (const std::uint16_t fill : {PackRgb565(248, 240, 216), PackRgb565(250, 214, 120)}) {
    Painting cell(DEMO_SHOP_DIGIT_CELL_WIDTH, DEMO_SHOP_DIGIT_CELL_HEIGHT);
    cell.Box(0, 0, DEMO_SHOP_DIGIT_CELL_WIDTH, DEMO_SHOP_DIGIT_CELL_HEIGHT,
             PackRgb565(196, 170, 120));
    cell.Box(1, 1, DEMO_SHOP_DIGIT_CELL_WIDTH - 1, DEMO_SHOP_DIGIT_CELL_HEIGHT - 1, fill);
    frames.push_back(cell.frame);
  }
  return frames;
}

// A single low-alpha bar (56) laid over a list row.
std::vector<PictureFrame> HighlightFrames() {
  Painting bar(212, 30);
  bar.Box(0, 0, 212, 30, PackRgb565(250, 210, 90), 56);
  return {bar.frame};
}

// One panel at alpha 112 behind the users caption.
std::vector<PictureFrame> UsersFrames() {
  Painting panel(150, 126);
  panel.Panel(0, 0, 150, 126, PackRgb565(40, 40, 70), PackRgb565(90, 100, 150), 112);
  return {panel.frame};
}

// Frame 1 holds the checkout's total, which the shop draws from x 278: the
// frame reaches left of it for its label.
constexpr std::int32_t kCheckoutTotalX = 206;
// The strip runs from x 206 to 430, so the total drawn from x 278 has 152 pixels of it to the
// right.
constexpr std::int32_t kCheckoutTotalWidth = 224;

// Frame 0 is the checkout panel, and frame 1 the total strip with its label at (10, 6). AddLabels
// places frame 1 at kCheckoutTotalX.
std::vector<PictureFrame> CheckoutFrames() {
  const std::uint16_t edge = PackRgb565(120, 90, 50);
  Painting panel(440, 370);
  panel.Panel(0, 0, 440, 370, edge, PackRgb565(236, 222, 186));
  Painting total(kCheckoutTotalWidth, 28);
  total.Panel(0, 0, kCheckoutTotalWidth, 28, edge, PackRgb565(250, 240, 210));
  DrawDemoWords(total.frame, 10, 6, "總計", Lettering{DEMO_DARK_LETTER_COLOUR, 1});
  return {panel.frame, total.frame};
}

// Every frame of the item picture (the crafting's art, each lettered with
// its item's first character).
std::vector<PictureFrame> ItemPictureFrames() {
  std::vector<PictureFrame> frames;
  AppendDemoItemFrames(frames);
  return frames;
}

// Each toggle gets frames 0, 1 and 2 of the shared toggle picture, its position, the slot the shop
// reads, and a caption. Slots are not in screen order: slot 3 sits at x 40 and slot 2 at x 140, so
// moving a toggle means changing its x and y, not its slot.
void AddToggles(ScriptWriter& script) {
  struct Placed {
    std::int32_t slot, x, y, caption;
  };
  for (const Placed& t :
       {Placed{0, 40, 16, kCaptionBuy}, Placed{1, 140, 16, kCaptionSell},
        Placed{3, 40, 52, kCaptionWeapons}, Placed{2, 140, 52, kCaptionArmour},
        Placed{4, 240, 52, kCaptionTrinkets}, Placed{6, 40, 84, kCaptionSupplies},
        Placed{7, 140, 84, kCaptionScrolls}, Placed{5, 240, 84, kCaptionMaterials}}) {
    script.Op(EV_NEW_TOGGLE, {kDemoTogglePicture, t.x, t.y, 0, 1, 2, t.slot, t.caption});
  }
}

// The four captioned buttons sit at x 40, 180, 320 and 460 on y 552, in pools 0 to 3. The step
// buttons take pools 4 to 15 for tens and 16 to 27 for ones, 30 pixels apart: row 2 is at
// DEMO_SHOP_DIGIT_CELL_Y + 60 with pools 6 and 18. OK and cancel take pools 28 and 29.
void AddButtons(ScriptWriter& script) {
  const std::int32_t captions[] = {kCaptionClear, kCaptionCheckout, kCaptionStore, kCaptionLeave};
  for (std::int32_t n = 0; n < 4; ++n) {
    script.Op(EV_NEW_BUTTON, {kDemoButtonPicture, 40 + 140 * n, 552, DEMO_CAPTIONED_BUTTON_NORMAL,
                              DEMO_CAPTIONED_BUTTON_PRESSED, n, captions[n], 0});
  }
  for (std::int32_t row = 0; row < 12; ++row) {
    const std::int32_t y = DEMO_SHOP_DIGIT_CELL_Y + 30 * row;
    script.Op(EV_NEW_BUTTON, {kStepPicture, DEMO_SHOP_TENS_CELL_X, y, 0, 1, 4 + row, -1, -1});
    script.Op(EV_NEW_BUTTON, {kStepPicture, DEMO_SHOP_ONES_CELL_X, y, 0, 1, 16 + row, -1, -1});
  }
  // Both tuples deduce to int, so x, pool and caption bind as int32-compatible values for the op
  // list.
  for (const auto& [x, pool, caption] :
       {std::tuple{250, 28, kCaptionOk}, {420, 29, kCaptionCancel}}) {
    script.Op(EV_NEW_BUTTON, {kDemoButtonPicture, x, 484, DEMO_CAPTIONED_BUTTON_NORMAL,
                              DEMO_CAPTIONED_BUTTON_PRESSED, pool, caption, 0});
  }
}

// Slots 1 and 16 share a position, and so do 4 and 14: the buy and sell variants of the column
// heads and hints occupy the same place.
void AddLabels(ScriptWriter& script) {
  struct Placed {
    std::int32_t slot, picture, x, y, frame, caption;
  };
  for (const Placed& l :
       {Placed{0, -1, 560, 20, 0, kCaptionShopName},
        Placed{2, kDemoPanelPicture, 360, 54, 0, kCaptionMoney},
        Placed{3, kDemoPanelPicture, 545, 54, 0, kCaptionTotal},
        Placed{1, -1, 64, 148, 0, kCaptionBuyColumns},
        Placed{16, -1, 64, 148, 0, kCaptionSellColumns},
        Placed{4, -1, 560, 100, 0, kCaptionBuyHint}, Placed{14, -1, 560, 100, 0, kCaptionSellHint},
        Placed{5, kHighlightPicture, 64, 170, 0, -1},
        Placed{17, kUsersPicture, 270, 0, 0, kCaptionUsers},
        Placed{12, kCheckoutPicture, 180, 150, 0, -1},
        Placed{13, kCheckoutPicture, kCheckoutTotalX, 446, 1, -1}}) {
    script.Op(EV_NEW_LABEL, {l.picture, l.x, l.y, l.frame, l.slot, l.caption});
  }
}

// Script 0 is the one built here. The backdrop sprite is added before everything else, so it comes
// first in the script's order. Scroll bars 0 and 1 sit at x 396 and 596.
bool WriteShopBank(const std::string& name) {
  ScriptBankBuilder builder;
  ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {kBackdropPicture, 0, 0, 0});
  AddToggles(script);
  AddButtons(script);
  AddDemoScrollBar(script, 0, 396, 170);
  AddDemoScrollBar(script, 1, 596, 180);
  AddLabels(script);
  script.Op(EV_NEW_ANIM_WIDGET, {0, kDemoAnimationPicture, 740, 548, AWM_ONCE, 1, 3});
  return WriteScriptBankFile(name, builder);
}

}  // namespace

// kShopTexts is a namespace-scope constant, so the span stays valid for the program's lifetime.
std::span<const DemoText> DemoShopTexts() {
  return kShopTexts;
}

// Six records are returned, in id-named order: spear, shield, ring, tonic, scroll, gem. Only the
// ring is built undescribed. The scroll and gem have an all-zero users list.
std::vector<ItemRecord> DemoShopItems() {
  ItemRecord spear = ShopItem(DEMO_ITEM_SPEAR, DEMO_ITEM_TYPE_WEAPON, 150,
                              {kUsersHero, DEMO_USERS_FRIEND, 0, 0}, true);
  // The spear and shield take different equip slots (1 and 2); their bonuses are set after
  // ShopItem because it leaves every bonus at zero.
  spear.equipSlot = 1;
  spear.attackBonus = 8;
  ItemRecord shield =
      ShopItem(DEMO_ITEM_SHIELD, DEMO_ITEM_TYPE_ARMOUR, 60, {DEMO_USERS_ANYONE, 0, 0, 0}, true);
  shield.equipSlot = 2;
  shield.defenceBonus = 3;
  // No description: the shop shows its stat lines.
  ItemRecord ring =
      ShopItem(DEMO_ITEM_RING, DEMO_ITEM_TYPE_TRINKET, 200, {DEMO_USERS_FRIEND, 0, 0, 0}, false);
  ring.speedBonus = 3;
  ring.magicBonus = 2;
  ItemRecord tonic =
      ShopItem(DEMO_ITEM_TONIC, DEMO_ITEM_TYPE_SUPPLY, 15, {DEMO_USERS_ANYONE, 0, 0, 0}, true);
  // Only the tonic sets usable, scope and targetKind; every other item leaves them zero.
  tonic.hpRestore = 20;
  tonic.usable = 1;
  tonic.scope = 1;
  tonic.targetKind = 1;
  const ItemRecord scroll =
      ShopItem(DEMO_ITEM_SCROLL, DEMO_ITEM_TYPE_SCROLL, 40, {0, 0, 0, 0}, true);
  const ItemRecord gem = ShopItem(DEMO_ITEM_GEM, DEMO_ITEM_TYPE_GEM, 300, {0, 0, 0, 0}, true);
  return {spear, shield, ring, tonic, scroll, gem};
}

// Every item slot is first set to -1, then the first eight take the listed ids, so slots past the
// eighth stay -1. This needs `items` to hold at least eight entries.
ShopRecord DemoShopRow() {
  ShopRecord shop{};
  shop.priceRate = DEMO_SHOP_RATE;
  std::fill(std::begin(shop.items), std::end(shop.items), -1);
  const std::int32_t listed[] = {DEMO_ITEM_HERB,   DEMO_ITEM_SWORD, DEMO_ITEM_SPEAR,
                                 DEMO_ITEM_SHIELD, DEMO_ITEM_RING,  DEMO_ITEM_TONIC,
                                 DEMO_ITEM_SCROLL, DEMO_ITEM_GEM};
  std::copy(std::begin(listed), std::end(listed), shop.items);
  return shop;
}

// Adds the merchant at DEMO_MERCHANT_COLUMN, DEMO_MERCHANT_ROW, tied to DEMO_MERCHANT_TALK_SCRIPT,
// which AddDemoMerchant must fill in the same scene's bank.
void PlaceDemoMerchant(ScriptWriter& sceneStart) {
  sceneStart.Op(EV_ADD_ACTOR, {DEMO_MERCHANT_ID, 0, 6, DEMO_MERCHANT_COLUMN, DEMO_MERCHANT_ROW, 0,
                               DEMO_MERCHANT_TALK_SCRIPT, 0});
}

// The talk script compares DEMO_MERCHANT_VAR with 0 and may branch to openShop, a separate script
// that only opens the shop. The other path gives two gems and three scrolls, sets the variable to
// 1 and opens the same shop row. The gift list ends with a value-initialised ItemGift.
void AddDemoMerchant(ScriptBankBuilder& bank) {
  const ScriptLabel openShop = bank.NewScript();
  bank.Script(bank.ScriptAt(DEMO_MERCHANT_TALK_SCRIPT))
      .IfVarEqual(DEMO_MERCHANT_VAR, 0, openShop)
      .GiveItems({ItemGift{DEMO_ITEM_GEM, 2}, ItemGift{DEMO_ITEM_SCROLL, 3}, ItemGift{}})
      .SetVar(DEMO_MERCHANT_VAR, 1)
      .Op(EV_OPEN_SHOP, {DEMO_SHOP_ROW});
  bank.Script(openShop).Op(EV_OPEN_SHOP, {DEMO_SHOP_ROW});
}

// outDir is made before its subfolders, which sit inside it. The folders are made whatever the
// result. Because && short-circuits, the first failed write stops all later ones, and the bank is
// written last.
bool WriteDemoShop(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\pic");
  plat::MakeFolder(outDir + "\\script");
  // Each picture's file name is looked up by id in the shop texts, so kStepPicture is written to
  // pic\shopstep.pic under outDir.
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {DemoShopTexts()}, id, frames);
  };
  return named(kShopItemPicture, ItemPictureFrames()) &&
         named(kBackdropPicture, BackdropFrames()) && named(kStepPicture, StepFrames()) &&
         named(kHighlightPicture, HighlightFrames()) && named(kUsersPicture, UsersFrames()) &&
         named(kCheckoutPicture, CheckoutFrames()) && WriteShopBank(outDir + "\\script\\shop.scr");
}

}  // namespace datakit
