// The interface clicks, the effects of the wave table and the title music.
#include "datakit/demo_sounds.h"
#include "demo_world.h"

DEMO_CONTENT(sounds) {
  datakit::WriteDemoSounds(world.folder.string());
}
