// The village and the house: their maps and backgrounds, their banks, and
// the pictures every scene shows.
#include "demo-world/content/demo_scenes.h"
#include "demo_world.h"

DEMO_CONTENT(scenes) {
  if (!datakit::WriteDemoScenes(world.folder.string()) ||
      !datakit::WriteDemoSceneBanks(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoSceneTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
