#pragma once
// The game's one random generator: state := state x 214013 + 2531011, each
// draw giving bits 16-30 of the new state (0..32767). The state starts at 1
// and is never reseeded.
#include <cstdint>

std::int32_t GameRand();

// Draws and discards nowMs mod 1000 numbers, so that every run (started at a
// different millisecond clock reading) draws a different sequence.
void WarmUpRandom(std::uint32_t nowMs);

// Back to the state at start.
void ResetGameRand();

// The state itself, for traces that follow a run's draws.
std::uint32_t GameRandState();
