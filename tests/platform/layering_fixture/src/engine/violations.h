// Every line below that is marked breaks the layering rule; check-layering.sh
// must report exactly the marked lines (see expected.txt). Not compiled.
#include <SDL.h>
#include "SDL2/SDL_mixer.h"
#include <libavcodec/avcodec.h>
#include <jpeglib.h>
#include <png.h>
#include <mpg123.h>
#include <iconv.h>
#include <fstream>
#include <filesystem>
#include <chrono>
#include <ctime>
#include "engine/log.h"
inline void Offends() {
  FILE* a = fopen("x", "rb");
  FILE* b = std::fopen("x", "rb");
  int fd = open("x", 0);
  const char* home = getenv("HOME");
  long now = time(nullptr);
  auto parts = localtime(&now);
  auto t = std::chrono::steady_clock::now();
  std::ifstream in("x");
  std::filesystem::path p;
  // A comment may say open(file) or time(now) or getenv( freely.
  file.Open("x");
  int lifetime(int);
  runtime();
}
