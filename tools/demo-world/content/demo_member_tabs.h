#pragma once
// The demo world's texts for the party menu's member tabs: the title line
// (400, 401), the tier caption (405), the equipment header (410, 411), the magic
// cost label (460, whose first 11 bytes the menu replaces by a colour code)
// and the five status names (500-504).
#include <span>

#include "demo-world/content/demo_files.h"

namespace datakit {

std::span<const DemoText> DemoMemberTabsTexts();

}  // namespace datakit
