#pragma once
// Files opened by the Windows-style names the game's data uses: "\" and "/" both
// separate, ".\" is the current folder, and every component matches the disk
// without regard to letter case. Names are Big5 bytes; a component is also
// found under its UTF-8 spelling. When several spellings exist, the exact one
// wins (Big5, then UTF-8), else the first in byte order.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class SeekFrom { Begin, Current, End };

class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  // mode is a C mode string: "rb", "wb", "ab", "r+b".
  bool Open(std::string_view name, const char* mode);
  bool IsOpen() const { return handle_ != nullptr; }
  std::size_t Read(void* destination, std::size_t bytes);
  std::size_t Write(const void* source, std::size_t bytes);
  bool Seek(std::int64_t offset, SeekFrom from);
  std::int64_t Tell() const;
  std::int64_t Size();
  // What was written reaches the disk (buffers flushed, then synced); false
  // when either fails or nothing is open.
  bool Flush();
  // False when the last buffered bytes could not be written out (and when
  // nothing was open).
  bool Close();

 private:
  std::FILE* handle_ = nullptr;
};

// Every read of every File since the program started: the calls and the bytes
// they asked for. Tests take the difference over an operation to see that its
// cost follows what a file holds, not how long it is.
struct FileReadTally {
  std::uint64_t calls = 0;
  std::uint64_t bytes = 0;
};
FileReadTally File_ReadTally();

// Splits a Windows-style name into its components. A Big5 lead byte takes the
// next byte with it, so a trail byte of 0x5C never separates.
std::vector<std::string> SplitWindowsPath(std::string_view name);

// The host path for a Windows-style name. Existing components are matched
// case-insensitively; when forCreate is set the last component may be new.
// Returns an empty string when a folder on the way does not exist.
std::string ResolveHostPath(std::string_view name, bool forCreate);

// The whole file, for a format that holds no size of its own.
bool ReadWholeFile(std::string_view name, std::vector<std::uint8_t>& out);

// How many bytes from a file's start its format names, given the bytes read
// so far (the start of the file, or all of it when it is shorter).
using NamedLength = std::function<std::uint64_t(std::span<const std::uint8_t> start)>;

// The start of a file that says how long it is: `named` is asked again after
// every read, and more is read while it names more than has been read. Nothing
// past what it names is ever read or allocated, however long the file; a file
// shorter than that gives what it has (the format's reader finds it short).
// False when the file does not open or the memory cannot be had.
bool ReadNamedFile(std::string_view name, const NamedLength& named, std::vector<std::uint8_t>& out);

// The first `limit` bytes, whatever they hold: for a format whose reader
// takes no more than that.
NamedLength FirstBytes(std::uint64_t limit);
bool WriteWholeFile(std::string_view name, std::span<const std::uint8_t> bytes);
// Forgets the folder listings kept for matching names without case (tests).
void ClearFolderListings();

bool FileExists(std::string_view name);
bool MakeFolder(std::string_view name);

// Renames the file `from` over `to`. `to` takes the spelling an existing file
// of that name has (letter case aside), so a folder never ends up holding two
// spellings of one name; its folder is synced, so the rename outlives a crash.
bool ReplaceFile(std::string_view from, std::string_view to);
// Deletes the file; false when there is none or it stays.
bool RemoveFile(std::string_view name);

}  // namespace plat
