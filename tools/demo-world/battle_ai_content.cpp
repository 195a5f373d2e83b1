// The AI banks of the monsters and of confused actors, with their texts.
#include "demo-world/content/demo_battle_ai.h"
#include "demo_world.h"

DEMO_CONTENT(battle_ai) {
  if (!datakit::WriteDemoBattleAi(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoBattleAiTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
