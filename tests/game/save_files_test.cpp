// The save files: what a save writes and a load restores, the versions, the
// atomic write under injected failures, the body's one spelling, and hostile
// files refused or skipped with the game unchanged.
#include <gtest/gtest.h>

#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "game/party/game_clock.h"
#include "game/party/save_flags.h"
#include "game/save_test_support.h"
#include "game/script/event_script_dialogue.h"
#include "game/sound/game_music.h"
#include "game/world/actor.h"
#include "game/world/actor_label.h"
#include "game/world/actor_list.h"
#include "game/world/path_finder.h"
#include "game/world/path_node.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::Step;

// The scene character who is not the leader.
Actor* Walker(Game* game) {
  // Gives the first actor in list order that is not the leader, or nullptr if only the leader is
  // there. The tests that use it add at most one walker, so this is that walker.
  for (Actor* actor = game->actors->head; actor != nullptr; actor = actor->next) {
    if (actor != game->leader) {
      return actor;
    }
  }
  return nullptr;
}

// Adds a non-leader actor with known id, speed and talk script at tile 10, 12, plus a scene-actor
// sprite on layer 1 from the draw list. Its path toward the goal is searched on layer A with depth
// limit 9999 and may be nullptr if the goal is unreachable. The actor is allocated here and handed
// to the game's actor list.
void AddWalker(Game* game, std::int32_t goalColumn, std::int32_t goalRow) {
  Sprite* sprite = SpriteList_Append(*game->drawList);
  sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
  sprite->layer = 1;
  auto* actor = new Actor;
  Actor_Construct(*actor);
  actor->id = 77;
  actor->sprite = sprite;
  actor->speed = 3;
  actor->talkScript = 12;
  Actor_SetTilePos(*actor, 10, 12);
  actor->path = FindPath(game->mapView->layerA, 10, 12, goalColumn, goalRow, 9999);
  actor->pathGoalX = goalColumn;
  actor->pathGoalY = goalRow;
  ActorList_Append(*game->actors, actor);
}

class SaveFilesTest : public SaveTest {};

// Saves a scene with a second party member, a freed bag entry, money, a script variable, a used
// layer-A object and a walker. It checks the image words and the body length, then clears those
// values, loads the slot and checks that each one is back.
TEST_F(SaveFilesTest, RoundTripRestoresTheGame) {
  EnterScene();
  game_->party[3] = NewMember(4);
  game_->bag[5].id = 31;
  game_->bag[5].count = 0;  // free, its other bytes kept
  game_->bag[5].price = 450;
  game_->money = 1234;
  g_ScriptVars[4000] = 9;
  g_ScriptVars[SCRIPT_VAR_OBJECT_USED + 0] = -1;  // object 0 used
  // Collected after object 0 is marked used, so layer A's object drops out of the recorded lists,
  // and the body size check below counts only layer B's.
  CollectMapObjectStates(game_->mapView);
  AddWalker(game_, 40, 12);
  game_->leader->direction = 3;
  ASSERT_TRUE(SaveWithSnapshot(2, 0x1234));

  const std::vector<std::uint8_t> image = Bytes("save\\Save02.Img");
  ASSERT_EQ(image.size(), SAVE_IMAGE_SIZE);
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "KOVA");
  // Words of the image are little-endian int32 at fixed offsets: 4 the version, 16 money, 36 and
  // 40 the leader cell, 44 facing.
  EXPECT_EQ(WordAt(image, 4), 9);
  EXPECT_EQ(WordAt(image, 16), 1234);
  EXPECT_EQ(WordAt(image, 36), 7);  // leader cell
  EXPECT_EQ(WordAt(image, 40), 8);
  EXPECT_EQ(WordAt(image, 44), 3);
  // Two 16-bit parts packed in one word: the low half is the first, the high half the second.
  EXPECT_EQ(WordAt(image, 52), 2000 | (1 << 16));  // year, month
  EXPECT_EQ(WordAt(image, 72), 1);
  EXPECT_EQ(WordAt(image, 76), -1);
  // The thumbnail starts at byte 256. The snapshot was filled with 0x1234, so two neighbouring
  // pixels read as one word give 0x12341234.
  EXPECT_EQ(WordAt(image, 256), 0x12341234);
  // Two records; only layer B's object is listed (A's is used); one walker.
  EXPECT_EQ(Bytes("save\\Save02.Dat").size(), SAVE_BODY_FIXED_BYTES + 2 * 2544 + 12 + 52);
  EXPECT_EQ(g_SaveHeader.money, 1234);
  EXPECT_EQ(g_SaveHeaderValid, 1);

  UnloadScene(game_);
  game_->money = 0;
  g_ScriptVars[4000] = 0;
  game_->bag[5] = ItemRecord{};
  // A successful load moves the state from GS_LOAD to GS_FIELD, checked just after.
  game_->state = GS_LOAD;
  ASSERT_TRUE(LoadSlot(2));
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->money, 1234);
  EXPECT_EQ(g_ScriptVars[4000], 9);
  // The load sets the camera target variable to 0 whatever the body held; the 555 test below saves
  // a 1 there and gets 0 back.
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET], 0);
  EXPECT_EQ(game_->bag[5].id, 31);
  EXPECT_EQ(game_->bag[5].price, 450);
  ASSERT_NE(game_->party[0], nullptr);
  ASSERT_NE(game_->party[1], nullptr);
  EXPECT_EQ(game_->party[0]->id, 1);
  // The member saved in party slot 3 returns in slot 1 and slot 3 is empty, so the load packs the
  // party without gaps.
  EXPECT_EQ(game_->party[1]->id, 4);
  EXPECT_EQ(game_->party[3], nullptr);
  ASSERT_NE(game_->leader, nullptr);
  EXPECT_EQ(game_->leader->tileX, 7);
  EXPECT_EQ(game_->leader->direction, 3);
  Actor* walker = Walker(game_);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->id, 77);
  EXPECT_EQ(walker->speed, 3);  // as saved
  EXPECT_EQ(walker->talkScript, 12);
  ASSERT_NE(walker->path, nullptr);
  // Walk to the path's tail: the walker's path after the load still ends at the goal it was given,
  // 40, 12.
  const PathNode* last = walker->path;
  while (last->next != nullptr) {
    last = last->next;
  }
  EXPECT_EQ(last->x, 40);
  EXPECT_EQ(last->y, 12);
  // Layer A's object was saved as used, so its cell loses the event flag, while layer B's listed
  // object keeps it.
  EXPECT_EQ(MapLayer_At(game_->mapView->layerA, 5, 6)->flags & MCF_EVENT_OBJECT, 0);
  EXPECT_NE(MapLayer_At(game_->mapView->layerB, 9, 9)->flags & MCF_EVENT_OBJECT, 0);
  // The failed-save tests below show that a save attempt clears this counter even when it fails.
  EXPECT_EQ(g_Config.autoSaveCounter, 0);
}

