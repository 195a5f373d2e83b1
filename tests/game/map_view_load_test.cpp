// Reading map files: cells, decoration sprites, hostile headers and the
// background's chain of names.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "datakit/jpeg_writer.h"
#include "engine/config_options.h"
#include "engine/frame_memory.h"
#include "engine/pic_frame.h"
#include "engine/surface.h"
#include "game/map_view_test_support.h"
#include "game/world/jpeg_picture.h"
#include "game/world/map_file.h"
#include "platform/headless/headless_display.h"
#include "platform/jpeg.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::Step;

// A 3 x 2 map whose every cell of both layers differs from all others.
datakit::MapFile NumberedMap() {
  // Each cell gets n = 100 × layer + 10 × row + column, so layer 1, row 1, column 2 is 112. Its
  // fields hold n to n + 4 and its flags carry n beside MCF_WALKABLE, so any misplaced read shows.
  datakit::MapFile map = datakit::NewMapFile(3, 2, 0);
  for (int layer = 0; layer < 2; ++layer) {
    for (std::int32_t r = 0; r < 2; ++r) {
      for (std::int32_t c = 0; c < 3; ++c) {
        MapCell& cell = datakit::MapFile_Cell(map, layer, c, r);
        const std::int16_t n = static_cast<std::int16_t>(100 * layer + 10 * r + c);
        cell = MapCell{MCF_WALKABLE | n,
                       n,
                       static_cast<std::int16_t>(n + 1),
                       static_cast<std::int16_t>(n + 2),
                       static_cast<std::int16_t>(n + 3),
                       n + 4};
      }
    }
  }
  // The loader looks for this name under the map folder, which is why the tests write map\back.pic
  // and its .tcs and .jpg siblings.
  map.pictureName = "back.pic";
  return map;
}

MapObjectRecord Decoration(std::int32_t mode, std::int32_t ticks) {
  return MapObjectRecord{kDecorationPicture, 30, 40, 2, mode, ticks};
}

class MapViewLoadTest : public MapViewTest {
 protected:
  // Both overloads parse an in-memory copy of a map file; pictureName_ receives the background
  // name read from its header.
  bool Read(const datakit::MapFile& map) {
    return MapView_ReadMap(view_, datakit::MapFileBytes(map), &drawList_, false, pictureName_);
  }
  bool Read(const std::vector<std::uint8_t>& bytes) {
    return MapView_ReadMap(view_, bytes, &drawList_, false, pictureName_);
  }
  // The state a rejected read must leave: no size, no cells in either layer, and no sprites added.
  void ExpectEmpty(const char* what) {
    EXPECT_EQ(view_.columns, 0) << what;
    EXPECT_EQ(view_.rows, 0) << what;
    EXPECT_TRUE(view_.layerA.cells.empty()) << what;
    EXPECT_TRUE(view_.layerB.cells.empty()) << what;
    EXPECT_EQ(drawList_.count, 0) << what;
  }
  // The top-left pixel of the loaded background.
  std::uint32_t BackgroundPixel() {
    // The cases compare against 0xDEAD when no background surface was loaded.
    return view_.picture->surface ? Surface_GetPixel(*view_.picture->surface, 0, 0) : 0xDEAD;
  }

  std::string pictureName_;
};

TEST_F(MapViewLoadTest, BothLayersAreReadCellByCell) {
  ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{PatternFrame(8, 8)}));
  ASSERT_TRUE(datakit::WriteMapFile("village.map", NumberedMap()));
  // MapView_Load reads the map and then resolves the background from the header's name.
  ASSERT_TRUE(MapView_Load(view_, "village.map", &drawList_, false));
  ASSERT_EQ(view_.columns, 3);
  ASSERT_EQ(view_.rows, 2);
  for (int layer = 0; layer < 2; ++layer) {
    const MapLayer& cells = layer == 0 ? view_.layerA : view_.layerB;
    ASSERT_TRUE(MapLayer_IsUsable(cells));
    for (std::int32_t r = 0; r < 2; ++r) {
      for (std::int32_t c = 0; c < 3; ++c) {
        const MapCell* cell = MapLayer_At(cells, c, r);
        const std::int32_t n = 100 * layer + 10 * r + c;
        // For layer 0, row 1, column 2 this is 12, so flags must be MCF_WALKABLE | 12 and depthKey
        // must be 16.
        EXPECT_EQ(cell->flags, MCF_WALKABLE | n);
        EXPECT_EQ(cell->encounterZone, n);
        EXPECT_EQ(cell->eventObject, n + 1);
        EXPECT_EQ(cell->exitTarget, n + 2);
        EXPECT_EQ(cell->triggerScript, n + 3);
        EXPECT_EQ(cell->depthKey, n + 4);
      }
    }
  }
  EXPECT_EQ(view_.picture->width, 8);
  // The background is the 8 × 8 raw picture named in the header.
  EXPECT_EQ(BackgroundPixel(), PatternPixel(0, 0));
}

