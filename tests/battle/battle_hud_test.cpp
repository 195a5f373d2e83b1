// The gauge panel's slide and rows, the ready marker's blink, the bars over
// the members and on their panels, and the party-slot markers.
#include "battle/battle_hud.h"

#include "battle/battle_commands_test_support.h"
#include "engine/surface.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The colour of frame `frame` of a fixture picture whose first shade is `shade`.
std::uint16_t FrameColour(std::int32_t shade, std::int32_t frame) {
  // Each channel moves linearly with shade plus frame, so every frame of every fixture picture
  // gets its own RGB565 colour; for example, shade 2 at frame 0 gives s = 2 and the colour (66,
  // 178, 90).
  const std::int32_t s = shade + frame;
  return PackRgb565(40 + 13 * s, 200 - 11 * s, 90);
}
// Expected pixels are built from these shades, so frame f of the gauge picture is checked as
// FrameColour(kGaugeShade, f) and likewise for the two bar pictures.
constexpr std::int32_t kGaugeShade = 2;     // picture 191
constexpr std::int32_t kBarShade = 5;       // picture 16
constexpr std::int32_t kPanelBarShade = 7;  // picture 311

class BattleHudTest : public CommandsTest {
 protected:
  // With the clock flag set and both actors charging, each frame advances the panel's slide; the
  // case table in the restart test shows clock 1 with a charging actor takes the slide from 120 to
  // 150. A gauge of 50 puts each gauge marker 50 pixels along its row.
  void SetUp() override {
    CommandsTest::SetUp();
    EnterWithWidgets();
    game_->actionDone = 1;
    for (Actor* actor : {first_, second_}) {
      actor->state = AS_CHARGING;
      actor->gauge = 50.0F;
    }
  }
  // The back surface is read and cut to 16 bits so the result compares directly with PackRgb565
  // values.
  std::uint16_t Pixel(int x, int y) {
    return static_cast<std::uint16_t>(Surface_GetPixel(*game_->backSurface, x, y));
  }
  // After filling with 0, any pixel the HUD did not draw reads 0, which the bar tests use to find
  // where a bar stops.
  void Clear() { Surface_Fill(*game_->backSurface, 0); }
  // One frame's rows for the given actors.
  void Rows(std::initializer_list<Actor*> actors) {
    // The row counter is zeroed first because each DrawBattleActorHud call takes its row from it;
    // rows then land 34 pixels apart, at y 414 and 448 in the tests below.
    g_HudRowCount = 0;
    for (Actor* actor : actors) {
      DrawBattleActorHud(game_, *actor);
    }
  }
};

TEST_F(BattleHudTest, ThePanelSlidesInThirtyAFrameEachRowTwentyBehind) {
  std::vector<std::int32_t> slides;
  for (int i = 0; i < 11; ++i) {
    Rows({first_, second_});
    slides.push_back(g_HudSlide);
  }
  // The slide grows by 30 a frame and stops at 300, so the eleventh frame repeats 300.
  EXPECT_EQ(slides,
            (std::vector<std::int32_t>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 300}));
  // Row 0 held to 200, row 1 at 300 - 20: markers at x0 - 130 + g.
  Clear();
  Rows({first_, second_});
  EXPECT_EQ(g_HudRowCount, 2);
  // At slide 300, row 0 is held at x0 = 200, so a gauge of 50 puts its marker's left edge at 200 -
  // 130 + 50 = 120, y 414; the pixel at 119 must differ.
  EXPECT_EQ(Pixel(200 - 130 + 50, 394 + 20), FrameColour(kGaugeShade, 0));
  EXPECT_NE(Pixel(200 - 130 + 49, 394 + 20), FrameColour(kGaugeShade, 0));
  EXPECT_EQ(Pixel(200 - 130 + 50, 428 + 20), FrameColour(kGaugeShade, 0));
  g_HudSlide = 150;  // row 0 at 180, row 1 at 160
  Clear();
  Rows({first_, second_});
  // Row 0's marker is now at 180 - 130 + 50 = 100 and row 1's is at 80.
  EXPECT_EQ(Pixel(180 - 130 + 50, 414), FrameColour(kGaugeShade, 0));
  EXPECT_EQ(Pixel(160 - 130 + 50, 448), FrameColour(kGaugeShade, 0));
  EXPECT_NE(Pixel(160 - 130 + 49, 448), FrameColour(kGaugeShade, 0));
}

