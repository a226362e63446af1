// The setup dialog's two sets of switchable texts, and its help in both languages.
#include "setup/setup_texts.h"

#include <algorithm>

namespace velmora::setup {
namespace {

constexpr SetupTexts kEnglish = {
    .FullScreenBox = "Full Screen (800x600)",
    .ShowFpsBox = "Show FPS",
    .PicturesBox = "Enable picture on clock-face",
    .BackgroundBox = "Enable background",
    .BackgroundMoveBox = "Movement of background",
    .AllMonitorsBox = "Clock on every monitor",
    .WanderBox = "Move the clock around the screen",
    .AutoBox = "Auto",
    .DelayLabel = "Delay:",
    .DelayUnitLabel = "ms",
    .AmplitudeLabel = "Amplitude:",
    .LagLabel = "Lag:",
    .BrightnessLabel = "Brightness:",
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
    .AllMonitorsBox = "Часы на всех мониторах",
    .WanderBox = "Перемещать часы по экрану",
    .AutoBox = "Авто",
    .DelayLabel = "Задержка:",
    .DelayUnitLabel = "мс",
    .AmplitudeLabel = "Амплитуда:",
    .LagLabel = "Отставание:",
    .BrightnessLabel = "Яркость:",
    .FormCaption = "Velmora - Настройка",
    .CreditPanel = "Часы-заставка Velmora от команды Velmora",
    .CancelButton = "Отмена",
    .HelpButton = "Помощь",
};

// The picture names are those the saver reads from its "pict" folder. Every line is among the
// texts whose letters the dialog's font is chosen to have (EveryDialogText).
constexpr HelpTexts kEnglishHelp = {
    .Caption = "Velmora - Help",
    .Body =
        R"(Velmora shows an analogue clock whose parts sway: a point jumps around the middle of the screen, the centre of the clock slides after it, and the numerals and the dots of the three hands hang behind it on a chain.

SETTINGS
Русский / English: the language of this dialog.
Full Screen (800x600): the saver switches the main monitor to 800 x 600 in 16 bits; off, it draws in a window that covers the screen.
Show FPS: the frames-per-second read-out is shown from the start; the F key shows or hides it while the saver runs.
Enable picture on clock-face: the numerals are the pictures 1.bmp to 12.bmp; off, or when one of them cannot be read, they are Roman numerals in text.
Enable background: the picture bg.bmp is tiled behind the clock.
Movement of background: the background drifts slowly.
Clock on every monitor: every monitor shows a clock of its own; off, the clock is on the main monitor and the other monitors are black.
Move the clock around the screen: the point the clock sways around travels slowly over the whole monitor instead of staying in the middle, and the frames-per-second read-out moves from corner to corner every few minutes.
Auto: the lag follows the frame rate instead of the Lag setting; while it is on, Delay, Amplitude and Lag are greyed.
Delay: how often the point the clock follows jumps, in milliseconds.
Amplitude: how far that point jumps from the point the clock sways around (the middle of the screen, unless the clock moves around the screen), in pixels.
Lag: the share of its distance to the part ahead that each part keeps from one frame to the next, in percent: the larger, the longer the clock sways.
Brightness: the clock, its text and the background are drawn at this share of their full brightness, in percent.

SCREEN BURN-IN
OLED and plasma screens wear where they are lit the most, and what stays lit for hours can remain as a faint shadow. A clock that sways around the middle lights the same pixels nearly all the time. With Move the clock around the screen, the clock passes over the whole screen and each pixel is lit only now and then; a lower Brightness wears the pixels less still. On such a screen turn the first on and the brightness down; the system's power settings can also turn the screen off.

FILES
The settings are kept in:
{settings_file}
The pictures, all optional, are Windows bitmap files in the folder:
{picture_folder}
1.bmp to 12.bmp: the numerals (all twelve, or the text numerals are drawn);
0.bmp: the centre;
h.bmp, m.bmp, s.bmp: the dots of the hour, minute and second hands (all three, or the built-in dots are drawn);
bg.bmp: the background.

INSTALLING
Right-click Velmora.scr and choose Install: Windows then uses the file where it lies, for as long as it stays there. Or copy it into the Windows system folder, which takes an administrator; then choose Velmora in the screen saver settings. A copy in the Windows folder, System32 or SysWOW64 keeps each user's settings file and pict folder in the folder Velmora of that user's application data, %APPDATA%\Velmora, which the first save makes; any other copy keeps them beside itself.

While the saver runs, F shows or hides the read-out; any other key, a mouse button or a move of the mouse ends it.)",
};

constexpr HelpTexts kRussianHelp = {
    .Caption = "Velmora - Помощь",
    .Body =
        R"(Velmora показывает стрелочные часы, части которых покачиваются: точка прыгает около середины экрана, центр часов плавно следует за ней, а цифры и точки трёх стрелок тянутся за ним цепочкой.

НАСТРОЙКИ
Русский / English: язык этого окна.
Полный экран (800x600): заставка переключает главный монитор в режим 800 x 600, 16 бит; если выключено, она рисует в окне во весь экран.
Показать кадры/сек: счётчик кадров в секунду виден с самого начала; клавиша F показывает и прячет его во время работы заставки.
Картинки на циферблате: цифры берутся из картинок 1.bmp - 12.bmp; если выключено или одну из них не удаётся прочитать, цифры пишутся текстом, римскими.
Показать рисунок на фоне: картинка bg.bmp заполняет фон за часами.
Движущийся фон: фон медленно плывёт.
Часы на всех мониторах: на каждом мониторе свои часы; если выключено, часы только на главном мониторе, а остальные мониторы чёрные.
Перемещать часы по экрану: точка, около которой качаются часы, медленно путешествует по всему монитору, а не стоит в середине; счётчик кадров раз в несколько минут переходит в другой угол.
Авто: отставание подбирается по частоте кадров, а не по настройке «Отставание»; пока флажок стоит, «Задержка», «Амплитуда» и «Отставание» недоступны.
Задержка: как часто прыгает точка, за которой следуют часы, в миллисекундах.
Амплитуда: насколько далеко эта точка отходит от места, около которого качаются часы (от середины экрана, если часы не перемещаются по экрану), в пикселях.
Отставание: какую долю расстояния до впереди идущей части каждая часть сохраняет от кадра к кадру, в процентах: чем больше, тем дольше часы раскачиваются.
Яркость: часы, их текст и фон рисуются с этой долей их полной яркости, в процентах.

ВЫГОРАНИЕ ЭКРАНА
Экраны OLED и плазменные изнашиваются там, где они светятся больше всего, и то, что светится часами, может остаться на экране бледной тенью. Часы, которые качаются около середины, почти всё время зажигают одни и те же пиксели. С флажком «Перемещать часы по экрану» часы проходят по всему экрану, и каждый пиксель светится лишь изредка; меньшая яркость изнашивает пиксели ещё меньше. На таком экране включите этот флажок и уменьшите яркость; выключать экран совсем умеют настройки электропитания системы.

ФАЙЛЫ
Настройки хранятся в файле:
{settings_file}
Картинки, все необязательные, - точечные рисунки Windows (BMP) в папке:
{picture_folder}
1.bmp - 12.bmp: цифры (все двенадцать, иначе цифры пишутся текстом);
0.bmp: центр;
h.bmp, m.bmp, s.bmp: точки часовой, минутной и секундной стрелок (все три, иначе встроенные точки);
bg.bmp: фон.

УСТАНОВКА
Щёлкните по Velmora.scr правой кнопкой мыши и выберите «Установить»: Windows будет брать файл там, где он лежит, пока он там остаётся. Или скопируйте файл в системную папку Windows (для этого нужны права администратора); затем выберите Velmora в параметрах заставки. Копия в папке Windows, System32 или SysWOW64 хранит файл настроек и папку pict каждого пользователя в папке Velmora его данных приложений, %APPDATA%\Velmora, которую создаёт первое сохранение; любая другая копия хранит их рядом с собой.

Во время работы заставки F показывает и прячет счётчик кадров; любая другая клавиша, кнопка мыши или движение мыши закрывают её.)",
};

