// The built demo world's cursor picture gives the battle pointers of their
// own: a target marker for each kind of target, unlike each other and unlike
// every pointer of the field.
#include <gtest/gtest.h>

#include "demo-world/built_world_art.h"
#include "engine/surface.h"
#include "game/ui/cursor_shape.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kPointerPicture = 1;

struct Colours {
  int red = 0, green = 0, orange = 0, blue = 0, white = 0;
};

// The frame's opaque pixels by the colour family they belong to.
Colours CountColours(PicFrame& frame) {
  Colours counts;
  PicFrame_Realize(frame);
  SurfaceLock lock;
  if (frame.surface == nullptr || !Surface_Lock(*frame.surface, lock)) {
    return counts;
  }
  for (int y = 0; y < lock.height; ++y) {
    for (int x = 0; x < lock.width; ++x) {
      const std::uint16_t p = lock.pixels[y * (lock.pitchBytes / 2) + x];
      const int r = p >> 11 << 3;
      const int g = (p >> 5 & 0x3F) << 2;
      const int b = (p & 0x1F) << 3;
      counts.red += r > 200 && g < 100 && b < 100 ? 1 : 0;
      counts.green += g > 180 && r < 120 && b < 140 ? 1 : 0;
      counts.orange += r > 230 && g > 130 && g < 210 && b < 90 ? 1 : 0;
      counts.blue += b > 220 && r < 140 && g > 130 && g < 210 ? 1 : 0;
      counts.white += r > 190 && g > 190 && b > 190 ? 1 : 0;
    }
  }
  Surface_Unlock(*frame.surface);
  return counts;
}

class DemoBattlePointer : public BuiltWorldArt {
 protected:
  void SetUp() override {
    BuiltWorldArt::SetUp();
    Picture_Construct(picture_, device_.get());
    ASSERT_TRUE(Load(picture_, kPointerPicture));
  }
  void TearDown() override {
    Picture_Destruct(picture_);
    BuiltWorldArt::TearDown();
  }

  PicFrame* Frame(int shape, int n = 0) {
    return Picture_Frame(picture_, g_CursorShapes[shape].firstFrame + n);
  }

  Picture picture_;
};

// Shape 16 (nothing aimed at) is a white crosshair; 17 (an attack or a magic
// on a monster) red, 18 (a magic on a member) green, 19 (an item on a
// monster) orange, 20 (an item on a member) blue, each in every frame, twice
// the field's pointers' side and centred on the pointer.
TEST_F(DemoBattlePointer, EachTargetKindHasAMarkerOfItsOwnColour) {
  struct Case {
    int shape;
    int Colours::*colour;
  };
  for (const Case& c :
       {Case{16, &Colours::white}, Case{17, &Colours::red}, Case{18, &Colours::green},
        Case{19, &Colours::orange}, Case{20, &Colours::blue}}) {
    for (int n = 0; n < g_CursorShapes[c.shape].frameCount; ++n) {
      SCOPED_TRACE(testing::Message() << "shape " << c.shape << " frame " << n);
      PicFrame* frame = Frame(c.shape, n);
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->width, 2 * Frame(0)->width);
      EXPECT_EQ(frame->hotX, frame->width / 2);
      EXPECT_EQ(frame->hotY, frame->height / 2);
      const Colours counts = CountColours(*frame);
      EXPECT_GT(counts.*c.colour, 30);
      for (int Colours::*other :
           {&Colours::red, &Colours::green, &Colours::orange, &Colours::blue}) {
        if (other != c.colour) {
          EXPECT_LT(counts.*other, counts.*c.colour / 3);
        }
      }
    }
  }
  // The field's pointers carry none of the markers' colours in quantity.
  for (int shape = 0; shape <= 12; ++shape) {
    const Colours counts = CountColours(*Frame(shape));
    EXPECT_LT(counts.red + counts.green + counts.orange + counts.blue, 10) << shape;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
