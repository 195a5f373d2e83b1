#include "demo-world/content/demo_village.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "datakit/anim_script_assembler.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_backdrop.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_party_menu.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "game/world/map_view.h"
#include "platform/file.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextShowFirst = 5,
  kTextShowSecond = 6,
  kTextGiftBox = 139,
  kTextMoneyUnit = 995,
  kTextSign = 5600,
  kTextGirl = 5651,
  kTextWell = 5652,
  kTextSmoke = 5655,
};

constexpr std::array kVillageTexts = {
    DemoText{kTextShowFirst, "pic\\defeat1.pic"},
    DemoText{kTextShowSecond, "pic\\defeat2.pic"},
    DemoText{kTextGiftBox, "pic\\giftbox.pic"},
    DemoText{kTextMoneyUnit, "\xA8\xE2" /* 兩 */},
    // The sign by the start tells a newcomer the controls (the leader stands
    // while the pointer is on him or someone is in his way, an object is used
    // from beside it, a person answers within four cells, whatever the
    // cursor shows from afar), then the way:
    // 按住滑鼠左鍵，人物就朝游標走去；快點兩下可以跑。
    // 游標貼著人物時不走；有人擋路就停下，換個方向繞過去。
    // 走到物品旁或離人四格內，按滑鼠右鍵使用或交談；
    // 游標在遠處也會變，要走近了才有回應。
    // 點右上角的按鈕打開隊伍選單。
    // 往南是市集，往東是鐵匠鋪。
    DemoText{kTextSign,
             "\xAB\xF6\xA6\xED\xB7\xC6\xB9\xAB\xA5\xAA\xC1\xE4\xA1\x41\xA4\x48\xAA\xAB\xB4\x4E\xB4"
             "\xC2\xB4\xE5\xBC\xD0\xA8\xAB\xA5\x68\xA1\x46\xA7\xD6\xC2\x49\xA8\xE2\xA4\x55\xA5\x69"
             "\xA5\x48\xB6\x5D\xA1\x43\n"
             "\xB4\xE5\xBC\xD0\xB6\x4B\xB5\xDB\xA4\x48\xAA\xAB\xAE\xC9\xA4\xA3\xA8\xAB\xA1\x46\xA6"
             "\xB3\xA4\x48\xBE\xD7"
             "\xB8\xF4\xB4\x4E\xB0\xB1\xA4\x55\xA1\x41\xB4\xAB\xAD\xD3\xA4\xE8\xA6\x56\xC2\xB6\xB9"
             "\x4C\xA5\x68\xA1\x43\n"
             "\xA8\xAB\xA8\xEC\xAA\xAB\xAB\x7E\xAE\xC7\xA9\xCE\xC2\xF7\xA4\x48\xA5\x7C\xAE\xE6\xA4"
             "\xBA\xA1\x41\xAB\xF6\xB7\xC6\xB9\xAB\xA5\x6B\xC1\xE4\xA8\xCF\xA5\xCE\xA9\xCE\xA5\xE6"
             "\xBD\xCD\xA1\x46\n"
             "\xB4\xE5\xBC\xD0\xA6\x62\xBB\xB7\xB3\x42\xA4\x5D\xB7\x7C\xC5\xDC\xA1\x41\xAD\x6E\xA8"
             "\xAB\xAA\xF1\xA4\x46\xA4\x7E\xA6\xB3\xA6\x5E\xC0\xB3\xA1\x43\n"
             "\xC2\x49\xA5\x6B\xA4\x57\xA8\xA4\xAA\xBA\xAB\xF6\xB6\x73\xA5\xB4\xB6\x7D\xB6\xA4\xA5"
             "\xEE\xBF\xEF\xB3\xE6\xA1\x43\n"
             "\xA9\xB9\xAB\x6E\xAC\x4F\xA5\xAB\xB6\xB0\xA1\x41\xA9\xB9\xAA\x46\xAC\x4F\xC5\x4B\xA6"
             "\x4B\xBE\x51\xA1\x43"},
    DemoText{DEMO_SMITH_NAME_TEXT, "\xC5\x4B\xA6\x4B" /* 鐵匠 */},
    DemoText{kTextGirl,
             "\xA7\xDA\xA4\x5D\xB7\x51\xA5\x68\xAC\xDD\xAC\xDD\xA5\x7E\xAD\xB1\xAA\xBA"
             "\xA5\x40\xAC\xC9\xA1\x41\xB1\x61\xA7\xDA\xA4\x40\xB0\x5F\xA8\xAB\xA7\x61"
             "\xA1\x49" /* 我也想去看看外面的世界，帶我一起走吧！ */},
    DemoText{kTextWell,
             "\xA4\xAB\xC3\xE4\xAB\xDC\xB7\xC6\xA1\x41\xA7\x4F\xBE\x61\xA4\xD3\xAA\xF1"
             "\xA1\x43" /* 井邊很滑，別靠太近。 */},
    DemoText{kTextSmoke, "pic\\smoke.pic"},
    DemoText{DEMO_GIRL_NAME_TEXT, "\xA4\x70" /* 小 */},
    DemoText{DEMO_GIRL_NAME_TEXT + 1, "\xAA\xE5" /* 芸 */},
};

