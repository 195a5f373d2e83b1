/*
 * These tests drive the headless backend through a small game loop. A script is parsed, handed to
 * Runner_Start, and then Run creates the main window and a mouse device. Run alternates between
 * draining the message queue and, while the window is active, one mouse poll plus an optional
 * presented picture. Proc records each dispatched message with the frame count in g_seen and
 * tracks activation in g_active, which gates the polls. The tests check per-frame message order,
 * button states per poll, the frame limit, extension commands, PNG captures with their times file,
 * and what shutdown prints.
 */
#include "platform/headless/headless_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/presented_frame.h"
#include "platform/message_box.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "support/capture_png.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::ScriptEvent;

struct Seen {
  std::uint64_t polls;  // mouse polls made before the message was dispatched
  std::uint32_t message;
  plat::WParam wParam;
  plat::LParam lParam;
};

// These are globals because Proc is a plain function pointer. SetUp and Restart clear them so that
// runs do not mix.
std::vector<Seen> g_seen;
bool g_active = false;

plat::LResult Proc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                   plat::LParam lParam) {
  // The message is recorded before it is handled, so WM_DESTROY itself shows up in g_seen.
  g_seen.push_back(Seen{plat::headless::FrameCount(), message, wParam, lParam});
  if (message == plat::WM_ACTIVATE) {
    g_active = wParam != 0;
  }
  if (message == plat::WM_DESTROY) {
    // Posting quit makes the next GetMessage return false, and that ends Run's loop.
    plat::PostQuitMessage(0);
  }
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

class Runner : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    g_seen.clear();
    g_active = false;
  }
  void TearDown() override { plat::Backend_Shutdown(); }

  // Back to a fresh backend for a second run in the same test.
  void Restart() {
    // The backend state and the globals are reset without a shutdown, so the same test can start a
    // second script.
    plat::headless::Reset();
    g_seen.clear();
    g_active = false;
  }

  // A script that fails to parse fails the test at once. An empty captureFolder means no PNG is
  // written.
  void Start(const char* script, std::string captureFolder = {},
             std::uint64_t maxFrames = plat::headless::DEFAULT_MAX_FRAMES) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(plat::headless::ParseInputScript(script, events, error)) << error;
    plat::headless::Runner_Start(std::move(events), std::move(captureFolder), maxFrames);
  }

  // A game loop in small: messages first, a frame (one mouse poll, then the
  // frame's picture) only while active and no message waits. Returns the
  // left-button state each poll read.
  std::vector<bool> Run(void (*present)(std::uint64_t frame) = nullptr) {
    std::vector<bool> left;
    plat::CreateMainWindow("t", 805, 625, Proc);
    plat::InputSystem* system = plat::InputSystem_Create();
    plat::MouseDevice* device = nullptr;
    plat::InputSystem_CreateMouse(system, &device);
    plat::MouseDevice_Acquire(device);
    // The guard caps the number of passes, so a run that never quits ends instead of hanging the
    // test.
    for (int guard = 0; guard < 100000; ++guard) {
      plat::Message message;
      // All waiting messages are dispatched before a poll, so each frame's input reaches Proc
      // ahead of that frame's poll.
      if (plat::PeekMessage(message)) {
        if (!plat::GetMessage(message)) {
          break;
        }
        plat::TranslateMessage(message);
        plat::DispatchMessage(message);
        continue;
      }
      // While the window is inactive the loop only takes messages. The script still moves on, as
      // FramesPassWhileTheWindowIsInactive shows.
      if (!g_active) {
        continue;
      }
      // The count is read before the poll. On the first pass it is 0, so present gets the number
      // of the frame this poll runs.
      const std::uint64_t frame = plat::headless::FrameCount();
      plat::MouseState state;
      plat::MouseDevice_GetState(device, state);
      // Bit 0x80 of button 0 is read as the left button being held.
      left.push_back((state.buttons[0] & 0x80) != 0);
      if (present != nullptr) {
        present(frame);
      }
    }
    plat::MouseDevice_Release(device);
    plat::InputSystem_Release(system);
    return left;
  }
};

