// The message boxes, the choice box, the item-gift box and the markers of
// event objects.
#include "game/script/event_script_dialogue.h"

#include <cstdio>
#include <cstring>

#include "engine/game_script.h"
#include "engine/input.h"
#include "engine/msg_text.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "game/party/bag.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/event_script_ops.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/map_view.h"

namespace {

// Drawn without the camera, over everything of the world.
constexpr std::int32_t kScreenLayer = 4;

enum class SayKind { Say, RightClick, Choice };

// The item-gift box: its picture, place and text.
constexpr std::int32_t kGiftPicture = 139;
constexpr std::int32_t kGiftBoxX = 350;
constexpr std::int32_t kGiftBoxY = 230;
constexpr std::int32_t kGiftTextX = 368;
constexpr std::int32_t kGiftTextY = 270;
constexpr std::size_t kGiftTextSize = 256;
constexpr int kGiftPairs = 3;

MsgText* TextOf(const Sprite* box) {
  return box == nullptr ? nullptr : static_cast<MsgText*>(box->userPointer);
}

Sprite* AppendDialogueSprite(Game* game, std::int32_t pictureId, const GameScript* script,
                             std::int32_t x, std::int32_t y) {
  Sprite* sprite = SpriteList_Append(*game->drawList);
  sprite->layer = kScreenLayer;
  Sprite_Load(*sprite, pictureId, script);
  Sprite_SetPos(*sprite, x, y);
  return sprite;
}

void RemoveSprite(Game* game, Sprite*& sprite) {
  if (sprite != nullptr && game->drawList != nullptr) {
    SpriteList_SetCursor(*game->drawList, sprite);
    SpriteList_RemoveCurrent(*game->drawList);
  }
  sprite = nullptr;
}

// Removes the box and deletes its text, which the list does not own. Every
// opening does this first, so a box whose wait was given up does not leave its
// text behind; its portrait is the list's like any sprite and stays there until
// the list is emptied.
void RemoveBox(Game* game) {
  if (MsgText* text = TextOf(game->sayBoxSprite)) {
    MsgText_Destruct(text);
    delete text;
    game->sayBoxSprite->userPointer = nullptr;
  }
  RemoveSprite(game, game->sayBoxSprite);
}

// The partner, if it still exists, walks on again.
void EndConversation(Game* game) {
  if (Actor* partner = ActorRef_Get(game->talkPartner)) {
    partner->talking = 0;
  }
  game->talkPartner = {};
}

// The closing click does nothing else in its frame.
void EndWait(Game* game) {
  game->scriptWaiting = 0;
  game->inputBits = 0;
}

void OpenMessageBox(EventContext& context, SayKind kind) {
  Game* game = context.game;
  RemoveBox(game);
  game->scriptWaiting = 1;
  game->sayPortraitSprite = nullptr;
  if (context.A(3) >= 0) {
    const GameScript* script = context.A(6) >= 0 ? GameScript_Get(context.A(6)) : nullptr;
    game->sayPortraitSprite =
        AppendDialogueSprite(game, context.A(3), script, context.A(4), context.A(5));
  }
  Sprite* box = AppendDialogueSprite(game, context.A(0), nullptr, context.A(1), context.A(2));
  box->onFrameEnd = kind == SayKind::Choice ? TickChoiceBox : TickMessageBox;
  auto* text = new MsgText;
  const char* message = TextRes_GetString(&game->textRes, context.A(7));
  if (kind == SayKind::Choice) {
    // Five strings at most: all still valid when the box copies them.
    MsgTextChoice choices[MSG_TEXT_CHOICE_COUNT];
    for (int k = 0; k < MSG_TEXT_CHOICE_COUNT; ++k) {
      const std::int32_t first = SAY_OPERAND_COUNT + OPERANDS_PER_CHOICE * k;
      choices[k] = {context.A(first + 1), context.A(first + 2),
                    TextRes_GetString(&game->textRes, context.A(first))};
    }
    MsgText_ConstructWithChoices(text, context.A(8), context.A(9), context.A(11), message, choices,
                                 context.A(10));
    g_ChoiceIndex = 0;
  } else {
    MsgText_Construct(text, context.A(8), context.A(9), context.A(11), message, context.A(10));
  }
  box->userPointer = text;
  box->drawMode = kind == SayKind::Say ? 0 : 1;
  game->sayBoxSprite = box;
}

bool MayOpen(const EventContext& context, SayKind kind) {
  switch (kind) {
    case SayKind::Say:
      return context.chained || (context.game->inputBits & MB_RIGHT_CLICK) != 0;
    case SayKind::Choice:
      return context.chained || (context.game->inputBits & MB_LEFT_CLICK) != 0;
    case SayKind::RightClick:
      return true;
  }
  return false;
}

bool MayClose(const Game* game, SayKind kind) {
  const MsgText* text = TextOf(game->sayBoxSprite);
  const bool complete = text != nullptr && text->done != 0;
  switch (kind) {
    case SayKind::Say:
      return (game->inputBits & MB_LEFT_CLICK) != 0 && complete;
    case SayKind::RightClick:
      return (game->inputBits & MB_RIGHT_CLICK) != 0 && complete;
    case SayKind::Choice:
      return (game->inputBits & MB_LEFT_CLICK) != 0 && g_ChoiceIndex != 0;
  }
  return false;
}

EventStep Say(EventContext& context, SayKind kind) {
  Game* game = context.game;
  if (game->drawList == nullptr) {
    return EVENT_CONTINUE;  // nowhere to show a box
  }
  if (game->scriptWaiting == 0 || game->sayBoxSprite == nullptr) {
    if (MayOpen(context, kind)) {
      OpenMessageBox(context, kind);
    }
    return EVENT_HOLD;
  }
  if (!MayClose(game, kind)) {
    return EVENT_HOLD;
  }
  const std::int32_t choice = g_ChoiceIndex;
  DiscardMessageBox(game);
  EndConversation(game);
  EndWait(game);
  if (kind != SayKind::Choice || choice < 1 || choice > CHOICE_COUNT) {
    return EVENT_CONTINUE;
  }
  const std::int32_t target = context.A(SAY_OPERAND_COUNT + OPERANDS_PER_CHOICE * (choice - 1) + 3);
  return target < 0 ? EVENT_CONTINUE : JumpTo(target);
}

// Appends a whole line when it fits in the text with its terminator.
void AppendLine(char (&text)[kGiftTextSize], std::size_t& used, const char* line) {
  const std::size_t length = std::strlen(line);
  if (used + length < kGiftTextSize) {
    std::memcpy(text + used, line, length + 1);
    used += length;
  }
}

// Gives the items of the three (id, count) pairs, skipping ids outside the
// table, and writes one line per item given. The lines are shown whether or
// not the bag had room.
void GiveItems(EventContext& context, char (&text)[kGiftTextSize]) {
  Game* game = context.game;
  std::size_t used = 0;
  text[0] = '\0';
  for (int pair = 0; pair < kGiftPairs; ++pair) {
    const ItemRecord* item = FindItemRow(context.A(2 * pair));
    const std::int32_t count = context.A(2 * pair + 1);
    if (item == nullptr) {
      continue;
    }
    AddInventoryItem(game->bag, *item, count);
    const char* name = TextRes_GetString(&game->textRes, item->nameTextId);
    char line[TEXT_RES_STRING_SIZE + 32];  // a whole name and its count
    std::snprintf(line, sizeof(line), "%-12s%2d\n", name != nullptr ? name : "", count);
    AppendLine(text, used, line);
  }
}

std::int32_t Tick(Sprite* sprite, bool withChoices) {
  MsgText* text = TextOf(sprite);
  if (text == nullptr || g_Game == nullptr || g_Game->backSurface == nullptr) {
    return 1;
  }
  const bool fast = (g_Game->inputBits & MB_LEFT_HELD) != 0;
  const bool showAll = (g_Game->inputBits & MB_RIGHT_CLICK) != 0;
  if (withChoices) {
    g_ChoiceIndex = MsgText_DrawWithChoices(text, *g_Game->backSurface, fast, showAll);
  } else {
    MsgText_Draw(text, *g_Game->backSurface, fast, showAll);
  }
  return 1;
}

}  // namespace

