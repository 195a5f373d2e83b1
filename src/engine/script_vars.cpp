/*
 * Defines the zero-initialised variable array and clears it on demand.
 */
#include "engine/script_vars.h"

#include <algorithm>
#include <iterator>

std::int32_t g_ScriptVars[SCRIPT_VAR_COUNT] = {};

void ScriptVars_Reset() {
  std::fill(std::begin(g_ScriptVars), std::end(g_ScriptVars), 0);
}
