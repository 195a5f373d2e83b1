#pragma once
// The names of a slot's files in the folder "save" (Windows-style, found
// without regard to letter case) and the recovery of a save cut short.
//
// A save writes both files under temporary names first, the body before the
// image, then renames the body, then the image. So a slot left with a body
// temporary never got as far as its first rename (the old save stands: both
// temporaries go), and a slot left with an image temporary alone lost only
// the last rename (it is finished). Temporaries are removed image first, and
// the body's only once the image's is gone, so neither a stop between the two
// removals nor a removal that fails ever leaves an image temporary alone.
#include <string>

inline constexpr const char* SAVE_FOLDER = "save";

// "save\SaveNN.Img", "save\SaveNN.Dat" and their temporaries (".tmp" added).
std::string SaveImageName(int slot);
std::string SaveBodyName(int slot);
std::string SaveTemporaryName(const std::string& name);

// Removes the slot's temporaries, the image's first and the body's only once
// the image's is gone; false when one stays (the next settle tries again).
bool DiscardSaveTemporaries(int slot);

// Settles what an interrupted save left in the slot; done before every read
// or write of it.
void SettleSaveSlot(int slot);
