#include "demo-world/content/demo_member_tabs.h"

namespace datakit {
namespace {

constexpr DemoText kTexts[] = {
    DemoText{400, "-c000000000-x"},
    DemoText{401, "-c255255255-x"},
    DemoText{405, "Tier "},
    DemoText{410, "-c000000000Equipment"},
    DemoText{411, "-c255255255Equipment"},
    DemoText{460, "-c200200200MP"},
    DemoText{500, "Poison"},
    DemoText{501, "Confused"},
    DemoText{502, "Unruly"},
    DemoText{503, "Stunned"},
    DemoText{504, "Sealed"},
};

}  // namespace

std::span<const DemoText> DemoMemberTabsTexts() {
  return kTexts;
}

}  // namespace datakit
