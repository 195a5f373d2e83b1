// The battle commands' texts (the summoner, his magics and items go out with
// the tables, his talk with the village's bank).
#include "demo-world/content/demo_battle_commands.h"
#include "demo_world.h"

DEMO_CONTENT(battle_commands) {
  for (const datakit::DemoText& text : datakit::DemoBattleCommandTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
