/*
 * Maps Windows-style names (either slash, Big5 bytes, any letter case) onto host paths, and wraps
 * C stdio in a move-only File. ResolveHostPath splits a name and passes each component to
 * MatchComponent, which tries the exact Big5 and UTF-8 spellings with stat, then a cached, sorted
 * folder listing that is read again once on a miss. Open, FileExists, MakeFolder, ReplaceFile and
 * RemoveFile all resolve their names this way; only the creating calls let the last component be
 * new. Reads are counted in process-wide atomics, and creation, writes, flushes, renames and
 * removals can be made to fail through the headless failure injection.
 */
#include "platform/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>

#include "platform/allocation.h"
#include "platform/big5_bytes.h"
#include "platform/headless/headless_backend.h"
#include "platform/text_encoding.h"

namespace plat {

namespace {

// Relaxed order is enough: these are plain totals, read only by File_ReadTally, and nothing else
// is ordered by them.
std::atomic<std::uint64_t> g_readCalls{0};
std::atomic<std::uint64_t> g_readBytes{0};

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// An empty folder means the working folder, so the name stands alone; joining onto the root gives
// "/name" rather than "//name".
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) {
    return name;
  }
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folder listings by absolute path, read when a name is not found by its exact
// spelling. A listing that misses (or names a file that has gone) is read again
// once, so files made since are found.
std::map<std::string, std::vector<std::string>> g_listings;

// Relative folders are keyed under the working folder, so a change of working folder does not
// reuse another folder's listing; if getcwd fails, the relative spelling itself is the key.
std::string AbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') {
    return folder;
  }
  char here[4096];
  if (getcwd(here, sizeof(here)) == nullptr) {
    return folder;
  }
  return folder.empty() ? std::string(here) : std::string(here) + "/" + folder;
}

// Without reread, a cached listing is returned as it is; otherwise the folder is read afresh and
// its entry is replaced. A folder that cannot be opened is cached as an empty listing. The
// reference points into g_listings, and its contents change when that entry is read again.
const std::vector<std::string>& Listing(const std::string& folder, bool reread) {
  const std::string key = AbsoluteFolder(folder);
  auto found = g_listings.find(key);
  if (found != g_listings.end() && !reread) {
    return found->second;
  }
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      names.emplace_back(entry->d_name);
    }
    closedir(dir);
  }
  // Byte order, so the choice among several spellings never depends on the
  // order the file system lists them in.
  std::sort(names.begin(), names.end());
  return g_listings[key] = std::move(names);
}

// The sizes are compared first, so strncasecmp covers the whole of both strings.
bool AsciiEqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The spellings a component may have on disk: its own Big5 bytes, and the
// UTF-8 spelling of those bytes when it differs (files copied to Linux usually
// carry UTF-8 names).
struct Spellings {
  std::string big5;
  std::string utf8;  // empty when the same as big5 or not convertible
};

// For an all-ASCII component the conversion is never tried and utf8 stays empty; for Big5 bytes it
// is cleared when the UTF-8 text equals the input, so no spelling is tried twice.
Spellings SpellingsOf(const std::string& component) {
  Spellings spellings{component, {}};
  const bool ascii = std::all_of(component.begin(), component.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && TryBig5ToUtf8(component, spellings.utf8) && spellings.utf8 == component) {
    spellings.utf8.clear();
  }
  return spellings;
}

// The first name of the listing that matches without case, Big5 spelling
// before UTF-8 spelling; empty when none does.
std::string FindInListing(const std::vector<std::string>& names, const Spellings& spellings) {
  // Every name is tried against the Big5 spelling before any is tried against UTF-8, so a Big5
  // match later in byte order still beats an earlier UTF-8 match.
  for (const std::string& name : names) {
    if (Big5EqualNoCase(name, spellings.big5)) {
      return name;
    }
  }
  if (!spellings.utf8.empty()) {
    for (const std::string& name : names) {
      // Only ASCII letters fold here, so the non-ASCII bytes of a UTF-8 name must match exactly.
      if (AsciiEqualNoCase(name, spellings.utf8)) {
        return name;
      }
    }
  }
  return {};
}

// The spelling of `component` that exists inside `folder`: an exact spelling
// first (Big5, then UTF-8), then the first match without case. Empty when
// there is none.
std::string MatchComponent(const std::string& folder, const std::string& component) {
  const Spellings spellings = SpellingsOf(component);
  if (Exists(JoinPath(folder, spellings.big5))) {
    return spellings.big5;
  }
  if (!spellings.utf8.empty() && Exists(JoinPath(folder, spellings.utf8))) {
    return spellings.utf8;
  }
  // The cached listing is tried first; when it has no match, or its match no longer exists, the
  // folder is read once more. A file made after the folder was first listed is missed on the first
  // pass and found on the second.
  for (const bool reread : {false, true}) {
    const std::string found = FindInListing(Listing(folder, reread), spellings);
    if (!found.empty() && Exists(JoinPath(folder, found))) {
      return found;
    }
  }
  return {};
}

