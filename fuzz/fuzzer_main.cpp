// libFuzzer's entry points for the target this program was built for
// (QUORVEL_FUZZ_TARGET): the target is initialised once in a temporary
// working folder of its own, removed when the run ends, then fed every input;
// what an input left on the backend's records is cleared when it ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

const FuzzTarget* g_Target = nullptr;
std::filesystem::path g_Folder;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_Folder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_Target = FindFuzzTarget(QUORVEL_FUZZ_TARGET);
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
  if (g_Target == nullptr || mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "fuzz: no target \"%s\" or no working folder\n", QUORVEL_FUZZ_TARGET);
    std::abort();
  }
  g_Folder = pattern;
  std::filesystem::current_path(g_Folder);
  std::atexit(RemoveFolder);
  g_Target->initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_Target->run({data, size});
  FuzzSession_EndInput();
  return 0;
}
