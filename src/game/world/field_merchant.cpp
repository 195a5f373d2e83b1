/*
 * Holds the merchant-call state shared by the party menu and field play. FieldMerchant_Reset
 * zeroes all four values, dropping any pending call or wait.
 */
#include "game/world/field_merchant.h"

#include "engine/script_vars.h"

std::int32_t g_MerchantShop = 0;
std::int32_t g_MerchantSprite = 0;
std::int32_t g_MerchantShopRow = 0;
std::int32_t g_MerchantWaitFrames = 0;

void FieldMerchant_Reset() {
  g_MerchantShop = 0;
  g_MerchantSprite = 0;
  g_MerchantShopRow = 0;
  g_MerchantWaitFrames = 0;
}

bool FieldMerchant_IsWaiting() {
  return g_MerchantShop != 0 ||
         (g_MerchantSprite != 0 && g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] != 0);
}
