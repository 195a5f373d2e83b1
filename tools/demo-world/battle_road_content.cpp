// The texts of the battle road's daze (its rows go out with the tables).
#include "demo-world/content/demo_battle_road.h"
#include "demo_world.h"

DEMO_CONTENT(battle_road) {
  for (const datakit::DemoText& text : datakit::DemoRoadTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
