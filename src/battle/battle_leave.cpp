// LeaveBattle: the teardown that writes the party actors' records back and
// returns to the field, or to the defeat pictures.
#include <cstddef>
#include <cstring>

#include "battle/ai_state.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "engine/pic_frame.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "engine/sprite_list.h"
#include "engine/text_label.h"
#include "game/party/bag.h"
#include "game/script/event_script.h"
#include "game/script/event_script_dialogue.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/ui/screen_fade.h"
#include "game/ui/widget_pools.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field_picture_show.h"
#include "game/world/field_pictures.h"

namespace {

// Only the party's actors go back: a monster made from a member's template
// carries the member's id too.
void CopyRecordsBack(Game* game) {
  for (Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (actor->side != 0 || actor->record == nullptr || actor->record->id < 0) {
      continue;
    }
    for (CharacterRecord* member : game->party) {
      if (member != nullptr && member->id == actor->record->id) {
        std::memcpy(member, actor->record, sizeof(CharacterRecord));
        if (member->hp < 1) {
          member->hp = 1;
        }
      }
    }
  }
}

template <typename T, typename Deleter>
void DeleteIfPresent(T*& pointer, Deleter deleter) {
  if (pointer != nullptr) {
    deleter(pointer);
    pointer = nullptr;
  }
}

// The cross-fade from the first picture to the second plays in this frame;
// the picture show then keeps the second until a click.
void ShowDefeatPictures(Game* game) {
  LoadShownPictures(game);
  StartPictureShow(game);
}

}  // namespace

void DeleteBattle(Game* game) {
  if (game->battleDrawList == nullptr && game->battleActors == nullptr) {
    return;
  }
  if (game->drawList == game->battleDrawList && game->battleDrawList != nullptr) {
    // A box of the battle's script lives in the battle's list.
    DiscardMessageBox(game);
  }
  DeleteIfPresent(game->panelPortraitSprite, Sprite_Delete);
  DeleteIfPresent(game->battleDrawList, [](SpriteList* list) {
    SpriteList_Destruct(*list);
    delete list;
  });
  SpriteHandle_ForgetSenders();
  DeleteIfPresent(game->battleBackground, [](PicFrame* background) {
    PicFrame_Destruct(*background);
    delete background;
  });
  for (TextLabel*& label : game->battleLabels) {
    DeleteIfPresent(label, TextLabel_Delete);
  }
  DeleteIfPresent(game->battleActors, [](ActorList* actors) {
    ActorList_Clear(*actors);
    delete actors;
  });
  DeleteIfPresent(game->battleScript, [](ScriptBank* bank) {
    ScriptBank_Destruct(bank);
    delete bank;
  });
  Game_FreeWidgetPools(game);
  g_CommandRequester = nullptr;
  game->battleSelected = nullptr;
  AiState_Clear();
  game->drawList = game->savedDrawList;
  game->savedDrawList = nullptr;
}

void LeaveBattle(Game* game) {
  FadeToBlack(game);
  if (game->summonCount > 0) {
    AddInventoryItem(game->bag, g_ToolTable[BATTLE_SUMMON_ITEM_ROW], game->summonCount);
  }
  if (game->battleActors != nullptr) {
    CopyRecordsBack(game);
  }
  DeleteBattle(game);
  game->scriptWaiting = g_SavedScriptWaiting;
  g_CurrentScriptIndex = g_SavedScriptIndex;
  if (game->scriptWaiting == 0 &&
      g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] == BATTLE_OUTCOME_DEFEAT) {
    ShowDefeatPictures(game);
  } else {
    game->state = GS_BATTLE_END;
    Game_PlayMusic(game, g_ResumeMusicId);
  }
}