// With no slash the folder is "."; "/x" gives "/" and "a/b/c" gives "a/b".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only durable once the folder that holds the entry is synced; false when the folder
// cannot be opened or synced.
bool SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) {
    return false;
  }
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

File::~File() {
  Close();
}

File::File(File&& other) noexcept : handle_(other.handle_) {
  other.handle_ = nullptr;
}

// A move hands over the handle and leaves the source closed; moving onto itself does nothing.
File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

bool File::Open(std::string_view name, const char* mode) {
  Close();
  // Only "w" and "a" modes may create, so only they let the last component be new; "r+b" needs an
  // existing file.
  const bool creates = mode[0] == 'w' || mode[0] == 'a';
  const std::string path = ResolveHostPath(name, creates);
  // A folder (an empty name is the current one) is no file, though the host
  // would open it for reading.
  if (path.empty() || IsDirectory(path)) {
    return false;
  }
  // The injected failure is checked before fopen, so a failed creation leaves nothing on disk.
  if (creates && headless::InjectsFailure(headless::Step::FileCreate)) {
    return false;
  }
  handle_ = std::fopen(path.c_str(), mode);
  return handle_ != nullptr;
}

std::size_t File::Read(void* destination, std::size_t bytes) {
  // Counted before the handle and size checks, and by bytes asked rather than bytes read, so
  // failed and short reads still add to the tally.
  g_readCalls.fetch_add(1, std::memory_order_relaxed);
  g_readBytes.fetch_add(bytes, std::memory_order_relaxed);
  return handle_ == nullptr || bytes == 0 ? 0 : std::fread(destination, 1, bytes, handle_);
}

std::size_t File::Write(const void* source, std::size_t bytes) {
  // fwrite must not see a null pointer, even for nothing to write.
  if (handle_ == nullptr || bytes == 0) {
    return 0;
  }
  // An injected failure is a short write: half the bytes go out.
  const std::size_t count = headless::InjectsFailure(headless::Step::FileWrite) ? bytes / 2 : bytes;
  // With an injected failure, 7 bytes write 3; 1 byte gives 0, and fwrite is never called.
  return count == 0 ? 0 : std::fwrite(source, 1, count, handle_);
}

FileReadTally File_ReadTally() {
  return {g_readCalls.load(std::memory_order_relaxed), g_readBytes.load(std::memory_order_relaxed)};
}

bool File::Seek(std::int64_t offset, SeekFrom from) {
  if (handle_ == nullptr) {
    return false;
  }
  const int origin = from == SeekFrom::Begin     ? SEEK_SET
                     : from == SeekFrom::Current ? SEEK_CUR
                                                 : SEEK_END;
  return fseeko(handle_, static_cast<off_t>(offset), origin) == 0;
}

std::int64_t File::Tell() const {
  return handle_ == nullptr ? -1 : static_cast<std::int64_t>(ftello(handle_));
}

// Seeks to the end, reads the position, then seeks back to where it was; the result of the seek
// back is not checked.
std::int64_t File::Size() {
  if (handle_ == nullptr) {
    return -1;
  }
  const std::int64_t here = Tell();
  if (!Seek(0, SeekFrom::End)) {
    return -1;
  }
  const std::int64_t size = Tell();
  Seek(here, SeekFrom::Begin);
  return size;
}

bool File::Flush() {
  if (handle_ == nullptr || headless::InjectsFailure(headless::Step::FileFlush)) {
    return false;
  }
  // fflush only moves stdio's buffer into the kernel; fsync then asks for it to reach the disk.
  return std::fflush(handle_) == 0 && fsync(fileno(handle_)) == 0;
}

bool File::Close() {
  if (handle_ == nullptr) {
    return false;
  }
  const bool closed = std::fclose(handle_) == 0;
  // The handle is dropped even when fclose fails, so a second Close returns false rather than
  // closing twice.
  handle_ = nullptr;
  return closed;
}

