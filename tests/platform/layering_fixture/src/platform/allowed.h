// The platform layer may do all of it.
#include <SDL.h>
inline void Allowed() { fopen("x", "rb"); getenv("HOME"); }
