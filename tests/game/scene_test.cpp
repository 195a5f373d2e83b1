// Entering and leaving scenes: what LoadScene builds, its failures, and
// UnloadScene, ReturnToTitle and the game's teardown in and out of scenes.
#include "game/world/scene.h"

#include <cstring>
#include <filesystem>

#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script_globals.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "engine/text_label.h"
#include "game/game_test_support.h"
#include "game/map_view_test_support.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game_scene_steps.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/title/title_menu.h"
#include "game/title/title_screen.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field.h"
#include "game/world/loading_picture.h"
#include "game/world/map_view.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

enum : std::int32_t {
  kTextMap = 3000,
  // The enumerators count up from 3000: bank 3001, hero 3002, missing map 3003 (the number the
  // failure box quotes) and say text 3004.
  kTextBank,
  kTextHero,
  kTextMissingMap,
  kTextSay,
};
constexpr std::int32_t kScriptRanVar = 2500;
constexpr std::uint16_t kLoadingColour = 0x1234;

datakit::PictureFrame Flat(std::int32_t width, std::int32_t height, std::uint16_t colour) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  // The width is widened to size_t before multiplying, so the pixel count is not computed in int.
  frame.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  // Each pixel gets alpha 128, unlike SaveFixtureFrame's frames.
  frame.alpha.assign(frame.pixels.size(), 128);
  return frame;
}

