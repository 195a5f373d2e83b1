/*
 * Keeps the backend state the targets share: a headless display device, a sound device and one
 * release hook. FuzzSession_Start tears down, then brings up the backend, display, pixel
 * functions, audio and sound, and ends with the per-input reset. FuzzSession_Finish undoes this,
 * calling the hook first while the display still exists. FuzzInput splits bytes into a selector
 * and length-prefixed pieces, the layout JoinFuzzPieces and WithSelector produce.
 */
#include "targets/fuzz_session.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "datakit/font_writer.h"
#include "engine/anim_script_globals.h"
#include "engine/config_options.h"
#include "engine/engine_hooks.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/pixel_funcs.h"
#include "engine/script_vars.h"
#include "engine/sound_device.h"
#include "platform/backend.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/headless_display.h"

namespace {

std::unique_ptr<plat::DisplayDevice> g_Display;
SoundDevice g_Sound;
void (*g_ReleaseKept)() = nullptr;

}  // namespace

void FuzzSession_Start() {
  // Finish runs first, so a second Start tears down what the first one began.
  FuzzSession_Finish();
  plat::Backend_InitAs(plat::BackendKind::Headless);
  plat::headless::ResetHeadlessDisplay();
  g_Display = plat::headless::CreateHeadlessDisplay();
  InitPixelFunctions(true);
  g_Is565 = 1;
  plat::headless::ResetAudio();
  SoundDevice_Construct(g_Sound);
  SoundDevice_Init(g_Sound);
  FuzzSession_BeginInput();
}

void FuzzSession_Finish() {
  if (g_ReleaseKept != nullptr) {
    // The hook is cleared before it is called, so each registration runs at most once.
    std::exchange(g_ReleaseKept, nullptr)();
  }
  SoundDevice_Destruct(g_Sound);
  plat::headless::ResetAudio();
  g_Display.reset();
  plat::headless::ResetHeadlessDisplay();
  ResetPixelFuncs();
  plat::Backend_Shutdown();
}

void FuzzSession_OnFinish(void (*release)()) {
  // Only one hook is kept; a later call replaces the earlier one.
  g_ReleaseKept = release;
}

void FuzzSession_BeginInput() {
  plat::headless::Reset();
  plat::headless::ResetAudio();
  Log_Reset(&g_Log);
  ConfigOptions_Reset(&g_Config);
  Input_ResetButtons();
  ScriptVars_Reset();
  EngineHooks_Reset();
  AnimScriptGlobals_Reset();
}

void FuzzSession_EndInput() {
  FuzzSession_BeginInput();
}

plat::DisplayDevice* FuzzSession_Display() {
  return g_Display.get();
}

plat::AudioDevice* FuzzSession_Sound() {
  return SoundDevice_GetDirectSound(g_Sound);
}

void FuzzSession_MakeSurface(Surface& surface, std::int32_t width, std::int32_t height) {
  Surface_Construct(surface, g_Display.get());
  Surface_Create(surface, width, height, SURFACE_CAPS_SYSTEM_MEMORY);
  Surface_Fill(surface, 0);
}

FuzzFontFiles FuzzSession_SmallFonts() {
  // Three codes, matching the Chinese font's count of 3.
  const std::uint16_t codes[] = {0xA440, 0xA4E5, 0xB9CF};
  datakit::FontDescription chinese{4, 4, 16, 3, {}};
  datakit::FontDescription ascii{2, 4, 8, 95, {}};
  // Each loop pushes the product of the font's last two numbers: 3 × 16 and 95 × 8 bytes.
  for (int i = 0; i < 3 * 16; ++i) {
    // i × 37 cut to a byte gives a varied pattern, for example i = 7 gives 259, stored as 3.
    chinese.glyphs.push_back(static_cast<std::uint8_t>(i * 37));
  }
  for (int i = 0; i < 95 * 8; ++i) {
    ascii.glyphs.push_back(static_cast<std::uint8_t>(i % 5 == 0 ? 255 : 0));
  }
  return {datakit::EncodeBig5CodeTable(codes), datakit::EncodeFontFile(chinese),
          datakit::EncodeFontFile(ascii)};
}

std::uint8_t FuzzInput::TakeByte() {
  if (rest_.empty()) {
    // Reads past the end give 0, so a short input still yields a selector and lengths.
    return 0;
  }
  const std::uint8_t value = rest_.front();
  rest_ = rest_.subspan(1);
  return value;
}

std::span<const std::uint8_t> FuzzInput::TakePiece() {
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) {
    // Little-endian: byte i moves up 8 × i bits, so 05 00 00 00 gives a length of 5.
    length |= static_cast<std::uint32_t>(TakeByte()) << (8 * i);
  }
  // A length past the end is cut: 100 with 10 bytes left gives a 10-byte piece and an empty rest.
  const std::size_t size = std::min<std::size_t>(length, rest_.size());
  const std::span<const std::uint8_t> piece = rest_.first(size);
  rest_ = rest_.subspan(size);
  return piece;
}

std::vector<std::uint8_t> JoinFuzzPieces(
    std::initializer_list<std::span<const std::uint8_t>> pieces) {
  std::vector<std::uint8_t> out;
  std::size_t left = pieces.size();
  for (const std::span<const std::uint8_t> piece : pieces) {
    // The last piece gets no length, since the reader takes it as Rest(); pieces of 2 and 3 bytes
    // give 02 00 00 00, then 5 bytes.
    if (--left > 0) {
      const auto length = static_cast<std::uint32_t>(piece.size());
      for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
      }
    }
    out.insert(out.end(), piece.begin(), piece.end());
  }
  return out;
}

std::vector<std::uint8_t> WithSelector(std::uint8_t selector, std::span<const std::uint8_t> rest) {
  // The selector comes first, where TakeByte reads it.
  std::vector<std::uint8_t> out{selector};
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}
