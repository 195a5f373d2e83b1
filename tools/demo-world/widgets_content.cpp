// The widget pictures the screens build from: boxes, buttons, tabs, scroll-bar
// parts, an animation ring and a label panel.
#include "demo-world/content/demo_widgets.h"
#include "demo_world.h"

DEMO_CONTENT(widgets) {
  if (!datakit::WriteDemoWidgetArt(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoWidgetTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
