#pragma once
// The time gauge: a single-precision float that fills toward a full gauge,
// with the program's one random generator deciding each frame's step. Every
// operation rounds to float in the order written (the library is built
// without contraction of multiply-adds).
#include <cstdint>

inline constexpr float BATTLE_GAUGE_FULL = 168.0F;
inline constexpr float g_GaugeFillSeconds = 2.0F;
// Percent of frames on which a gauge grows by the plain step.
inline constexpr std::int32_t g_GaugePlainStepChance = 60;

// One frame's plain step: 168 / (2.0 x 30) = 2.8.
float BattleGaugeStep();
// The gauge an actor enters with: step + (r x step) / 50, r = rand() mod 20.
float DrawEntryGauge();
// One running frame: gauge + step, or on rand() mod 100 >= 60 also
// (step / 50) x speedSum, the speed and its modifier added as integers.
float GrowGauge(float gauge, std::int32_t speed, std::int32_t speedMod);
