// The battles: background, music, the fight banks, the battle screen's bank
// and pictures, and their texts.
#include "demo-world/content/demo_battle.h"
#include "demo_world.h"

DEMO_CONTENT(battle) {
  if (!datakit::WriteDemoBattle(world.folder.string())) {
    world.ok = false;
  }
  datakit::AddDemoBattleTexts(world.texts);
}