// The book's show reads the same two texts from the second text file.
constexpr std::array kBookTexts = {
    DemoText{kTextShowFirst, "pic\\book1.pic"},
    DemoText{kTextShowSecond, "pic\\book2.pic"},
};
constexpr std::int32_t kMainTextFile = 0;
constexpr std::int32_t kBookTextFile = 1;

constexpr std::int32_t kHandCursor = 10;
constexpr std::int32_t kLeaderId = 1;
constexpr std::int32_t kSmokeId = 1;  // the only sprite script 0 places
constexpr std::int32_t kSmokeLayer = 3;
constexpr std::int32_t kWalkerSpeed = 4;
constexpr std::int32_t kNoTalk = -1;
constexpr std::int32_t kCameraStep = 8;
// A number no script takes: a test that jumps there ends the run.
constexpr std::int32_t kEndOfRun = 999;

// Script variables with an engine meaning.
constexpr std::int32_t kVarCutscene = 0;
constexpr std::int32_t kVarCameraTarget = 2;
constexpr std::int32_t kCameraStays = 2;
constexpr std::int32_t kCameraOnFocus = 1;
constexpr std::int32_t kVarFirstObjectUsed = 1000;

constexpr DemoCellRect kWell{DEMO_WELL_COLUMN - 2, DEMO_WELL_ROW - 2, DEMO_WELL_COLUMN + 3,
                             DEMO_WELL_ROW + 3};
constexpr DemoCellRect kMarketStalls{4, 48, 16, 53};
constexpr DemoCellRect kSmithy{54, 6, 63, 14};
constexpr DemoCellRect kChimney{26, 1, 29, 4};

// People who stand across a way from the start stand on ground of their
// own (DemoStandingGround): the summoner south-west of the start (the way to
// the well), the smith east of it (the way to the smithy and the experts).
// The smith's keeps its east column open, the way he walks home.
constexpr DemoCellRect kSummonersGround =
    DemoStandingGround(DEMO_SUMMONER_COLUMN, DEMO_SUMMONER_ROW);
constexpr DemoCellRect kSmithsGround = [] {
  DemoCellRect ground = DemoStandingGround(DEMO_SMITH_COLUMN, DEMO_SMITH_ROW);
  ground.c1 -= 1;
  return ground;
}();

void SetRect(MapFile& map, DemoCellRect cells, std::int32_t flags) {
  for (std::int32_t r = cells.r0; r < cells.r1; ++r) {
    for (std::int32_t c = cells.c0; c < cells.c1; ++c) {
      for (int layer = 0; layer < 2; ++layer) {
        MapFile_Cell(map, layer, c, r).flags = flags;
      }
    }
  }
}

// An object on layer A, its cell blocked in both layers.
void PlaceObject(MapFile& map, std::int32_t c, std::int32_t r, std::int32_t object) {
  SetRect(map, {c, r, c + 1, r + 1}, 0);
  MapCell& cell = MapFile_Cell(map, 0, c, r);
  cell.flags = MCF_EVENT_OBJECT;
  cell.eventObject = static_cast<std::int16_t>(object);
}

void SetQuietZone(MapFile& map) {
  for (MapCell& cell : map.layerA) {
    cell.encounterZone = DEMO_QUIET_FIGHT;
  }
  for (MapCell& cell : map.layerB) {
    cell.encounterZone = DEMO_QUIET_FIGHT;
  }
}

