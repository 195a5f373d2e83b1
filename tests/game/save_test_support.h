/*
 * Builds a small game world for each save test, on disk and in the game tables, and adds helpers
 * that enter scene 0, save with a known snapshot colour, read raw save bytes and reload a slot.
 * SetUp hands off to SetUpWorld. SetUpWorld resets the tables, object states, save slot and screen
 * hooks, then writes the pictures, texts, map and scene bank, and calls Game_Init only once all of
 * them are in place. TearDown resets the same globals after the base teardown. A test can change
 * the texts_ and map_ members and then rewrite them with WriteTexts or WriteMap.
 */
#pragma once
// A small world for the save tests, written with the data kit: scene 0 (named
// "House", text 3100) on a 120 x 30 walkable map with pictured event object 0
// on layer-A cell (5, 6) and object 1 on layer-B cell (9, 9), the field's
// pictures, an empty scene bank, and one party member (character 1).
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/save_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/picture_fixture.h"
#include "game/save/map_object_states.h"
#include "game/save/save_body.h"
#include "game/save/save_load.h"
#include "game/save/save_paths.h"
#include "game/save/save_slot.h"
#include "game/save/save_write.h"
#include "game/save/slot_screens.h"
#include "game/spine/game_display_steps.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/field_frame.h"
#include "game/world/loading_picture.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"
#include "platform/headless/headless_display.h"

inline constexpr std::int32_t SAVE_FIXTURE_SCENE_NAME = 3100;
inline constexpr std::int32_t SAVE_FIXTURE_COLUMNS = 120;
inline constexpr std::int32_t SAVE_FIXTURE_ROWS = 30;

// One frame of one colour, opaque through an alpha plane.
inline datakit::PictureFrame SaveFixtureFrame(std::int32_t width, std::int32_t height,
                                              std::uint16_t colour) {
  // SolidFrames supplies the size and alpha plane; only the colours are replaced, so every pixel
  // becomes `colour`.
  datakit::PictureFrame frame = SolidFrames(1, width, height).front();
  frame.pixels.assign(frame.pixels.size(), colour);
  return frame;
}

