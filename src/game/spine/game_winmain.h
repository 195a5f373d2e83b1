#pragma once
// The program's entry into the game: start-up, the main loop and shutdown.
// The log and the configuration must exist before it is called (the program's
// first statements make them), and the platform's backend must be started.

// Returns the program's exit code, 0 in every case (also when start-up fails
// after its message box).
int WinMain();
