#pragma once
// Hit and function tests: a small entered battle (one member, one monster,
// entry animations over), a sender sprite owned by an attacker that pushes
// events as an animation script's Message does, effect rows, and the
// popups on the battle's draw list.
#include <string>
#include <vector>

#include "battle/battle_events.h"
#include "battle/battle_test_support.h"
#include "engine/formatted_text.h"
#include "engine/int_stack.h"
#include "engine/sprite_handle.h"
#include "game/tables/battle_records.h"

class HitsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SpriteHandles_Reset();
  }
  void TearDown() override {
    BattleTest::TearDown();
    SpriteHandles_Reset();
  }

  // Member id 1 (10,000 HP) against one monster (template 40, 10,000 HP);
  // one hit per magic; the generator back at its start.
  void EnterDuel() {
    AddMember(0, 1, 10000, 10000);
    CharacterRecord& monster = AddMonster(0, 40);
    monster.hp = 10000;
    monster.maxHp = 10000;
    ASSERT_TRUE(Enter());
    g_AniEventCounter = 0;
    member_ = BattleActors()[0];
    monster_ = BattleActors()[1];
    g_MagicTable[0].hitCount = 1;
    ResetGameRand();
  }

  // A sprite of `attacker` in the battle's list that sends `code` to
  // `target` as a Message does: its handle, then the code.
  Sprite& Send(Actor& target, Actor& attacker, std::int32_t code) {
    Sprite* sender = SpriteList_Append(*game_->drawList);
    sender->owner = &attacker;
    IntStack_Push(target.events, SpriteHandle_OfSender(*sender));
    IntStack_Push(target.events, code);
    return *sender;
  }
  void SendOwnerEvent(Actor& target, std::int32_t code) { IntStack_Push(target.events, code); }

  // Row `row` of the effect table is the effect in play.
  ToolFunctionRecord& UseEffect(std::int32_t row, std::int32_t kind, std::int32_t subtype,
                                std::int32_t chance = 100) {
    ToolFunctionRecord& effect = g_ToolFunctionTable[static_cast<std::size_t>(row)];
    effect = ToolFunctionRecord{};
    effect.kind = kind;
    effect.subtype = subtype;
    effect.chance = chance;
    g_BattleEffect = row;
    return effect;
  }

  // The popups (sprites with a frame-end callback and a layer of 3 or 4)
  // spawned on the draw list, in list order.
  std::vector<Sprite*> Popups() {
    std::vector<Sprite*> popups;
    for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
      if ((s->layer == 3 || s->layer == 4) && s->onFrameEnd != nullptr) {
        popups.push_back(s);
      }
    }
    return popups;
  }
  // The text the last popup sprite draws (its expanded line).
  std::string DrawnText(Sprite& popup) {
    popup.onFrameEnd(&popup);
    return g_TextBuffer;
  }

  Actor* member_ = nullptr;
  Actor* monster_ = nullptr;
};
