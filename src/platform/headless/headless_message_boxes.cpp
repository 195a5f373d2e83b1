/*
 * Keeps every recorded message box in recording order until ResetMessageBoxes clears them;
 * MessageBoxes returns a reference to that same list.
 */
#include "platform/headless/headless_backend.h"

namespace plat::headless {

namespace {
std::vector<RecordedMessageBox> g_boxes;
}

void RecordMessageBox(const char* textBig5, const char* captionBig5, bool hadOwner) {
  g_boxes.push_back(RecordedMessageBox{textBig5, captionBig5, hadOwner});
}

const std::vector<RecordedMessageBox>& MessageBoxes() {
  return g_boxes;
}

void ResetMessageBoxes() {
  g_boxes.clear();
}

}  // namespace plat::headless
