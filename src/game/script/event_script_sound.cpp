// Music and sound effects. A channel outside 0..7 does nothing; a wave-table
// row outside the table names no file, as PlayWaveOnChannel says.
#include "game/script/event_script_ops.h"
#include "game/sound/game_music.h"
#include "game/sound/sound_channels.h"

EventStep EventOp_PlayMusic(EventContext& context) {
  Game_PlayMusic(context.game, context.A(0));
  return EVENT_CONTINUE;
}

EventStep EventOp_StopMusic(EventContext& context) {
  Game_StopMusic(context.game);
  return EVENT_CONTINUE;
}

EventStep EventOp_PlayWave(EventContext& context) {
  PlayWaveOnChannel(context.A(0), context.A(1), context.A(2) != 0);
  return EVENT_CONTINUE;
}

EventStep EventOp_StopWave(EventContext& context) {
  StopWaveChannel(context.A(0));
  return EVENT_CONTINUE;
}
