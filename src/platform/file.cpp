#include "platform/file.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <strings.h>

namespace plat {

namespace {

bool IsBig5Lead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// The spelling of `component` that exists inside `folder`: the exact one first,
// then the first case-insensitive match. Empty when there is none.
std::string MatchComponent(const std::string& folder, const std::string& component) {
  const std::string exact = folder.empty() ? component : folder + "/" + component;
  if (Exists(exact)) {
    return component;
  }
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return {};
  }
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, component.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }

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
  const bool creates = mode[0] == 'w' || mode[0] == 'a';
  const std::string path = ResolveHostPath(name, creates);
  if (path.empty()) {
    return false;
  }
  handle_ = std::fopen(path.c_str(), mode);
  return handle_ != nullptr;
}

std::size_t File::Read(void* destination, std::size_t bytes) {
  return handle_ == nullptr ? 0 : std::fread(destination, 1, bytes, handle_);
}

std::size_t File::Write(const void* source, std::size_t bytes) {
  return handle_ == nullptr ? 0 : std::fwrite(source, 1, bytes, handle_);
}

bool File::Seek(std::int64_t offset, SeekFrom from) {
  if (handle_ == nullptr) {
    return false;
  }
  const int origin = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
  return fseeko(handle_, static_cast<off_t>(offset), origin) == 0;
}

std::int64_t File::Tell() const { return handle_ == nullptr ? -1 : static_cast<std::int64_t>(ftello(handle_)); }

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

void File::Close() {
  if (handle_ != nullptr) {
    std::fclose(handle_);
    handle_ = nullptr;
  }
}

std::vector<std::string> SplitWindowsPath(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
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
    if (!last && !IsDirectory(path.empty() ? spelling : (path == "/" ? "/" : path + "/") + spelling)) {
      return {};
    }
    path = path.empty() ? spelling : (path == "/" ? "/" + spelling : path + "/" + spelling);
  }
  return path.empty() ? std::string(".") : path;
}

bool ReadWholeFile(std::string_view name, std::vector<std::uint8_t>& out) {
  File file;
  if (!file.Open(name, "rb")) {
    return false;
  }
  const std::int64_t size = file.Size();
  if (size < 0) {
    return false;
  }
  out.resize(static_cast<std::size_t>(size));
  return file.Read(out.data(), out.size()) == out.size();
}

bool WriteWholeFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  File file;
  if (!file.Open(name, "wb")) {
    return false;
  }
  return file.Write(bytes.data(), bytes.size()) == bytes.size();
}

bool FileExists(std::string_view name) { return !ResolveHostPath(name, false).empty(); }

bool MakeFolder(std::string_view name) {
  const std::string path = ResolveHostPath(name, true);
  if (path.empty()) {
    return false;
  }
  return mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && IsDirectory(path));
}

}  // namespace plat
