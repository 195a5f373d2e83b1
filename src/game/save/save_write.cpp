/*
 * Saves the game into a slot. HeaderOf builds the header from the game and the clock, then the
 * snapshot and the game state are encoded, and the body is parsed back as the loader would parse
 * it before anything touches the disk. WriteSlot writes both temporaries, body first, then renames
 * the body and then the image, and names the step that failed. SettleSaveSlot runs first, so an
 * earlier interrupted save is resolved. Only a full success updates g_SaveHeader, its validity and
 * the preview.
 */
#include "game/save/save_write.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/config_options.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "game/party/save_flags.h"
#include "game/save/save_body.h"
#include "game/save/save_image.h"
#include "game/save/save_paths.h"
#include "game/save/save_slot.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"
#include "platform/clock.h"
#include "platform/file.h"

namespace {

// The camera and leader fields stay zero when there is no map view or no leader, and a leader
// without a sprite is saved on layer 1. The reserved bytes stay zero from the value-initialised
// header.
SaveHeader HeaderOf(const Game* game) {
  SaveHeader header{};
  std::memcpy(header.magic, SAVE_MAGIC, sizeof header.magic);
  header.version = SAVE_VERSION;
  header.hour = game->hour;
  header.clockRunning = game->clockRunning;
  header.money = game->money;
  header.titleNameBonus = g_TitleNameBonusAvailable;
  header.scene = g_CurrentScene;
  if (game->mapView != nullptr) {
    header.cameraX = game->mapView->cameraX;
    header.cameraY = game->mapView->cameraY;
  }
  if (const Actor* leader = game->leader) {
    header.leaderColumn = leader->tileX;
    header.leaderRow = leader->tileY;
    header.leaderFacing = leader->direction;
    header.leaderLayer = leader->sprite != nullptr ? leader->sprite->layer : 1;
  }
  header.textResIndex = game->textResIndex;
  const plat::LocalTime now = plat::Now();
  header.savedAt = SaveTime{now.year, now.month,  now.dayOfWeek, now.day,
                            now.hour, now.minute, now.second,    now.milliseconds};
  header.loadingPictureBase = game->loadingPictureBase;
  header.musicId = g_MusicId;
  header.eventSerial = game->eventSerial;
  return header;
}

// Writes both spans in order into a fresh file. It is false on a short write, a failed flush or a
// failed close, and Close runs even when a write failed.
bool WriteTemporary(const std::string& name, std::span<const std::uint8_t> first,
                    std::span<const std::uint8_t> second) {
  plat::File file;
  if (!file.Open(name, "wb")) {
    return false;
  }
  const bool written = file.Write(first.data(), first.size()) == first.size() &&
                       file.Write(second.data(), second.size()) == second.size() && file.Flush();
  return file.Close() && written;
}

bool HasPartyMember(const Game* game) {
  for (const CharacterRecord* member : game->party) {
    if (member != nullptr) {
      return true;
    }
  }
  return false;
}

// The steps of a save; the text names the step that failed.
const char* WriteSlot(int slot, const SaveHeader& header, std::span<const std::uint8_t> thumbnail,
                      std::span<const std::uint8_t> body) {
  const std::string image = SaveImageName(slot);
  const std::string bodyName = SaveBodyName(slot);
  const std::string imageTemporary = SaveTemporaryName(image);
  const std::string bodyTemporary = SaveTemporaryName(bodyName);
  const auto headerBytes =
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&header), sizeof header);
  const char* failed = nullptr;
  // The body goes alone, with an empty second span. An image temporary is only written after the
  // body's exists, which is the order SettleSaveSlot reads the leftovers by.
  if (!WriteTemporary(bodyTemporary, body, {})) {
    failed = "writing the body";
  } else if (!WriteTemporary(imageTemporary, headerBytes, thumbnail)) {
    failed = "writing the image";
  } else if (!plat::ReplaceFile(bodyTemporary, bodyName)) {
    failed = "renaming the body";
  } else if (!plat::ReplaceFile(imageTemporary, image)) {
    // The body is in place: the image temporary stays for SettleSaveSlot to
    // finish, so the slot ends up whole and new.
    return "renaming the image";
  }
  // A failure before the body's rename discards both temporaries, so the old save stays whole.
  if (failed != nullptr) {
    DiscardSaveTemporaries(slot);
  }
  return failed;
}

}  // namespace

bool SaveGameToSlot(Game* game, int slot) {
  // The counter is reset before any check, so even a refused or failing save restarts the
  // auto-save countdown.
  g_Config.autoSaveCounter = 0;
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) {
    return false;
  }
  if (!HasPartyMember(game)) {
    Log_Printf(&g_Log, "Save to slot %d refused: nobody in the party\n", slot);
    return false;
  }
  // Settling first means a temporary left by an earlier interrupted save is finished or removed
  // before this save writes its own.
  plat::MakeFolder(SAVE_FOLDER);
  SettleSaveSlot(slot);
  const SaveHeader header = HeaderOf(game);
  const std::vector<std::uint8_t> thumbnail = EncodeSaveThumbnail(game->snapshotSurface);
  const std::vector<std::uint8_t> body = EncodeSaveBody(game);
  // A body that its reader would refuse is no save.
  if (SaveBody parsed; !ParseSaveBody(body, parsed)) {
    Log_Printf(&g_Log, "Save to slot %d refused: the scene holds more than a save keeps\n", slot);
    return false;
  }
  if (const char* failed = WriteSlot(slot, header, thumbnail, body)) {
    Log_Printf(&g_Log, "Save to slot %d failed %s\n", slot, failed);
    return false;
  }
  // This is reached only after both renames, so the screens show the header just written.
  g_SaveHeader = header;
  g_SaveHeaderValid = 1;
  // Without a snapshot or a preview surface, the preview keeps whatever it held.
  if (game->snapshotSurface != nullptr && game->previewSurface != nullptr) {
    Surface_BltTo(*game->snapshotSurface, *game->previewSurface, 0, 0, 0);
  }
  return true;
}
