// The party menu: its bank, pictures and texts.
#include "demo-world/content/demo_party_menu.h"
#include "demo_world.h"

DEMO_CONTENT(party_menu) {
  if (!datakit::WriteDemoPartyMenu(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoPartyMenuTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