ScriptWriter& AddActor(ScriptWriter& script, std::int32_t id, std::int32_t column, std::int32_t row,
                       std::int32_t talk, std::int32_t npc) {
  return script.Op(EV_ADD_ACTOR, {id, 0, DEMO_FACING_DOWN, column, row, kWalkerSpeed, talk, npc});
}

ScriptWriter& MoveActor(ScriptWriter& script, std::int32_t id, std::int32_t column,
                        std::int32_t row) {
  return script.Op(EV_MOVE_ACTOR, {id, column, row, 0});
}

// Grey puffs that rise and thin out, centred over the chimney.
std::vector<PictureFrame> SmokeFrames() {
  std::vector<PictureFrame> frames;
  for (std::int32_t f = 0; f < 4; ++f) {
    PictureFrame frame = NewAlphaFrame(28, 48);
    for (std::int32_t puff = 0; puff < 3; ++puff) {
      const double y = 40.0 - 12.0 * puff - 3.0 * f;
      const double x = 14.0 + ((puff + f) % 2 == 0 ? -3.0 : 3.0);
      FillAlphaDisc(frame, x, y, 5.0 + 1.5 * puff, PackRgb565(200, 200, 205),
                    static_cast<std::uint8_t>(110 - 28 * puff));
    }
    frame.hotX = 14;
    frame.hotY = 48;
    frames.push_back(frame);
  }
  return frames;
}

// The box the item gift opens in: a gold rim and a dark title strip over
// light paper, on which the game's red lines read. The game writes the lines
// one font height apart with no space between them, so the paper gives each
// line a band of its own, alternately lighter and darker.
std::vector<PictureFrame> GiftBoxFrames() {
  PictureFrame frame = NewAlphaFrame(DEMO_GIFT_BOX_WIDTH, DEMO_GIFT_BOX_HEIGHT);
  FillAlphaRect(frame, 0, 0, DEMO_GIFT_BOX_WIDTH, DEMO_GIFT_BOX_HEIGHT, PackRgb565(150, 120, 40));
  FillAlphaRect(frame, 3, 3, DEMO_GIFT_BOX_WIDTH - 3, DEMO_GIFT_BOX_HEIGHT - 3,
                DemoPack565(DEMO_GIFT_BANDS[1]));
  FillAlphaRect(frame, 3, 3, DEMO_GIFT_BOX_WIDTH - 3, 30, PackRgb565(90, 70, 40), 124);
  for (std::int32_t line = 0; line < DEMO_GIFT_LINES; ++line) {
    const std::int32_t top = DEMO_GIFT_FIRST_LINE_Y + line * DEMO_GIFT_LINE_HEIGHT;
    FillAlphaRect(frame, 6, top, DEMO_GIFT_BOX_WIDTH - 6, top + DEMO_GIFT_LINE_HEIGHT,
                  DemoPack565(DEMO_GIFT_BANDS[line % 2]));
  }
  return {frame};
}

// An 800 x 600 picture of one colour turning into another from top to bottom,
// with a band across its middle that carries the caption (and under it, when
// given, a smaller line).
struct ShowLook {
  DemoColour top, bottom, band, words;
};

bool ShowPicture(const std::string& outDir, std::int32_t id, std::span<const DemoText> names,
                 ShowLook look, std::string_view caption, std::string_view below) {
  PictureFrame frame;
  frame.width = 800;
  frame.height = 600;
  for (std::int32_t y = 0; y < 600; ++y) {
    const auto mix = [y](int a, int b) { return (a * (599 - y) + b * y) / 599; };
    const bool inBand = y >= 260 && y < 340;
    for (std::int32_t x = 0; x < 800; ++x) {
      frame.pixels.push_back(inBand && x >= 120 && x < 680
                                 ? PackRgb565(look.band.r, look.band.g, look.band.b)
                                 : PackRgb565(mix(look.top.r, look.bottom.r),
                                              mix(look.top.g, look.bottom.g),
                                              mix(look.top.b, look.bottom.b)));
    }
  }
  const Lettering words{PackRgb565(look.words.r, look.words.g, look.words.b), 3};
  const Lettering small{PackRgb565(look.band.r, look.band.g, look.band.b), 1};
  return DrawDemoWordsCentred(frame, 120, 260, 680, 340, caption, words) &&
         (below.empty() || DrawDemoWordsCentred(frame, 120, 360, 680, 400, below, small)) &&
         WriteNamedPicture(outDir, {names}, id, {frame});
}

}  // namespace

