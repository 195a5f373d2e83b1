// The battle's command ring, party panels, menus and HUD pictures, and their
// texts.
#include "demo-world/content/demo_battle_ui.h"
#include "demo_world.h"

DEMO_CONTENT(battle_ui) {
  datakit::AddDemoBattleUiTexts(world.texts);
  if (!datakit::WriteDemoBattleUi(world.folder.string(), world.texts)) {
    world.ok = false;
  }
}