// Anchors 101 layer-A objects along row 20 and rewrites the map, so the scene starts with more
// objects than a count of 100 would hold. The last one, at column 100, must keep its event flag
// through a save and load.
TEST_F(SaveFilesTest, TheHundredAndFirstObjectSurvives) {
  for (std::int32_t c = 0; c < 101; ++c) {
    AnchorObject(0, 2, c, 20);
  }
  WriteMap();
  EnterScene();
  // One more than the 101 anchored here, as the scene already has its own layer-A object.
  ASSERT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.size(), 102u);
  ASSERT_TRUE(SaveWithSnapshot(1, 0));
  UnloadScene(game_);
  ASSERT_TRUE(LoadSlot(1));
  EXPECT_NE(MapLayer_At(game_->mapView->layerA, 100, 20)->flags & MCF_EVENT_OBJECT, 0);
  EXPECT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.size(), 102u);
}

TEST_F(SaveFilesTest, AnEmptyPartySavesNothing) {
  EnterScene();
  delete game_->party[0];
  game_->party[0] = nullptr;
  // The leader's record pointed at the member just deleted. Clearing it keeps the save from
  // reading freed memory.
  game_->leader->record = nullptr;
  g_Config.autoSaveCounter = 500;
  // With no party member the save is refused and writes no image.
  EXPECT_FALSE(SaveGameToSlot(game_, 4));
  EXPECT_FALSE(plat::FileExists("save\\Save04.Img"));
  EXPECT_EQ(g_Config.autoSaveCounter, 0);
}

// More characters than a body may hold: refused, the old save stays.
TEST_F(SaveFilesTest, ASceneBeyondTheCapsSavesNothing) {
  EnterScene();
  // SAVE_ACTOR_LIMIT + 1 walkers besides the leader puts the scene past the cap.
  for (int i = 0; i <= SAVE_ACTOR_LIMIT; ++i) {
    AddWalker(game_, 10, 12);
  }
  g_Config.autoSaveCounter = 500;
  EXPECT_FALSE(SaveGameToSlot(game_, 4));
  EXPECT_FALSE(plat::FileExists("save\\Save04.Img"));
  EXPECT_EQ(g_Config.autoSaveCounter, 0);
}

TEST_F(SaveFilesTest, WithoutSnapshotTheThumbnailIsBlack) {
  EnterScene();
  // No TakeFieldSnapshot first, so every thumbnail byte after the 256-byte header must be zero.
  ASSERT_TRUE(SaveGameToSlot(game_, 0));
  const std::vector<std::uint8_t> image = Bytes("save\\Save00.Img");
  ASSERT_EQ(image.size(), SAVE_IMAGE_SIZE);
  EXPECT_TRUE(std::all_of(image.begin() + 256, image.end(), [](std::uint8_t b) { return b == 0; }));
}

class SaveFiles555Test : public SaveTest {
 protected:
  // The true argument gives these tests a display whose 16-bit pixels are 5-5-5, as their pixel
  // values assume.
  void SetUp() override { SetUpWorld(true); }
};

TEST_F(SaveFiles555Test, A555DisplayWrites565AndKeepsTheSnapshot) {
  EnterScene();
  TakeFieldSnapshot(game_);
  // Red 21 at bits 10..14, green 13 at bits 5..9, blue 7 at bits 0..4.
  const std::uint16_t pixel555 = (21 << 10) | (13 << 5) | 7;
  Surface_Fill(*game_->snapshotSurface, pixel555);
  ASSERT_TRUE(SaveGameToSlot(game_, 5));
  // The save converts for the file without touching the snapshot, and the preview surface shows
  // the same 555 pixel.
  EXPECT_EQ(Surface_GetPixel(*game_->snapshotSurface, 3, 3), pixel555);
  EXPECT_EQ(Surface_GetPixel(*game_->previewSurface, 3, 3), pixel555);
  DeleteFieldSnapshot(game_);
  const std::vector<std::uint8_t> image = Bytes("save\\Save05.Img");
  // In 565 green moves up one bit: (21 << 11) | (13 << 6) | 7 = 43008 + 832 + 7 = 43847, stored
  // low byte first at 256.
  EXPECT_EQ(image[256] | (image[257] << 8), (21 << 11) | (13 << 6) | 7);
  // Read back into a 555 preview: the pixel as it was.
  TakeFieldSnapshot(game_);
  ASSERT_TRUE(LoadSaveSlotImage(game_, 5));
  // Green's extra low bit was written as zero, so shifting it back down restores 13 exactly.
  EXPECT_EQ(Surface_GetPixel(*game_->previewSurface, 0, 0), pixel555);
  DeleteFieldSnapshot(game_);
}