TEST_F(BattleHudTest, AReadyMarkerBlinksAndSitsFifteenFurther) {
  first_->state = AS_READY;
  // A gauge this large reads as 168 (see HudGaugeValue below), so the ready marker's left edge
  // lands at 200 - 115 + 168 = 253.
  first_->gauge = 1000.0F;  // read as full
  g_HudSlide = 300;
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    Clear();
    Rows({first_});
    const std::uint16_t pixel = Pixel(200 - 115 + 168, 414);
    frames.push_back(pixel == FrameColour(kGaugeShade, 1)   ? 1
                     : pixel == FrameColour(kGaugeShade, 2) ? 2
                                                            : -1);
  }
  // Over eight frames the marker shows frame 2 three times, then frame 1 four times, then frame 2
  // again, and hudBlink ends back at 0.
  EXPECT_EQ(frames, (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 2}));
  EXPECT_EQ(first_->hudBlink, 0);
}

TEST_F(BattleHudTest, AStunnedRowIsNotCountedAndTheNextRowDrawsOverIt) {
  first_->record->stunned = 1;
  g_HudSlide = 300;
  Clear();
  Rows({first_});
  // A stunned actor draws no marker and does not bump the row counter, so in the next frame
  // second_ takes row 0 at y 414.
  EXPECT_EQ(g_HudRowCount, 0);
  EXPECT_NE(Pixel(200 - 130 + 50, 414), FrameColour(kGaugeShade, 0));  // no marker
  Rows({first_, second_});
  EXPECT_EQ(g_HudRowCount, 1);
  EXPECT_EQ(Pixel(200 - 130 + 50, 414), FrameColour(kGaugeShade, 0));
}

TEST_F(BattleHudTest, ThePanelStartsAgainWhenAPartyActorIsOutOfItsStates) {
  struct Case {
    std::uint8_t clock;
    std::int32_t state;
    std::int32_t side;
    std::int32_t slide;
  };
  // The slide moves on to 150 only for a party actor that is charging or targeting while the clock
  // flag is set. Ready, acting and hurt party actors reset it to 0, and a side-1 actor leaves it
  // at 120.
  for (const Case& c :
       {Case{1, AS_CHARGING, 0, 150}, Case{1, AS_TARGETING, 0, 150}, Case{0, AS_READY, 0, 0},
        Case{1, AS_ACTING, 0, 0}, Case{1, AS_HURT, 0, 0}, Case{0, AS_ACTING, 1, 120}}) {
    g_HudSlide = 120;
    game_->actionDone = c.clock;
    first_->state = c.state;
    first_->side = c.side;
    Rows({first_});
    EXPECT_EQ(g_HudSlide, c.slide) << int{c.clock} << " " << c.state << " " << c.side;
  }
}

TEST_F(BattleHudTest, BarArithmeticHoldsTheValueAndNeverOverflows) {
  struct Case {
    std::int32_t value, max, cut, width;
  };
  constexpr std::int32_t kMax = 2147483647;
  // With a full length of 40 for the cut and 50 for the width, a full bar cuts 0 and fills 50. An
  // empty or negative value cuts all 40 and fills 0. Values above the maximum count as full. kMax
  // over kMax, and kMax over 1, must not overflow. 2^30 over kMax is about half, giving a cut of
  // 20 and a width of 25.
  for (const Case& c : {Case{100, 100, 0, 50}, Case{0, 100, 40, 0}, Case{-30, 100, 40, 0},
                        Case{250, 100, 0, 50}, Case{kMax, kMax, 0, 50}, Case{kMax, 1, 0, 50},
                        Case{1073741824, kMax, 20, 25}, Case{50, 100, 20, 25}}) {
    EXPECT_EQ(HudBarCut(40, c.value, c.max), c.cut) << c.value << " " << c.max;
    EXPECT_EQ(HudBarWidth(50, c.value, c.max), c.width) << c.value << " " << c.max;
  }
  // Gauge values truncate, so 167.9 gives 167, while huge values clamp to 168 above and
  // -1000000000 below.
  EXPECT_EQ(HudGaugeValue(167.9F), 167);
  EXPECT_EQ(HudGaugeValue(1.0e30F), 168);
  EXPECT_EQ(HudGaugeValue(-1.0e30F), -1000000000);
}

