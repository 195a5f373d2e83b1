#pragma once
// The SDL event translation, for the other parts of the SDL backend: a hook
// sees every SDL event before it becomes a window message and may take it
// (the IME takes text editing and text input while a composition runs).
union SDL_Event;

namespace plat::sdl {

// Returns true when it has handled the event, so no message is made of it.
using EventHook = bool (*)(const SDL_Event& event);

// Hooks run in the order added; adding one twice has no effect.
void AddEventHook(EventHook hook);
void RemoveEventHook(EventHook hook);

}  // namespace plat::sdl
