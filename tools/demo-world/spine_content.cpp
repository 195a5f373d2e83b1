// What the program's start-up reads: the configuration a new player starts
// with (bright enough and not silent) and the name of the opening movie.
#include "datakit/config_writer.h"
#include "demo_world.h"

DEMO_CONTENT(spine) {
  datakit::ConfigFile config;
  config.gameName = "Quorvel";
  config.playMovie = 1;
  config.gamma = 20;
  config.music = 10;
  config.sound = 20;
  config.autoSave = 1;
  config.dataFolder = ".";  // without it the data folder is the root
  if (!datakit::WriteConfigFile(world.folder / "zefconfig.ini", config)) {
    world.ok = false;
  }
  // The opening movie (text 8); start-up goes to the title when it does not open.
  world.texts.Set(8, "movie\\opening.avi");
}
