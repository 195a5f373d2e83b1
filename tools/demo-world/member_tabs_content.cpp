// The party menu's member tabs: their texts.
#include "demo-world/content/demo_member_tabs.h"
#include "demo_world.h"

DEMO_CONTENT(member_tabs) {
  for (const datakit::DemoText& text : datakit::DemoMemberTabsTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
