// Hits and statuses: the status icons' pictures, the popup labels and texts
// (the scripts go into the tables' script file, the villager's popup into
// the scenes' banks).
#include "demo-world/content/demo_battle_hits.h"
#include "demo_world.h"

DEMO_CONTENT(battle_hits) {
  if (!datakit::WriteDemoBattleHits(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoBattleHitsTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
