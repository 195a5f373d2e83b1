/*
 * The generator's state lives in one file-local variable that GameRand advances and the other
 * functions warm, reset or read.
 */
#include "engine/random.h"

namespace {
std::uint32_t g_RandState = 1;
}

std::int32_t GameRand() {
  g_RandState = g_RandState * 214013u + 2531011u;
  return static_cast<std::int32_t>((g_RandState >> 16) & 0x7FFF);
}

void WarmUpRandom(std::uint32_t nowMs) {
  for (std::uint32_t i = nowMs % 1000; i > 0; --i) {
    GameRand();
  }
}

void ResetGameRand() {
  g_RandState = 1;
}

std::uint32_t GameRandState() {
  return g_RandState;
}