// Lines are delivered by frame number, not by script order: "3 char" is seen before "4 up". Down
// and up show only in the polls, not as messages. The poll states are six: frames 0 to 5, since
// close at 6 comes before that frame's poll.
TEST_F(Runner, DeliversEachFramesInputBeforeThatFrame) {
  Start(
      "0 move 10 20\n"
      "2 down left\n"
      "2 key F11\n"
      "4 up left\n"
      "3 char A\n"
      "5 move -5 7\n"
      "6 close\n");
  const std::vector<bool> left = Run();
  EXPECT_EQ(left, (std::vector<bool>{false, false, true, true, false, false}));
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
  for (const Seen& seen : g_seen) {
    order.emplace_back(seen.polls, seen.message);
  }
  EXPECT_EQ(order, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{
                       {0, plat::WM_ACTIVATE},
                       {0, plat::WM_MOUSEMOVE},
                       {2, plat::WM_KEYDOWN},
                       {3, plat::WM_CHAR},
                       {5, plat::WM_MOUSEMOVE},
                       {6, plat::WM_CLOSE},
                       {6, plat::WM_DESTROY},
                   }));
  // The move's X of -5 is packed into a 16-bit word as 65536 - 5 = 65531.
  EXPECT_EQ(plat::LoWord(static_cast<std::uintptr_t>(g_seen[4].lParam)), 65531u);
  EXPECT_EQ(plat::HiWord(static_cast<std::uintptr_t>(g_seen[4].lParam)), 7u);
  EXPECT_EQ(g_seen[3].wParam, plat::WParam{'A'});
}

// The tap at 2 reads down on poll 2 and up on poll 3. The down at 4 holds through poll 5's tap,
// and poll 6 reads up. That gives false, false, true, false, true, true, false.
TEST_F(Runner, ATapReadsDownOnItsPollAndUpOnTheNext) {
  Start(
      "2 tap left\n"
      "4 down left\n"
      "5 tap left  # a tap while held ends the hold\n"
      "7 close\n");
  EXPECT_EQ(Run(), (std::vector<bool>{false, false, true, false, true, true, false}));
}

TEST_F(Runner, FramesPassWhileTheWindowIsInactive) {
  Start(
      "1 deactivate\n"
      "5 activate\n"
      "7 close\n");
  const std::vector<bool> left = Run();
  // Frame 0 runs, frames 1 to 4 pass without a poll, frames 5 and 6 run.
  EXPECT_EQ(left.size(), 3u);
  // After the run FrameCount equals the number of polls made (3), not the last frame number.
  EXPECT_EQ(plat::headless::FrameCount(), 3u);
}

TEST_F(Runner, FrameLimitClosesAScriptWithoutClose) {
  // With a limit of 4 and no close line, polls 0 to 3 run before the backend ends the run with
  // WM_DESTROY.
  Start("0 move 1 1\n", {}, 4);
  EXPECT_EQ(Run().size(), 4u);
  EXPECT_EQ(g_seen.back().message, plat::WM_DESTROY);
}

TEST_F(Runner, ScriptThatFailedToLoadEndsTheRunAtOnce) {
  // Runner_StartFailed makes the run end before any poll.
  plat::headless::Runner_StartFailed();
  EXPECT_TRUE(Run().empty());
}

std::vector<std::string> g_notes;

TEST_F(Runner, ExtensionLinesReachTheirRegisteredCommand) {
  g_notes.clear();
  // The command records FrameCount when it runs. The result shows it is one less than its line's
  // frame.
  plat::headless::RegisterScriptCommand("note", [](std::string_view arguments) {
    g_notes.push_back(std::to_string(plat::headless::FrameCount()) + ":" + std::string(arguments));
  });
  Start(
      "1 note first words\n"
      "3 note second\n"
      "4 close\n");
  Run();
  EXPECT_EQ(g_notes, (std::vector<std::string>{"0:first words", "2:second"}));
}

// Reads a PNG back: width, height and the RGB bytes.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgb) {
  // Width, height and rgb are copied out even when the read fails.
  CapturedPicture picture;
  const bool read = ReadCapturedPng(path, picture);
  width = picture.width;
  height = picture.height;
  rgb = std::move(picture.rgb);
  return read;
}

void PresentFrameNumbered(std::uint64_t frame) {
  // A 4 x 2 picture in 565 whose first pixel tells the frames apart; the
  // pitch is wider than the picture.
  const std::uint16_t red = 0xF800;
  const std::uint16_t green = 0x07E0;
  const std::uint16_t blue = 0x001F;
  const std::uint16_t first = frame == 1 ? red : blue;
  // The fifth value of each row, 0x0BAD, lies past the width of 4 and must not appear in the
  // picture. 0x0841 holds 1 in red and blue and 2 in green, and the capture gives it as 8, 8, 8.
  const std::uint16_t pixels[] = {first, green,  blue,  0xFFFF, 0x0BAD,
                                  0,     0x0841, green, red,    0x0BAD};
  // The pixels form 4 x 2 rows with a pitch of 5 values, and the last flag marks them as 565.
  plat::headless::RecordPresentedFrame(pixels, 4, 2, 5, true);
}

