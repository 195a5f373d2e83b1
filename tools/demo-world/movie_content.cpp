// The opening movie that start-up plays before the title (text 8 names it).
#include "demo-world/content/demo_movie.h"
#include "demo_world.h"

DEMO_CONTENT(movie) {
  if (!datakit::WriteDemoMovie(world.folder.string())) {
    world.ok = false;
  }
}