TEST_F(MapViewLoadTest, ObjectRecordsBecomeSpritesByFormatAndMode) {
  struct Case {
    std::int32_t format;
    std::int32_t mode;
    bool sprites;
    std::int32_t expectedMode;
    std::int32_t expectedTicks;
  };
  // The five-word format gives a tick count of 1 whatever the record holds, while the six-word one
  // keeps the stored 5. Modes 1, 2, 3 and 7 become alpha with the overlay flag, alpha, colour key
  // and opaque. Format 2 still parses but makes no sprites.
  const Case cases[] = {
      {MAP_OBJECTS_5_WORDS, 1, true, SDM_ALPHA | MAP_OVERLAY_FLAG, 1},
      {MAP_OBJECTS_5_WORDS, 2, true, SDM_ALPHA, 1},
      {MAP_OBJECTS_6_WORDS, 3, true, SDM_COLOUR_KEY, 5},
      {MAP_OBJECTS_6_WORDS, 7, true, SDM_OPAQUE, 5},
      {2, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    // Emptying the list before each read makes count reflect only this case's two records.
    SpriteList_Destruct(drawList_);
    datakit::MapFile map = NumberedMap();
    map.objectFormat = c.format;
    map.objects = {Decoration(c.mode, 5), Decoration(c.mode, 5)};
    ASSERT_TRUE(Read(map)) << c.format;
    EXPECT_EQ(view_.columns, 3);
    if (!c.sprites) {
      EXPECT_EQ(drawList_.count, 0) << c.format;
      continue;
    }
    ASSERT_EQ(drawList_.count, 2);
    for (Sprite* sprite : SpritesOf(drawList_)) {
      EXPECT_EQ(sprite->pictureId, kDecorationPicture);
      EXPECT_EQ(sprite->frameCount, 3);
      EXPECT_EQ(sprite->x, 30);
      EXPECT_EQ(sprite->y, 40);
      EXPECT_EQ(sprite->layer, 2);
      EXPECT_EQ(sprite->drawMode, c.expectedMode) << c.mode;
      EXPECT_EQ(sprite->ticksPerFrame, c.expectedTicks) << c.format;
    }
  }
}

TEST_F(MapViewLoadTest, HostileHeadersFailBeforeAnyCellOrSprite) {
  datakit::MapFile withObjects = NumberedMap();
  withObjects.objectFormat = MAP_OBJECTS_6_WORDS;
  withObjects.objects = {Decoration(2, 1)};
  const std::vector<std::uint8_t> good = datakit::MapFileBytes(withObjects);
  // Copies the valid bytes and overwrites one 32-bit header field in place, in the host's byte
  // order, so each case breaks exactly one thing.
  const auto patched = [&good](std::size_t at, std::int32_t value) {
    std::vector<std::uint8_t> bytes = good;
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Rows of 3 ask for a third row of cells that the 3 × 2 file lacks, a count of 2 asks for a
  // second record after the only one, and 63 bytes fall short of a full header.
  const Case cases[] = {
      {"negative columns", patched(offsetof(MapFileHeader, columns), -3)},
      {"negative rows", patched(offsetof(MapFileHeader, rows), -2)},
      {"negative count", patched(offsetof(MapFileHeader, objectCount), -1)},
      {"cells past 64 bits",
       [&] {
         // 2^30 columns times 2^30 rows is 2^60 cells per layer; the read must refuse it instead
         // of letting a byte size computed from it wrap.
         std::vector<std::uint8_t> bytes = patched(offsetof(MapFileHeader, columns), 0x40000000);
         std::int32_t rows = 0x40000000;
         std::memcpy(bytes.data() + offsetof(MapFileHeader, rows), &rows, 4);
         return bytes;
       }()},
      {"rows without columns", patched(offsetof(MapFileHeader, columns), 0)},
      {"columns without rows", patched(offsetof(MapFileHeader, rows), 0)},
      {"more rows than bytes", patched(offsetof(MapFileHeader, rows), 3)},
      {"more objects than bytes", patched(offsetof(MapFileHeader, objectCount), 2)},
      {"one byte short", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
      {"shorter than a header", std::vector<std::uint8_t>(good.begin(), good.begin() + 63)},
      {"empty", {}},
  };
  // Every rejection must come before anything is kept: no cells, no sprites and no picture name.
  // So the header is checked whole before any of it is used.
  for (const Case& c : cases) {
    EXPECT_FALSE(Read(c.bytes)) << c.what;
    ExpectEmpty(c.what);
    EXPECT_TRUE(pictureName_.empty()) << c.what;
  }
  // A format that stores no records needs none, whatever the count says.
  EXPECT_TRUE(Read(patched(offsetof(MapFileHeader, objectFormat), 9)));
  EXPECT_EQ(drawList_.count, 0);
  // The unpatched bytes still read, and their one six-word record becomes one sprite.
  EXPECT_TRUE(Read(good));
  EXPECT_EQ(drawList_.count, 1);
}

TEST_F(MapViewLoadTest, ThePictureNameIsReadWithinItsField) {
  std::vector<std::uint8_t> bytes = datakit::MapFileBytes(NumberedMap());
  // Fills the whole name field with 'a' and no terminating zero; the name read stops at the
  // field's end, exactly MAP_PICTURE_NAME_SIZE characters.
  std::memset(bytes.data() + offsetof(MapFileHeader, pictureName), 'a', MAP_PICTURE_NAME_SIZE);
  ASSERT_TRUE(Read(bytes));
  EXPECT_EQ(pictureName_, std::string(MAP_PICTURE_NAME_SIZE, 'a'));
}

TEST_F(MapViewLoadTest, TheBackgroundIsTheTcsThenTheJpgThenTheNameItself) {
  const datakit::JpegImage red = datakit::FlatJpegImage(16, 8, 0x0000FF);
  const datakit::JpegImage green = datakit::FlatJpegImage(16, 8, 0x00FF00);
  const std::vector<std::uint8_t> notJpeg(100, 7);
  struct Case {
    const char* what;
    bool tcs, tcsBroken, jpg, raw;
    bool loads;
    std::uint32_t pixel;
  };
  // The .tcs JPEG is tried first (red packs as 0xF800). A .tcs that fails to decode falls to the
  // .jpg (green, 0x07E0), and the raw picture comes last. With none of them, the load reports
  // failure.
  const Case cases[] = {
      {"tcs before jpg", true, false, true, true, true, 0xF800},
      {"a broken tcs, then jpg", true, true, true, true, true, 0x07E0},
      {"jpg", false, false, true, true, true, 0x07E0},
      {"the raw picture", false, false, false, true, true, PatternPixel(0, 0)},
      {"nothing", false, false, false, false, false, 0xDEAD},
  };
  ASSERT_TRUE(datakit::WriteMapFile("test.map", NumberedMap()));
  for (const Case& c : cases) {
    // Listings are cleared before the old files are removed and again after the new ones are
    // written, so the loader sees this case's files.
    plat::ClearFolderListings();
    for (const char* name : {"map\\back.tcs", "map\\back.jpg", "map\\back.pic"}) {
      // name + 4 skips the four characters map\, so map\back.tcs is removed as map/back.tcs.
      std::remove((std::string("map/") + (name + 4)).c_str());
    }
    if (c.tcs) {
      ASSERT_TRUE(c.tcsBroken ? plat::WriteWholeFile("map\\back.tcs", notJpeg)
                              : datakit::WriteJpegFile("map\\back.tcs", red, 100));
    }
    if (c.jpg) {
      ASSERT_TRUE(datakit::WriteJpegFile("map\\back.jpg", green, 100));
    }
    if (c.raw) {
      ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{PatternFrame(8, 8)}));
    }
    plat::ClearFolderListings();
    EXPECT_EQ(MapView_Load(view_, "test.map", &drawList_, false), c.loads) << c.what;
    EXPECT_EQ(view_.columns, 3) << c.what;  // cells are kept either way
    EXPECT_EQ(BackgroundPixel(), c.pixel) << c.what;
    // Frames made from a JPEG take the JPEG's 16 × 8 size, count as realised, and have no alpha
    // bytes and a hot spot of 0.
    if (c.loads && c.pixel != PatternPixel(0, 0)) {
      EXPECT_EQ(view_.picture->width, 16);
      EXPECT_EQ(view_.picture->height, 8);
      EXPECT_EQ(view_.picture->realised, 1);
      EXPECT_EQ(view_.picture->alphaBytes, 0);
      EXPECT_EQ(view_.picture->hotX, 0);
    }
  }
}

// Red, and green from column or row 8,192 on: what lies past that side shows.
datakit::JpegImage GreenFromSide8192(std::int32_t width, std::int32_t height) {
  // The image starts red; clearing the first sample and setting the second to 255 turns a pixel
  // green. The index is widened to size_t before multiplying.
  datakit::JpegImage image = datakit::FlatJpegImage(width, height, 0x0000FF);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      if (x >= 8192 || y >= 8192) {
        std::uint8_t* rgb = &image.samples[(static_cast<std::size_t>(y) * width + x) * 3];
        rgb[0] = 0;
        rgb[1] = 255;
      }
    }
  }
  return image;
}

