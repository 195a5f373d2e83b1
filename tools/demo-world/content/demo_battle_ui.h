#pragma once
// The demo world's battle commands: the battle screen's bank (text 53) with
// every widget the ring, panels and menus use, their pictures, the frames
// the HUD pictures (21, 190, 191, 16, 311) need, and the labels of the
// stat, effect, special-row, escape and modifier lines.
#include <cstdint>
#include <string>

#include "datakit/str_res_writer.h"

namespace datakit {

// Picture ids of the widgets (texts naming the files).
enum : std::int32_t {
  kDemoRingPicture = 6300,
  kDemoPartyPanelPicture = 6301,
  kDemoItemMenuPicture = 6302,
  kDemoMagicMenuPicture = 6303,
  kDemoSummonMenuPicture = 6304,
  kDemoDescriptionPicture = 6305,
  kDemoPageBackPicture = 6306,
  kDemoPageForwardPicture = 6307,
  kDemoCategoryPictureFirst = 6308,  // 6308..6310, one per item category
  kDemoSlotMarkerPicture = 6311,
  kDemoRewardPanelPicture = 6312,
  kDemoLevelUpPanelPicture = 6680,
};

// The plate under a waiting member (the slot marker): centred on his feet,
// from 10 pixels above them, lettered 右鍵取消 below them from row
// kDemoSlotMarkerWordsTop of the plate on.
inline constexpr std::int32_t kDemoSlotMarkerWidth = 72;
inline constexpr std::int32_t kDemoSlotMarkerHeight = 34;
inline constexpr std::int32_t kDemoSlotMarkerWordsTop = 16;

// The battle UI's texts, and the names of the HUD pictures and the bank
// where no other content named them. Call before WriteDemoBattleUi.
void AddDemoBattleUiTexts(StrResFile& texts);
// Writes the bank and every picture under the names `texts` gives them.
bool WriteDemoBattleUi(const std::string& outDir, const StrResFile& texts);

}  // namespace datakit
