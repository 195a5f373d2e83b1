// The interface clicks, the effects of the wave table and the title music.
#include "demo-world/content/demo_sounds.h"
#include "demo_world.h"

DEMO_CONTENT(sounds) {
  datakit::WriteDemoSounds(world.folder.string());
}
