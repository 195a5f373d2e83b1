#pragma once
// A benchmark's game on the headless backend, in a scratch working folder of
// its own: made on construction, and gone with the session (the game, the
// backend and the folder), also when the benchmark stops early with an error.
#include <filesystem>
#include <string>

#include "game/spine/game.h"
#include "platform/backend.h"

class BenchGameSession {
 public:
  explicit BenchGameSession(const std::string& folderName)
      : home_(std::filesystem::current_path()),
        folder_(std::filesystem::temp_directory_path() / folderName) {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    plat::Backend_InitAs(plat::BackendKind::Headless);
    game_ = new Game;
    Game_Construct(game_);
    g_Game = game_;
  }
  ~BenchGameSession() {
    Game_Destruct(game_);
    delete game_;
    g_Game = nullptr;
    plat::Backend_Shutdown();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }
  BenchGameSession(const BenchGameSession&) = delete;
  BenchGameSession& operator=(const BenchGameSession&) = delete;

  Game* game() const { return game_; }

 private:
  std::filesystem::path home_;
  std::filesystem::path folder_;
  Game* game_ = nullptr;
};
