#include "targets/fuzz_display.h"

#include <cstring>
#include <utility>

#include "engine/display.h"
#include "engine/surface.h"
#include "game/spine/game.h"

namespace {

struct KeptDisplay {
  Display* display = nullptr;
  Surface* back = nullptr;
  Surface* primary = nullptr;
  Surface* scene = nullptr;
  Surface* snapshot = nullptr;  // the field snapshot, when a target keeps it
  Surface* preview = nullptr;
};

// What a fresh start leaves in one surface.
struct SurfaceState {
  const plat::DisplaySurface* pixels = nullptr;
  plat::DisplayDevice* device = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bitDepth = 0;
  std::int32_t is565 = 0;
  bool hasAlphaPlane = false;
  bool hasColorKey = false;
  std::uint16_t colorKey = 0;
  bool lost = false;
  bool blank = false;
  bool operator==(const SurfaceState&) const = default;
};

// What a fresh start leaves in the display and its surfaces.
struct DisplayState {
  std::uint8_t initialised = 0;
  const void* window = nullptr;
  const plat::DisplayDevice* device = nullptr;
  const plat::DisplaySurface* primary = nullptr;
  const plat::DisplaySurface* backSurface = nullptr;
  const plat::DisplaySurface* flipBuffer = nullptr;
  std::int32_t backBufferCount = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
  std::uint8_t fullScreen = 0;
  bool gammaControl = false;
  plat::GammaRamp savedRamp{};
  std::uint8_t gammaSupported = 0;
  plat::GammaRamp deviceRamp{};
  SurfaceState back;
  SurfaceState primarySurface;
  SurfaceState scene;
  SurfaceState snapshot;
  SurfaceState preview;
  bool operator==(const DisplayState&) const = default;
};

KeptDisplay g_Kept;
DisplayState g_Fresh;

// Set by the reset, which leaves every kept surface blank, and cleared when
// they are lent to a game: the check that follows a reset takes the blank
// pixels from the reset's own pass over them instead of reading them again.
bool g_BlankSinceReset = false;

// All pixels zero: the first is, and each equals the one after it (the
// pixels compared with themselves one on, so nothing but them is read).
bool IsBlank(const plat::DisplaySurface& pixels) {
  const auto count = static_cast<std::size_t>(pixels.Width()) * pixels.Height();
  const std::uint16_t* first = pixels.Pixels();
  return count == 0 ||
         (first[0] == 0 && std::memcmp(first, first + 1, (count - 1) * sizeof(std::uint16_t)) == 0);
}

SurfaceState StateOf(const Surface* surface) {
  if (surface == nullptr) {
    return {};
  }
  SurfaceState state;
  state.pixels = surface->surface.get();
  state.device = surface->directDraw;
  state.width = surface->width;
  state.height = surface->height;
  state.bitDepth = surface->bitDepth;
  state.is565 = surface->is565;
  state.hasAlphaPlane = !surface->alphaPlane.empty();
  if (const plat::DisplaySurface* pixels = surface->surface.get()) {
    state.hasColorKey = pixels->HasColorKey();
    state.colorKey = pixels->ColorKey();
    state.lost = pixels->IsLost();
    state.blank = g_BlankSinceReset || IsBlank(*pixels);
  }
  return state;
}

DisplayState StateOf(const KeptDisplay& kept) {
  DisplayState state;
  if (const Display* d = kept.display) {
    state.initialised = d->initialised;
    state.window = d->window;
    state.device = d->directDraw.get();
    state.primary = d->primary.get();
    state.backSurface = d->backSurface.get();
    state.flipBuffer = d->flipBuffer.get();
    state.backBufferCount = d->backBufferCount;
    state.width = d->width;
    state.height = d->height;
    state.depth = d->depth;
    state.fullScreen = d->fullScreen;
    state.gammaControl = d->gammaControl;
    state.savedRamp = d->savedRamp;
    state.gammaSupported = d->gammaSupported;
    if (d->directDraw) {
      d->directDraw->GetGammaRamp(state.deviceRamp);
    }
  }
  state.back = StateOf(kept.back);
  state.primarySurface = StateOf(kept.primary);
  state.scene = StateOf(kept.scene);
  state.snapshot = StateOf(kept.snapshot);
  state.preview = StateOf(kept.preview);
  return state;
}

void ShowColoursUnchanged(Display* display) {
  if (display != nullptr) {
    Display_SetGamma(*display, 100, 100, 100);
  }
}

// Written directly rather than filled: a fill of the primary would be shown
// as a frame, and the instrumented fill loop costs more than the input's
// drawing. A surface the input left blank is only read.
void Blank(Surface* surface) {
  if (surface != nullptr && surface->surface && !IsBlank(*surface->surface)) {
    plat::DisplaySurface& pixels = *surface->surface;
    std::memset(pixels.MutablePixels(), 0,
                static_cast<std::size_t>(pixels.Width()) * pixels.Height() * sizeof(std::uint16_t));
  }
}

}  // namespace

void FuzzDisplay_Keep(Game* game) {
  g_Kept = KeptDisplay{game->display, game->backSurface, game->primarySurface, game->sceneSurface};
  FuzzDisplay_TakeBack(game);
  ShowColoursUnchanged(g_Kept.display);
  g_Fresh = StateOf(g_Kept);
}

void FuzzDisplay_KeepFieldSnapshot(Game* game) {
  g_Kept.snapshot = std::exchange(game->snapshotSurface, nullptr);
  g_Kept.preview = std::exchange(game->previewSurface, nullptr);
  g_Fresh = StateOf(g_Kept);
}

void FuzzDisplay_Lend(Game* game) {
  g_BlankSinceReset = false;
  game->display = g_Kept.display;
  game->backSurface = g_Kept.back;
  game->primarySurface = g_Kept.primary;
  game->sceneSurface = g_Kept.scene;
  game->snapshotSurface = g_Kept.snapshot;
  game->previewSurface = g_Kept.preview;
}

void FuzzDisplay_TakeBack(Game* game) {
  game->display = nullptr;
  game->backSurface = nullptr;
  game->primarySurface = nullptr;
  game->sceneSurface = nullptr;
  game->snapshotSurface = nullptr;
  game->previewSurface = nullptr;
}

void FuzzDisplay_Reset() {
  Blank(g_Kept.back);
  Blank(g_Kept.primary);
  Blank(g_Kept.scene);
  Blank(g_Kept.snapshot);
  Blank(g_Kept.preview);
  ShowColoursUnchanged(g_Kept.display);
  g_BlankSinceReset = true;
}

bool FuzzDisplay_IsFresh() {
  return StateOf(g_Kept) == g_Fresh;
}

void FuzzDisplay_ShowColoursUnchanged(Game* game) {
  ShowColoursUnchanged(game->display);
}

void FuzzDisplay_GiveAway(Game* game) {
  FuzzDisplay_Lend(game);
  g_Kept = KeptDisplay{};
  g_Fresh = DisplayState{};
  g_BlankSinceReset = false;
}
