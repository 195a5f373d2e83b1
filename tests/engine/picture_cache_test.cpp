/*
 * Tests PictureCache, which maps ids to picture files. It shares one loaded Picture per id,
 * counted by refCount, frees it on the last release and hands its index slot to the next new
 * picture. A file that fails shows two message boxes on the first try; later acquisitions of that
 * id succeed with an empty picture. A negative id and a full index are refused, and Destruct frees
 * pictures that still hold references. RemoveCurrent keeps the cursor on a remaining node.
 */
#include <gtest/gtest.h>

#include <string>

#include "picture_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Compared byte for byte with the texts the headless platform recorded for the boxes.
constexpr const char* kReadFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1"; /* 讀檔失敗 */
constexpr const char* kOpenPictureFailed =
    "\xB6\x7D\xB1\xD2\xB9\xCF\xC0\xC9\xA5\xA2\xB1\xD1"; /* 開啟圖檔失敗 */

// Text 7 names a picture of two frames, text 8 one of one frame, text 9 a
// missing file; text 11 is empty.
class PictureCacheTest : public picture_test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    UseCache({{7, "seven.pic"}, {8, "eight.pic"}, {9, "missing.pic"}, {11, ""}});
    ASSERT_TRUE(datakit::WritePictureFile(
        "seven.pic",
        std::vector{picture_test::NumberedFrame(2, 2), picture_test::NumberedFrame(1, 1)}));
    ASSERT_TRUE(
        datakit::WritePictureFile("eight.pic", std::vector{picture_test::NumberedFrame(3, 1)}));
  }
};

// Three acquisitions of id 7 give one pointer and one cache entry with refCount 3. Each release
// lowers the count, and only the third removes the entry.
TEST_F(PictureCacheTest, ReferencesKeepThePictureUntilTheLastRelease) {
  Picture* first = nullptr;
  Picture* again = nullptr;
  ASSERT_TRUE(PictureCache_Acquire(cache_, 7, first));
  ASSERT_TRUE(PictureCache_Acquire(cache_, 7, again));
  ASSERT_TRUE(PictureCache_Acquire(cache_, 7, again));
  EXPECT_EQ(first, again);
  EXPECT_EQ(Picture_FrameCount(*first), 2);
  EXPECT_EQ(cache_.count, 1);
  PictureCache_Release(cache_, 7);
  PictureCache_Release(cache_, 7);
  EXPECT_EQ(cache_.count, 1);
  EXPECT_EQ(cache_.index[0]->refCount, 1);
  PictureCache_Release(cache_, 7);
  EXPECT_EQ(cache_.count, 0);
  // The last release clears index slot 0 and leaves the list empty.
  EXPECT_EQ(cache_.index[0], nullptr);
  EXPECT_EQ(cache_.head, nullptr);

  // The freed slot goes to the next new picture.
  Picture* eight = nullptr;
  ASSERT_TRUE(PictureCache_Acquire(cache_, 8, eight));
  ASSERT_NE(cache_.index[0], nullptr);
  EXPECT_EQ(cache_.index[0]->pictureId, 8);
  // Releasing an id that is not cached changes neither the count nor the boxes.
  PictureCache_Release(cache_, 99);  // not cached: nothing
  EXPECT_EQ(cache_.count, 1);
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(PictureCacheTest, MissingFileShowsBothBoxesOnceThenHandsOutAnEmptyPicture) {
  Picture* picture = nullptr;
  // The first failure shows two boxes: the read-failed text captioned with the file name, then the
  // file name as text under the second caption.
  EXPECT_FALSE(PictureCache_Acquire(cache_, 9, picture));
  EXPECT_EQ(picture, nullptr);
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, kReadFailed);
  EXPECT_EQ(boxes[0].caption, "missing.pic");
  EXPECT_EQ(boxes[1].text, "missing.pic");
  EXPECT_EQ(boxes[1].caption, kOpenPictureFailed);

  // The failure is not retried: the same id now succeeds with a picture of no frames, and no
  // further box is shown.
  ASSERT_TRUE(PictureCache_Acquire(cache_, 9, picture));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Picture_FrameCount(*picture), 0);
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(PictureCacheTest, IdWithoutTextShowsTheBoxesWithoutName) {
  Picture* picture = nullptr;
  // Id 11 maps to an empty name, so both boxes still appear, with that empty string in the place
  // of the name.
  EXPECT_FALSE(PictureCache_Acquire(cache_, 11, picture));
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "");
  EXPECT_EQ(boxes[1].text, "");
}

TEST_F(PictureCacheTest, NegativeIdFailsWithoutTouchingTheCache) {
  // The out pointer is preset to a marker address so the test can prove that a negative id leaves
  // it unwritten.
  Picture* untouched = reinterpret_cast<Picture*>(&cache_);
  EXPECT_FALSE(PictureCache_Acquire(cache_, -1, untouched));
  EXPECT_EQ(untouched, reinterpret_cast<Picture*>(&cache_));
  EXPECT_EQ(cache_.count, 0);
  EXPECT_EQ(BoxCount(), 0u);
}

TEST_F(PictureCacheTest, FullIndexRefusesNewPicturesAndDestructFreesReferencedOnes) {
  Picture* picture = nullptr;
  // Fills every index slot by appending nodes directly, each with refCount 1. Acquiring a new id
  // must then fail with a null picture and leave the count unchanged.
  for (int slot = 0; slot < PICTURE_CACHE_SLOTS; ++slot) {
    ASSERT_NE(PictureCache_AppendNode(cache_), nullptr);
    cache_.tail->pictureId = 1000 + slot;
    cache_.tail->refCount = 1;
  }
  EXPECT_FALSE(PictureCache_Acquire(cache_, 7, picture));
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(cache_.count, PICTURE_CACHE_SLOTS);
  PictureCache_Destruct(cache_);
  EXPECT_EQ(cache_.count, 0);
  EXPECT_EQ(cache_.head, nullptr);
}

// List a, b, c. Removing b moves the cursor back to a. Removing a, the head, moves it to the new
// head c. Removing c empties the list and clears the cursor and tail.
TEST_F(PictureCacheTest, RemovingTheCursorMovesItBackOrToTheNewHead) {
  PictureCacheNode* a = PictureCache_AppendNode(cache_);
  PictureCacheNode* b = PictureCache_AppendNode(cache_);
  PictureCacheNode* c = PictureCache_AppendNode(cache_);
  cache_.cursor = b;
  PictureCache_RemoveCurrent(cache_);
  EXPECT_EQ(cache_.cursor, a);
  EXPECT_EQ(a->next, c);
  PictureCache_RemoveCurrent(cache_);
  EXPECT_EQ(cache_.cursor, c);
  EXPECT_EQ(cache_.head, c);
  PictureCache_RemoveCurrent(cache_);
  EXPECT_EQ(cache_.cursor, nullptr);
  EXPECT_EQ(cache_.tail, nullptr);
  EXPECT_EQ(cache_.count, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