// A background is 12 pixels a cell, so a map of more than 682 columns or rows
// has one of more than 8,192: it loads whenever the frames' budget has its
// room, 2 bytes a pixel for the surface the frame keeps and 3 more while it
// is decoded. A byte less and the picture file under the name is loaded.
TEST_F(MapViewLoadTest, WideAndTallJpegBackgroundsLoadWhenTheBudgetHasTheirRoom) {
  struct Case {
    const char* what;
    std::int32_t width, height;
    bool budgetFilled;  // all but the image's room and `spare` bytes held elsewhere
    std::int64_t spare;
    bool loads;
  };
  const Case cases[] = {
      {"wide", 8400, 16, false, 0, true},
      {"tall", 16, 8400, false, 0, true},
      {"odd sides", 8401, 9, false, 0, true},
      {"exactly the room left", 8400, 16, true, 0, true},
      {"a byte short of the room", 8400, 16, true, -1, false},
  };
  datakit::MapFile map = NumberedMap();
  ASSERT_TRUE(datakit::WriteMapFile("wide.map", map));
  ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{PatternFrame(8, 8)}));
  for (const Case& c : cases) {
    // Releasing and re-making the view in each case keeps the previous background out of
    // heldBefore.
    MapView_Release(view_);
    MapView_Construct(view_, directDraw_);
    const std::uint64_t heldBefore = FrameMemory_Held();
    ASSERT_TRUE(datakit::WriteJpegFile("map\\back.jpg", GreenFromSide8192(c.width, c.height), 100));
    plat::ClearFolderListings();
    const std::uint64_t pixels = static_cast<std::uint64_t>(c.width) * c.height;
    FrameMemoryHold elsewhere;
    if (c.budgetFilled) {
      // Leaves exactly pixels × 5 + spare bytes free. For 8400 × 16 that is 134,400 × 5 = 672,000
      // bytes, and a spare of -1 leaves one byte too few.
      ASSERT_TRUE(elsewhere.Take(PICTURE_MEMORY_BUDGET - heldBefore - (pixels * 5 + c.spare)));
    }
    ASSERT_TRUE(MapView_Load(view_, "wide.map", &drawList_, false)) << c.what;
    if (!c.loads) {
      // Short of room, the JPEG is skipped and the 8 × 8 picture loads instead, adding only its 8
      // × 8 × 2 = 128 bytes.
      EXPECT_EQ(view_.picture->width, 8) << c.what;
      EXPECT_EQ(BackgroundPixel(), PatternPixel(0, 0)) << c.what;
      EXPECT_EQ(FrameMemory_Held() - elsewhere.Bytes(), heldBefore + 8 * 8 * 2)
          << c.what << ": nothing of the JPEG is held";
      continue;
    }
    ASSERT_EQ(view_.picture->width, c.width) << c.what;
    ASSERT_EQ(view_.picture->height, c.height) << c.what;
    Surface& background = *view_.picture->surface;
    const std::int32_t lastX = c.width - 1;
    const std::int32_t lastY = c.height - 1;
    // The last pixel is green exactly when the last column or row lies at 8,192 or beyond, as for
    // all three shapes here (8401 × 9 has lastX 8400).
    const std::uint32_t farSide = lastX >= 8192 || lastY >= 8192 ? 0x07E0 : 0xF800;
    EXPECT_EQ(Surface_GetPixel(background, 0, 0), 0xF800u) << c.what;
    // Clamping to 8184 samples a pixel just before the 8,192 edge, which must still be red, for
    // example (8184, 15) in the wide case.
    EXPECT_EQ(Surface_GetPixel(background, std::min(lastX, 8184), std::min(lastY, 8184)), 0xF800u)
        << c.what;
    EXPECT_EQ(Surface_GetPixel(background, lastX, lastY), farSide) << c.what;
    EXPECT_EQ(FrameMemory_Held() - elsewhere.Bytes(), heldBefore + pixels * 2)
        << c.what << ": the frame keeps the surface's share, the rows' is given back";
    MapView_Release(view_);
    // Releasing the view gives back the surface's share as well.
    EXPECT_EQ(FrameMemory_Held() - elsewhere.Bytes(), heldBefore) << c.what;
  }
}

