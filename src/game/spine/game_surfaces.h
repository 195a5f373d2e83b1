#pragma once
// The game object's surfaces. All drawing goes to backSurface; sceneSurface is
// the 800x600 copy the light passes keep; the 480x360 snapshot and preview
// surfaces belong to the save and load screens.
struct Surface;

struct GameSurfaceFields {
  Surface* backSurface = nullptr;
  Surface* snapshotSurface = nullptr;
  Surface* previewSurface = nullptr;
  Surface* primarySurface = nullptr;
  Surface* sceneSurface = nullptr;
};