// The 555 pixel of the snapshot's gradient at (x, y), and the same pixel in
// 565 as the image file keeps it.
std::uint16_t Gradient555(std::int32_t x, std::int32_t y) {
  // Every channel stays within 5 bits through % 32, and green's extra 565 bit stays zero, so each
  // pixel converts both ways without loss. For example, (33, 2) gives 1 << 10 | 2 << 5 | 3 in 555
  // and 1 << 11 | 2 << 6 | 3 in 565.
  return static_cast<std::uint16_t>((x % 32) << 10 | (y % 32) << 5 | (x + y) % 32);
}
std::uint16_t Gradient565(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint16_t>((x % 32) << 11 | (y % 32) << 6 | (x + y) % 32);
}

// One save and load of a game in which every saved value differs from the
// others and from its default: each header field, the thumbnail pixel by
// pixel, a script's sprite beside one no script placed, a labelled walker, a
// layer-B object and a camera variable that the load resets.
TEST_F(SaveFiles555Test, EveryValueComesBackWhereItWasSaved) {
  // Scene 3 takes scene 0's table entry so the save records a scene number other than 0.
  // g_CurrentScene is cleared to 0 before the load, which shows that the restored 3 came from the
  // file.
  constexpr std::int32_t kScene = 3;
  constexpr std::int32_t kMusic = 3200;
  constexpr std::int32_t kLabel = 3300;
  texts_.Set(kMusic, "music\\none.mp3");
  texts_.Set(kLabel, "Smith");
  WriteTexts();
  // A second copy of the texts under index 2, matching the textResIndex of 2 set below.
  ASSERT_TRUE(datakit::WriteStrRes("StrRes2.bin", texts_));
  g_SceneTable[kScene] = g_SceneTable[0];
  g_EventObjectTable[1].frame = 4;  // the layer-B object's marker frame
  game_->stateArg = kScene;
  LoadScene(game_);
  ASSERT_EQ(game_->state, GS_FIELD);
  // A fixed clock so the date words are known. Its eight fields pack two per word into offsets
  // 52..64, first field in the low half.
  plat::headless::SetLocalTime(plat::LocalTime{2031, 7, 3, 16, 14, 25, 36, 470});
  SetGameClock(game_, 13);
  game_->clockRunning = 1;
  game_->money = 4321;
  g_TitleNameBonusAvailable = 5;
  game_->mapView->cameraX = 120;
  game_->mapView->cameraY = 30;
  Actor_SetTilePos(*game_->leader, 21, 17);
  game_->leader->direction = 6;
  game_->leader->sprite->layer = 2;
  game_->textResIndex = 2;
  game_->loadingPictureBase = 11;
  g_MusicId = kMusic;
  game_->eventSerial = 77;
  g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET] = 1;
  Sprite* placed = SpriteList_Append(*game_->drawList);
  Sprite_Load(*placed, 3001, nullptr);
  // Bit 0x2000000 marks a script-placed sprite. The load brings back only such sprites, and id 32,
  // which lacks the bit, must not return.
  placed->drawMode = 0x2000000;
  placed->id = 31;
  placed->userValue = 3001;
  placed->userIndex = -1;
  Sprite_SetPos(*placed, 40, 90);
  placed->layer = 3;
  SpriteList_Append(*game_->drawList)->id = 32;  // no script placed it
  AddWalker(game_, 40, 12);
  Actor_ShowLabel(*Walker(game_), kLabel);
  TakeFieldSnapshot(game_);
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(*game_->snapshotSurface, lock));
  for (std::int32_t y = 0; y < SAVE_THUMB_HEIGHT; ++y) {
    // Rows are stepped by pitchBytes, not by the width in pixels, since a locked surface's rows
    // may be longer than width * 2.
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                                 std::ptrdiff_t{y} * lock.pitchBytes);
    for (std::int32_t x = 0; x < SAVE_THUMB_WIDTH; ++x) {
      row[x] = Gradient555(x, y);
    }
  }
  Surface_Unlock(*game_->snapshotSurface);
  ASSERT_TRUE(SaveGameToSlot(game_, 8));

  const std::vector<std::uint8_t> image = Bytes("save\\Save08.Img");
  ASSERT_EQ(image.size(), SAVE_IMAGE_SIZE);
  // Offset and expected int32 for each header word. Each value differs from the others and from
  // its default, so a field written to the wrong offset shows.
  for (const auto& [offset, value] :
       std::vector<std::pair<std::size_t, std::int32_t>>{{4, 9},
                                                         {8, 13},
                                                         {12, 1},
                                                         {16, 4321},
                                                         {20, 5},
                                                         {24, kScene},
                                                         {28, 120},
                                                         {32, 30},
                                                         {36, 21},
                                                         {40, 17},
                                                         {44, 6},
                                                         {48, 2},
                                                         {52, 2031 | 7 << 16},
                                                         {56, 3 | 16 << 16},
                                                         {60, 14 | 25 << 16},
                                                         {64, 36 | 470 << 16},
                                                         {68, 11},
                                                         {72, 2},
                                                         {76, kMusic},
                                                         {80, 77}}) {
    EXPECT_EQ(WordAt(image, offset), value) << offset;
  }
  std::size_t wrongPixels = 0;
  for (std::int32_t y = 0; y < SAVE_THUMB_HEIGHT; ++y) {
    for (std::int32_t x = 0; x < SAVE_THUMB_WIDTH; ++x) {
      // Thumbnail rows sit 480 pixels apart in the file whatever SAVE_THUMB_WIDTH is. Pixel (1, 2)
      // is at SAVE_HEADER_SIZE + 2 * 961.
      const std::size_t at = SAVE_HEADER_SIZE + 2 * (std::size_t{480} * y + x);
      wrongPixels += (image[at] | image[at + 1] << 8) != Gradient565(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrongPixels, 0u);
  // The body opens with the script variables as 4-byte ints, so this one sits at 4 * its index.
  // The body keeps the 1 although the load later resets it.
  EXPECT_EQ(WordAt(Bytes("save\\Save08.Dat"), 4 * SCRIPT_VAR_CAMERA_TARGET), 1);
  DeleteFieldSnapshot(game_);

  UnloadScene(game_);
  game_->money = 0;
  game_->textResIndex = 0;
  game_->loadingPictureBase = 0;
  game_->eventSerial = 0;
  game_->clockRunning = 0;
  g_TitleNameBonusAvailable = 0;
  // Every value the load should restore is zeroed first, so a match below can only come from the
  // files.
  g_CurrentScene = 0;
  TakeFieldSnapshot(game_);
  // The slot is set here because LoadSaveBody below is given no slot number, only the image load
  // is.
  g_SaveSlot = 8;
  ASSERT_TRUE(LoadSaveSlotImage(game_, 8));
  wrongPixels = 0;
  for (std::int32_t y = 0; y < SAVE_THUMB_HEIGHT; ++y) {
    for (std::int32_t x = 0; x < SAVE_THUMB_WIDTH; ++x) {
      wrongPixels += Surface_GetPixel(*game_->previewSurface, x, y) != Gradient555(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrongPixels, 0u);
  DeleteFieldSnapshot(game_);
  ASSERT_TRUE(LoadSaveBody(game_, LeaveGameForLoad));
  EXPECT_EQ(game_->hour, 13);
  EXPECT_EQ(game_->clockRunning, 1);
  EXPECT_EQ(game_->money, 4321);
  EXPECT_EQ(g_TitleNameBonusAvailable, 5);
  EXPECT_EQ(g_CurrentScene, kScene);
  EXPECT_EQ(game_->mapView->cameraX, 120);
  EXPECT_EQ(game_->mapView->cameraY, 30);
  EXPECT_EQ(game_->leader->tileX, 21);
  EXPECT_EQ(game_->leader->tileY, 17);
  EXPECT_EQ(game_->leader->direction, 6);
  EXPECT_EQ(game_->leader->sprite->layer, 2);
  EXPECT_EQ(game_->textResIndex, 2);
  EXPECT_EQ(game_->loadingPictureBase, 11);
  EXPECT_EQ(g_MusicId, kMusic);
  EXPECT_EQ(game_->eventSerial, 77);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET], 0);
  std::vector<const Sprite*> scriptSprites;
  const Sprite* layerBMarker = nullptr;
  for (const Sprite* sprite = game_->drawList->head; sprite != nullptr; sprite = sprite->next) {
    EXPECT_NE(sprite->id, 32);
    if ((sprite->drawMode & 0x2000000) != 0) {
      scriptSprites.push_back(sprite);
    }
    // Layer B's object marker is found by its frame-end handler and column 9. Its row 9, layer and
    // frame 4 from the table are checked below.
    if (sprite->onFrameEnd == KeepEventMarkerAlive && sprite->userValue == 9) {
      layerBMarker = sprite;
    }
  }
  ASSERT_EQ(scriptSprites.size(), 1u);
  EXPECT_EQ(scriptSprites[0]->id, 31);
  EXPECT_EQ(scriptSprites[0]->userValue, 3001);
  EXPECT_EQ(scriptSprites[0]->userIndex, -1);
  EXPECT_EQ(scriptSprites[0]->x, 40);
  EXPECT_EQ(scriptSprites[0]->y, 90);
  EXPECT_EQ(scriptSprites[0]->layer, 3);
  ASSERT_NE(layerBMarker, nullptr);
  EXPECT_EQ(layerBMarker->userIndex, 9);
  EXPECT_EQ(layerBMarker->layer, 2);
  EXPECT_EQ(layerBMarker->frameBase, 4);
  const Actor* walker = Walker(game_);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->labelTextId, kLabel);
  EXPECT_NE(walker->labelSprite, nullptr);
}

