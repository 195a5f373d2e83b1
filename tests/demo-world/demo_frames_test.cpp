// Every frame the built demo world's content asks of a picture is one the
// picture has: a draw past a picture's last frame is silently missing in play
// and stops the game with a message box while the debug switch is on. One
// sweep follows every animation script from where the tables start it (the
// magics on their effect pictures from their start frames, the item and
// magic effects in battle and in the menu, the animation sets' actions in
// each direction), through the sprites those scripts call up, and takes the
// portrait frames the battle picks for each member.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "battle/battle_hud.h"
#include "built_world_art.h"
#include "engine/anim_script.h"
#include "engine/game_script.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The portrait pictures of the party panels and of the gauge panel.
constexpr std::int32_t kPanelPortraits = 21;
constexpr std::int32_t kGaugePortraits = 190;

class DemoFrames : public BuiltWorldArt {
 protected:
  void SetUp() override {
    BuiltWorldArt::SetUp();
    ResetGameTables();
    ASSERT_TRUE(CopyDemoWorldHere());
    ASSERT_TRUE(LoadGameTables());
  }
  void TearDown() override {
    for (auto& [id, picture] : pictures_) {
      Picture_Destruct(picture);
    }
    ResetGameTables();
    BuiltWorldArt::TearDown();
  }

  // Frame n of picture `id` asked for by `who`: a failure unless the picture
  // has it.
  void Ask(std::int32_t id, std::int32_t n, const std::string& who) {
    const std::int32_t count = FrameCount(id);
    EXPECT_TRUE(n >= 0 && n < count)
        << who << " asks frame " << n << " of picture " << id << ", which has " << count;
  }

  // Every frame `script` draws on picture `id` from frame base `base`, and
  // those of the sprites it calls up, its pushed and changed-to scripts.
  void FollowScript(std::int32_t id, std::int32_t base, std::int32_t number,
                    const std::string& who) {
    if (!followed_.insert({id, base, number}).second) {
      return;
    }
    const GameScript* script = GameScript_Get(number);
    if (script == nullptr) {
      return;
    }
    const std::string where = who + ", script " + std::to_string(number);
    const std::int32_t* words = script->words.get();
    for (std::int32_t pc = 0; pc < script->wordCount;) {
      const std::int32_t length = AnimOpcodeWords(words[pc]);
      if (length < 1 || pc + length > script->wordCount) {
        break;
      }
      const std::int32_t* op = &words[pc];
      switch (op[0]) {
        case AOP_PLAY:
          for (std::int32_t f = 0; f < std::max(op[4], 1); ++f) {
            Ask(id, base + op[3] + f, where);
          }
          break;
        case AOP_SHOW:
          Ask(id, op[1], where);
          break;
        case AOP_SET_SHIFT:
          base = op[1];
          break;
        case AOP_ADD_SHIFT:
          base += op[1];
          break;
        case AOP_LOAD_IMAGE:
          id = op[1] >= 0 ? op[1] : id;
          break;
        case AOP_CALL:
        case AOP_CALL_BY_DESTINATION:
          FollowScript(op[1], 0, op[2], where + " calls");
          break;
        case AOP_PUSH:
        case AOP_CHANGE:
          FollowScript(id, base, op[1], where);
          break;
        default:
          break;
      }
      pc += length;
    }
  }

 private:
  std::int32_t FrameCount(std::int32_t id) {
    auto found = pictures_.find(id);
    if (found == pictures_.end()) {
      found = pictures_.emplace(id, Picture{}).first;
      Picture_Construct(found->second, device_.get());
      EXPECT_TRUE(Load(found->second, id)) << "picture " << id;
    }
    return Picture_FrameCount(found->second);
  }

  std::map<std::int32_t, Picture> pictures_;
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> followed_;
};

TEST_F(DemoFrames, EveryFrameAskedOfAPictureIsOneItHas) {
  for (std::size_t row = 0; row < g_MagicTable.size(); ++row) {
    const MagicRecord& magic = g_MagicTable[row];
    if (magic.effectPicture <= 0) {
      continue;
    }
    for (const auto& slots : magic.aniScripts) {
      for (const std::int32_t script : slots) {
        FollowScript(magic.effectPicture, magic.effectStartFrame, script,
                     "magic " + std::to_string(row));
      }
    }
  }
  for (std::size_t row = 0; row < g_ToolFunctionTable.size(); ++row) {
    const ToolFunctionRecord& effect = g_ToolFunctionTable[row];
    const std::string who = "effect " + std::to_string(row);
    if (effect.effectPicture > 0) {
      FollowScript(effect.effectPicture, 0, effect.effectScript, who + " in battle");
    }
    if (effect.menuPicture > 0) {
      FollowScript(effect.menuPicture, 0, effect.menuScript, who + " in the menu");
    }
  }
  for (std::size_t row = 0; row < g_AniTable.size(); ++row) {
    for (std::size_t action = 0; action < ANI_ACTION_COUNT; ++action) {
      const AniActionEntry& entry = g_AniTable[row].actions[action];
      if (entry.picture <= 0) {
        continue;
      }
      const std::string who = "set " + std::to_string(row) + " action " + std::to_string(action);
      const bool directional = entry.directional != 0 && entry.directional != -1;
      for (std::int32_t d = 0; d < (directional ? 8 : 1); ++d) {
        const std::int32_t base = entry.startFrame + d * entry.framesPerDirection;
        if (entry.script >= 0 && GameScript_Get(entry.script) != nullptr) {
          FollowScript(entry.picture, base, entry.script, who);
        } else {
          for (std::int32_t f = 0; f < entry.framesPerDirection; ++f) {
            Ask(entry.picture, base + f, who);
          }
        }
      }
    }
  }
  for (const CharacterRecord& person : g_People) {
    if (person.id > 0 && person.side == 0) {
      const std::string who = "the portrait of person " + std::to_string(person.id);
      Ask(kPanelPortraits, person.battlePortraitFrame, who);
      Ask(kGaugePortraits, person.battlePortraitFrame, who);
    }
  }
  Ask(kPanelPortraits, HUD_SUMMON_PORTRAIT, "a summoned creature's portrait");
  Ask(kGaugePortraits, HUD_SUMMON_PORTRAIT, "a summoned creature's portrait");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
