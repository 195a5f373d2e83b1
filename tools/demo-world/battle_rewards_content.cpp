// The victory's fanfare and the texts of the level-up panel and row 270.
#include "demo-world/content/demo_battle_rewards.h"
#include "demo_world.h"

DEMO_CONTENT(battle_rewards) {
  datakit::WriteDemoRewardSounds(world.folder.string());
  for (const datakit::DemoText& text : datakit::DemoRewardTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
