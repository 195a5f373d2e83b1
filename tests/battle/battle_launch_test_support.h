#pragma once
// Launcher and dispatcher tests: a battle of six members and six monsters
// (member slot 4 left empty, member 3 and monster 1 fallen) over a picture
// cache with one effect picture, magic rows whose 36 scripts are told apart
// by number, and the effect sprites a launch leaves in the battle's draw
// list.
#include <span>
#include <string>
#include <vector>

#include "battle/battle_test_support.h"
#include "datakit/anim_script_assembler.h"
#include "datakit/picture_writer.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/tables/battle_records.h"

// Text of the effect picture; the magics' scripts are 1000 + 6 row + column.
inline constexpr std::int32_t kFxPicture = 7001;
inline constexpr std::int32_t kMagicScriptBase = 1000;
inline constexpr std::int32_t kEffectScript = 900;
inline constexpr std::int32_t kMemberHp = 100;
inline constexpr std::int32_t kMonsterPerson = 40;

class BattleLaunchTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    datakit::PictureFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.pixels.assign(4, 0xFFFF);
    const std::vector<datakit::PictureFrame> frames(8, frame);
    ASSERT_TRUE(datakit::WritePictureFile("fx.pic", frames));
    texts_.Set(kFxPicture, "fx.pic");
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
    for (std::int32_t n = 0; n < 36; ++n) {
      SetScript(kMagicScriptBase + n, "Wait 1\nEnd");
    }
    SetScript(kEffectScript, "Wait 1\nEnd");
  }
  void TearDown() override {
    // The battle's sprites give their pictures back before the cache goes.
    if (game_->battleDrawList != nullptr) {
      DeleteBattle(game_);
    }
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    BattleTest::TearDown();
  }

  static std::int32_t MagicScript(std::int32_t row, std::int32_t column) {
    return kMagicScriptBase + row * 6 + column;
  }
  // A magic with the effect picture from frame 3 and all 36 scripts.
  static MagicRecord& MakeMagic(std::int32_t number, std::int32_t effect, std::int32_t mpCost) {
    MagicRecord& magic = g_MagicTable[static_cast<std::size_t>(number)];
    magic.effect = effect;
    magic.mpCost = mpCost;
    magic.effectPicture = kFxPicture;
    magic.effectStartFrame = 3;
    magic.hitCount = 1;
    for (std::int32_t r = 0; r < 6; ++r) {
      for (std::int32_t c = 0; c < 6; ++c) {
        magic.aniScripts[r][c] = MagicScript(r, c);
      }
    }
    return magic;
  }
  // Tool-function row `row` with the effect picture and script.
  static ToolFunctionRecord& MakeEffect(std::int32_t row, std::int32_t script = kEffectScript) {
    ToolFunctionRecord& effect = g_ToolFunctionTable[static_cast<std::size_t>(row)];
    effect.effectPicture = kFxPicture;
    effect.effectScript = script;
    return effect;
  }

  // Members 1..6 in party slots 0..5 but 4 (id = slot + 1), monsters in all
  // six slots; member 3 and monster 1 fallen; entries done, clock running.
  void EnterFullBattle() {
    for (int slot : {0, 1, 2, 3, 5}) {
      AddMember(slot, slot + 1, slot == 3 ? 0 : kMemberHp, kMemberHp);
    }
    for (int slot = 0; slot < 6; ++slot) {
      AddMonster(slot, kMonsterPerson + slot);
    }
    ASSERT_TRUE(Enter());
    g_AniEventCounter = 0;
    for (Actor* actor : BattleActors()) {
      actor->record->hp = actor->record->maxHp = kMemberHp;
      actor->record->mp = 50;
    }
    Member(3)->record->hp = 0;
    Monster(1)->record->hp = 0;
  }

  Actor* Find(std::int32_t side, std::int32_t slot) {
    for (Actor* actor : BattleActors()) {
      if (actor->side == side && actor->battleSlot == slot) {
        return actor;
      }
    }
    return nullptr;
  }
  Actor* Member(std::int32_t slot) { return Find(0, slot); }
  Actor* Monster(std::int32_t slot) { return Find(1, slot); }

  // The non-null targets of a sprite, in order.
  static std::vector<Actor*> Targets(const Sprite& sprite) {
    std::vector<Actor*> targets;
    for (Actor* actor : sprite.targets) {
      if (actor != nullptr) {
        targets.push_back(actor);
      }
    }
    return targets;
  }
  // The draw list's effect sprites (no actor's own) playing `script`, in list order.
  std::vector<Sprite*> EffectSprites(std::int32_t script = kEffectScript) {
    std::vector<Sprite*> sprites;
    const GameScript* wanted = GameScript_Get(script);
    for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
      if (s->script == wanted && (s->owner == nullptr || s->owner->sprite != s)) {
        sprites.push_back(s);
      }
    }
    return sprites;
  }

  PictureCache cache_;
};
