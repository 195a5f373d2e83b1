/*
 * Runs each content with the world's folder pointed at a staging folder of its own under
 * .contents. It then moves every regular file the content wrote into the world and claims every
 * text number it changed, refusing any file or text an earlier content already claimed. The
 * Writers maps record the first claimant of each, so a refusal can name both contents. A refused
 * file is not moved and vanishes when the staging folder is removed at the end. Refusals and
 * failed moves print to stderr and clear world.ok, and the run goes on with the next content.
 */
#include "demo-world/content/demo_contents.h"

#include <cstdio>
#include <map>
#include <system_error>
#include <vector>

namespace demo {

namespace {

namespace fs = std::filesystem;

// Who wrote what so far: file names relative to the world's folder, and text
// numbers.
struct Writers {
  // Keyed by the path relative to a content's own folder, so the same relative name from two
  // contents collides here.
  std::map<fs::path, std::string> files;
  std::map<std::size_t, std::string> texts;
};

void Refuse(World& world, const char* what, const std::string& name, const std::string& first,
            const char* second) {
  std::fprintf(stderr, "quorvel_demo_world: %s %s is written by both the %s and the %s content\n",
               what, name.c_str(), first.c_str(), second);
  world.ok = false;
}

// Moves what `content` wrote into its own folder `own` to the world's folder.
void TakeFiles(World& world, const fs::path& own, const char* content, Writers& writers) {
  std::error_code error;
  std::vector<fs::path> written;
  // Every name is gathered before any file moves, so renaming files out of `own` cannot disturb
  // the directory walk.
  for (fs::recursive_directory_iterator it(own, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) {
      written.push_back(fs::relative(it->path(), own));
    }
  }
  for (const fs::path& name : written) {
    const auto [at, fresh] = writers.files.emplace(name, content);
    if (!fresh) {
      // The refused file stays in the staging folder and is deleted with it.
      Refuse(world, "the file", name.generic_string(), at->second, content);
      continue;
    }
    const fs::path target = world.folder / name;
    fs::create_directories(target.parent_path(), error);
    fs::rename(own / name, target, error);
    if (error) {
      std::fprintf(stderr, "quorvel_demo_world: cannot move %s into the world: %s\n",
                   name.generic_string().c_str(), error.message().c_str());
      world.ok = false;
    }
  }
}

// Claims the texts `content` changed; one another content set first is
// refused.
void TakeTexts(World& world, const std::vector<std::string>& before, const char* content,
               Writers& writers) {
  const std::vector<std::string>& after = world.texts.texts;
  for (std::size_t number = 0; number < after.size(); ++number) {
    // A number past the old end counts as changed only when it is not empty, so padding the list
    // with blank entries claims nothing. A content that writes back the same words claims nothing
    // either.
    const bool changed =
        number >= before.size() ? !after[number].empty() : after[number] != before[number];
    if (!changed) {
      continue;
    }
    const auto [at, fresh] = writers.texts.emplace(number, content);
    if (!fresh) {
      Refuse(world, "the text", std::to_string(number), at->second, content);
    }
  }
}

}  // namespace

void RunContents(World& world, std::span<const NamedContent> contents) {
  const fs::path worldFolder = world.folder;
  const fs::path staging = worldFolder / ".contents";
  std::error_code error;
  // Clearing leftovers first keeps files from an earlier run out of this run's claims.
  fs::remove_all(staging, error);
  Writers writers;
  for (const NamedContent& entry : contents) {
    const fs::path own = staging / entry.name;
    fs::create_directories(own, error);
    // wasOk limits the failure line to the content that cleared world.ok itself, not to every
    // content that runs after an earlier failure.
    const bool wasOk = world.ok;
    const std::vector<std::string> textsBefore = world.texts.texts;
    // The content writes under world.folder, so pointing it at `own` lands its files in staging.
    // The real folder is restored before TakeFiles needs it.
    world.folder = own;
    entry.content(world);
    world.folder = worldFolder;
    if (wasOk && !world.ok) {
      std::fprintf(stderr, "quorvel_demo_world: the %s content failed to write\n", entry.name);
    }
    TakeFiles(world, own, entry.name, writers);
    TakeTexts(world, textsBefore, entry.name, writers);
  }
  fs::remove_all(staging, error);
}

}  // namespace demo
