/*
 * Holds the title-name bonus flag; SaveFlags_Reset sets it back to 0.
 */
#include "game/party/save_flags.h"

std::int32_t g_TitleNameBonusAvailable = 0;

void SaveFlags_Reset() {
  g_TitleNameBonusAvailable = 0;
}
