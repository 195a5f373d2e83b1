// Every loader reads only what its file's format can hold: a good small file
// followed by two terabytes (a hole on the disk) loads as the small file, and
// nothing of the rest is read or allocated.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datakit/bmp_tga_writer.h"
#include "datakit/font_writer.h"
#include "datakit/jpeg_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/str_res_writer.h"
#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "datakit/wave_writer.h"
#include "engine/bitmap_font.h"
#include "engine/fonts.h"
#include "engine/game_script.h"
#include "engine/pic_frame.h"
#include "engine/picture_test_fixture.h"
#include "engine/wave_file.h"
#include "game/script/script_bank.h"
#include "game/tables/table_file.h"
#include "game/tables/table_loaders.h"
#include "platform/headless/headless_control.h"
#include "platform/jpeg.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// 2 << 40 = 2,199,023,255,552 bytes. resize_file extends each file to this size, and the added
// bytes read as zeros.
constexpr std::uintmax_t kTwoTerabytes = std::uintmax_t{2} << 40;

// Adds a display device and new surfaces for the loaders that need them. TearDown also clears the
// fonts and game scripts that the cases leave loaded in globals.
class OversizedFileTest : public picture_test::PictureFixture {
 public:
  plat::DisplayDevice* Device() { return device_.get(); }
  Surface NewSurface() {
    Surface s;
    Surface_Construct(s, Device());
    return s;
  }

 protected:
  void TearDown() override {
    ResetFonts();
    FreeGameScripts();
    PictureFixture::TearDown();
  }
};

// bytes builds the small file's contents; loads runs once on the file as written and once after it
// grows.
struct OversizedCase {
  const char* file;
  std::function<std::vector<std::uint8_t>()> bytes;
  // True when the loader read the small file as it was written.
  std::function<bool(OversizedFileTest&)> loads;
};