// Header version, whether it loads, and the music after it (leaving the
// scene stops what played).
struct VersionCase {
  // The header version written into the slot.
  std::int32_t version;
  std::int32_t music;
  bool loads;
  // g_MusicId after the attempt, starting from 55 each time.
  std::int32_t musicAfter;
};

TEST_F(SaveFilesTest, VersionsDecideWhatLoads) {
  texts_.Set(3200, "music\\none.mp3");
  WriteTexts();
  game_->state = GS_LOAD;
  // Version 6 is refused and the music stays 55. Version 7 loads but restores no music, so leaving
  // the scene leaves -1. Version 8 restores 3200. Version 9 saved with no music loads and plays
  // none.
  for (const VersionCase& c : {VersionCase{6, 3200, false, 55}, VersionCase{7, 3200, true, -1},
                               VersionCase{8, 3200, true, 3200}, VersionCase{9, -1, true, -1}}) {
    SCOPED_TRACE(c.version);
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    state.header.version = c.version;
    state.header.musicId = c.music;
    ASSERT_TRUE(datakit::WriteSaveSlot(3, state));
    g_MusicId = 55;
    EXPECT_EQ(LoadSlot(3), c.loads);
    EXPECT_EQ(game_->state == GS_FIELD, c.loads);
    EXPECT_EQ(g_MusicId, c.musicAfter);
    // Each case unloads and returns to GS_LOAD so the next starts from the same game.
    UnloadScene(game_);
    game_->state = GS_LOAD;
  }
}

