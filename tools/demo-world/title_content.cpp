// The title menu and the title options: their banks, pictures and texts.
#include "demo-world/content/demo_title.h"
#include "demo_world.h"

DEMO_CONTENT(title) {
  if (!datakit::WriteDemoTitle(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoTitleTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
