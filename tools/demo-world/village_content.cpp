// The village's people and places: the villagers' pictures, the smoke, the
// gift box, the picture show and their texts (the maps and banks that use
// them are the scenes').
#include "demo-world/content/demo_experts.h"
#include "demo-world/content/demo_village.h"
#include "demo_world.h"

DEMO_CONTENT(village) {
  if (!datakit::WriteDemoVillage(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoVillageTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
  for (const datakit::DemoText& text : datakit::DemoExpertTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
  for (const datakit::DemoText& text : datakit::DemoBookShowTexts()) {
    world.secondFileTexts[text.id] = std::string(text.text);
  }
}