TEST_F(MapViewLoadTest, TheDataFolderPrefixesThePictureAndAShortNameSkipsTheJpegNames) {
  ASSERT_TRUE(plat::MakeFolder("data"));
  ASSERT_TRUE(plat::MakeFolder("data\\map"));
  ASSERT_TRUE(datakit::WritePictureFile("data\\map\\ab", std::vector{PatternFrame(8, 8)}));
  // With dataFolder set, the picture name ab is looked up as data\map\ab.
  std::strcpy(g_Config.dataFolder, "data\\");
  datakit::MapFile map = NumberedMap();
  map.pictureName = "ab";
  ASSERT_TRUE(datakit::WriteMapFile("short.map", map));
  // A pending failure of the decoder's start stays pending: it is never asked.
  plat::headless::FailStep(Step::JpegInit, plat::InputResult::Fail, 1);
  EXPECT_TRUE(MapView_Load(view_, "short.map", &drawList_, false));
  EXPECT_EQ(BackgroundPixel(), PatternPixel(0, 0));
  // The armed failure is consumed only here, which shows that the load never started the decoder.
  EXPECT_EQ(plat::Jpeg_Init(), nullptr);
}

// Only the bytes the header names are read, however long the file: a map
// followed by two terabytes (a hole on the disk) loads as the map.
TEST_F(MapViewLoadTest, OnlyWhatTheHeaderNamesIsRead) {
  ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{PatternFrame(8, 8)}));
  datakit::MapFile map = NumberedMap();
  map.objects = {Decoration(2, 1)};
  ASSERT_TRUE(datakit::WriteMapFile("village.map", map));
  // 2 << 40 bytes is 2 TiB; resize_file extends the file with a hole after the map's own bytes.
  std::filesystem::resize_file("village.map", std::uintmax_t{2} << 40);
  ASSERT_TRUE(MapView_Load(view_, "village.map", &drawList_, false));
  EXPECT_EQ(view_.columns, 3);
  // Layer 1, row 1, column 2 gives n = 112, so depthKey is 116.
  EXPECT_EQ(MapLayer_At(view_.layerB, 2, 1)->depthKey, 100 + 10 + 2 + 4);
  EXPECT_EQ(drawList_.count, 1);
  EXPECT_EQ(BackgroundPixel(), PatternPixel(0, 0));
}

