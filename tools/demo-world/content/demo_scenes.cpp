#include "demo-world/content/demo_scenes.h"

#include <array>
#include <cstdio>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "demo-world/content/demo_backdrop.h"
#include "demo-world/content/demo_battle.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_battle_hits.h"
#include "demo-world/content/demo_battle_rewards.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_experts.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_sounds.h"
#include "demo-world/content/demo_village.h"
#include "engine/pixel_funcs.h"
#include "game/world/map_view.h"
#include "platform/file.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextFountain = 5500,
  kTextTreeCrown,
  kTextSceneMusic,
};
constexpr std::int32_t kPictureItems = 11;
constexpr std::int32_t kPictureHud = 12;
constexpr std::int32_t kPictureVigor = 13;
constexpr std::int32_t kPictureClock = 15;
constexpr std::int32_t kPictureLoading = 60;
constexpr std::int32_t kChestObject = 0;

constexpr std::array kSceneTexts = {
    DemoText{kPictureItems, "pic\\items.pic"},     DemoText{kPictureHud, "pic\\hud.pic"},
    DemoText{kPictureVigor, "pic\\vigor.pic"},     DemoText{kPictureClock, "pic\\clock.pic"},
    DemoText{kPictureLoading, "pic\\loading.pic"}, DemoText{kTextFountain, "pic\\fountain.pic"},
    DemoText{kTextTreeCrown, "pic\\crown.pic"},    DemoText{kTextSceneMusic, kDemoMusic},
};

constexpr DemoCellRect ToCellRect(const std::array<std::int32_t, 4>& cells) {
  return {cells[0], cells[1], cells[2], cells[3]};
}

// A door: the wood in a pale frame, the leaves parted and a knob; the ground
// in front, painted after, covers the frame's near side.
void PaintDoor(DemoBackdropPainter& paint, DemoCellRect door, DemoColour wood) {
  const std::int32_t x0 = door.c0 * MAP_CELL_PIXELS;
  const std::int32_t y0 = door.r0 * MAP_CELL_PIXELS;
  const std::int32_t x1 = door.c1 * MAP_CELL_PIXELS;
  const std::int32_t y1 = door.r1 * MAP_CELL_PIXELS;
  paint.Rect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, DemoColour{214, 200, 172});
  paint.Rect(x0, y0, x1, y1, wood);
  paint.Rect((x0 + x1) / 2 - 1, y0, (x0 + x1) / 2 + 1, y1, DemoColour{40, 26, 16});
  paint.Disc(x1 - 6, (y0 + y1) / 2, 2, DemoColour{230, 200, 60});
}

void SetCells(MapFile& map, DemoCellRect cells, std::int32_t flags, std::int16_t exitTarget = 0) {
  for (std::int32_t r = cells.r0; r < cells.r1; ++r) {
    for (std::int32_t c = cells.c0; c < cells.c1; ++c) {
      for (int layer = 0; layer < 2; ++layer) {
        MapCell& cell = MapFile_Cell(map, layer, c, r);
        cell.flags = flags;
        cell.exitTarget = exitTarget;
      }
    }
  }
}

