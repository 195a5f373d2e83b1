// The village's event-script bank with the first conversation.
#include "demo-world/content/demo_dialogue.h"
#include "demo_world.h"

DEMO_CONTENT(dialogue) {
  if (!datakit::WriteDemoDialogue(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoDialogueTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