TEST_F(MapViewLoadTest, AMissingFileLeavesAnEmptyMapAndDebugNamesTheFile) {
  // A missing file fails with no message box even with the last argument true. Once g_DebugInfo is
  // set, a successful load shows one box, without an owner, whose text is the map's name.
  EXPECT_FALSE(MapView_Load(view_, "none.map", &drawList_, true));
  ExpectEmpty("missing");
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
  ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{PatternFrame(8, 8)}));
  ASSERT_TRUE(datakit::WriteMapFile("village.map", NumberedMap()));
  g_DebugInfo = 1;
  EXPECT_TRUE(MapView_Load(view_, "village.map", &drawList_, true));
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text, "village.map");
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption,
            "\xC5\xAA\xA8\xFA\xA6\x61\xB9\xCF\xA6\xA8\xA5\x5C" /* 讀取地圖成功 */);
  EXPECT_FALSE(plat::headless::MessageBoxes()[0].hadOwner);
}

class JpegPictureTest : public MapViewTest {
 protected:
  // Decodes a stream onto a fresh surface and returns its pixel at (3, 2), or 0xDEAD if decoding
  // failed; the surface is destroyed on every call.
  std::uint32_t DecodedPixel(const std::vector<std::uint8_t>& stream) {
    Surface surface;
    Surface_Construct(surface, directDraw_);
    FrameMemoryHold surfaceMemory;
    const bool decoded = LoadJpegPictureFromBytes(stream, surface, surfaceMemory);
    const std::uint32_t pixel = decoded ? Surface_GetPixel(surface, 3, 2) : 0xDEAD;
    Surface_Destruct(surface);
    return pixel;
  }
};

