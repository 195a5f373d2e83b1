#include "demo-world/content/demo_files.h"

#include "platform/file.h"

namespace datakit {

const char* FindDemoText(std::initializer_list<std::span<const DemoText>> lists, std::int32_t id) {
  for (const std::span<const DemoText> list : lists) {
    for (const DemoText& text : list) {
      if (text.id == id) {
        return text.text.data();
      }
    }
  }
  return nullptr;
}

bool WriteNamedPicture(const std::string& outDir,
                       std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                       const std::vector<PictureFrame>& frames) {
  const char* name = FindDemoText(lists, id);
  return name != nullptr && WritePictureFile(outDir + "\\" + name, frames);
}

bool WriteNamedScriptBank(const std::string& outDir,
                          std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                          ScriptBankBuilder& builder) {
  ScriptBankImage bank;
  std::vector<std::string> errors;
  const char* name = FindDemoText(lists, id);
  return name != nullptr && builder.Build(bank, errors) &&
         plat::WriteWholeFile(outDir + "\\" + name, EncodeScriptBank(bank));
}

}  // namespace datakit