// Scene 0: a 40 x 30 map with the chest (object 0) on layer A at (5, 6),
// starting the leader at (7, 8) outdoors and lit; scene 1 names a missing map
// and bank. Script 0 of the bank sets a variable.
class SceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    ResetMapObjectStates();
    ASSERT_TRUE(plat::MakeFolder("pic"));
    ASSERT_TRUE(plat::MakeFolder("map"));
    ASSERT_TRUE(plat::MakeFolder("script"));
    datakit::StrResFile texts;
    const auto picture = [&texts](std::int32_t id, const char* name,
                                  std::vector<datakit::PictureFrame> frames) {
      texts.Set(id, name);
      ASSERT_TRUE(datakit::WritePictureFile(name, frames));
    };
    datakit::PictureFrame loading = Flat(800, 600, kLoadingColour);
    // The loading picture alone has no alpha plane; kLoadingColour lets
    // EnteringBuildsEveryObjectOfTheField find its colour on the back surface.
    loading.alpha.clear();
    picture(LOADING_PICTURE_TEXT, "pic\\loading.pic", {loading});
    // Here the cursor picture has just one frame.
    picture(1, "pic\\cursor.pic", {Flat(8, 8, 0xFFFF)});
    picture(MAP_ITEMS_PICTURE, "pic\\items.pic", {Flat(6, 6, 1)});
    picture(12, "pic\\hud.pic", {Flat(20, 10, 2), Flat(20, 10, 3), Flat(20, 10, 4)});
    picture(13, "pic\\vigor.pic", {Flat(4, 4, 5), Flat(4, 40, 6)});
    picture(15, "pic\\clock.pic", {Flat(10, 10, 7)});
    std::vector<datakit::PictureFrame> hero(8, Flat(12, 24, 8));
    picture(kTextHero, "pic\\hero.pic", hero);
    datakit::PictureFrame back = Flat(480, 360, 9);
    back.alpha.clear();
    ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{back}));
    texts.Set(kTextMap, "map\\scene.map");
    texts.Set(kTextBank, "script\\scene.scr");
    // No map\none.map is written at first, so scene 1 fails on both its map and its bank.
    texts.Set(kTextMissingMap, "map\\none.map");
    texts.Set(kTextSay, "Hello");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));

    datakit::MapFile map = datakit::NewMapFile(40, 30, MCF_WALKABLE);
    map.pictureName = "back.pic";
    MapCell& chest = datakit::MapFile_Cell(map, 0, 5, 6);
    chest.flags |= MCF_EVENT_OBJECT;
    chest.eventObject = 0;
    ASSERT_TRUE(datakit::WriteMapFile("map\\scene.map", map));
    // The default bank's script 0 sets kScriptRanVar; a test that wants other script content calls
    // WriteBank again before Load.
    WriteBank([](datakit::ScriptWriter& script) { script.SetVar(kScriptRanVar, 1); });

    g_SceneTable[0] = SceneRecord{};
    g_SceneTable[0].mapTextId = kTextMap;
    g_SceneTable[0].scriptTextId = kTextBank;
    g_SceneTable[0].startX = 7;
    g_SceneTable[0].startY = 8;
    // outdoor and lit are both 1, and the entering test checks sceneLit against the lit value.
    g_SceneTable[0].outdoor = 1;
    g_SceneTable[0].lit = 1;
    g_SceneTable[1] = SceneRecord{};
    g_SceneTable[1].mapTextId = kTextMissingMap;
    g_SceneTable[1].scriptTextId = kTextMissingMap;
    g_EventObjectTable[0].frame = 0;
    for (AniActionEntry& action : g_AniTable[0].actions) {
      action = AniActionEntry{kTextHero, 0, 2, 1, 3, -1, {}};
    }
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    game_->party[0] = NewMember(1);
  }
  void TearDown() override {
    GameTest::TearDown();
    ResetPixelFuncs();
    ResetGameTables();
    ResetMapObjectStates();
  }

  static CharacterRecord* NewMember(std::int32_t id) {
    auto* record = new CharacterRecord{};
    record->id = id;
    // fieldAnimSet 0 picks g_AniTable[0], whose actions use the hero picture set up above.
    record->fieldAnimSet = 0;
    return record;
  }
  // Takes a plain function pointer, so only lambdas without captures fit. Writes the same
  // script\scene.scr every scene uses, so it must run before Load.
  static void WriteBank(void (*script0)(datakit::ScriptWriter&)) {
    datakit::ScriptBankBuilder builder;
    script0(builder.Script(builder.ScriptAt(0)));
    datakit::ScriptBankImage bank;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(bank, errors));
    ASSERT_TRUE(plat::WriteWholeFile("script\\scene.scr", datakit::EncodeScriptBank(bank)));
  }
  // LoadScene is called straight after the state is set, without going through the state handlers.
  void Load(std::int32_t scene) {
    game_->stateArg = scene;
    game_->state = GS_LOAD_SCENE;
    LoadScene(game_);
  }
  // Covers the picture cache and every scene-owned pointer on the game, each of which must be null
  // once no scene is up.
  void ExpectNothingOfTheScene() {
    EXPECT_EQ(g_PictureCache, nullptr);
    EXPECT_EQ(game_->drawList, nullptr);
    EXPECT_EQ(game_->actors, nullptr);
    EXPECT_EQ(game_->leader, nullptr);
    EXPECT_EQ(game_->mapView, nullptr);
    EXPECT_EQ(game_->sceneScript, nullptr);
    EXPECT_EQ(game_->hudButton, nullptr);
    EXPECT_EQ(game_->hudLabel, nullptr);
    EXPECT_EQ(game_->vigorGauge, nullptr);
    EXPECT_EQ(game_->cursorSprite, nullptr);
    EXPECT_EQ(game_->clockSprite, nullptr);
    EXPECT_EQ(game_->sayBoxSprite, nullptr);
  }
};