std::span<const DemoText> DemoVillageTexts() {
  return kVillageTexts;
}

std::span<const DemoText> DemoBookShowTexts() {
  return kBookTexts;
}

void AddDemoVillageScripts(ScriptBankBuilder& bank, ScriptLabel zeroLabel) {
  // Labels first: making one may move the writers the builder holds.
  const ScriptLabel chest = bank.NewScript();
  const ScriptLabel smithAtHome = bank.NewScript();
  const ScriptLabel rest = bank.NewScript();
  ScriptWriter& first = bank.Script(zeroLabel);
  AddActor(first, DEMO_WALKER_ID, DEMO_MARKET_COLUMN, DEMO_MARKET_ROW, kNoTalk, DEMO_WALKER_NPC);
  // The smith stands where his errand left him: by the start until he gave
  // it, at his smithy's door from then on, in every scene built after.
  first.IfVarEqual(DEMO_QUEST_VAR, 0, smithAtHome);
  AddActor(first, DEMO_SMITH_ID, DEMO_SMITH_COLUMN, DEMO_SMITH_ROW, DEMO_TALK_SCRIPT,
           DEMO_SMITH_NPC)
      .IfVarLess(DEMO_QUEST_VAR, 0, rest);
  AddActor(bank.Script(smithAtHome), DEMO_SMITH_ID, DEMO_SMITHY_DOOR_COLUMN, DEMO_SMITHY_DOOR_ROW,
           DEMO_TALK_SCRIPT, DEMO_SMITH_NPC)
      .IfVarLess(DEMO_QUEST_VAR, 0, rest);
  ScriptWriter& zero = bank.Script(rest);
  zero.Op(EV_ADD_SPRITE, {kSmokeId, kTextSmoke, DEMO_SMOKE_ANIM_SCRIPT, DEMO_CHIMNEY_X,
                          DEMO_CHIMNEY_Y, kSmokeLayer});
  // The girl, until she has gone with the party; then the smith's chest,
  // while the quest is taken and the chest unused (the map forgets it).
  zero.IfVarEqual(DEMO_GIRL_JOINED_VAR, 0, chest);
  AddActor(zero, DEMO_GIRL_ID, DEMO_GIRL_COLUMN, DEMO_GIRL_ROW, DEMO_GIRL_SCRIPT, DEMO_GIRL_NPC);
  for (ScriptWriter* script : {&zero, &bank.Script(chest)}) {
    script->IfVarEqual(DEMO_QUEST_VAR, 1, kEndOfRun)
        .IfVarEqual(kVarFirstObjectUsed + DEMO_SMITH_CHEST_OBJECT, 0, kEndOfRun)
        .Op(EV_SET_EVENT_OBJECT,
            {DEMO_SMITH_CHEST_OBJECT, DEMO_SMITH_CHEST_COLUMN, DEMO_SMITH_CHEST_ROW});
  }

  bank.Script(bank.ScriptAt(DEMO_CHEST_SCRIPT)).GiveItems({ItemGift{DEMO_ITEM_HERB, 1}, {}, {}});
  // The sign's five lines show whole at once: a newcomer reads them at his pace.
  SayBox sign = DemoLine(kTextSign);
  sign.typewriter = 0;
  bank.Script(bank.ScriptAt(DEMO_SIGN_SCRIPT)).SayRightClick(sign);
  MoveActor(bank.Script(bank.ScriptAt(DEMO_TO_WELL_SCRIPT)), DEMO_WALKER_ID,
            DEMO_WALKER_WELL_COLUMN, DEMO_WALKER_WELL_ROW);
  MoveActor(bank.Script(bank.ScriptAt(DEMO_TO_MARKET_SCRIPT)), DEMO_WALKER_ID, DEMO_MARKET_COLUMN,
            DEMO_MARKET_ROW);
  // The rim moves the leader off first (a trigger fires every frame it is
  // stood on), then warns; the message opens at once, chained.
  for (std::int32_t k = 0; k < 3; ++k) {
    bank.Script(bank.ScriptAt(DEMO_FIRST_RIM_SCRIPT + k))
        .Op(EV_SET_ACTOR_TILE, {kLeaderId, DEMO_WELL_BACK_COLUMN, DEMO_WELL_ROW - 1 + k})
        .Say(DemoLine(kTextWell));
  }
  bank.Script(bank.ScriptAt(DEMO_GIRL_SCRIPT))
      .Say(DemoLine(kTextGirl))
      .Op(EV_JOIN_PARTY, {DEMO_GIRL_PERSON, 0})
      .SetVar(DEMO_GIRL_JOINED_VAR, 1)
      .Op(EV_REMOVE_ACTOR, {DEMO_GIRL_ID});
  bank.Script(bank.ScriptAt(DEMO_SMITH_CHEST_SCRIPT))
      .GiveItems({ItemGift{DEMO_ITEM_HERB, 2}, {}, {}});
}