// The village: 100 x 70 cells; the house in the north-west, its door in the
// middle of its south wall, a path south and one across, the fountain in the
// middle, a pond in the east. The leader, walking toward the pointer, stops
// while it is one to three 20-pixel units above him and at most one unit to
// the side: the exit strip in front of the door is wide and deep enough to
// hold every place he stops at with the pointer on the door, and its south
// edge lies just above the start cells (20, 15) and the path. The door's
// cells are exits too: a blocked step falls back on the path finder, which
// needs a way into the cell under the pointer.
constexpr std::int32_t kVillageColumns = 100;
constexpr std::int32_t kVillageRows = 70;
constexpr DemoCellRect kVillageHouse{14, 2, 28, 8};
constexpr DemoCellRect kVillageRoof{14, 2, 28, 4};
constexpr DemoCellRect kVillageDoor = ToCellRect(DEMO_VILLAGE_DOOR);
constexpr DemoCellRect kVillageExit{17, 8, 25, 14};
// The fighter stands for good by the strip's south-west corner: a leader
// finding his way round him to the door is not sent into him.
constexpr DemoCellRect kFighterGround = DemoStandingGround(DEMO_FIGHTER_COLUMN, DEMO_FIGHTER_ROW);
constexpr DemoCellRect kPathSouth{19, 14, 23, 62};
constexpr DemoCellRect kPathAcross{4, 30, 96, 34};
constexpr DemoCellRect kFountainBase{47, 40, 53, 45};
constexpr std::int32_t kPondColumn = 75;
constexpr std::int32_t kPondRow = 50;
constexpr std::int32_t kPondRadius = 9;
constexpr std::int32_t kChestColumn = 30;
constexpr std::int32_t kChestRow = 20;
constexpr DemoColour kGrass{96, 160, 72};
constexpr DemoColour kSand{206, 182, 128};
constexpr DemoColour kWater{52, 104, 188};
constexpr DemoColour kHedge{40, 92, 44};

MapFile VillageMap() {
  MapFile map = NewMapFile(kVillageColumns, kVillageRows, MCF_WALKABLE);
  map.objectFormat = MAP_OBJECTS_6_WORDS;
  map.pictureName = "village.tcs";
  SetCells(map, {0, 0, kVillageColumns, 1}, 0);
  SetCells(map, {0, kVillageRows - 1, kVillageColumns, kVillageRows}, 0);
  SetCells(map, {0, 0, 1, kVillageRows}, 0);
  SetCells(map, {kVillageColumns - 1, 0, kVillageColumns, kVillageRows}, 0);
  SetCells(map, kVillageHouse, 0);
  for (DemoCellRect exit : {kVillageDoor, kVillageExit}) {
    SetCells(map, exit, MCF_WALKABLE | MCF_EXIT, DEMO_HOUSE_SCENE);
  }
  SetCells(map, kFighterGround, 0);
  SetCells(map, kFountainBase, 0);
  for (std::int32_t r = kPondRow - kPondRadius; r <= kPondRow + kPondRadius; ++r) {
    for (std::int32_t c = kPondColumn - kPondRadius; c <= kPondColumn + kPondRadius; ++c) {
      if ((c - kPondColumn) * (c - kPondColumn) + (r - kPondRow) * (r - kPondRow) <=
          kPondRadius * kPondRadius) {
        SetCells(map, {c, r, c + 1, r + 1}, 0);
      }
    }
  }
  MapCell& chest = MapFile_Cell(map, 0, kChestColumn, kChestRow);
  chest.flags |= MCF_EVENT_OBJECT;
  chest.eventObject = kChestObject;
  map.objects = {
      // The fountain plays its four frames, over its base.
      MapObjectRecord{kTextFountain, 50 * MAP_CELL_PIXELS, 42 * MAP_CELL_PIXELS + 6, 1,
                      MAP_OBJECT_MODE_ALPHA, 6},
      // The crown shows only where it covers someone walking under it.
      MapObjectRecord{kTextTreeCrown, 31 * MAP_CELL_PIXELS, 31 * MAP_CELL_PIXELS, 1,
                      MAP_OBJECT_MODE_OVERLAY, 1},
  };
  AddDemoVillageCells(map);
  MarkDemoEncounterZone(map);
  MarkDemoStrongZone(map);
  MarkDemoDuelEnd(map);
  return map;
}