class SaveTest : public GameTest {
 protected:
  // A derived fixture can call SetUpWorld(true) for the 555 display format; the default passes
  // false.
  void SetUp() override { SetUpWorld(false); }
  void SetUpWorld(bool use555) {
    GameTest::SetUp();
    ResetGameTables();
    ResetMapObjectStates();
    SaveSlot_Reset();
    ResetSaveScreenHooks();
    // The display format is set before Game_Init, and InitPixelFunctions later gets the negation
    // of the same flag.
    plat::headless::DisplayConfig().use555 = use555;
    for (const char* folder : {"pic", "map", "script"}) {
      ASSERT_TRUE(plat::MakeFolder(folder));
    }
    // ASSERT_TRUE inside the lambda returns only from the lambda, so a failed write fails the test
    // while SetUpWorld carries on.
    const auto picture = [this](std::int32_t id, const char* name,
                                std::vector<datakit::PictureFrame> frames) {
      texts_.Set(id, name);
      ASSERT_TRUE(datakit::WritePictureFile(name, frames));
    };
    datakit::PictureFrame loading = SaveFixtureFrame(800, 600, 0x1111);
    // The full-screen loading picture is the only frame here written without an alpha plane.
    loading.alpha.clear();
    picture(LOADING_PICTURE_TEXT, "pic\\loading.pic", {loading});
    picture(1, "pic\\cursor.pic",
            std::vector<datakit::PictureFrame>(21, SaveFixtureFrame(8, 8, 0xFFFF)));
    picture(MAP_ITEMS_PICTURE, "pic\\items.pic", {SaveFixtureFrame(6, 6, 1)});
    picture(
        12, "pic\\hud.pic",
        {SaveFixtureFrame(20, 10, 2), SaveFixtureFrame(20, 10, 3), SaveFixtureFrame(20, 10, 4)});
    picture(13, "pic\\vigor.pic", {SaveFixtureFrame(4, 4, 5), SaveFixtureFrame(4, 40, 6)});
    picture(15, "pic\\clock.pic", {SaveFixtureFrame(10, 10, 7)});
    picture(3001, "pic\\hero.pic",
            std::vector<datakit::PictureFrame>(8, SaveFixtureFrame(12, 24, 8)));
    texts_.Set(3000, "map\\scene.map");
    texts_.Set(3002, "script\\scene.scr");
    texts_.Set(SAVE_FIXTURE_SCENE_NAME, "House");
    WriteTexts();
    // 1440 = 12 × 120, twelve pixels for each of the SAVE_FIXTURE_COLUMNS, the same ratio as the
    // scene tests' 480-pixel back for 40 columns.
    datakit::PictureFrame back = SaveFixtureFrame(1440, 360, 9);
    back.alpha.clear();
    ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{back}));
    map_ = datakit::NewMapFile(SAVE_FIXTURE_COLUMNS, SAVE_FIXTURE_ROWS, MCF_WALKABLE);
    map_.pictureName = "back.pic";
    // The arguments are layer, object, column, row: object 0 on layer 0 at (5, 6), object 1 on
    // layer 1 at (9, 9).
    AnchorObject(0, 0, 5, 6);
    AnchorObject(1, 1, 9, 9);
    WriteMap();
    datakit::ScriptBankBuilder builder;
    // Script 0 sets variable 2500 to 1, so a test can see that the scene's script ran.
    builder.Script(builder.ScriptAt(0)).SetVar(2500, 1);
    datakit::ScriptBankImage bank;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(bank, errors));
    ASSERT_TRUE(plat::WriteWholeFile("script\\scene.scr", datakit::EncodeScriptBank(bank)));
    g_SceneTable[0] = SceneRecord{};
    g_SceneTable[0].nameTextId = SAVE_FIXTURE_SCENE_NAME;
    g_SceneTable[0].mapTextId = 3000;
    g_SceneTable[0].scriptTextId = 3002;
    g_SceneTable[0].startX = 7;
    g_SceneTable[0].startY = 8;
    for (EventObjectRecord& object : g_EventObjectTable) {
      object.frame = 0;
    }
    // Every action of animation set 0 draws from text 3001's hero picture.
    for (AniActionEntry& action : g_AniTable[0].actions) {
      action = AniActionEntry{3001, 0, 2, 1, 3, -1, {}};
    }
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(!use555);
    // The party slot holds a plain new record; a test that replaces it deletes the old one itself.
    game_->party[0] = NewMember(1);
  }
  // The base teardown runs first, then every global that SetUpWorld touched is reset, so the next
  // test starts clean.
  void TearDown() override {
    GameTest::TearDown();
    plat::headless::ResetHeadlessDisplay();
    ResetPixelFuncs();
    ResetGameTables();
    ResetMapObjectStates();
    SaveSlot_Reset();
    ResetSaveScreenHooks();
  }

  // The whole StrRes.bin is rewritten from texts_, so texts added after SetUp need another call
  // before they are loaded.
  void WriteTexts() { ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_)); }
  void AnchorObject(int layer, std::int32_t object, std::int32_t column, std::int32_t row) {
    MapCell& cell = datakit::MapFile_Cell(map_, layer, column, row);
    cell.flags |= MCF_EVENT_OBJECT;
    // Object numbers are stored as 16 bits, so any number passed here has to fit in int16_t.
    cell.eventObject = static_cast<std::int16_t>(object);
  }
  void WriteMap() { ASSERT_TRUE(datakit::WriteMapFile("map\\scene.map", map_)); }

  static CharacterRecord* NewMember(std::int32_t id) {
    auto* record = new CharacterRecord{};
    record->id = id;
    return record;
  }
  // The state must be GS_FIELD afterwards; a failed ASSERT_EQ ends only this helper, not the test.
  void EnterScene() {
    game_->stateArg = 0;
    game_->state = GS_LOAD_SCENE;
    LoadScene(game_);
    ASSERT_EQ(game_->state, GS_FIELD);
  }
  // A save of the current game into `slot` with a snapshot of one colour.
  bool SaveWithSnapshot(int slot, std::uint16_t colour) {
    TakeFieldSnapshot(game_);
    Surface_Fill(*game_->snapshotSurface, colour);
    const bool saved = SaveGameToSlot(game_, slot);
    // The snapshot is deleted even when the save fails, so no snapshot surface outlives the
    // helper.
    DeleteFieldSnapshot(game_);
    return saved;
  }
  static std::vector<std::uint8_t> Bytes(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    plat::ReadWholeFile(name, bytes);
    return bytes;
  }
  // Reads 4 bytes in host byte order, and 0 when they pass the end: with 10 bytes, offset 6 reads
  // bytes 6 to 9, and offset 7 yields 0.
  static std::int32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::int32_t value = 0;
    if (offset + 4 <= bytes.size()) {
      std::memcpy(&value, bytes.data() + offset, 4);
    }
    return value;
  }
  // The names in "save", as the disk spells them.
  static std::vector<std::string> SaveFolder() {
    std::vector<std::string> names;
    // directory_iterator lists entries in no set order and throws if "save" does not exist.
    for (const auto& entry : std::filesystem::directory_iterator("save")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Loads slot `slot` as the load screen would: its image, then its body.
  bool LoadSlot(int slot) {
    // g_SaveSlot is set first, as the load screen does; the body is loaded only if the image
    // loaded, because && stops at the first false.
    g_SaveSlot = slot;
    return LoadSaveSlotImage(game_, slot) && LoadSaveBody(game_, LeaveGameForLoad);
  }

  datakit::StrResFile texts_;
  datakit::MapFile map_;
};
