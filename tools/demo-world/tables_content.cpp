// The seventeen data tables and the texts their rows name.
#include "demo-world/content/demo_tables.h"
#include "demo_world.h"

DEMO_CONTENT(tables) {
  datakit::WriteDemoTables(world.folder.string());
  for (const datakit::DemoText& text : datakit::DemoTableTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
