// The setup dialog's texts and its help in English and Russian (UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::setup {

// The texts that switch with the language, in the order they are set.
struct SetupTexts {
  std::string_view FullScreenBox;
  std::string_view ShowFpsBox;
  std::string_view PicturesBox;
  std::string_view BackgroundBox;
  std::string_view BackgroundMoveBox;
  std::string_view AllMonitorsBox;
  std::string_view WanderBox;
  std::string_view AutoBox;
  std::string_view DelayLabel;
  std::string_view DelayUnitLabel;
  std::string_view AmplitudeLabel;
  std::string_view LagLabel;
  std::string_view BrightnessLabel;
  std::string_view FormCaption;
  std::string_view CreditPanel;
  std::string_view CancelButton;
  std::string_view HelpButton;
};

const SetupTexts& TextsFor(bool russian);

// The help window's texts. The body names the settings file and the picture folder by their
// places on this machine, which it takes as arguments.
struct HelpTexts {
  std::string_view Caption;
  std::string_view Body;  // "{settings_file}" and "{picture_folder}" stand for the two places
};

const HelpTexts& HelpTextsFor(bool russian);

// The help's body in one language, the two places filled in; lines end with '\n'.
std::string HelpBody(bool russian, std::string_view settings_file, std::string_view picture_folder);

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

}  // namespace velmora::setup
