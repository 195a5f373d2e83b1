#include "game/world/field_merchant.h"

std::int32_t g_MerchantShop = 0;
std::int32_t g_MerchantSprite = 0;

void FieldMerchant_Reset() {
  g_MerchantShop = 0;
  g_MerchantSprite = 0;
}
