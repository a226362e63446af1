// SetupForm: the setup dialog's window, controls, font and keyboard handling.
#include "setup/setup_form_win.h"

#include <string_view>
#include <vector>

#include "base/unicode.h"
#include "settings/settings.h"
#include "settings/settings_place.h"
#include "setup/setup_texts.h"
#include "setup/spin_rules.h"
#include "winui/application.h"
#include "winui/win32_error.h"

namespace velmora::setup {

namespace {

// Control ids. None is IDOK or IDCANCEL: Escape must not press Cancel.
enum ControlId : int {
  kOkButtonId = 101,
  kCancelButtonId,
  kBackgroundMoveBoxId,
  kFullScreenBoxId,
  kCreditPanelId,
  kDelayFieldId,
  kAmplitudeFieldId,
  kShowFpsBoxId,
  kPicturesBoxId,
  kLagFieldId,
  kLanguageBoxId,
  kHelpButtonId,
  kBackgroundBoxId,
  kAutoBoxId,
  kDelayLabelId,
  kDelayUnitLabelId,
  kAmplitudeLabelId,
  kAmplitudeUnitLabelId,
  kLagLabelId,
  kLagUnitLabelId,
  kAllMonitorsBoxId,
  kWanderBoxId,
  kBrightnessLabelId,
  kBrightnessFieldId,
  kBrightnessUnitLabelId,
};

constexpr int kArrowWidth = 15;

HFONT CreateFontOfFace(std::string_view face_name, int dpi) {
  LOGFONTW description = {};
  description.lfHeight = SetupFontHeight(dpi);
  description.lfWeight = FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = velmora::Widen(face_name);
  wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&description);
  if (!font) winui::ThrowLastError("CreateFontIndirectW");
  return font;
}

// Whether the font selected into `dc` has a glyph for every character of every dialog text.
bool HasEveryLetter(HDC dc) {
  for (std::string_view text : EveryDialogText()) {
    const std::wstring wide = velmora::Widen(text);
    std::vector<WORD> glyphs(wide.size());
    if (GetGlyphIndicesW(dc, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
      return false;
    for (WORD glyph : glyphs) {
      if (glyph == 0xFFFF) return false;
    }
  }
  return true;
}

// The dialog font at the screen's dpi, and how the layout scales with its text height.
HFONT CreateDialogFont(LayoutScale& scale) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  HFONT font = CreateFontOfFace(kSetupFontName, dpi);
  HGDIOBJ old = SelectObject(screen, font);
  for (std::string_view fallback : kSetupFallbackFontNames) {
    if (HasEveryLetter(screen)) break;
    HFONT candidate = CreateFontOfFace(fallback, dpi);
    SelectObject(screen, candidate);
    if (HasEveryLetter(screen)) {
      DeleteObject(font);
      font = candidate;
      break;
    }
    SelectObject(screen, font);
    DeleteObject(candidate);
  }
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  scale = ScaleFor(dpi, metrics.tmHeight);
  return font;
}

// A number field of `setting` follows the dialog's number rules within the setting's range.
winui::NumberFieldRules NumberRulesOf(int32_t settings::SaverSettings::*setting) {
  const settings::DialogRange range = settings::RangeOf(setting);
  winui::NumberFieldRules rules;
  rules.max_length = range.MaxLength;
  rules.accepts = &SpinAcceptsCharacter;
  rules.stepped = [range](const std::string& text, bool up) {
    return ValueText(SteppedValue(text, range, up));
  };
  rules.after_focus_loss = [range](const std::string& text) -> std::optional<std::string> {
    if (const auto value = ValueAfterFocusLoss(text, range)) {
      return ValueText(*value);
    }
    return std::nullopt;
  };
  return rules;
}

}  // namespace

SetupForm::SetupForm()
    : rules_(*this,
             SetupServices{
                 [] { return settings::LoadSettings(); },
                 [](const settings::SaverSettings& settings) { settings::SaveSettings(settings); },
                 [this] { Close(); }, [this](bool russian) { ShowHelp(russian); }}) {
  font_ = CreateDialogFont(scale_);
  winui::FormStyle style;
  // A fixed dialog frame with a close box, and neither minimise nor maximise box.
  style.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  style.ex_style = WS_EX_DLGMODALFRAME;
  style.client_width = scale_.Apply(kSetupClientWidth);
  style.client_height = scale_.Apply(kSetupClientHeight);
  style.caption = std::string(TextsFor(false).FormCaption);
  style.centred = true;
  CreateFormWindow(style);
  CreateControls();
}

SetupForm::~SetupForm() {
  // The controls go with the window before the font they use is deleted.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
}

velmora::Rect SetupForm::Place(const velmora::Rect& design) const {
  return scale_.Apply(design);
}

// A number field follows the rules of the setting it is bound to, and shows that setting's
// default as its design value.
template <winui::SpinEdit SetupForm::*field>
void SetupForm::CreateNumberField(int id, const velmora::Rect& design) {
  constexpr auto setting = SetupBindings<SetupForm>::SettingOf(field);
  (this->*field)
      .Create(Handle(), id, Place(design), NumberRulesOf(setting), scale_.Apply(kArrowWidth));
  (this->*field).SetText(ValueText(settings::DefaultSettings().*setting));
}

void SetupForm::CreateControls() {
  namespace layout = velmora::setup::layout;
  const HWND form = Handle();
  const SetupTexts& english = TextsFor(false);
  // Created in tab order, which is the order the Tab key visits them.
  OkButton.Create(form, kOkButtonId, Place(layout::OkButton), kOkCaption, true);
  CancelButton.Create(form, kCancelButtonId, Place(layout::CancelButton), english.CancelButton,
                      false);
  BackgroundMoveBox.Create(form, kBackgroundMoveBoxId, Place(layout::BackgroundMoveBox),
                           english.BackgroundMoveBox, true);
  FullScreenBox.Create(form, kFullScreenBoxId, Place(layout::FullScreenBox),
                       kFullScreenDesignCaption, false);
  CreditPanel.Create(form, kCreditPanelId, Place(layout::CreditPanel), english.CreditPanel);
  CreateNumberField<&SetupForm::DelayField>(kDelayFieldId, layout::DelayField);
  CreateNumberField<&SetupForm::AmplitudeField>(kAmplitudeFieldId, layout::AmplitudeField);
  ShowFpsBox.Create(form, kShowFpsBoxId, Place(layout::ShowFpsBox), english.ShowFpsBox, true);
  PicturesBox.Create(form, kPicturesBoxId, Place(layout::PicturesBox), english.PicturesBox, true);
  CreateNumberField<&SetupForm::LagField>(kLagFieldId, layout::LagField);
  CreateNumberField<&SetupForm::BrightnessField>(kBrightnessFieldId, layout::BrightnessField);
  LanguageBox.Create(form, kLanguageBoxId, Place(layout::LanguageBox), kLanguageCaption, false);
  HelpButton.Create(form, kHelpButtonId, Place(layout::HelpButton), english.HelpButton, false);
  BackgroundBox.Create(form, kBackgroundBoxId, Place(layout::BackgroundBox), english.BackgroundBox,
                       false);
  AutoBox.Create(form, kAutoBoxId, Place(layout::AutoBox), english.AutoBox, false);
  AllMonitorsBox.Create(form, kAllMonitorsBoxId, Place(layout::AllMonitorsBox),
                        english.AllMonitorsBox, true);
  WanderBox.Create(form, kWanderBoxId, Place(layout::WanderBox), english.WanderBox, false, true);
  DelayLabel.Create(form, kDelayLabelId, Place(layout::DelayLabel), english.DelayLabel, true);
  DelayUnitLabel.Create(form, kDelayUnitLabelId, Place(layout::DelayUnitLabel),
                        english.DelayUnitLabel, false);
  AmplitudeLabel.Create(form, kAmplitudeLabelId, Place(layout::AmplitudeLabel),
                        english.AmplitudeLabel, true);
  AmplitudeUnitLabel.Create(form, kAmplitudeUnitLabelId, Place(layout::AmplitudeUnitLabel),
                            kPixelsCaption, false);
  LagLabel.Create(form, kLagLabelId, Place(layout::LagLabel), english.LagLabel, true);
  LagUnitLabel.Create(form, kLagUnitLabelId, Place(layout::LagUnitLabel), kPercentCaption, false);
  BrightnessLabel.Create(form, kBrightnessLabelId, Place(layout::BrightnessLabel),
                         english.BrightnessLabel, true);
  BrightnessUnitLabel.Create(form, kBrightnessUnitLabelId, Place(layout::BrightnessUnitLabel),
                             kPercentCaption, false);

  for (winui::PushButton* button : {&OkButton, &CancelButton, &HelpButton}) button->SetFont(font_);
  for (winui::CheckBox* box :
       {&FullScreenBox, &ShowFpsBox, &PicturesBox, &LanguageBox, &BackgroundBox, &BackgroundMoveBox,
        &AutoBox, &AllMonitorsBox, &WanderBox})
    box->SetFont(font_);
  for (winui::Label* label : {&DelayLabel, &DelayUnitLabel, &AmplitudeLabel, &AmplitudeUnitLabel,
                              &LagLabel, &LagUnitLabel, &BrightnessLabel, &BrightnessUnitLabel})
    label->SetFont(font_);
  for (winui::SpinEdit* spin : {&DelayField, &AmplitudeField, &LagField, &BrightnessField})
    spin->SetFont(font_);
  CreditPanel.SetFont(font_);
  LanguageBox.SetTextColour(RGB(0, 0, 255));
}

void SetupForm::FormCreate() {
  rules_.FormCreate();
}
void SetupForm::SetLanguage(bool russian) {
  rules_.SetLanguage(russian);
}

bool SetupForm::PreTranslateMessage(MSG& msg) {
  if (!Handle()) return false;
  // F1 from any control opens the help, as the Help button does.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1) {
    winui::Application::Instance().Guarded([this] { rules_.HelpButtonClick(); });
    return true;
  }
  // Enter on a push button presses that button; elsewhere it presses OK (the default).
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    for (winui::PushButton* button : {&OkButton, &CancelButton, &HelpButton}) {
      if (msg.hwnd == button->Handle()) {
        SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(button->Id(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button->Handle()));
        return true;
      }
    }
  }
  return IsDialogMessageW(Handle(), &msg) != FALSE;
}

