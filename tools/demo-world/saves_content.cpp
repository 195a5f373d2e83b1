// The saves: the title load screen, the slot captions and save slot 0.
#include "demo-world/content/demo_saves.h"
#include "demo_world.h"

DEMO_CONTENT(saves) {
  if (!datakit::WriteDemoSaves(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoSaveTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