// A failure at one step of a save: the slot then reads as the whole old save
// or the whole new one (header money and body variable agree).
struct FailureCase {
  Step step;
  int after;  // calls of the step that succeed first
  std::int32_t moneyAfter;
};

TEST_F(SaveFilesTest, AFailedSaveLeavesAWholeSave) {
  EnterScene();
  for (const FailureCase& c :
       {FailureCase{Step::FileCreate, 0, 100}, FailureCase{Step::FileCreate, 1, 100},
        FailureCase{Step::FileWrite, 0, 100}, FailureCase{Step::FileWrite, 1, 100},
        FailureCase{Step::FileFlush, 0, 100}, FailureCase{Step::FileFlush, 1, 100},
        FailureCase{Step::FileRename, 0, 100}, FailureCase{Step::FileRename, 1, 200}}) {
    // The trace shows the step times ten plus the successful calls allowed first.
    SCOPED_TRACE(static_cast<int>(c.step) * 10 + c.after);
    game_->money = 100;
    g_ScriptVars[5000] = 100;
    ASSERT_TRUE(SaveGameToSlot(game_, 6));
    game_->money = 200;
    g_ScriptVars[5000] = 200;
    g_Config.autoSaveCounter = 9000;
    // The step fails once, after c.after successful calls. Only a failure of the second rename
    // leaves the new save of 200 in place: once the first rename lands, the slot settles to the
    // new save.
    plat::headless::FailStep(c.step, plat::InputResult::Fail, 1, c.after);
    EXPECT_FALSE(SaveGameToSlot(game_, 6));
    // Failures are switched off before the slot is read back, so the check sees the settled files
    // and not injected errors.
    plat::headless::FailStep(c.step, plat::InputResult::Ok, 0);
    EXPECT_EQ(g_Config.autoSaveCounter, 0);
    EXPECT_EQ(g_SaveHeader.money, 100);  // the header in memory stays
    ASSERT_TRUE(LoadSaveSlotImage(game_, 6));
    EXPECT_EQ(g_SaveHeader.money, c.moneyAfter);
    SaveBody body;
    // Body variable 5000 is compared with header money to show the two files belong to the same
    // save.
    const std::vector<std::uint8_t> bytes = Bytes("save\\Save06.Dat");
    ASSERT_TRUE(ParseSaveBody(bytes, body));
    std::int32_t variable = 0;
    std::memcpy(&variable, body.variables.data() + 5000 * 4, 4);
    EXPECT_EQ(variable, c.moneyAfter);
    // Two files means the slot's two files with no .tmp left behind.
    EXPECT_EQ(SaveFolder().size(), 2u);  // no temporary left once settled
  }
}

TEST_F(SaveFilesTest, ACrashBeforeTheFirstRenameKeepsTheOldSave) {
  EnterScene();
  game_->money = 100;
  ASSERT_TRUE(SaveGameToSlot(game_, 7));
  datakit::SaveState newer = datakit::NewSaveState(0, 1, 7, 8);
  newer.header.money = 300;
  // Both temporaries hold a newer save, but neither has been renamed, as after a crash before the
  // first rename.
  ASSERT_TRUE(plat::WriteWholeFile("save\\Save07.Dat.tmp", datakit::SaveBodyBytes(newer)));
  ASSERT_TRUE(plat::WriteWholeFile("save\\Save07.Img.tmp", datakit::SaveImageBytes(newer)));
  ASSERT_TRUE(LoadSaveSlotImage(game_, 7));
  // Reading the image settles the slot: the old money stands and the temporaries are gone.
  EXPECT_EQ(g_SaveHeader.money, 100);
  EXPECT_EQ(SaveFolder().size(), 2u);
}

// Header money and body variable 5000 of the slot once settled: equal for a
// whole save.
std::pair<std::int32_t, std::int32_t> SlotMoneyAndVariable(Game* game, int slot) {
  // {-1, -1} when the image doesn't load. The variable stays -1 when the body can't be read or
  // parsed, so a mismatch shows as unequal numbers.
  if (!LoadSaveSlotImage(game, slot)) {
    return {-1, -1};
  }
  SaveBody body;
  std::vector<std::uint8_t> bytes;
  std::int32_t variable = -1;
  if (plat::ReadWholeFile(SaveBodyName(slot), bytes) && ParseSaveBody(bytes, body)) {
    // Variables are 4-byte ints, so variable 5000 starts at byte 20000.
    std::memcpy(&variable, body.variables.data() + 5000 * 4, 4);
  }
  return {g_SaveHeader.money, variable};
}