std::int32_t TickMessageBox(Sprite* sprite) {
  return Tick(sprite, false);
}

std::int32_t TickChoiceBox(Sprite* sprite) {
  return Tick(sprite, true);
}

std::int32_t KeepEventMarkerAlive(Sprite* sprite) {
  MapView* view = g_Game != nullptr ? g_Game->mapView : nullptr;
  const MapCell* cell = view == nullptr ? nullptr
                                        : MapLayer_At(MapView_LayerOf(*view, sprite->layer),
                                                      sprite->userValue, sprite->userIndex);
  if (cell == nullptr || (cell->flags & MCF_EVENT_OBJECT) == 0) {
    sprite->visible = 0;
  }
  return 1;
}

void DiscardMessageBox(Game* game) {
  RemoveBox(game);
  RemoveSprite(game, game->sayPortraitSprite);
}

EventStep EventOp_Say(EventContext& context) {
  return Say(context, SayKind::Say);
}

EventStep EventOp_SayRightClick(EventContext& context) {
  return Say(context, SayKind::RightClick);
}

EventStep EventOp_SayChoice(EventContext& context) {
  return Say(context, SayKind::Choice);
}

EventStep EventOp_GiveItems(EventContext& context) {
  Game* game = context.game;
  if (game->scriptWaiting == 0 || game->sayBoxSprite == nullptr) {
    char text[kGiftTextSize];
    GiveItems(context, text);
    if (game->drawList == nullptr) {
      return EVENT_CONTINUE;
    }
    RemoveBox(game);
    Sprite* box = AppendDialogueSprite(game, kGiftPicture, nullptr, kGiftBoxX, kGiftBoxY);
    box->onFrameEnd = TickMessageBox;
    auto* message = new MsgText;
    MsgText_Construct(message, kGiftTextX, kGiftTextY, 1, text, 0);
    box->userPointer = message;
    game->sayBoxSprite = box;
    game->scriptWaiting = 1;
    return EVENT_HOLD;
  }
  const MsgText* message = TextOf(game->sayBoxSprite);
  if ((game->inputBits & MB_RIGHT_CLICK) == 0 || message == nullptr || message->done == 0) {
    return EVENT_HOLD;
  }
  RemoveBox(game);
  EndWait(game);
  return EVENT_CONTINUE;
}
