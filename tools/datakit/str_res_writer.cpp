/*
 * Builds the byte image of a text-resource file and saves it. Set fills the numbered table,
 * BuildStrRes lays out the 32-byte header, one {length, offset} entry per text and then the text
 * area, and WriteStrRes writes that image to a path.
 */
#include "str_res_writer.h"

#include <fstream>

#include "byte_writer.h"

namespace datakit {

void StrResFile::Set(int number, std::string text) {
  // A negative number leaves the table unchanged.
  if (number < 0) {
    return;
  }
  if (static_cast<std::size_t>(number) >= texts.size()) {
    texts.resize(static_cast<std::size_t>(number) + 1);
  }
  texts[static_cast<std::size_t>(number)] = std::move(text);
}

std::vector<std::uint8_t> BuildStrRes(const StrResFile& file) {
  ByteWriter out;
  out.U32(0);
  out.U32(static_cast<std::uint32_t>(file.texts.size()));
  out.I32(file.version);
  out.Zeros(20);
  // Offsets count from the start of the text area, not from the file start. For the texts "ab" and
  // "cde" the entries are {2, 0} and {3, 2}.
  std::uint32_t offset = 0;
  for (const std::string& text : file.texts) {
    out.U32(static_cast<std::uint32_t>(text.size()));
    out.U32(offset);
    offset += static_cast<std::uint32_t>(text.size());
  }
  for (const std::string& text : file.texts) {
    out.Text(text);
  }
  return out.Data();
}

bool WriteStrRes(const std::filesystem::path& path, const StrResFile& file) {
  const std::vector<std::uint8_t> bytes = BuildStrRes(file);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(stream);
}

}  // namespace datakit
