#pragma once
// The game window's messages: activation, pointer, keys, typed characters and
// the input method.
#include <cstdint>

#include "engine/mouse_position.h"
#include "platform/window.h"

class Game;

// Toggled by F11; enables picture-error boxes and map-load messages.
extern std::uint8_t g_DebugInfo;

plat::LResult Game_MsgProc(Game* game, plat::WindowHandle hwnd, std::uint32_t message,
                           plat::WParam wParam, plat::LParam lParam);

// The window procedure: the game's message handler while the game exists,
// else the default handling.
plat::LResult MainWndProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                          plat::LParam lParam);

void GameMessages_Reset();
