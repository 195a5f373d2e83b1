// The map view's life and its camera.
#include "game/world/map_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/pic_frame.h"

void MapView_Construct(MapView& view, plat::DisplayDevice* directDraw) {
  // Resets every field to its default (800 x 600 view, camera 0, 0 x 0 cells) before the new
  // picture frame is built on the device.
  view = MapView{};
  view.directDraw = directDraw;
  view.picture = new PicFrame;
  PicFrame_Construct(*view.picture, directDraw);
}

void MapView_Release(MapView& view) {
  if (view.picture != nullptr) {
    PicFrame_Destruct(*view.picture);
    delete view.picture;
    view.picture = nullptr;
  }
  // Assigning empty layers frees their cells and leaves them 0 x 0, which MapLayer_IsUsable
  // rejects.
  view.layerA = MapLayer{};
  view.layerB = MapLayer{};
  view.columns = 0;
  view.rows = 0;
}

void MapView_SetViewSize(MapView& view, std::int32_t width, std::int32_t height) {
  view.viewWidth = width;
  view.viewHeight = height;
}

MapLayer& MapView_LayerOf(MapView& view, std::int32_t spriteLayer) {
  // Only sprite layer 1 selects A; any other value, 0 and negatives included, selects B.
  return spriteLayer == 1 ? view.layerA : view.layerB;
}

namespace {

// The camera coordinate that centres `centre` in a view of `viewSize` over a
// picture of `pictureSize`. Scripts and saves give any values: the sums are
// taken wide and the result kept in range.
std::int32_t CentredCamera(std::int32_t centre, std::int32_t viewSize, std::int32_t pictureSize) {
  // Example: centre 1000, view 800, picture 1200 gives 600, which is lowered to 400 because 1400
  // passes the edge. A picture 600 wide gives -200.
  std::int64_t camera = std::int64_t{centre} - viewSize / 2;
  if (camera < 0) {
    camera = 0;
  }
  if (camera + viewSize > pictureSize) {
    camera = std::int64_t{pictureSize} - viewSize;
  }
  // The clamp keeps extreme view or picture sizes within int32 range.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(camera, INT32_MIN, INT32_MAX));
}

std::int32_t PictureWidth(const MapView& view) {
  // Without a picture the size is 0, so centring yields a camera of minus the view size.
  return view.picture != nullptr ? view.picture->width : 0;
}

std::int32_t PictureHeight(const MapView& view) {
  return view.picture != nullptr ? view.picture->height : 0;
}

// One axis of a scroll step (step > 0); true when the axis has arrived.
bool StepAxis(std::int32_t& camera, std::int32_t target, std::int64_t step) {
  if (camera != target) {
    const std::int64_t distance = std::int64_t{target} - camera;
    // Example: distance 25 with step 10 moves 5, then 10 and 10, arriving on the third call. For
    // -25 the remainder is -5, because its sign follows the distance.
    const std::int64_t remainder = distance % step;
    const std::int64_t move = remainder != 0 ? remainder : (distance > 0 ? step : -step);
    camera = static_cast<std::int32_t>(camera + move);
  }
  return camera == target;
}

}  // namespace

void MapView_CenterOn(MapView& view, std::int32_t x, std::int32_t y) {
  view.cameraX = CentredCamera(x, view.viewWidth, PictureWidth(view));
  view.cameraY = CentredCamera(y, view.viewHeight, PictureHeight(view));
}

void MapView_SetScrollTarget(MapView& view, std::int32_t x, std::int32_t y) {
  view.scrollTargetX = CentredCamera(x, view.viewWidth, PictureWidth(view));
  view.scrollTargetY = CentredCamera(y, view.viewHeight, PictureHeight(view));
}

bool MapView_ScrollStep(MapView& view, std::int32_t stepX, std::int32_t stepY) {
  const std::int64_t sx = std::abs(std::int64_t{stepX});
  const std::int64_t sy = std::abs(std::int64_t{stepY});
  // A zero step would make the remainder divide by zero.
  if (sx == 0 || sy == 0) {
    return true;
  }
  const bool xArrived = StepAxis(view.cameraX, view.scrollTargetX, sx);
  const bool yArrived = StepAxis(view.cameraY, view.scrollTargetY, sy);
  return xArrived && yArrived;
}
