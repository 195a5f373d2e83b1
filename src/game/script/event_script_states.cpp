// Operations that hand the game to another state, and the small settings that
// belong with them.
#include <cstdint>

#include "engine/random.h"
#include "engine/text_res.h"
#include "game/script/event_script_ops.h"
#include "game/spine/battle_flags.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/ui/screen_fade.h"
#include "game/world/field_pictures.h"

EventStep EventOp_ChangeScene(EventContext& context) {
  // The scene and its bank are about to be unloaded: nothing more of this
  // script runs.
  context.game->stateArg = context.A(1);
  context.game->state = GS_UNLOAD_SCENE;
  return EVENT_END;
}

EventStep EventOp_Battle(EventContext& context) {
  Game* game = context.game;
  if (game->scriptWaiting != 0) {
    // Back from the battle, whose outcome is in variable 1.
    game->scriptWaiting = 0;
    return EVENT_CONTINUE;
  }
  const FightRecord* fight = FindFightRecord(context.A(0));
  if (fight == nullptr) {
    return EVENT_CONTINUE;
  }
  game->fightId = context.A(0);
  const std::int32_t count = CountFightGroups(*fight);
  if (count == 0) {
    return EVENT_CONTINUE;
  }
  const std::int32_t group = fight->groups[GameRand() % count];
  if (FindMonsterGroup(group) == nullptr) {
    return EVENT_CONTINUE;
  }
  game->scriptWaiting = 1;
  game->monsterGroupId = group;
  game->state = GS_BATTLE_START;
  return EVENT_HOLD;
}

EventStep EventOp_PictureShow(EventContext& context) {
  context.game->state = GS_START_PICTURE_SHOW;
  FadeToBlack(context.game);
  g_ScreenFaded = 1;
  LoadShownPictures(context.game);
  return EVENT_CONTINUE;
}

EventStep EventOp_ReturnToTitle(EventContext& context) {
  context.game->state = GS_RETURN_TO_TITLE;
  return EVENT_CONTINUE;
}

EventStep EventOp_SetEscapeAllowed(EventContext& context) {
  g_EscapeAllowed = context.A(0) != 0 ? 1 : 0;
  return EVENT_CONTINUE;
}

EventStep EventOp_SetTextFile(EventContext& context) {
  const char* fileName = TextResFileName(context.A(0));
  if (fileName != nullptr) {
    context.game->textResIndex = context.A(0);
    TextRes_Load(&context.game->textRes, fileName);
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_SetLoadingPicture(EventContext& context) {
  context.game->loadingPictureBase = context.A(0);
  return EVENT_CONTINUE;
}