// Separators never yield empty components: "\a\\b\" splits into "a" and "b".
std::vector<std::string> SplitWindowsPath(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // The pair is copied whole, so a trail byte equal to a separator stays inside the component; a
    // lead byte that ends the name is kept as an ordinary byte.
    if (IsBig5Lead(byte) && i + 1 < name.size()) {
      current += name[i];
      current += name[++i];
      continue;
    }
    if (byte == '\\' || byte == '/') {
      if (!current.empty()) {
        parts.push_back(current);
      }
      current.clear();
      continue;
    }
    current += name[i];
  }
  if (!current.empty()) {
    parts.push_back(current);
  }
  return parts;
}

// An absolute name is built from "/", a relative one from the working folder. "." components are
// skipped and ".." is joined as written, unmatched. Every component but the last must resolve to a
// folder. With "data" present and "Save1.dat" absent, "data\Save1.dat" gives "data/Save1.dat" when
// forCreate is set, and an empty string when it is not.
std::string ResolveHostPath(std::string_view name, bool forCreate) {
  const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\');
  std::string path = absolute ? "/" : "";
  const std::vector<std::string> parts = SplitWindowsPath(name);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part == ".") {
      continue;
    }
    std::string spelling = part == ".." ? part : MatchComponent(path, part);
    const bool last = i + 1 == parts.size();
    if (spelling.empty()) {
      if (!(last && forCreate)) {
        return {};
      }
      spelling = part;
    }
    path = JoinPath(path, spelling);
    if (!last && !IsDirectory(path)) {
      return {};
    }
  }
  // An empty name, or one made only of ".", resolves to the working folder; Open then refuses it
  // as a folder.
  return path.empty() ? std::string(".") : path;
}

// Each pass asks named about the bytes held so far. When it names no more than that, out is cut to
// that length; otherwise out grows and only the new tail is read. A format whose named gives 8 for
// an empty span, and 8+N once the header is held, reads 8 bytes and then N more.
bool ReadNamedFile(std::string_view name, const NamedLength& named,
                   std::vector<std::uint8_t>& out) {
  out.clear();
  File file;
  if (!file.Open(name, "rb")) {
    return false;
  }
  const std::int64_t size = file.Size();
  if (size < 0) {
    return false;
  }
  for (;;) {
    // Capping at the file size keeps a bad length from allocating past the file. It also ends the
    // loop: out never grows past the size, so each pass either returns or grows.
    const std::uint64_t wanted = std::min(named(out), static_cast<std::uint64_t>(size));
    if (wanted <= out.size()) {
      out.resize(static_cast<std::size_t>(wanted));
      return true;
    }
    const std::size_t had = out.size();
    if (!TryResize(out, static_cast<std::size_t>(wanted))) {
      return false;
    }
    // A read that returns fewer bytes than asked fails the whole call.
    if (file.Read(out.data() + had, out.size() - had) != out.size() - had) {
      return false;
    }
  }
}

NamedLength FirstBytes(std::uint64_t limit) {
  return [limit](std::span<const std::uint8_t>) { return limit; };
}

bool ReadWholeFile(std::string_view name, std::vector<std::uint8_t>& out) {
  // The limit is capped at the file size, so one pass reads the whole file and the next pass
  // returns.
  return ReadNamedFile(name, FirstBytes(UINT64_MAX), out);
}

bool WriteWholeFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  File file;
  if (!file.Open(name, "wb")) {
    return false;
  }
  // An empty span still truncates the file, and 0 written equals 0 asked, so the call returns
  // true.
  return file.Write(bytes.data(), bytes.size()) == bytes.size();
}

void ClearFolderListings() {
  g_listings.clear();
}

bool FileExists(std::string_view name) {
  return !ResolveHostPath(name, false).empty();
}

bool MakeFolder(std::string_view name) {
  const std::string path = ResolveHostPath(name, true);
  if (path.empty()) {
    return false;
  }
  // An existing folder of that name counts as success; an existing file does not.
  return mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && IsDirectory(path));
}

bool ReplaceFile(std::string_view from, std::string_view to) {
  const std::string source = ResolveHostPath(from, false);
  const std::string target = ResolveHostPath(to, true);
  if (source.empty() || target.empty() || IsDirectory(source) ||
      headless::InjectsFailure(headless::Step::FileRename)) {
    return false;
  }
  if (std::rename(source.c_str(), target.c_str()) != 0) {
    return false;
  }
  // The sync result is ignored: the rename has already happened.
  SyncFolder(FolderOf(target));
  return true;
}

bool RemoveFile(std::string_view name) {
  const std::string path = ResolveHostPath(name, false);
  return !path.empty() && !IsDirectory(path) &&
         !headless::InjectsFailure(headless::Step::FileRemove) && unlink(path.c_str()) == 0;
}

}  // namespace plat
