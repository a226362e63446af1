// Command-line settings as the lines of an in-memory settings file.
#include "support/settings_arguments.h"

#include <algorithm>
#include <optional>

#include "settings/ini_text.h"
#include "settings/profile_store.h"

namespace test_support {
namespace {

using velmora::settings::IniText;

constexpr const char* kSection = "SETTINGS";

// The profile functions' reading over a text held in memory; nothing is written.
class SectionInMemory final : public velmora::settings::ProfileStore {
 public:
  explicit SectionInMemory(IniText text) : text_(std::move(text)) {}
  std::string ReadValue(const std::string& section, const std::string& key,
                        const std::string& /*path*/) const override {
    const std::optional<std::string> stored = FindIniValue(text_, section, key);
    return stored
               ? velmora::settings::ProfileValueText(*stored, velmora::settings::kProfileBufferSize)
               : std::string();
  }
  bool WriteValue(const std::string&, const std::string&, const std::string&,
                  const std::string&) override {
    return false;
  }

 private:
  IniText text_;
};

bool IsSettingKey(std::string_view name) {
  // Matched as the file matches names: without regard to case (the text is parsed by its rules,
  // and a key it finds is a key the loader finds).
  IniText probe = velmora::settings::ParseIniText(std::string("[") + kSection + "]\r\n" +
                                                  std::string(name) + "=1");
  return std::any_of(velmora::settings::kSettingFields.begin(),
                     velmora::settings::kSettingFields.end(),
                     [&](const velmora::settings::SettingField& field) {
                       return FindIniValue(probe, kSection, field.key).has_value();
                     });
}

// The one line an argument makes, checked: a key the settings file has, and "=".
void CheckArgument(const std::string& argument) {
  const auto fail = [&](const std::string& why) {
    throw SettingsArgumentError("\"" + argument + "\": " + why);
  };
  if (argument.find_first_of("\r\n") != std::string::npos) fail("not one line");
  const IniText line = velmora::settings::ParseIniText(argument);
  if (line.sections.size() != 1) fail("a section line, not key=value");
  const auto& entries = line.sections.front().entries;
  if (entries.empty()) fail("empty, not key=value");
  if (!entries.front().value) fail("no \"=\": not key=value");
  if (entries.front().name.empty() || !IsSettingKey(entries.front().name))
    fail("no such key in the settings file");
}

}  // namespace

velmora::settings::SaverSettings SettingsFromArguments(std::span<const std::string> arguments) {
  std::string file = std::string("[") + kSection + "]\r\n";
  for (const std::string& argument : arguments) {
    CheckArgument(argument);
    file += argument + "\r\n";
  }
  return velmora::settings::LoadSettingsFrom(SectionInMemory(velmora::settings::ParseIniText(file)),
                                             std::string());
}

}  // namespace test_support
