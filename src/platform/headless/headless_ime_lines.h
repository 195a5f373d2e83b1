#pragma once
// The headless runner's ime lines: they set what the backend's input method
// holds and queue the messages a desktop input method sends for it.
//   ime on NAME                 an input method with this name is selected
//   ime off                     none is
//   ime comp TEXT               the composition now reads TEXT
//   ime result TEXT             the composition finishes as TEXT
//   ime cancel                  the composition is emptied without a result
//   ime open START SIZE C...    a candidate window opens on this list
//   ime change START SIZE C...  the candidate list changes (another page)
//   ime close                   the candidate window closes
// Texts, names and candidates are written in UTF-8 and held in Big5.
namespace plat::headless {

// Registers the lines' check and command, with no composition open. A line
// that does not read as one of the above fails the script's parse.
void StartImeScriptLines();

}  // namespace plat::headless
