#pragma once
// Every game module's globals back to their start values, in one call, so a
// test or a fuzz input starts from the state a fresh program has. The engine's
// log, configuration and mouse buttons are left to the caller, which may want
// to keep them.
void ResetGameGlobals();
