// Writes every target's seeds, made by the data kit, as
// FOLDER/<target>/seed-<n> (the fuzz script's starting corpora).
// Usage: quorvel_fuzz_seeds FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "targets/fuzz_target.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  for (const FuzzTarget* target : FuzzTargets()) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / target->name;
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const FuzzSeed& seed : target->seeds()) {
      const std::filesystem::path file = folder / ("seed-" + std::to_string(n++));
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(seed.data()),
                static_cast<std::streamsize>(seed.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}