TEST_F(JpegPictureTest, FlatRedPacksInTheDisplaysFormat) {
  const std::vector<std::uint8_t> red = datakit::EncodeJpeg(datakit::FlatJpegImage(8, 4, 0xFF));
  // With 5-6-5 packing red is 0xF800. After InitPixelFunctions(false) the same stream packs as
  // 0x7C00, and one-channel white as 0x7FFF.
  EXPECT_EQ(DecodedPixel(red), 0xF800u);
  InitPixelFunctions(false);
  EXPECT_EQ(DecodedPixel(red), 0x7C00u);
  const datakit::JpegImage grey{8, 4, 1, std::vector<std::uint8_t>(32, 255)};
  EXPECT_EQ(DecodedPixel(datakit::EncodeJpeg(grey, 100)), 0x7FFFu);
}

TEST_F(JpegPictureTest, AnyFailingStepFailsTheDecoding) {
  const std::vector<std::uint8_t> stream = datakit::EncodeJpeg(datakit::FlatJpegImage(8, 4, 0));
  for (Step step : {Step::JpegInit, Step::JpegReadParams, Step::JpegReadImage, Step::JpegFree}) {
    // Each step is armed to fail once and the next decode meets that failure, so one step at a
    // time is tested.
    plat::headless::FailStep(step, plat::InputResult::Fail, 1);
    EXPECT_EQ(DecodedPixel(stream), 0xDEADu) << static_cast<int>(step);
  }
  const datakit::JpegImage cmyk{8, 4, 4, std::vector<std::uint8_t>(8 * 4 * 4, 9)};
  // A four-channel image is refused. The plain stream then decodes to black 0, so no armed failure
  // was left over.
  EXPECT_EQ(DecodedPixel(datakit::EncodeJpeg(cmyk)), 0xDEADu);
  EXPECT_EQ(DecodedPixel(stream), 0u);
}

