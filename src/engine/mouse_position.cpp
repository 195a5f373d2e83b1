/*
 * Storage for the two pointer coordinates, both starting at 0.
 */
#include "engine/mouse_position.h"

std::int32_t g_MouseXCopy = 0;
std::int32_t g_MouseYCopy = 0;
