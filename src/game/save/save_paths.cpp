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

namespace {

// Whether the file is gone: removed now, or there was none.
bool Removed(const std::string& name) {
  return plat::RemoveFile(name) || !plat::FileExists(name);
}

}  // namespace

bool DiscardSaveTemporaries(int slot) {
  // The body's temporary says "not renamed" for as long as it stands: it
  // goes only once the image's is gone, so a removal that fails (or a stop
  // between the two) never leaves an image temporary alone, which would read
  // as a save that only missed its last rename.
  return Removed(SaveTemporaryName(SaveImageName(slot))) &&
         Removed(SaveTemporaryName(SaveBodyName(slot)));
}

void SettleSaveSlot(int slot) {
  const std::string image = SaveImageName(slot);
  if (plat::FileExists(SaveTemporaryName(SaveBodyName(slot)))) {
    DiscardSaveTemporaries(slot);
  } else if (plat::FileExists(SaveTemporaryName(image))) {
    plat::ReplaceFile(SaveTemporaryName(image), image);
  }
}