// Two glyphs of 6 bytes each give 12 glyph bytes, numbered 1 to 12. LoadsFont checks that the
// count stayed 12 and that the last byte is 12.
datakit::FontDescription SmallFont() {
  return {.width = 2,
          .height = 3,
          .bytesPerGlyph = 6,
          .glyphCount = 2,
          .glyphs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
}

// A 3x2 frame with one alpha value per pixel; the pictures case writes it once unpacked and once
// packed.
datakit::PictureFrame Frame(bool packed) {
  datakit::PictureFrame frame = picture_test::NumberedFrame(3, 2);
  frame.alpha = {128, 0, 64, 128, 128, 0};
  frame.packed = packed;
  return frame;
}

bool LoadsFont(const char* name) {
  BitmapFont font;
  return BitmapFont_Load(font, name) && font.header.glyphCount == 2 && font.glyphs.size() == 12 &&
         font.glyphs[11] == 12;
}

TEST_F(OversizedFileTest, EveryLoaderReadsOnlyWhatItsFormatHolds) {
  const std::vector<OversizedCase> cases = {
      {"EFont.Fon", [] { return datakit::EncodeFontFile(SmallFont()); },
       [](OversizedFileTest&) { return LoadsFont("EFont.Fon"); }},
      {"CFont.tbl",
       [] {
         const std::array<std::uint16_t, 2> codes{0xA440, 0xA441};
         return datakit::EncodeBig5CodeTable(codes);
       },
       [](OversizedFileTest&) {
         // The table holds no count: followed by zeros it reads as full.
         ResetFonts();
         LoadFonts(nullptr);
         // Whichever count results, the entry at index 1 must still be the second code written.
         return (g_Big5CodeCount == 2 || g_Big5CodeCount == BIG5_CODE_CAPACITY) &&
                g_Big5CodeTable[1] == 0xA441;
       }},
      {"pictures.pic",
       [] {
         // One unpacked and one packed frame. The check needs two frames, packed bytes in frame 1,
         // and no message box shown while loading.
         return datakit::PictureFileBytes(std::vector{Frame(false), Frame(true)});
       },
       [](OversizedFileTest&) {
         Picture picture;
         Picture_Construct(picture, nullptr);
         const bool loaded = Picture_Load(picture, "pictures.pic") &&
                             Picture_FrameCount(picture) == 2 &&
                             Picture_Frame(picture, 1)->packedPixelBytes > 0 &&
                             plat::headless::MessageBoxes().empty();
         Picture_Destruct(picture);
         return loaded;
       }},
      {"frame.pic", [] { return datakit::PictureFileBytes(std::vector{Frame(false)}); },
       [](OversizedFileTest& test) {
         PicFrame frame;
         // alphaPlane[2] == 64 is the third alpha value set in Frame.
         PicFrame_Construct(frame, test.Device());
         const bool loaded = PicFrame_LoadFile(frame, "frame.pic") && frame.width == 3 &&
                             frame.surface && frame.surface->alphaPlane[2] == 64;
         PicFrame_Destruct(frame);
         return loaded;
       }},
      {"eight.bmp",
       [] {
         // A 256-entry palette of 4 bytes each. Entries are stored blue, green, red, reserved, so
         // byte 2 of entry 1 makes index 1 pure red, which reads back as 0xF800 in 5-6-5 colour.
         // Each 2-pixel row of 8-bit indices is padded to 4 bytes.
         std::vector<std::uint8_t> palette(1024);
         palette[4 * 1 + 2] = 0xFF;  // index 1 is red
         return datakit::BmpFileBytes(2, 2, 8, {1, 1, 0, 0, 1, 1, 0, 0}, palette);
       },
       [](OversizedFileTest& test) {
         Surface s = test.NewSurface();
         const bool loaded =
             Surface_LoadBmp(s, "eight.bmp") && s.width == 2 && Surface_GetPixel(s, 0, 1) == 0xF800;
         Surface_Destruct(s);
         return loaded;
       }},
      {"picture.tga",
       [] {
         // Two 32-bit pixels stored blue, green, red, alpha: red with alpha 128, then green with
         // alpha 64. They are checked as 0xF800 and alphaPlane[1] == 64.
         const std::vector<std::uint8_t> pixels = {0, 0, 0xFF, 128, 0, 0xFF, 0, 64};
         return datakit::TgaFileBytes(2, 1, pixels);
       },
       [](OversizedFileTest& test) {
         Surface s = test.NewSurface();
         const bool loaded = Surface_LoadTga(s, "picture.tga") && s.width == 2 &&
                             Surface_GetPixel(s, 0, 0) == 0xF800 && s.alphaPlane[1] == 64;
         Surface_Destruct(s);
         return loaded;
       }},
      {"StrRes.bin",
       [] {
         // Only texts 0 and 2 are set, leaving a gap at 1; the check reads the later one, 2.
         datakit::StrResFile file;
         file.Set(0, "first");
         file.Set(2, "third");
         return datakit::BuildStrRes(file);
       },
       [](OversizedFileTest&) {
         TextRes textRes;
         TextRes_Construct(&textRes);
         const char* third =
             TextRes_Load(&textRes, "StrRes.bin") ? TextRes_GetString(&textRes, 2) : nullptr;
         const bool loaded = third != nullptr && std::string(third) == "third";
         TextRes_Destruct(&textRes);
         return loaded;
       }},
      {"sound.wav",
       [] {
         // Four data bytes, 1 to 4; dataSize must stay 4 and the last byte must stay 4.
         return datakit::BuildPcmWave({}, {1, 2, 3, 4});
       },
       [](OversizedFileTest&) {
         WaveFile wave;
         return WaveFile_Load(wave, "sound.wav") && wave.dataSize == 4 &&
                WaveFile_Data(wave)[3] == 4;
       }},
      {"scene.evt",
       [] {
         datakit::ScriptBankImage bank;
         // Script 3 holds three words, and its size must stay 3.
         bank.scripts[3] = {7, 8, 9};
         return datakit::EncodeScriptBank(bank);
       },
       [](OversizedFileTest&) {
         ScriptBank bank;
         ScriptBank_Construct(&bank);
         const bool loaded =
             ScriptBank_Load(&bank, "scene.evt") && ScriptBank_Script(&bank, 3).size() == 3;
         ScriptBank_Destruct(&bank);
         return loaded;
       }},
      {"counted.dat",
       [] {
         // Three records go into an eight-slot table: slot 2 holds the last record and slot 3
         // stays 0, so nothing past the count was read.
         const std::array<std::int32_t, 3> records{5, 6, 7};
         return datakit::CountedTableBytes<std::int32_t>(records);
       },
       [](OversizedFileTest&) {
         std::array<std::int32_t, 8> table{};
         return LoadCountedTable("counted.txt", table) && table[2] == 7 && table[3] == 0;
       }},
      {"block.dat",
       [] {
         const std::array<std::int32_t, 2> records{5, 6};
         return datakit::BlockTableBytes<std::int32_t>(records, 4);
       },
       [](OversizedFileTest&) {
         std::array<std::int32_t, 4> table{};
         return LoadBlockTable("block.txt", table) && table[1] == 6;
       }},
      {"back.jpg",
       [] {
         // A 4x2 three-channel image of mid-grey 0x80 samples, decoded into a 24-byte BGR buffer.
         datakit::JpegImage image{.width = 4, .height = 2, .channels = 3, .samples = {}};
         image.samples.assign(4 * 2 * 3, 0x80);
         return datakit::EncodeJpeg(image);
       },
       [](OversizedFileTest&) {
         plat::JpegDecoder* jpeg = plat::Jpeg_Init();
         plat::JpegParams params;
         std::vector<std::uint8_t> bgr(4 * 2 * 3);
         const bool loaded = plat::Jpeg_ReadParams(jpeg, "back.jpg", params) && params.width == 4 &&
                             plat::Jpeg_ReadWholeImage(jpeg, bgr);
         plat::Jpeg_Free(jpeg);
         return loaded;
       }},
      {"GameScript.dat",
       [] {
         datakit::GameScriptFile file;
         const std::array<std::int32_t, 2> words{11, 12};
         // Words are set on the last script index, and word 1 must read back as 12.
         file.SetWords(GAME_SCRIPT_COUNT - 1, words);
         return file.Bytes();
       },
       [](OversizedFileTest&) {
         const GameScript* last = nullptr;
         return LoadGameScript("GameScript.txt") &&
                (last = GameScript_Get(GAME_SCRIPT_COUNT - 1)) != nullptr &&
                GameScript_Word(last, 1) == 12;
       }},
  };
  // Each case loads once as written; then its file is grown in place to two terabytes and must
  // load to the same result.
  for (const OversizedCase& c : cases) {
    ASSERT_TRUE(datakit::WriteBytesFile(c.file, c.bytes())) << c.file;
    EXPECT_TRUE(c.loads(*this)) << c.file << " as written";
    std::filesystem::resize_file(c.file, kTwoTerabytes);
    EXPECT_TRUE(c.loads(*this)) << c.file << " followed by two terabytes";
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
