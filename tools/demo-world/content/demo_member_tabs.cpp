#include "demo-world/content/demo_member_tabs.h"

namespace datakit {
namespace {

// The status panel's first column, beside the numbers' rows: the member's
// title on the name's row, then one label per row below it (level,
// experience, experience for the next level, HP, MP, and the six stats as
// base and current). Text 400 is the shade under text 401, whose dark ink
// reads on the panel's light face, as do the game's red and blue numbers.
#define DEMO_STATUS_LABELS          \
  "\n\xB5\xA5\xAF\xC5" /* 等級 */ \
  "\n\xB8\x67\xC5\xE7" /* 經驗 */ \
  "\n\xA4\xC9\xAF\xC5" /* 升級 */ \
  "\n\xC5\xE9\xA4\x4F" /* 體力 */ \
  "\n\xAA\x6B\xA4\x4F" /* 法力 */ \
  "\n\xA7\xF0\xC0\xBB" /* 攻擊 */ \
  "\n\xA8\xBE\xBF\x6D" /* 防禦 */ \
  "\n\xAA\x6B\xB3\x4E" /* 法術 */ \
  "\n\xA7\xDE\xA5\xA9" /* 技巧 */ \
  "\n\xB3\x74\xAB\xD7" /* 速度 */ \
  "\n\xB1\xD3\xB1\xB6" /* 敏捷 */

constexpr DemoText kMemberTabTexts[] = {
    DemoText{400, "-c000000000-x" DEMO_STATUS_LABELS},
    DemoText{401, "-c080050030-x" DEMO_STATUS_LABELS},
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
// Only the status texts above use the labels.
#undef DEMO_STATUS_LABELS

}  // namespace

std::span<const DemoText> DemoMemberTabsTexts() {
  return kMemberTabTexts;
}

}  // namespace datakit
