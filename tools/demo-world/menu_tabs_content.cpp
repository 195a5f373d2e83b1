// The party menu's member tabs: their pictures and texts (the widgets are in
// the menu's bank, the items and magics in the tables).
#include "demo-world/content/demo_menu_tabs.h"
#include "demo_world.h"

DEMO_CONTENT(menu_tabs) {
  if (!datakit::WriteDemoMenuTabs(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoMenuTabTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