JpegImage VillageBackground() {
  JpegImage image =
      NewDemoBackdrop(kVillageColumns * MAP_CELL_PIXELS, kVillageRows * MAP_CELL_PIXELS, kGrass);
  DemoBackdropPainter paint(image);
  paint.Shade();
  paint.Cells(kPathSouth, kSand);
  paint.Cells(kPathAcross, kSand);
  paint.Disc(kPondColumn * MAP_CELL_PIXELS + 6, kPondRow * MAP_CELL_PIXELS + 6,
             kPondRadius * MAP_CELL_PIXELS, kWater);
  paint.Cells(kFountainBase, DemoColour{150, 150, 160});
  paint.Cells(kVillageHouse, DemoColour{150, 110, 80});
  paint.Cells(kVillageRoof, DemoColour{160, 60, 48});
  PaintDoor(paint, kVillageDoor, DemoColour{90, 56, 34});
  paint.Cells(kVillageExit, kSand);
  for (DemoCellRect edge :
       {DemoCellRect{0, 0, kVillageColumns, 1}, DemoCellRect{0, 69, kVillageColumns, 70},
        DemoCellRect{0, 0, 1, kVillageRows}, DemoCellRect{99, 0, 100, kVillageRows}}) {
    paint.Cells(edge, kHedge);
  }
  // The tree's trunk.
  paint.Disc(31 * MAP_CELL_PIXELS, 33 * MAP_CELL_PIXELS, 8, DemoColour{90, 60, 30});
  return image;
}

// The house: one screen, walls all round, a table, the door in the bottom
// wall below the start cells (10, 44) and a pale mat in front of it, both
// exits. Walking down toward the pointer the leader stops only on it, so
// the mat need not be deep. The door is at the foot of the screen for the
// scene change: a player still holding the button on the village's door,
// high on the screen, walks on up into the house, and one holding it on
// this door walks on down the village's path, neither back out again.
constexpr std::int32_t kHouseColumns = 66;
constexpr std::int32_t kHouseRows = 50;
constexpr DemoCellRect kHouseFloor{3, 9, 63, 47};
constexpr DemoCellRect kHouseDoor = ToCellRect(DEMO_HOUSE_DOOR);
constexpr DemoCellRect kHouseExit{8, 46, 14, 47};
constexpr DemoCellRect kHouseTable{30, 20, 40, 26};

MapFile HouseMap() {
  MapFile map = NewMapFile(kHouseColumns, kHouseRows, 0);
  map.objectFormat = MAP_OBJECTS_5_WORDS;
  map.pictureName = "house.jpg";
  SetCells(map, kHouseFloor, MCF_WALKABLE);
  for (DemoCellRect exit : {kHouseDoor, kHouseExit}) {
    SetCells(map, exit, MCF_WALKABLE | MCF_EXIT, DEMO_VILLAGE_SCENE);
  }
  SetCells(map, kHouseTable, 0);
  AddDemoHouseCells(map);
  return map;
}

JpegImage HouseBackground() {
  JpegImage image = NewDemoBackdrop(800, 600, DemoColour{84, 64, 56});
  DemoBackdropPainter paint(image);
  paint.Cells(kHouseFloor, DemoColour{176, 132, 86});
  PaintDoor(paint, kHouseDoor, DemoColour{130, 86, 44});
  paint.Cells(kHouseExit, DemoColour{236, 220, 150});
  paint.Cells(kHouseTable, DemoColour{110, 70, 40});
  return image;
}

void FillCentredDisc(PictureFrame& frame, std::int32_t radius, std::uint16_t colour,
                     std::uint8_t alpha) {
  const std::int32_t cx = frame.width / 2;
  const std::int32_t cy = frame.height / 2;
  for (std::int32_t y = 0; y < frame.height; ++y) {
    for (std::int32_t x = 0; x < frame.width; ++x) {
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) {
        frame.pixels[y * frame.width + x] = colour;
        frame.alpha[y * frame.width + x] = alpha;
      }
    }
  }
}

// Centred on the sprite's position.
PictureFrame Centred(PictureFrame frame) {
  frame.hotX = frame.width / 2;
  frame.hotY = frame.height / 2;
  return frame;
}

std::vector<PictureFrame> ItemFrames() {
  PictureFrame chest = NewAlphaFrame(24, 20);
  FillAlphaRect(chest, 0, 0, 24, 20, PackRgb565(120, 72, 32));
  FillAlphaRect(chest, 0, 7, 24, 9, PackRgb565(60, 36, 16));
  FillAlphaRect(chest, 10, 6, 14, 12, PackRgb565(230, 200, 60));
  return {Centred(chest)};
}

