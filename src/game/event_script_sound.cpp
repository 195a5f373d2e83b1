// Music and sound effects. A channel outside 0..7 or a wave-table row outside
// the table does nothing.
#include <span>

#include "engine/config_options.h"
#include "game/event_script_ops.h"
#include "game/game.h"
#include "game/game_music.h"
#include "game/sound_channels.h"
#include "game/tables/game_tables.h"

// Hands argument 0 unchanged to Game_PlayMusic.
EventStep EventOp_PlayMusic(EventContext& context) {
  Game_PlayMusic(context.game, context.A(0));
  return kContinue;
}

EventStep EventOp_StopMusic(EventContext& context) {
  Game_StopMusic(context.game);
  return kContinue;
}

// The wave table is passed as raw chars spanning its whole byte size; arguments 0 and 1 pick the
// channel and row, and argument 2 becomes a flag when nonzero.
EventStep EventOp_PlayWave(EventContext& context) {
  const std::span<const char> waveTable(reinterpret_cast<const char*>(g_WaveTable.data()),
                                        sizeof(g_WaveTable));
  PlayWaveOnChannel(context.game->soundChannels, waveTable, context.A(0), context.A(1),
                    context.A(2) != 0, g_Config.sound);
  return kContinue;
}

// Like every operation here, this returns kContinue whatever the call did.
EventStep EventOp_StopWave(EventContext& context) {
  StopWaveChannel(context.game->soundChannels, context.A(0));
  return kContinue;
}