TEST_F(SceneTest, EnteringBuildsEveryObjectOfTheField) {
  // These start at non-default values so the checks below show that LoadScene resets each one;
  // leaderGait goes from 2 to 1.
  g_EncounterSteps = 55;
  game_->lastClickTime = 9;
  g_ScriptVars[3] = 4;
  g_ScreenShakeX = 3;
  game_->leaderGait = 2;
  // Clears the recorded frames so the count below only counts frames presented by this load.
  plat::headless::ResetPresentedFrames();
  Load(0);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(g_ScriptVars[kScriptRanVar], 1);  // script 0 ran
  // The loading picture was shown and is gone again.
  EXPECT_GT(plat::headless::LastPresentedFrame().count, 0u);
  EXPECT_EQ(Surface_GetPixel(*game_->backSurface, 0, 0), kLoadingColour);
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
  EXPECT_EQ(g_EncounterSteps, 0);
  EXPECT_EQ(game_->lastClickTime, 0);
  EXPECT_EQ(g_ScriptVars[3], 0);
  EXPECT_EQ(g_ScreenShakeX, 0);
  EXPECT_EQ(game_->leaderGait, 1);
  EXPECT_EQ(g_CurrentScene, 0);
  EXPECT_EQ(game_->sceneLit, 1);
  ASSERT_NE(g_PictureCache, nullptr);
  ASSERT_NE(game_->mapView, nullptr);
  EXPECT_EQ(game_->mapView->columns, 40);
  EXPECT_EQ(game_->mapView->picture->width, 480);
  // Layer A holds one recorded number, for the chest at (5, 6).
  ASSERT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.size(), 1u);
  ASSERT_NE(game_->hudButton, nullptr);
  EXPECT_EQ(game_->hudButton->sprite->pictureId, 12);
  EXPECT_EQ(game_->hudButton->sprite->x, 700);
  ASSERT_NE(game_->hudLabel, nullptr);
  ASSERT_NE(game_->vigorGauge, nullptr);
  EXPECT_EQ(game_->vigorGauge->sprite->pictureId, 13);
  ASSERT_NE(game_->sceneScript, nullptr);

  Actor* leader = game_->leader;
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(ActorList_First(*game_->actors), leader);
  EXPECT_EQ(leader->record, game_->party[0]);
  // The leader shares party[0]'s record and does not own it, so tearing the scene down leaves the
  // party member alone.
  EXPECT_EQ(leader->ownsRecord, 0);
  EXPECT_EQ(leader->id, 1);
  EXPECT_EQ(leader->boxW, 2);
  EXPECT_EQ(leader->speed, 4);
  EXPECT_EQ(leader->tileX, 7);
  EXPECT_EQ(leader->tileY, 8);
  EXPECT_EQ(leader->action, ACTOR_ACTION_STAND);
  ASSERT_NE(leader->sprite, nullptr);
  EXPECT_EQ(leader->sprite->pictureId, kTextHero);
  EXPECT_EQ(leader->sprite->layer, 1);
  EXPECT_NE(leader->sprite->drawMode & SCENE_ACTOR_SPRITE_FLAG, 0);

  // Draw-list order: the ground item, the leader, the clock, the cursor.
  const std::vector<Sprite*> sprites = SpritesOf(*game_->drawList);
  // Exactly four sprites: nothing else from the scene may enter the draw list.
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_EQ(sprites[0]->pictureId, MAP_ITEMS_PICTURE);
  // 66 = 5 × 12 + 6 for the item on the chest's column 5.
  EXPECT_EQ(sprites[0]->x, 5 * 12 + 6);
  EXPECT_EQ(sprites[1], leader->sprite);
  EXPECT_EQ(sprites[2], game_->clockSprite);
  EXPECT_EQ(game_->clockSprite->pictureId, 15);
  EXPECT_EQ(game_->clockSprite->layer, SCENE_SCREEN_LAYER);
  EXPECT_EQ(sprites[3], game_->cursorSprite);
  EXPECT_EQ(game_->cursorSprite->pictureId, 1);
  // The cursor starts at (320, 240).
  EXPECT_EQ(game_->cursorSprite->x, 320);
  EXPECT_EQ(game_->cursorSprite->y, 240);
}

TEST_F(SceneTest, AMissingMapAndBankShowTheBoxAndLeaveAnEmptyField) {
  // Scene 1's map and bank both fail to load, yet only one message box appears and the field still
  // comes up: no columns, an empty script 0, and a leader.
  Load(1);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  const plat::headless::RecordedMessageBox& box = plat::headless::MessageBoxes()[0];
  EXPECT_EQ(box.caption, "\xA6\x61\xB9\xCF\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1" /* 地圖讀取失敗 */);
  EXPECT_EQ(box.text, "\xB3\xF5\xB4\xBA:1,\xB9\xCF\xC0\xC9\xA6\x57\xBA\xD9:3003,map\\none.map");
  EXPECT_FALSE(box.hadOwner);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->mapView->columns, 0);
  ASSERT_NE(game_->sceneScript, nullptr);
  EXPECT_TRUE(ScriptBank_Script(game_->sceneScript, 0).empty());
  EXPECT_NE(game_->leader, nullptr);
}