// The help names the settings file and the picture folder of this copy's place, by the rule the
// saver and the save follow.
void SetupForm::ShowHelp(bool russian) {
  if (help_ && help_->Handle()) {
    SetActiveWindow(help_->Handle());
    return;
  }
  help_.reset();
  // Disabling the dialog takes its focus away before it is deactivated: remember it here, to
  // give it back when the help closes.
  HWND focus = GetFocus();
  if (focus && IsChild(Handle(), focus)) last_focus_ = focus;
  const std::string folder = velmora::Narrow(settings::CurrentSettingsPlace().folder);
  const std::string body = HelpBody(russian, folder + std::string(settings::kSettingsFileName),
                                    folder + velmora::Narrow(settings::kPictureFolderName));
  help_ = std::make_unique<HelpForm>(Handle(), font_, scale_, HelpTextsFor(russian).Caption, body);
  help_->Show();
}

void SetupForm::FocusControl() {
  HWND target = last_focus_;
  if (!target || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowEnabled(target))
    target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (target) SetFocus(target);
}

LRESULT SetupForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Escape arrives as a command (IDCANCEL) with no control, which no control takes: Cancel is not
  // a cancel button.
  if (const auto answer = winui::Control::DialogMessage(message, wparam, lparam, kOkButtonId))
    return *answer;
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (LRESULT brush = winui::Control::ControlColours(reinterpret_cast<HDC>(wparam),
                                                         reinterpret_cast<HWND>(lparam)))
        return brush;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) last_focus_ = focus;
      } else {
        FocusControl();
      }
      return 0;
    case WM_SETFOCUS:
      FocusControl();
      return 0;
  }
  return Form::HandleMessage(message, wparam, lparam);
}

}  // namespace velmora::setup
