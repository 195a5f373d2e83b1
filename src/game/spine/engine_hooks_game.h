#pragma once
// Fills the engine's hook table with the game's draw list, light table,
// frame period, debug switch and actors. The program calls it at start-up.
void InstallGameEngineHooks();