// A map file of two terabytes, nearly all of them a hole on the disk and its
// header naming no cell and no picture: only the header is read, then the
// box and an empty field.
TEST_F(SceneTest, AnOversizedMapShowsTheBoxAndLeavesAnEmptyField) {
  // 64 zero bytes form a header that names no cell and no picture; resize_file then extends the
  // file to 2 << 40 = 2,199,023,255,552 bytes.
  ASSERT_TRUE(plat::WriteWholeFile("map\\none.map", std::vector<std::uint8_t>(64, 0)));
  std::filesystem::resize_file("map/none.map", std::uintmax_t{2} << 40);
  // Scene 1 gets the real bank, so the map is the only thing that fails.
  g_SceneTable[1].scriptTextId = kTextBank;  // the bank is another file's matter
  Load(1);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption,
            "\xA6\x61\xB9\xCF\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1" /* 地圖讀取失敗 */);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->mapView->columns, 0);
  EXPECT_TRUE(game_->mapView->layerA.cells.empty());
  // The map's picture has no surface, since the header named no picture.
  EXPECT_EQ(game_->mapView->picture->surface, nullptr);
}

TEST_F(SceneTest, ASceneOutsideTheTableHasNoMapAndIsLogged) {
  // Starts the log so the message can be read back from ZEF.log.
  Log_Construct(&g_Log);
  // SCENE_TABLE_CAPACITY is the first index past the table; the box text and the log give it as
  // 2000, with -1 for the map text id.
  Load(SCENE_TABLE_CAPACITY);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->mapView->columns, 0);
  EXPECT_EQ(g_CurrentScene, SCENE_TABLE_CAPACITY);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text,
            "\xB3\xF5\xB4\xBA:2000,\xB9\xCF\xC0\xC9\xA6\x57\xBA\xD9:-1,");
  EXPECT_NE(ReadFile("ZEF.log").find("Scene 2000 lies outside the scene table"), std::string::npos);
}

TEST_F(SceneTest, TheLeaderIsTheFirstMemberLeftAndWithNobodyTheGameReturnsToTheTitle) {
  CharacterRecord* second = NewMember(2);
  // Slot 0 is emptied and the only member sits in slot 3; LoadScene moves it into slot 0 and
  // clears slot 3.
  delete game_->party[0];
  game_->party[0] = nullptr;
  game_->party[3] = second;
  Load(0);
  EXPECT_EQ(game_->party[0], second);
  EXPECT_EQ(game_->party[3], nullptr);
  ASSERT_NE(game_->leader, nullptr);
  EXPECT_EQ(game_->leader->id, 2);
  // Unloading here removes the leader's actor before the party is emptied.
  UnloadScene(game_);

  delete game_->party[0];
  game_->party[0] = nullptr;
  // With no member in any slot, LoadScene sets GS_RETURN_TO_TITLE and builds nothing.
  Load(0);
  EXPECT_EQ(game_->state, GS_RETURN_TO_TITLE);
  ExpectNothingOfTheScene();
}

// With a leader in slot 0 the party stays as it is: the hole in slot 1 waits
// for the next member to join.
TEST_F(SceneTest, AHoleBehindTheLeaderStays) {
  CharacterRecord* leader = game_->party[0];
  CharacterRecord* third = NewMember(3);
  game_->party[2] = third;
  // Loading twice shows that only an empty slot 0 moves anybody: party[1] stays null and party[2]
  // stays where it is.
  Load(0);
  UnloadScene(game_);
  Load(0);
  EXPECT_EQ(game_->party[0], leader);
  EXPECT_EQ(game_->party[1], nullptr);
  EXPECT_EQ(game_->party[2], third);
}

TEST_F(SceneTest, ALeaderSetOutsideTheTableLoadsNoPicture) {
  // One past the animation table, so the leader's sprite exists but has no picture.
  game_->party[0]->fieldAnimSet = ANI_TABLE_CAPACITY;
  Load(0);
  ASSERT_NE(game_->leader, nullptr);
  EXPECT_EQ(game_->leader->sprite->picture, nullptr);
}