void AddDemoSmithGift(ScriptWriter& accept) {
  // A cutscene: the camera first glides to the smithy, then follows the
  // smith home; the chest he leaves there is the smith's chest object.
  accept.GiveItems({ItemGift{DEMO_ITEM_ARMOUR, 1}, {}, {}})
      .Op(EV_CHANGE_MONEY, {DEMO_SMITH_MONEY})
      .SetVar(kVarCutscene, 1)
      .SetVar(kVarCameraTarget, kCameraStays)
      .Op(EV_SCROLL_CAMERA, {DEMO_SMITHY_DOOR_COLUMN * MAP_CELL_PIXELS,
                             DEMO_SMITHY_DOOR_ROW * MAP_CELL_PIXELS, kCameraStep})
      .Op(EV_SET_FOCUS_ACTOR, {DEMO_SMITH_ID})
      .SetVar(kVarCameraTarget, kCameraOnFocus);
  MoveActor(accept, DEMO_SMITH_ID, DEMO_SMITHY_DOOR_COLUMN, DEMO_SMITHY_DOOR_ROW)
      .Op(EV_WAIT_ACTOR_STOPPED, {DEMO_SMITH_ID})
      .Op(EV_SET_EVENT_OBJECT,
          {DEMO_SMITH_CHEST_OBJECT, DEMO_SMITH_CHEST_COLUMN, DEMO_SMITH_CHEST_ROW})
      .SetVar(kVarCutscene, 0)
      .SetVar(kVarCameraTarget, 0);
}

void AddDemoHouseScripts(ScriptBankBuilder& bank) {
  // The show loads its two pictures as it starts: from the book's text file,
  // which then gives way to the main one again.
  bank.Script(bank.ScriptAt(DEMO_BOOK_SCRIPT))
      .Op(EV_SET_TEXT_FILE, {kBookTextFile})
      .Op(EV_PICTURE_SHOW, {})
      .Op(EV_SET_TEXT_FILE, {kMainTextFile});
}

void AddDemoVillageCells(MapFile& map) {
  SetQuietZone(map);
  PlaceObject(map, DEMO_SIGN_COLUMN, DEMO_SIGN_ROW, 1);
  SetRect(map, kWell, 0);
  for (std::int32_t k = 0; k < 3; ++k) {
    for (int layer = 0; layer < 2; ++layer) {
      MapCell& rim = MapFile_Cell(map, layer, DEMO_WELL_RIM_COLUMN, DEMO_WELL_ROW - 1 + k);
      rim.flags = MCF_WALKABLE | MCF_TRIGGER;
      rim.triggerScript = static_cast<std::int16_t>(DEMO_FIRST_RIM_SCRIPT + k);
    }
  }
  SetRect(map, kMarketStalls, 0);
  SetRect(map, kSmithy, 0);
  SetRect(map, kChimney, 0);
  SetRect(map, kSummonersGround, 0);
  SetRect(map, kSmithsGround, 0);
}

void AddDemoHouseCells(MapFile& map) {
  SetQuietZone(map);
  PlaceObject(map, DEMO_BOOK_COLUMN, DEMO_BOOK_ROW, DEMO_BOOK_OBJECT);
}