// A removal of a temporary that fails (the first, the image's, or the
// second, the body's), in the clean-up after a failed save and in the
// settling of a slot left with both: the slot still reads as the old save,
// header and body, once settled again, and no temporary is left.
TEST_F(SaveFilesTest, AFailedRemovalKeepsTheOldSaveWhole) {
  EnterScene();
  // Four runs: either removal failing, first during a failed save's clean-up and then during a
  // later settle.
  for (const bool inTheCleanUp : {true, false}) {
    for (const int failing : {0, 1}) {
      SCOPED_TRACE(std::string(inTheCleanUp ? "clean-up" : "settle") + ", removal " +
                   std::to_string(failing + 1));
      game_->money = 100;
      g_ScriptVars[5000] = 100;
      ASSERT_TRUE(SaveGameToSlot(game_, 7));
      game_->money = 300;
      g_ScriptVars[5000] = 300;
      if (inTheCleanUp) {
        // Every rename fails, so the save must clean up its temporaries. The removal fails after
        // `failing` successful removals.
        plat::headless::FailStep(Step::FileRename, plat::InputResult::Fail, 1);
        plat::headless::FailStep(Step::FileRemove, plat::InputResult::Fail, 1, failing);
        EXPECT_FALSE(SaveGameToSlot(game_, 7));
      } else {
        datakit::SaveState newer = datakit::NewSaveState(0, 1, 7, 8);
        newer.header.money = 300;
        newer.variables[5000] = 300;
        ASSERT_TRUE(plat::WriteWholeFile("save\\Save07.Dat.tmp", datakit::SaveBodyBytes(newer)));
        ASSERT_TRUE(plat::WriteWholeFile("save\\Save07.Img.tmp", datakit::SaveImageBytes(newer)));
        plat::headless::FailStep(Step::FileRemove, plat::InputResult::Fail, 1, failing);
        // The slot is settled with both temporaries present and one removal failing.
        SettleSaveSlot(7);
      }
      // Injections are cleared so the reads and the settling inside SlotMoneyAndVariable run
      // normally.
      plat::headless::FailStep(Step::FileRename, plat::InputResult::Ok, 0);
      plat::headless::FailStep(Step::FileRemove, plat::InputResult::Ok, 0);
      EXPECT_EQ(SlotMoneyAndVariable(game_, 7), std::pair(100, 100));
      EXPECT_EQ(SaveFolder().size(), 2u);
    }
  }
}

TEST_F(SaveFilesTest, TheBodyHasOneSpellingWhateverTheCase) {
  const datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
  ASSERT_TRUE(plat::MakeFolder("save"));
  // Both files are written in lower case with forward slashes before any load or save.
  ASSERT_TRUE(plat::WriteWholeFile("save/save03.img", datakit::SaveImageBytes(state)));
  ASSERT_TRUE(plat::WriteWholeFile("save/save03.dat", datakit::SaveBodyBytes(state)));
  ASSERT_TRUE(LoadSlot(3));
  ASSERT_TRUE(SaveGameToSlot(game_, 3));
  std::vector<std::string> names = SaveFolder();
  std::sort(names.begin(), names.end());
  // After a load and a save only the lower-case names exist, so the save reused that spelling
  // instead of adding a second pair.
  EXPECT_EQ(names, (std::vector<std::string>{"save03.dat", "save03.img"}));
}

// Bodies that are refused: the game stays as it was.
TEST_F(SaveFilesTest, HostileBodiesAreRefused) {
  const datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
  const std::vector<std::uint8_t> good = datakit::SaveBodyBytes(state);
  // Byte offsets in the body: the roster count follows the variables and the bag, and the party
  // count follows that.
  const std::size_t rosterCount = SAVE_VARS_BYTES + SAVE_BAG_BYTES;
  const std::size_t partyCount = rosterCount + 4;
  // Layer A's list count, past the party count and the one party record of 2544 bytes.
  const std::size_t listA = partyCount + 4 + 2544;
  const auto patched = [&good](std::size_t offset, std::int32_t value) {
    std::vector<std::uint8_t> bytes = good;
    std::memcpy(bytes.data() + offset, &value, 4);
    return bytes;
  };
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  // In order: empty, cut to 1000 bytes, 51 roster entries, zero party members, seven party
  // members, a negative list count, one byte too many and one byte too few.
  const std::vector<std::vector<std::uint8_t>> bodies = {
      {},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 1000),
      patched(rosterCount, 51),
      patched(partyCount, 0),
      patched(partyCount, 7),
      patched(listA, -1),
      longer,
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),
  };
  SaveBody body;
  // The unpatched body parses, so each refusal below comes from its own change.
  ASSERT_TRUE(ParseSaveBody(good, body));
  ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(ParseSaveBody(bodies[i], body));
    ASSERT_TRUE(plat::WriteWholeFile("save\\Save02.Dat", bodies[i]));
    // Money and state are set to values that any partial load would overwrite.
    game_->money = 42;
    game_->state = GS_LOAD;
    EXPECT_FALSE(LoadSlot(2));
    EXPECT_EQ(game_->state, GS_LOAD);
    EXPECT_EQ(game_->money, 42);
    EXPECT_NE(game_->party[0], nullptr);
  }
}

// Each list of the body is taken up to its cap and refused beyond it.
TEST_F(SaveFilesTest, BodyListsAreCapped) {
  enum List { kLayerA, kLayerB, kSprites, kActors };
  for (const auto& [list, cap] :
       {std::pair{kLayerA, SAVE_OBJECT_LIMIT}, std::pair{kLayerB, SAVE_OBJECT_LIMIT},
        std::pair{kSprites, SAVE_SPRITE_LIMIT}, std::pair{kActors, SAVE_ACTOR_LIMIT}}) {
    // Each list is taken at exactly its cap and refused with one entry more.
    for (const int count : {cap, cap + 1}) {
      SCOPED_TRACE(list * 100000 + count);
      datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
      const auto size = static_cast<std::size_t>(count);
      if (list == kSprites) {
        state.sprites.resize(size);
      } else if (list == kActors) {
        state.actors.resize(size);
      } else {
        state.objects[list].numbers.resize(size);
        state.objects[list].cells.resize(size);
      }
      SaveBody body;
      EXPECT_EQ(ParseSaveBody(datakit::SaveBodyBytes(state), body), count == cap);
    }
  }
}