std::vector<PictureFrame> HudFrames() {
  PictureFrame pressed = NewAlphaFrame(92, 30);
  FillAlphaRect(pressed, 0, 0, 92, 30, PackRgb565(60, 48, 32));
  FillAlphaRect(pressed, 3, 3, 89, 27, PackRgb565(150, 120, 70));
  PictureFrame normal = NewAlphaFrame(92, 30);
  FillAlphaRect(normal, 0, 0, 92, 30, PackRgb565(60, 48, 32));
  FillAlphaRect(normal, 2, 2, 90, 28, PackRgb565(210, 180, 110));
  // The button says what it opens.
  for (PictureFrame* button : {&pressed, &normal}) {
    DrawDemoWordsCentred(*button, 0, 0, 92, 30, "隊伍選單", Lettering{DEMO_DARK_LETTER_COLOUR, 1});
  }
  PictureFrame label = NewAlphaFrame(220, 24);
  FillAlphaRect(label, 0, 0, 220, 24, PackRgb565(30, 30, 50), 96);
  return {pressed, normal, label};
}

// Frame 0 is the gauge's 128-row fill, drawn from the row the vigor left
// (at (782, 464 + row)); frame 1 the gauge's frame behind it, its body's
// corner at (778, 458) (the frame's hot spot), the gauge's name above it.
std::vector<PictureFrame> VigorFrames() {
  PictureFrame fill = NewAlphaFrame(8, 128);
  for (std::int32_t y = 0; y < 128; ++y) {
    FillAlphaRect(fill, 0, y, 8, y + 1, PackRgb565(60 + y, 220 - y / 2, 80));
  }
  constexpr std::int32_t kBodyX = 14;
  constexpr std::int32_t kBodyY = 20;
  PictureFrame gauge = NewAlphaFrame(32, kBodyY + 140);
  gauge.hotX = kBodyX;
  gauge.hotY = kBodyY;
  FillAlphaRect(gauge, 0, 0, 32, kBodyY - 2, PackRgb565(30, 30, 40), 112);
  DrawDemoWordsCentred(gauge, 0, 0, 32, kBodyY - 2, "耐力", Lettering{DEMO_LETTER_COLOUR, 1});
  FillAlphaRect(gauge, kBodyX, kBodyY, kBodyX + 16, kBodyY + 140, PackRgb565(40, 40, 40), 96);
  FillAlphaRect(gauge, kBodyX + 3, kBodyY + 5, kBodyX + 13, kBodyY + 135, PackRgb565(20, 20, 20),
                112);
  return {fill, gauge};
}

// Frame 0 the face at (9, 6), which names itself in its middle, clear of the
// hand's path (its upper left) and of the markers' (round its lower right);
// 1 and 2 the day-half markers (a sun before noon, a moon after); 3-14 the
// hour hand's tip, drawn at the hour's place.
std::vector<PictureFrame> ClockFrames() {
  PictureFrame face = NewAlphaFrame(64, 64);
  FillCentredDisc(face, 31, PackRgb565(60, 50, 40), 128);
  FillCentredDisc(face, 27, PackRgb565(240, 230, 200), 128);
  DrawDemoWordsCentred(face, 0, 0, 64, 64, "時", Lettering{DEMO_DARK_LETTER_COLOUR, 1});
  std::vector<PictureFrame> frames = {face};
  for (const std::uint16_t colour : {PackRgb565(250, 200, 40), PackRgb565(150, 170, 250)}) {
    PictureFrame marker = NewAlphaFrame(8, 8);
    FillCentredDisc(marker, 4, colour, 128);
    frames.push_back(marker);
  }
  for (std::int32_t hour = 0; hour < 12; ++hour) {
    PictureFrame hand = NewAlphaFrame(6, 6);
    FillCentredDisc(hand, 3, PackRgb565(20 + 10 * hour, 20, 20), 128);
    frames.push_back(hand);
  }
  return frames;
}