void PaintDemoVillage(JpegImage& image) {
  DemoBackdropPainter paint(image);
  // The sign: a post and a board.
  const std::int32_t signX = DEMO_SIGN_COLUMN * MAP_CELL_PIXELS;
  const std::int32_t signY = DEMO_SIGN_ROW * MAP_CELL_PIXELS;
  paint.Rect(signX + 4, signY - 4, signX + 8, signY + 12, DemoColour{90, 60, 30});
  paint.Rect(signX - 4, signY - 12, signX + 16, signY, DemoColour{200, 160, 100});
  // The well: a stone ring around dark water, the rim's stones lighter.
  const std::int32_t wellX = DEMO_WELL_COLUMN * MAP_CELL_PIXELS + 6;
  const std::int32_t wellY = DEMO_WELL_ROW * MAP_CELL_PIXELS + 6;
  paint.Rect(DEMO_WELL_RIM_COLUMN * MAP_CELL_PIXELS, (DEMO_WELL_ROW - 1) * MAP_CELL_PIXELS,
             (DEMO_WELL_RIM_COLUMN + 1) * MAP_CELL_PIXELS, (DEMO_WELL_ROW + 2) * MAP_CELL_PIXELS,
             DemoColour{170, 170, 160});
  paint.Disc(wellX, wellY, 30, DemoColour{130, 130, 125});
  paint.Disc(wellX, wellY, 20, DemoColour{20, 40, 90});
  // The market: three striped stalls.
  for (std::int32_t stall = 0; stall < 3; ++stall) {
    const std::int32_t c0 = kMarketStalls.c0 + 4 * stall;
    paint.Cells({c0, kMarketStalls.r0, c0 + 3, kMarketStalls.r1}, DemoColour{150, 100, 60});
    for (std::int32_t stripe = 0; stripe < 3; ++stripe) {
      paint.Rect(c0 * MAP_CELL_PIXELS + stripe * MAP_CELL_PIXELS,
                 kMarketStalls.r0 * MAP_CELL_PIXELS,
                 c0 * MAP_CELL_PIXELS + stripe * MAP_CELL_PIXELS + 6,
                 (kMarketStalls.r0 + 2) * MAP_CELL_PIXELS,
                 stall % 2 == 0 ? DemoColour{220, 60, 50} : DemoColour{60, 90, 200});
    }
  }
  // The smithy: dark stone, a glowing forge, a door.
  paint.Cells(kSmithy, DemoColour{80, 76, 76});
  paint.Cells({kSmithy.c0, kSmithy.r0, kSmithy.c1, kSmithy.r0 + 3}, DemoColour{50, 46, 50});
  paint.Cells({kSmithy.c0 + 1, kSmithy.r0 + 5, kSmithy.c0 + 3, kSmithy.r0 + 7},
              DemoColour{255, 120, 30});
  paint.Cells(
      {DEMO_SMITHY_DOOR_COLUMN - 1, kSmithy.r1 - 2, DEMO_SMITHY_DOOR_COLUMN + 1, kSmithy.r1},
      DemoColour{60, 36, 20});
  // The ground those two stand on, trodden bare: a player sees where the way
  // goes round.
  for (const DemoCellRect& place : {kSummonersGround, kSmithsGround}) {
    paint.Cells(place, DemoColour{120, 140, 95});
  }
  // The chimney on the house's roof.
  paint.Cells(kChimney, DemoColour{120, 60, 50});
  paint.Cells({kChimney.c0, kChimney.r0, kChimney.c1, kChimney.r0 + 1}, DemoColour{60, 40, 36});
}

void PaintDemoHouse(JpegImage& image) {
  DemoBackdropPainter paint(image);
  const std::int32_t x = DEMO_BOOK_COLUMN * MAP_CELL_PIXELS;
  const std::int32_t y = DEMO_BOOK_ROW * MAP_CELL_PIXELS;
  paint.Rect(x - 2, y + 1, x + 14, y + 11, DemoColour{150, 30, 40});
  paint.Rect(x + 5, y + 1, x + 7, y + 11, DemoColour{230, 210, 160});
}

void AddDemoVillageObjects(std::vector<EventObjectRecord>& rows) {
  rows.resize(std::max<std::size_t>(rows.size(), DEMO_SMITH_CHEST_OBJECT + 1));
  EventObjectRecord& book = rows[DEMO_BOOK_OBJECT];
  book = EventObjectRecord{};
  book.frame = -1;  // invisible: usable again and again
  book.script = DEMO_BOOK_SCRIPT;
  book.cursor = kHandCursor;
  book.clickHalfW = 1;
  book.clickHalfH = 1;
  book.reachHalfW = DEMO_OBJECT_REACH;
  book.reachHalfH = DEMO_OBJECT_REACH;
  EventObjectRecord& chest = rows[DEMO_SMITH_CHEST_OBJECT];
  chest = book;
  chest.frame = 0;  // the chest of the items picture
  chest.script = DEMO_SMITH_CHEST_SCRIPT;
}

