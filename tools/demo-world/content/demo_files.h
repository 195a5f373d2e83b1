#pragma once
// The demo world names its files by text resource: these find a file's name
// among a content's texts and write the file under that name.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

// The text of `id` in the first list that holds it, or null.
const char* FindDemoText(std::initializer_list<std::span<const DemoText>> lists, std::int32_t id);

// Writes `frames` as the picture file named by text `id`; false when no list
// names it or the file cannot be written.
bool WriteNamedPicture(const std::string& outDir,
                       std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                       const std::vector<PictureFrame>& frames);

// Builds the bank and writes it to `path`; false when the build fails or the
// file cannot be written.
bool WriteScriptBankFile(const std::string& path, ScriptBankBuilder& builder);

// Builds the bank and writes it as the file named by text `id`; false when no
// list names it, the build fails or the file cannot be written.
bool WriteNamedScriptBank(const std::string& outDir,
                          std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                          ScriptBankBuilder& builder);

// An empty 565 frame with a clear alpha plane, and a rectangle painted on one
// (clipped to the frame).
PictureFrame NewAlphaFrame(std::int32_t width, std::int32_t height);
void FillAlphaRect(PictureFrame& frame, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint16_t colour, std::uint8_t alpha = 128);
// A disc of radius `radius` about (cx, cy) painted on one: the pixels whose
// middles lie within it.
void FillAlphaDisc(PictureFrame& frame, double cx, double cy, double radius, std::uint16_t colour,
                   std::uint8_t alpha);
// A frame of one colour, fully opaque in its alpha plane when `alpha`, else
// without one.
PictureFrame SolidFrame(std::int32_t width, std::int32_t height, std::uint16_t colour, bool alpha);
// A frame with a one-pixel rim in `rim` around a face of `face` at `alpha`
// (0: the face is clear).
PictureFrame RimmedFrame(std::int32_t width, std::int32_t height, std::uint16_t face,
                         std::uint16_t rim, std::uint8_t alpha);

// Row `index` of a table under construction, made (zeroed) when the table is
// shorter.
template <typename Row>
Row& DemoRowAt(std::vector<Row>& rows, std::int32_t index) {
  if (rows.size() <= static_cast<std::size_t>(index)) {
    rows.resize(static_cast<std::size_t>(index) + 1);
  }
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace datakit
