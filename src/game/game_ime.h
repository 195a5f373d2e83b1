#pragma once
// The game object's input-method group. The input-method module embeds its
// ImeInput here (Game.ime); until it does, there is no input method: the
// composition text is always empty and the input method is off.
struct GameImeFields {};

inline bool Ime_CompositionEmpty(const GameImeFields&) {
  return true;
}
inline bool Ime_IsOn(const GameImeFields&) {
  return false;
}
