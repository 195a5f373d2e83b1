#include "demo-world/content/demo_member_tabs.h"

namespace datakit {
namespace {

constexpr DemoText kTexts[] = {
    DemoText{400, "-c000000000-x"},
    DemoText{401, "-c255255255-x"},
    DemoText{405, "\xB5\xA5\xAF\xC5" /* 等級 */},
    DemoText{410, "-c000000000\xB8\xCB\xB3\xC6" /* -c000000000裝備 */},
    DemoText{411, "-c255255255\xB8\xCB\xB3\xC6" /* -c255255255裝備 */},
    DemoText{460, "-c200200200\xAA\x6B\xA4\x4F" /* -c200200200法力 */},
    DemoText{500, "\xA4\xA4\xAC\x72" /* 中毒 */},
    DemoText{501, "\xB2\x56\xB6\xC3" /* 混亂 */},
    DemoText{502, "\xA8\x67\xBC\xC9" /* 狂暴 */},
    DemoText{503, "\xB7\x77\xAF\x74" /* 暈眩 */},
    DemoText{504, "\xAB\xCA\xA6\x4C" /* 封印 */},
};

}  // namespace

std::span<const DemoText> DemoMemberTabsTexts() {
  return kTexts;
}

}  // namespace datakit
