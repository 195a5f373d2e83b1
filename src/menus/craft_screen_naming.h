#pragma once
// The naming phase of a crafting screen, one frame: the kept picture of the
// select phase fades in, a burst plays while the placed items fade, the items
// fade out as the result fades in, and the player names the result (typed
// characters or the input method's text), accepts it into the bag or goes
// back to the select phase with the items still placed. A bank that made
// neither accept (button 17) nor back (18), or no accept after the forge's
// special recipe, leaves at its first frame (logged), unpresented: back, or
// after the special recipe accepting.
class Game;
struct CraftScreenLayout;

void CraftNaming_RunFrame(Game* game, const CraftScreenLayout& layout);