TEST_F(SceneTest, LeavingDeletesEverythingOnceEvenWithABoxOpen) {
  // Script 0 opens a say box closed by a right click, using the HUD's picture 12, so the scene
  // holds a box and a waiting script when it is unloaded.
  WriteBank([](datakit::ScriptWriter& script) {
    datakit::SayBox box;
    box.boxPicture = 12;
    box.textId = kTextSay;
    script.SayRightClick(box);
  });
  // Variable 2 is set to show that UnloadScene clears it.
  g_ScriptVars[2] = 1;
  Load(0);
  ASSERT_NE(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->scriptWaiting, 1);
  // Both point at the leader, and UnloadScene must clear both before the actor goes.
  game_->focusActor = game_->leader;
  game_->talkPartner = Actor_Ref(game_->leader);
  UnloadScene(game_);
  ExpectNothingOfTheScene();
  EXPECT_EQ(game_->focusActor, nullptr);
  EXPECT_EQ(game_->talkPartner.actor, nullptr);
  EXPECT_EQ(g_ScriptVars[2], 0);
  // A second unload with nothing loaded must leave everything null and free nothing twice.
  UnloadScene(game_);
  ExpectNothingOfTheScene();
}

TEST_F(SceneTest, TheStateHandlersUnloadThenLoadTheAskedScene) {
  // Registration lets RunGameState dispatch GS_UNLOAD_SCENE and GS_LOAD_SCENE to their handlers.
  RegisterSceneStateHandlers();
  Load(0);
  // stateArg 0 names the scene to load after the unload; the first RunGameState only unloads, and
  // the second loads.
  game_->stateArg = 0;
  game_->state = GS_UNLOAD_SCENE;
  RunGameState(game_);
  EXPECT_EQ(game_->state, GS_LOAD_SCENE);
  ExpectNothingOfTheScene();
  RunGameState(game_);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_NE(game_->leader, nullptr);
}

TEST_F(SceneTest, ReturningToTheTitleUnloadsTheScene) {
  Load(0);
  // The scene is gone, but the title menu brings its own picture cache and cursor.
  ReturnToTitle(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
  EXPECT_EQ(game_->drawList, nullptr);
  EXPECT_EQ(game_->mapView, nullptr);
  EXPECT_NE(g_PictureCache, nullptr);  // the title menu's own
  EXPECT_NE(game_->cursorSprite, nullptr);
}

// The teardown (TearDown's Game_Destruct) meets a scene, or a title screen
// with its cache, cursor and widgets; the sanitizers see what it leaves.
TEST_F(SceneTest, TheGameClosesInAScene) {
  // The scene stays up so that TearDown's Game_Destruct has to free it.
  Load(0);
  EXPECT_NE(game_->drawList, nullptr);
}

TEST_F(SceneTest, TheGameClosesOnATitleScreen) {
  datakit::ScriptBankBuilder builder;
  // Script 0 makes one button, number 0, with picture 12 at (300, 250), so the title screen has a
  // widget to free.
  builder.Script(builder.ScriptAt(0)).Op(EV_NEW_BUTTON, {12, 300, 250, 0, 1, 0, -1, 0});
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  ASSERT_TRUE(builder.Build(bank, errors));
  ASSERT_TRUE(plat::WriteWholeFile("script\\scene.scr", datakit::EncodeScriptBank(bank)));
  // Passing kTextBank makes the title screen load the rewritten script\scene.scr as its bank.
  TitleScreen_Enter(game_, kTextBank);
  ASSERT_NE(game_->buttons[0], nullptr);
  ASSERT_NE(game_->cursorSprite, nullptr);
  // Game_UnloadScene frees the title's cache, button, cursor and bank as well.
  Game_UnloadScene(game_);
  EXPECT_EQ(g_PictureCache, nullptr);
  EXPECT_EQ(game_->buttons[0], nullptr);
  EXPECT_EQ(game_->cursorSprite, nullptr);
  EXPECT_EQ(game_->sceneScript, nullptr);
  // Entering again leaves a live title screen for the teardown to close.
  TitleScreen_Enter(game_, kTextBank);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
