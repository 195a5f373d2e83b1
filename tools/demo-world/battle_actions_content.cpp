// The texts of the battle actions' rows (the rows go out with the tables).
#include "demo-world/content/demo_battle_actions.h"
#include "demo_world.h"

DEMO_CONTENT(battle_actions) {
  for (const datakit::DemoText& text : datakit::DemoBattleActionTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