TEST_F(Runner, CapturesTheFramesTheScriptNamesAsPng) {
  Start(
      "1 capture\n"
      "3 capture\n"
      "3 close\n");
  Run(PresentFrameNumbered);
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  // With no folder set, nothing is written, so the read must fail.
  ASSERT_TRUE(ReadPng("shots/frame_000001.png", width, height, rgb) == false);  // no folder set
  // With a folder: frame 1 is captured once it is over; frame 3 never runs,
  // so its capture is what was last presented, written when the run ends.
  Restart();
  Start("1 capture\n3 capture\n3 close\n", "shots");
  Run(PresentFrameNumbered);
  // Shutdown ends the run, which writes the capture still pending for frame 3.
  plat::Backend_Shutdown();
  ASSERT_TRUE(ReadPng("shots/frame_000001.png", width, height, rgb));
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 0,   255, 255, 255, 255,  //
                                            0,   0, 0, 8, 8,   8, 0, 255, 0,   255, 0,   0}));
  ASSERT_TRUE(ReadPng("shots/frame_000003.png", width, height, rgb));
  // Byte 2 is the blue channel of the first pixel. It is full because frame 2 presented blue
  // first.
  EXPECT_EQ(rgb[2], 255);  // frame 2's picture: blue first pixel
}

// Frame N's picture is presented at N x 40 ms of the virtual clock.
void PresentAtFrameTime(std::uint64_t frame) {
  // Frame 2 is presented at 80 ms and frame 3 at 120 ms. Capture 4 records 120 because frame 4
  // never runs.
  plat::headless::SetTimeMs(static_cast<std::uint32_t>(frame * 40));
  PresentFrameNumbered(frame);
}

TEST_F(Runner, NotesWhenEachCapturedPictureWasPresented) {
  for (int run = 0; run < 2; ++run) {
    // A second pass must give the same text, so the times file is written afresh each run and not
    // appended to.
    SCOPED_TRACE(run);  // a second run starts the file afresh
    Restart();
    Start("0 capture\n2 capture\n4 capture\n4 close\n", "shots");
    Run(PresentAtFrameTime);
    plat::Backend_Shutdown();
    std::ifstream times("shots/times.txt");
    std::stringstream text;
    text << times.rdbuf();
    EXPECT_EQ(text.str(), "0 0\n2 80\n4 120\n") << "frame 4 never ran: frame 3's picture";
    // The backend is set up again so that the next Restart, and TearDown, find one to work on.
    plat::Backend_InitAs(plat::BackendKind::Headless);
  }
}

TEST(FrameCapture, Writes555FramesAndRefusesAnEmptyOne) {
  plat::headless::PresentedFrame frame;
  frame.width = 2;
  frame.height = 1;
  frame.is565 = false;
  // In 555 layout, 0x7C00 fills the five red bits and 0x03E0 the five green bits. They are read
  // back as 255, 0, 0 and 0, 255, 0.
  frame.pixels = {0x7C00, 0x03E0};  // red, green in 555
  std::string error;
  ASSERT_TRUE(plat::headless::WriteFramePng("f.png", frame, error)) << error;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  ASSERT_TRUE(ReadPng("f.png", width, height, rgb));
  EXPECT_EQ(rgb, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0}));
  // A default PresentedFrame has no pixels. Writing it is refused and the error text says why.
  EXPECT_FALSE(plat::headless::WriteFramePng("g.png", plat::headless::PresentedFrame{}, error));
  EXPECT_EQ(error, "no frame has been presented");
}

TEST(HeadlessShutdown, PrintsTheMessageBoxesAndTheFrameCount) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  // The text is passed in Big5 and kept as given. Shutdown prints it converted to UTF-8, together
  // with the frame count of 0 because nothing was polled.
  plat::MessageBox(nullptr, "\xA4\xA4\xA4\xE5", "Quorvel");  // 中文
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text, "\xA4\xA4\xA4\xE5");
  EXPECT_FALSE(plat::headless::MessageBoxes()[0].hadOwner);
  testing::internal::CaptureStderr();
  plat::Backend_Shutdown();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "headless: message box \"Quorvel\" \"\xE4\xB8\xAD\xE6\x96\x87\"\n"
            "headless: frames 0\n");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
