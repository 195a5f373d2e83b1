// Crafting: the screens' pictures, the crafting animations, the crafters'
// sheets and the texts (the widgets are in the menu's bank, the items and the
// crafters in the tables and the village).
#include "demo-world/content/demo_crafting.h"
#include "demo_world.h"

DEMO_CONTENT(crafting) {
  if (!datakit::WriteDemoCrafting(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoCraftTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
