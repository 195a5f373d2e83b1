// The art drawn by code: the cursor, the character sheets and the effect.
#include "demo-world/content/demo_art.h"
#include "demo_world.h"

DEMO_CONTENT(art) {
  if (!datakit::WriteDemoArt(world.folder.string())) {
    world.ok = false;
  }
  for (const datakit::DemoText& text : datakit::DemoArtTexts()) {
    world.texts.Set(text.id, std::string(text.text));
  }
}
