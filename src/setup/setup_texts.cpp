// The setup dialog's two sets of switchable texts.
#include "setup/setup_texts.h"

namespace velmora {
namespace {

constexpr SetupTexts kEnglish = {
    .FullScreenBox = "Full Screen (800x600)",
    .ShowFpsBox = "Show FPS",
    .PicturesBox = "Enable picture on clock-face",
    .BackgroundBox = "Enable background",
    .BackgroundMoveBox = "Movement of background",
    .AutoBox = "Auto",
    .DelayLabel = "Delay:",
    .DelayUnitLabel = "ms",
    .AmplitudeLabel = "Amplitude:",
    .LagLabel = "Lag:",
    .FormCaption = "Velmora - Setup",
    .CreditPanel = "Velmora clock screen saver by the Velmora team",
    .CancelButton = "Cancel",
    .HelpButton = "Help",
};

// The "x" of the screen size is the Latin letter in both languages.
constexpr SetupTexts kRussian = {
    .FullScreenBox = "Полный экран (800x600)",
    .ShowFpsBox = "Показать кадры/сек",
    .PicturesBox = "Картинки на циферблате",
    .BackgroundBox = "Показать рисунок на фоне",
    .BackgroundMoveBox = "Движущийся фон",
    .AutoBox = "Авто",
    .DelayLabel = "Задержка:",
    .DelayUnitLabel = "мс",
    .AmplitudeLabel = "Амплитуда:",
    .LagLabel = "Отставание:",
    .FormCaption = "Velmora - Настройка",
    .CreditPanel = "Часы-заставка Velmora от команды Velmora",
    .CancelButton = "Отмена",
    .HelpButton = "Помощь",
};

}  // namespace

const SetupTexts& TextsFor(bool russian) {
  return russian ? kRussian : kEnglish;
}

std::vector<std::string_view> EveryDialogText() {
  std::vector<std::string_view> texts = {kOkCaption, kLanguageCaption, kPixelsCaption,
                                         kPercentCaption, kFullScreenDesignCaption};
  for (const SetupTexts* language : {&kEnglish, &kRussian}) {
    texts.insert(texts.end(),
                 {language->FullScreenBox, language->ShowFpsBox, language->PicturesBox,
                  language->BackgroundBox, language->BackgroundMoveBox, language->AutoBox,
                  language->DelayLabel, language->DelayUnitLabel, language->AmplitudeLabel,
                  language->LagLabel, language->FormCaption, language->CreditPanel,
                  language->CancelButton, language->HelpButton});
  }
  return texts;
}

}  // namespace velmora