// However long the image file, only a whole image's bytes are read.
TEST_F(SaveFilesTest, AnOverlongImageReadsOnlyTheImage) {
  datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
  state.header.money = 4321;
  ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
  // Two terabytes, nearly all of them a hole on the disk.
  std::filesystem::resize_file("save/Save02.Img", std::uintmax_t{2} << 40);
  TakeFieldSnapshot(game_);
  // The file is enormous, but only a whole image's bytes are read, and the header still comes out
  // valid.
  EXPECT_TRUE(LoadSaveSlotImage(game_, 2));
  EXPECT_EQ(g_SaveHeaderValid, 1);
  EXPECT_EQ(g_SaveHeader.money, 4321);
  DeleteFieldSnapshot(game_);
}

// A body longer than the longest the caps allow is refused unread, as any
// bad body is; the longest is loaded.
TEST_F(SaveFilesTest, AnOverlongBodyIsRefusedUnread) {
  datakit::SaveState full = datakit::NewSaveState(0, 1, 7, 8);
  full.roster.resize(SAVE_ROSTER_LIMIT);
  // Every list is filled to its cap with copies, which gives the longest body a load may accept.
  full.party.resize(SAVE_PARTY_LIMIT, full.party.front());
  for (MapObjectStates& states : full.objects) {
    states.numbers.assign(SAVE_OBJECT_LIMIT, 600);  // outside the table: skipped
    states.cells.assign(SAVE_OBJECT_LIMIT, MapCellPosition{0, 0});
  }
  full.sprites.resize(SAVE_SPRITE_LIMIT, SavedSprite{0, 0, -1, 0, 0, 9});
  full.actors.resize(SAVE_ACTOR_LIMIT, SavedActor{0, 0, -1, -1, 0, 0, 0, -1, 0, 0, 0, 0, 0});
  // The full body's length defines SAVE_BODY_MAX_BYTES, so anything longer can be refused by size
  // before it is read.
  ASSERT_EQ(datakit::SaveBodyBytes(full).size(), SAVE_BODY_MAX_BYTES);
  ASSERT_TRUE(datakit::WriteSaveSlot(2, full));
  EXPECT_TRUE(LoadSlot(2));
  UnloadScene(game_);

  // The log is set up before the refused load, whose message is then looked for in ZEF.log.
  Log_Construct(&g_Log);
  datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
  ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
  // Two terabytes, nearly all of them a hole on the disk.
  std::filesystem::resize_file("save/Save02.Dat", std::uintmax_t{2} << 40);
  game_->money = 42;
  game_->state = GS_LOAD;
  EXPECT_FALSE(LoadSlot(2));
  EXPECT_EQ(game_->state, GS_LOAD);
  EXPECT_EQ(game_->money, 42);
  EXPECT_NE(ReadFile("ZEF.log").find("Save slot 2 not loaded: its body is missing or damaged"),
            std::string::npos);
}

TEST_F(SaveFilesTest, HostileHeadersAreRefused) {
  // Scene 5000, scene -1 and text index 12 are each refused, and the state stays GS_LOAD.
  for (const auto& [scene, text] : {std::pair{5000, 0}, std::pair{-1, 0}, std::pair{0, 12}}) {
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    state.header.scene = scene;
    state.header.textResIndex = text;
    ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
    game_->state = GS_LOAD;
    EXPECT_FALSE(LoadSlot(2));
    EXPECT_EQ(game_->state, GS_LOAD);
  }
  // Short images are no header at all; a short thumbnail is.
  ASSERT_TRUE(plat::WriteWholeFile("save\\Save02.Img", std::vector<std::uint8_t>(255, 1)));
  EXPECT_FALSE(LoadSaveSlotImage(game_, 2));
  EXPECT_EQ(g_SaveHeaderValid, 0);
  ASSERT_TRUE(plat::WriteWholeFile("save\\Save02.Img", std::vector<std::uint8_t>(300, 0)));
  EXPECT_TRUE(LoadSaveSlotImage(game_, 2));
}

// Header values a hostile file may hold are held as a character's are.
struct HeldHeaderCase {
  std::int32_t facing, layer, column, row, money;
  std::int32_t facingAfter, layerAfter, columnAfter, rowAfter, moneyAfter;
};