// A header names its sides in a few bytes: sides the budget cannot hold are
// refused before the surface or the decoded rows are made, and the decoder is
// never asked for the image. 65,535 is past what libjpeg reads; 8,192 x 8,193
// is a row more than the whole budget (its rows would decode, as grey, from
// the small stream); 65,500 x 65,500 is the most libjpeg reads, 21 GB
// decoded, and comes last: the assertions stop the test before a loader that
// does not keep to the budget could ask for that.
TEST_F(JpegPictureTest, SidesTheBudgetCannotHoldAreRefusedBeforeAnythingIsMade) {
  const std::vector<std::uint8_t> small = datakit::EncodeJpeg(datakit::FlatJpegImage(8, 8, 0));
  const std::uint64_t heldBefore = FrameMemory_Held();
  for (const auto& [width, height] :
       {std::pair{65535, 65535}, std::pair{8192, 8193}, std::pair{65500, 65500}}) {
    plat::headless::FailStep(Step::JpegReadImage, plat::InputResult::Fail, 1);
    Surface surface;
    Surface_Construct(surface, directDraw_);
    FrameMemoryHold surfaceMemory;
    ASSERT_FALSE(
        LoadJpegPictureFromBytes(datakit::JpegWithSides(small, static_cast<std::uint16_t>(width),
                                                        static_cast<std::uint16_t>(height)),
                                 surface, surfaceMemory))
        << width << " x " << height;
    ASSERT_EQ(surface.surface, nullptr) << width << " x " << height;
    EXPECT_EQ(surfaceMemory.Bytes(), 0u);
    EXPECT_EQ(FrameMemory_Held(), heldBefore);
    Surface_Destruct(surface);
    // The image read's pending failure is still pending: the first decoding
    // after the refusal meets it.
    EXPECT_EQ(DecodedPixel(small), 0xDEADu) << width << " x " << height;
  }
  // The third decode consumed the last armed failure, so this one succeeds and reads black.
  EXPECT_EQ(DecodedPixel(small), 0u);
}

// An image the budget has room for but whose surface the device cannot make
// fails, and its shares are given back.
TEST_F(JpegPictureTest, ASurfaceThatCannotBeMadeFailsTheLoadAndHoldsNothing) {
  // Both memory kinds are set to refuse before refusing is made, and the config is reset right
  // after. The load below still fails, so the device keeps the settings it was made with.
  plat::headless::DisplayConfig().failSystemMemory = true;
  plat::headless::DisplayConfig().failVideoMemory = true;
  const std::unique_ptr<plat::DisplayDevice> refusing = plat::headless::CreateHeadlessDisplay();
  plat::headless::ResetHeadlessDisplay();
  const std::uint64_t heldBefore = FrameMemory_Held();
  Surface surface;
  Surface_Construct(surface, refusing.get());
  FrameMemoryHold surfaceMemory;
  EXPECT_FALSE(LoadJpegPictureFromBytes(datakit::EncodeJpeg(datakit::FlatJpegImage(8, 4, 0)),
                                        surface, surfaceMemory));
  EXPECT_EQ(surfaceMemory.Bytes(), 0u);
  EXPECT_EQ(FrameMemory_Held(), heldBefore);
  Surface_Destruct(surface);
}

TEST_F(JpegPictureTest, CopyHonoursThePitchAndRefusesAnotherSize) {
  Surface surface;
  Surface_Construct(surface, directDraw_);
  ASSERT_TRUE(Surface_Create(surface, 3, 2, SURFACE_CAPS_ANY));
  Surface_Fill(surface, 0x1234);
  std::vector<std::uint8_t> bgr(3 * 2 * 3, 0);
  // (1 × 3 + 2) × 3 + 2 = 17 is the third byte of pixel (2, 1) and the last byte in the buffer.
  // Setting it alone gives red 0xF800, so the third byte of each triple is red.
  bgr[(1 * 3 + 2) * 3 + 2] = 255;  // pixel (2, 1) red
  // A buffer one byte short of 3 × 2 × 3 is refused and the fill of 0x1234 stays.
  CopyRgb24ToSurface(surface, std::span(bgr).first(bgr.size() - 1));
  EXPECT_EQ(Surface_GetPixel(surface, 0, 0), 0x1234u);
  CopyRgb24ToSurface(surface, bgr);
  EXPECT_EQ(Surface_GetPixel(surface, 2, 1), 0xF800u);
  EXPECT_EQ(Surface_GetPixel(surface, 1, 1), 0u);
  Surface_Destruct(surface);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