std::vector<PictureFrame> FountainFrames() {
  std::vector<PictureFrame> frames;
  for (std::int32_t f = 0; f < 4; ++f) {
    PictureFrame frame = NewAlphaFrame(72, 60);
    FillCentredDisc(frame, 28, PackRgb565(170, 170, 180), 128);
    FillCentredDisc(frame, 20 + 2 * f, PackRgb565(90, 150, 230), 110);
    FillCentredDisc(frame, 4 + f, PackRgb565(230, 240, 255), 128);
    frames.push_back(Centred(frame));
  }
  return frames;
}

std::vector<PictureFrame> CrownFrames() {
  PictureFrame crown = NewAlphaFrame(80, 64);
  FillCentredDisc(crown, 30, PackRgb565(36, 110, 40), 120);
  FillCentredDisc(crown, 18, PackRgb565(60, 140, 56), 120);
  return {Centred(crown)};
}

std::vector<PictureFrame> LoadingFrames() {
  PictureFrame screen;
  screen.width = 800;
  screen.height = 600;
  for (std::int32_t y = 0; y < 600; ++y) {
    for (std::int32_t x = 0; x < 800; ++x) {
      const bool band = y >= 280 && y < 320 && x >= 250 && x < 550;
      screen.pixels.push_back(band ? PackRgb565(200, 190, 150) : PackRgb565(16, 24, 40 + y / 8));
    }
  }
  return {screen};
}

bool WriteSceneBank(const std::string& name, ScriptBankBuilder& builder) {
  ScriptBankImage bank;
  std::vector<std::string> errors;
  if (!builder.Build(bank, errors)) {
    for (const std::string& error : errors) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    }
    return false;
  }
  return plat::WriteWholeFile(name, EncodeScriptBank(bank));
}

}  // namespace

std::span<const DemoText> DemoSceneTexts() {
  return kSceneTexts;
}

bool WriteDemoScenes(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\map");
  plat::MakeFolder(outDir + "\\pic");
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {DemoSceneTexts()}, id, frames);
  };
  JpegImage village = VillageBackground();
  PaintDemoVillage(village);
  JpegImage house = HouseBackground();
  PaintDemoHouse(house);
  return WriteMapFile(outDir + "\\map\\village.map", VillageMap()) &&
         WriteJpegFile(outDir + "\\map\\village.tcs", village, 90) &&
         WriteMapFile(outDir + "\\map\\house.map", HouseMap()) &&
         WriteJpegFile(outDir + "\\map\\house.jpg", house, 90) &&
         named(kPictureItems, ItemFrames()) && named(kPictureHud, HudFrames()) &&
         named(kPictureVigor, VigorFrames()) && named(kPictureClock, ClockFrames()) &&
         named(kPictureLoading, LoadingFrames()) && named(kTextFountain, FountainFrames()) &&
         named(kTextTreeCrown, CrownFrames());
}

bool WriteDemoSceneBanks(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\script");
  ScriptBankBuilder village;
  // Labels first: making one may move the writers the builder holds.
  const ScriptLabel zero = village.ScriptAt(0);
  const ScriptLabel people = village.NewScript();
  const ScriptLabel townsfolk = village.NewScript();
  AddDemoFirstVisitJoins(village, zero, people);
  AddDemoRecruiting(village.Script(people).PlayMusic(kTextSceneMusic));
  // The fighter first: the village's part of the script may end the run early.
  AddDemoFighter(village, people);
  PlaceDemoExperts(village, people, townsfolk);
  PlaceDemoMerchant(village.Script(townsfolk));
  AddDemoVillageScripts(village, townsfolk);
  AddDemoDialogue(village);
  AddDemoMerchant(village);
  AddDemoExpertTalks(village);
  ScriptBankBuilder house;
  house.Script(house.ScriptAt(0)).PlayMusic(kTextSceneMusic);
  AddDemoHouseScripts(house);
  AddDemoHouseVillagerPopup(house);
  return WriteSceneBank(outDir + "\\script\\village.scr", village) &&
         WriteSceneBank(outDir + "\\script\\house.scr", house);
}

}  // namespace datakit