TEST_F(SaveFilesTest, HostileHeaderValuesAreHeld) {
  // Facings up to 7 and layers 1 and 2 are kept. Other facings become 0 and other layers 1. A cell
  // off the map resets both column and row to 7, 8, even when one of them is on the map. Money is
  // held within 0..9999999.
  constexpr std::int32_t kLastColumn = SAVE_FIXTURE_COLUMNS - 1;
  constexpr std::int32_t kLastRow = SAVE_FIXTURE_ROWS - 1;
  for (const HeldHeaderCase& c : {
           HeldHeaderCase{5, 2, kLastColumn, kLastRow, 1234, 5, 2, kLastColumn, kLastRow, 1234},
           HeldHeaderCase{0, 1, 0, 0, 0, 0, 1, 0, 0, 0},
           HeldHeaderCase{7, 2, 3, 4, 9999999, 7, 2, 3, 4, 9999999},
           HeldHeaderCase{7, 1, 3, 4, 1, 7, 1, 3, 4, 1},
           HeldHeaderCase{8, 0, SAVE_FIXTURE_COLUMNS, 3, -5, 0, 1, 7, 8, 0},
           HeldHeaderCase{-1, 3, 3, SAVE_FIXTURE_ROWS, 10000000, 0, 1, 7, 8, 9999999},
           HeldHeaderCase{INT32_MIN, -7, -1, 4, INT32_MAX, 0, 1, 7, 8, 9999999},
       }) {
    SCOPED_TRACE(c.facing);
    datakit::SaveState state = datakit::NewSaveState(0, 1, c.column, c.row);
    state.header.leaderFacing = c.facing;
    state.header.leaderLayer = c.layer;
    state.header.money = c.money;
    ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
    ASSERT_TRUE(LoadSlot(2));
    EXPECT_EQ(game_->leader->direction, c.facingAfter);
    EXPECT_EQ(game_->leader->sprite->layer, c.layerAfter);
    EXPECT_EQ(game_->leader->tileX, c.columnAfter);
    EXPECT_EQ(game_->leader->tileY, c.rowAfter);
    EXPECT_EQ(game_->money, c.moneyAfter);
    UnloadScene(game_);
  }
}

// A loading-picture base whose text id would pass the int range names no
// picture; the next scene change shows none and goes on.
TEST_F(SaveFilesTest, AHostileLoadingPictureBaseShowsNone) {
  // Bases whose text id would pass the int range. The load keeps the base as stored, and the next
  // scene change must still succeed.
  for (const std::int32_t base : {INT32_MAX, INT32_MAX - LOADING_PICTURE_TEXT + 1, INT32_MIN}) {
    SCOPED_TRACE(base);
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    state.header.loadingPictureBase = base;
    ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
    ASSERT_TRUE(LoadSlot(2));
    EXPECT_EQ(game_->loadingPictureBase, base);
    UnloadScene(game_);
    EnterScene();
    UnloadScene(game_);
  }
}

// A list that names one cell many times restores it once, from its first
// entry: one marker, one listed object.
TEST_F(SaveFilesTest, ACellListedManyTimesIsRestoredOnce) {
  constexpr std::size_t kRepeats = 5000;
  for (const int layer : {MAP_STATE_LAYER_A, MAP_STATE_LAYER_B}) {
    SCOPED_TRACE(layer);
    const MapCellPosition cell =
        layer == MAP_STATE_LAYER_A ? MapCellPosition{5, 6} : MapCellPosition{9, 9};
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    // All 5000 entries name one cell. The numbers are the layer number except the last, which is
    // 2, so the restored number shows that the first entry won.
    state.objects[layer].numbers.assign(kRepeats, layer);
    state.objects[layer].numbers.back() = 2;
    state.objects[layer].cells.assign(kRepeats, cell);
    ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
    ASSERT_TRUE(LoadSlot(2));
    int markers = 0;
    for (const Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
      // A marker belongs to the cell when its userValue is the column and its userIndex is the
      // row.
      markers += s->onFrameEnd == KeepEventMarkerAlive && s->userValue == cell.column &&
                         s->userIndex == cell.row
                     ? 1
                     : 0;
    }
    EXPECT_EQ(markers, 1);
    const MapLayer& cells =
        layer == MAP_STATE_LAYER_A ? game_->mapView->layerA : game_->mapView->layerB;
    EXPECT_EQ(MapLayer_At(cells, cell.column, cell.row)->eventObject, layer);
    ASSERT_EQ(g_MapObjectStates[layer].numbers.size(), 1u);
    EXPECT_EQ(g_MapObjectStates[layer].cells[0].column, cell.column);
    EXPECT_EQ(g_MapObjectStates[layer].cells[0].row, cell.row);
    UnloadScene(game_);
  }
}

TEST_F(SaveFilesTest, EntriesOutsideTheMapOrTablesAreSkipped) {
  datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
  // Number 600 lies outside the object table and the other two cells lie off the map, so all three
  // are skipped and cell (3, 3) keeps event object 0.
  state.objects[0].numbers = {600, 0, 0};
  state.objects[0].cells = {{3, 3}, {-1, 5}, {SAVE_FIXTURE_COLUMNS, 0}};
  // The first actor stands off the map at 500, 500 and is left out. The second is kept, but its
  // direction, talk script and NPC index load as 0, -1 and -1 whatever its record held.
  state.actors.push_back(SavedActor{5, 99, 500, 500, 1, 2000, 7777, -1, 400, 0, 0, 0, 0});
  state.actors.push_back(SavedActor{6, 99, 4, 4, 1, 2000, 7777, -1, 400, 1, 0, 50, 50});
  // A sprite entry with extreme values must not stop the load.
  state.sprites.push_back(SavedSprite{3, 9999, 123456789, 10, 10, 1});
  ASSERT_TRUE(datakit::WriteSaveSlot(2, state));
  ASSERT_TRUE(LoadSlot(2));
  EXPECT_EQ(MapLayer_At(game_->mapView->layerA, 3, 3)->eventObject, 0);
  Actor* actor = Walker(game_);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->id, 6);  // the one off the map is left out
  EXPECT_EQ(actor->direction, 0);
  EXPECT_EQ(actor->talkScript, -1);
  EXPECT_EQ(actor->npcIndex, -1);
  EXPECT_EQ(game_->actors->count, 2);  // it and the leader
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
