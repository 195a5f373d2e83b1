#include "game/save/save_paths.h"

#include <cstdio>

#include "platform/file.h"

namespace {

std::string SlotFileName(int slot, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "save\\Save%02d.%s", slot, extension);
  return name;
}

}  // namespace

std::string SaveImageName(int slot) {
  return SlotFileName(slot, "Img");
}

// One spelling for the writer and the reader, so a disk that tells case
// apart never holds a stale body beside a new one.
std::string SaveBodyName(int slot) {
  return SlotFileName(slot, "Dat");
}

std::string SaveTemporaryName(const std::string& name) {
  return name + ".tmp";
}

void SettleSaveSlot(int slot) {
  const std::string image = SaveImageName(slot);
  const std::string body = SaveBodyName(slot);
  if (plat::FileExists(SaveTemporaryName(body))) {
    // The image's temporary first, so that a stop between the two removals
    // still leaves the body's temporary saying "not renamed".
    plat::RemoveFile(SaveTemporaryName(image));
    plat::RemoveFile(SaveTemporaryName(body));
  } else if (plat::FileExists(SaveTemporaryName(image))) {
    plat::ReplaceFile(SaveTemporaryName(image), image);
  }
}
