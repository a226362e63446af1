// The setup dialog's two sets of switchable texts.
#include "setup/setup_texts.h"

namespace velmora {
namespace {

constexpr SetupTexts kEnglish = {
    .CheckBox2 = "Full Screen (800x600)",
    .CheckBox3 = "Show FPS",
    .CheckBox4 = "Enable picture on clock-face",
    .CheckBox6 = "Enable background",
    .CheckBox7 = "Movement of background",
    .CheckBoxAuto = "Auto",
    .Label1 = "Delay:",
    .Label2 = "ms",
    .Label3 = "Amplitude:",
    .Label5 = "Lag:",
    .FormCaption = "Velmora - Setup",
    .Panel1 = "Velmora clock screen saver by the Velmora team",
    .Button2 = "Cancel",
    .Button3 = "Help",
};

// The "x" of the screen size is the Latin letter in both languages.
constexpr SetupTexts kRussian = {
    .CheckBox2 = "Полный экран (800x600)",
    .CheckBox3 = "Показать кадры/сек",
    .CheckBox4 = "Картинки на циферблате",
    .CheckBox6 = "Показать рисунок на фоне",
    .CheckBox7 = "Движущийся фон",
    .CheckBoxAuto = "Авто",
    .Label1 = "Задержка:",
    .Label2 = "мс",
    .Label3 = "Амплитуда:",
    .Label5 = "Отставание:",
    .FormCaption = "Velmora - Настройка",
    .Panel1 = "Часы-заставка Velmora от команды Velmora",
    .Button2 = "Отмена",
    .Button3 = "Помощь",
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
                 {language->CheckBox2, language->CheckBox3, language->CheckBox4,
                  language->CheckBox6, language->CheckBox7, language->CheckBoxAuto,
                  language->Label1, language->Label2, language->Label3, language->Label5,
                  language->FormCaption, language->Panel1, language->Button2, language->Button3});
  }
  return texts;
}

}  // namespace velmora