TEST_F(BattleHudTest, TheHpBarOverTheMemberIsCutFromTheTop) {
  const std::int32_t x = g_PartySlotCentres[0].x;
  const std::int32_t y = g_PartySlotCentres[0].y;
  struct Case {
    std::int32_t hp;
    std::int32_t firstRow;  // first row of frame 1 drawn; 40 none
  };
  // firstRow is where the bar's frame 1 starts inside the 40-row bar: half HP starts at row 20,
  // full or over-full HP at row 0, and zero or negative HP draws no frame 1.
  for (const Case& c : {Case{50, 20}, Case{100, 0}, Case{0, 40}, Case{-5, 40}, Case{900, 0}}) {
    first_->record->hp = c.hp;
    Clear();
    Rows({first_});
    // Frame 0 covers y - 62 .. y - 23; the bar's frame 1 ends at y - 21.
    const int top = y - 60;
    if (c.firstRow < 40) {
      EXPECT_EQ(Pixel(x - 30, top + c.firstRow - 1), FrameColour(kBarShade, 0)) << c.hp;
      EXPECT_EQ(Pixel(x - 30, top + c.firstRow), FrameColour(kBarShade, 1)) << c.hp;
      EXPECT_EQ(Pixel(x - 30, top + 39), FrameColour(kBarShade, 1)) << c.hp;
    } else {
      // With no HP, row 37 still shows frame 0, but the bar's last row, at y - 21, stays blank.
      EXPECT_EQ(Pixel(x - 30, top + 37), FrameColour(kBarShade, 0)) << c.hp;
      EXPECT_EQ(Pixel(x - 30, top + 39), 0) << c.hp;
    }
  }
  // Slot 7 lies past the party-slot table, so the HUD draws neither the bar nor its frame, and
  // frame 0's top-left pixel stays 0.
  first_->battleSlot = 7;  // no slot: no bars
  Clear();
  Rows({first_});
  EXPECT_EQ(Pixel(x - 32, y - 62), 0);
}

TEST_F(BattleHudTest, PanelBarsShowTheShareOfTheFrameNeverBeyondFull) {
  CharacterRecord record{};
  record.maxHp = 100;
  struct Case {
    std::int32_t hp, width;
  };
  // The panel bar is 50 pixels at full HP and starts at x 63, so 80 of 100 fills 40 pixels. Its
  // last lit pixel is 63 + width - 1 and the next one stays 0. The width is clamped to 0..50, even
  // at the largest int.
  for (const Case& c :
       {Case{80, 40}, Case{0, 0}, Case{-10, 0}, Case{300, 50}, Case{2147483647, 50}}) {
    record.hp = c.hp;
    Clear();
    DrawBattleActorStatus(game_, 0, 0, record);
    if (c.width > 0) {
      EXPECT_EQ(Pixel(63 + c.width - 1, 30), FrameColour(kPanelBarShade, 1)) << c.hp;
    }
    EXPECT_EQ(Pixel(63 + c.width, 30), 0) << c.hp;
  }
}

TEST_F(BattleHudTest, MarkersLightForHandPlayedMembersWaitingForACommand) {
  struct Case {
    std::uint8_t autoBattle;
    std::int32_t state, hp;
    bool selected;
    std::int32_t flag, mode;
  };
  for (const Case& c :
       {Case{0, AS_READY, 5, false, 1, SDM_ALPHA}, Case{0, AS_TARGETING, 5, true, 1, SDM_TINT},
        Case{1, AS_READY, 5, false, 0, -1}, Case{0, AS_READY, 0, false, 0, -1},
        Case{0, AS_CHARGING, 5, false, 0, -1}}) {
    AnimWidget& marker = *game_->anims[3];
    // The flag starts opposite to the expected one and the mode starts at -1, so each check proves
    // the call wrote the value, or, for the mode, left it alone.
    marker.drawFlag = 1 - c.flag;
    marker.sprite->drawMode = -1;
    second_->record->autoBattle = c.autoBattle;
    second_->state = c.state;
    second_->record->hp = c.hp;
    game_->battleSelected = c.selected ? second_ : nullptr;
    UpdatePartyMarker(game_, *second_);
    EXPECT_EQ(marker.drawFlag, c.flag) << c.state;
    EXPECT_EQ(marker.sprite->drawMode, c.mode) << c.state;
  }
  second_->battleSlot = -1;
  UpdatePartyMarker(game_, *second_);  // no slot: no marker touched
  second_->battleSlot = 3;
  // A side-1 actor in slot 3 leaves marker 3 alone, so the out-of-range flag 7 survives.
  second_->side = 1;
  game_->anims[3]->drawFlag = 7;
  UpdatePartyMarker(game_, *second_);
  EXPECT_EQ(game_->anims[3]->drawFlag, 7);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