constexpr std::string_view kSettingsFileMark = "{settings_file}";
constexpr std::string_view kPictureFolderMark = "{picture_folder}";

}  // namespace

const SetupTexts& TextsFor(bool russian) {
  return russian ? kRussian : kEnglish;
}

const HelpTexts& HelpTextsFor(bool russian) {
  return russian ? kRussianHelp : kEnglishHelp;
}

std::string HelpBody(bool russian, std::string_view settings_file,
                     std::string_view picture_folder) {
  std::string body(HelpTextsFor(russian).Body);
  // The later mark first, so that a path holding a mark's text is never taken for a mark.
  body.replace(body.find(kPictureFolderMark), kPictureFolderMark.size(), picture_folder);
  body.replace(body.find(kSettingsFileMark), kSettingsFileMark.size(), settings_file);
  return body;
}

std::vector<std::string_view> EveryDialogText() {
  std::vector<std::string_view> texts = {kOkCaption, kLanguageCaption, kPixelsCaption,
                                         kPercentCaption, kFullScreenDesignCaption};
  for (const SetupTexts* language : {&kEnglish, &kRussian}) {
    texts.insert(texts.end(),
                 {language->FullScreenBox, language->ShowFpsBox, language->PicturesBox,
                  language->BackgroundBox, language->BackgroundMoveBox, language->AllMonitorsBox,
                  language->WanderBox, language->AutoBox, language->DelayLabel,
                  language->DelayUnitLabel, language->AmplitudeLabel, language->LagLabel,
                  language->BrightnessLabel, language->FormCaption, language->CreditPanel,
                  language->CancelButton, language->HelpButton});
  }
  // The help line by line: a line break has no glyph in any font.
  for (const HelpTexts* help : {&kEnglishHelp, &kRussianHelp}) {
    texts.push_back(help->Caption);
    std::string_view rest = help->Body;
    while (!rest.empty()) {
      const size_t end = std::min(rest.find('\n'), rest.size());
      if (end > 0) texts.push_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  return texts;
}

}  // namespace velmora::setup
