#include "game/world/map_view.h"

#include "engine/pic_frame.h"

void MapView_Construct(MapView& view, plat::DisplayDevice* directDraw) {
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
  view.layerA = MapLayer{};
  view.layerB = MapLayer{};
  view.columns = 0;
  view.rows = 0;
}