void AddDemoVillageNpcs(std::vector<NpcRecord>& rows) {
  rows.resize(std::max<std::size_t>(rows.size(), DEMO_GIRL_NPC + 1));
  NpcRecord& walker = rows[DEMO_WALKER_NPC];
  walker.aniSet = DEMO_FRIEND_ANI_SET;
  for (std::int32_t hour = 0; hour < NPC_HOUR_SCRIPT_COUNT; ++hour) {
    walker.hourScripts[hour] = hour % 2 == 1 ? DEMO_TO_WELL_SCRIPT : DEMO_TO_MARKET_SCRIPT;
  }
  // No schedule: never script 0, which builds the scene.
  for (const auto& [row, set] : {std::pair{DEMO_SMITH_NPC, DEMO_SMITH_ANI_SET},
                                 std::pair{DEMO_GIRL_NPC, DEMO_GIRL_ANI_SET}}) {
    rows[static_cast<std::size_t>(row)].aniSet = set;
    std::fill(std::begin(rows[static_cast<std::size_t>(row)].hourScripts),
              std::end(rows[static_cast<std::size_t>(row)].hourScripts), -1);
  }
}

void AddDemoGirl(std::vector<CharacterRecord>& people, std::int32_t looks) {
  CharacterRecord& girl = DemoRowAt(people, DEMO_GIRL_PERSON - 1);
  girl = people[DEMO_THIRD_ROW];
  girl.id = DEMO_GIRL_PERSON;
  girl.namePart1TextId = DEMO_GIRL_NAME_TEXT;
  girl.namePart2TextId = DEMO_GIRL_NAME_TEXT + 1;
  girl.fieldAnimSet = DEMO_GIRL_ANI_SET;
  girl.otherAnimSet = DEMO_GIRL_ANI_SET;
  girl.maxHp = girl.hp = 95;
  SetDemoMenuLooks(girl, looks);
}

FightRecord DemoQuietFight(const FightRecord& like) {
  FightRecord quiet = like;
  std::fill(std::begin(quiet.groups), std::end(quiet.groups), -1);
  return quiet;
}

void AddDemoVillageAnimScripts(GameScriptFile& file) {
  std::vector<std::int32_t> words;
  std::string error;
  if (AssembleAnimScript("Label 1  Play 0 0 0 4 8  Jump", words, error)) {
    file.SetWords(DEMO_SMOKE_ANIM_SCRIPT, words);
  }
}

bool WriteDemoVillage(const std::string& outDir) {
  if (!plat::MakeFolder(outDir + "\\pic")) {
    return false;
  }
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kVillageTexts, DemoTableTexts()}, id, frames);
  };
  return named(DEMO_SMITH_PICTURE_TEXT, DemoCharacterSheet(150, 96, 56)) &&
         named(DEMO_GIRL_PICTURE_TEXT, DemoCharacterSheet(230, 110, 170)) &&
         named(kTextSmoke, SmokeFrames()) && named(kTextGiftBox, GiftBoxFrames()) &&
         // The defeat: the party falls, then the way back to the title.
         ShowPicture(outDir, kTextShowFirst, kVillageTexts,
                     {DemoColour{120, 30, 30}, DemoColour{20, 0, 0}, DemoColour{60, 10, 10},
                      DemoColour{250, 220, 200}},
                     "全軍覆沒", "") &&
         ShowPicture(outDir, kTextShowSecond, kVillageTexts,
                     {DemoColour{30, 40, 90}, DemoColour{10, 10, 30}, DemoColour{220, 220, 255},
                      DemoColour{40, 30, 80}},
                     "勝敗乃兵家常事", "點一下滑鼠左鍵回到標題") &&
         // The book: the village's old tale, then its end.
         ShowPicture(outDir, kTextShowFirst, kBookTexts,
                     {DemoColour{250, 200, 120}, DemoColour{200, 80, 60}, DemoColour{250, 240, 210},
                      DemoColour{90, 50, 20}},
                     "古書記載著村子的往事", "") &&
         ShowPicture(outDir, kTextShowSecond, kBookTexts,
                     {DemoColour{60, 90, 60}, DemoColour{10, 30, 20}, DemoColour{240, 230, 190},
                      DemoColour{40, 60, 30}},
                     "全劇終", "點一下滑鼠左鍵回到標題");
}

}  // namespace datakit
