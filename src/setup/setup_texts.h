// The setup dialog's texts in English and Russian (UTF-8).
#pragma once

#include <string_view>
#include <vector>

namespace velmora {

// The texts that switch with the language, in the order they are set.
struct SetupTexts {
  std::string_view CheckBox2;
  std::string_view CheckBox3;
  std::string_view CheckBox4;
  std::string_view CheckBox6;
  std::string_view CheckBox7;
  std::string_view CheckBoxAuto;
  std::string_view Label1;
  std::string_view Label2;
  std::string_view Label3;
  std::string_view Label5;
  std::string_view FormCaption;
  std::string_view Panel1;
  std::string_view Button2;
  std::string_view Button3;
};

const SetupTexts& TextsFor(bool russian);

// Every text the dialog can show, in both languages: the dialog's font must have their letters.
std::vector<std::string_view> EveryDialogText();

// Texts that read the same in both languages. "ОК" is Cyrillic O and KA, which read as OK
// in both.
inline constexpr std::string_view kOkCaption = "\u041E\u041A";
inline constexpr std::string_view kLanguageCaption = "Русский / English";
inline constexpr std::string_view kPixelsCaption = "pixels";
inline constexpr std::string_view kPercentCaption = "%";
// Shown only until the dialog is filled from the settings.
inline constexpr std::string_view kFullScreenDesignCaption = "Full Screen (800x600x16bit)";

}  // namespace velmora
