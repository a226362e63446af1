// TForm2: the setup dialog's window, controls, font and keyboard handling.
#include "setup/Unit2.h"

#include <string_view>
#include <vector>

#include "base/unicode.h"
#include "settings/settings.h"
#include "setup/setup_texts.h"
#include "setup/spin_rules.h"
#include "winui/win32_error.h"

namespace {

// Control ids. None is IDOK or IDCANCEL: Escape must not press Cancel.
enum ControlId : int {
  kButton1Id = 101,
  kButton2Id,
  kCheckBox7Id,
  kCheckBox2Id,
  kPanel1Id,
  kSpinEdit1Id,
  kSpinEdit2Id,
  kCheckBox3Id,
  kCheckBox4Id,
  kSpinEdit3Id,
  kCheckBox5Id,
  kButton3Id,
  kCheckBox6Id,
  kCheckBoxAutoId,
  kLabel1Id,
  kLabel2Id,
  kLabel3Id,
  kLabel4Id,
  kLabel5Id,
  kLabel6Id,
};

constexpr int kArrowWidth = 15;

HFONT CreateFontOfFace(std::string_view face_name, int dpi) {
  LOGFONTW description = {};
  description.lfHeight = velmora::SetupFontHeight(dpi);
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
  for (std::string_view text : velmora::EveryDialogText()) {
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
HFONT CreateDialogFont(velmora::LayoutScale& scale) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  HFONT font = CreateFontOfFace(velmora::kSetupFontName, dpi);
  HGDIOBJ old = SelectObject(screen, font);
  for (std::string_view fallback : velmora::kSetupFallbackFontNames) {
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
  scale = velmora::ScaleFor(dpi, metrics.tmHeight);
  return font;
}

// A number field of `setting` follows the dialog's number rules within the setting's range.
winui::NumberFieldRules NumberRulesOf(int32_t velmora::SaverSettings::*setting) {
  const velmora::DialogRange range = velmora::RangeOf(setting);
  winui::NumberFieldRules rules;
  rules.max_length = range.MaxLength;
  rules.accepts = &velmora::SpinAcceptsCharacter;
  rules.stepped = [range](const std::string& text, bool up) {
    return velmora::ValueText(velmora::SteppedValue(text, range, up));
  };
  rules.after_focus_loss = [range](const std::string& text) -> std::optional<std::string> {
    if (const auto value = velmora::ValueAfterFocusLoss(text, range)) {
      return velmora::ValueText(*value);
    }
    return std::nullopt;
  };
  return rules;
}

}  // namespace

TForm2::TForm2()
    : rules_(*this, velmora::SetupServices{[] { return velmora::LoadSettings(); },
                                           [](const velmora::SaverSettings& settings) {
                                             velmora::SaveSettings(settings);
                                           },
                                           [this] { Close(); }}) {
  font_ = CreateDialogFont(scale_);
  winui::FormStyle style;
  // A fixed dialog frame with a close box, and neither minimise nor maximise box.
  style.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  style.ex_style = WS_EX_DLGMODALFRAME;
  style.client_width = scale_.Apply(velmora::kSetupClientWidth);
  style.client_height = scale_.Apply(velmora::kSetupClientHeight);
  style.caption = std::string(velmora::TextsFor(false).FormCaption);
  style.centred = true;
  CreateFormWindow(style);
  CreateControls();
}

TForm2::~TForm2() {
  // The controls go with the window before the font they use is deleted.
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
}

velmora::Rect TForm2::Place(const velmora::Rect& design) const {
  return scale_.Apply(design);
}

// A number field follows the rules of the setting it is bound to, and shows that setting's
// default as its design value.
template <winui::SpinEdit TForm2::*field>
void TForm2::CreateNumberField(int id, const velmora::Rect& design) {
  constexpr auto setting = velmora::SetupBindings<TForm2>::SettingOf(field);
  (this->*field)
      .Create(Handle(), id, Place(design), NumberRulesOf(setting), scale_.Apply(kArrowWidth));
  (this->*field).SetText(velmora::ValueText(velmora::DefaultSettings().*setting));
}

void TForm2::CreateControls() {
  namespace layout = velmora::layout;
  const HWND form = Handle();
  const velmora::SetupTexts& english = velmora::TextsFor(false);
  // Created in tab order, which is the order the Tab key visits them.
  Button1.Create(form, kButton1Id, Place(layout::Button1), velmora::kOkCaption, true);
  Button2.Create(form, kButton2Id, Place(layout::Button2), english.Button2, false);
  CheckBox7.Create(form, kCheckBox7Id, Place(layout::CheckBox7), english.CheckBox7, true);
  CheckBox2.Create(form, kCheckBox2Id, Place(layout::CheckBox2), velmora::kFullScreenDesignCaption,
                   false);
  Panel1.Create(form, kPanel1Id, Place(layout::Panel1), english.Panel1);
  CreateNumberField<&TForm2::SpinEdit1>(kSpinEdit1Id, layout::SpinEdit1);
  CreateNumberField<&TForm2::SpinEdit2>(kSpinEdit2Id, layout::SpinEdit2);
  CheckBox3.Create(form, kCheckBox3Id, Place(layout::CheckBox3), english.CheckBox3, true);
  CheckBox4.Create(form, kCheckBox4Id, Place(layout::CheckBox4), english.CheckBox4, true);
  CreateNumberField<&TForm2::SpinEdit3>(kSpinEdit3Id, layout::SpinEdit3);
  CheckBox5.Create(form, kCheckBox5Id, Place(layout::CheckBox5), velmora::kLanguageCaption, false);
  Button3.Create(form, kButton3Id, Place(layout::Button3), english.Button3, false);
  CheckBox6.Create(form, kCheckBox6Id, Place(layout::CheckBox6), english.CheckBox6, false);
  CheckBoxAuto.Create(form, kCheckBoxAutoId, Place(layout::CheckBoxAuto), english.CheckBoxAuto,
                      false);
  Label1.Create(form, kLabel1Id, Place(layout::Label1), english.Label1, true);
  Label2.Create(form, kLabel2Id, Place(layout::Label2), english.Label2, false);
  Label3.Create(form, kLabel3Id, Place(layout::Label3), english.Label3, true);
  Label4.Create(form, kLabel4Id, Place(layout::Label4), velmora::kPixelsCaption, false);
  Label5.Create(form, kLabel5Id, Place(layout::Label5), english.Label5, true);
  Label6.Create(form, kLabel6Id, Place(layout::Label6), velmora::kPercentCaption, false);

  for (winui::PushButton* button : {&Button1, &Button2, &Button3}) button->SetFont(font_);
  for (winui::CheckBox* box :
       {&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBoxAuto})
    box->SetFont(font_);
  for (winui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6})
    label->SetFont(font_);
  for (winui::SpinEdit* spin : {&SpinEdit1, &SpinEdit2, &SpinEdit3}) spin->SetFont(font_);
  Panel1.SetFont(font_);
  CheckBox5.SetTextColour(RGB(0, 0, 255));
}

void TForm2::FormCreate() {
  rules_.FormCreate();
}
void TForm2::SetLanguage(bool russian) {
  rules_.SetLanguage(russian);
}

bool TForm2::PreTranslateMessage(MSG& msg) {
  if (!Handle()) return false;
  // Enter on a push button presses that button; elsewhere it presses OK (the default).
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    for (winui::PushButton* button : {&Button1, &Button2, &Button3}) {
      if (msg.hwnd == button->Handle()) {
        SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(button->Id(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button->Handle()));
        return true;
      }
    }
  }
  return IsDialogMessageW(Handle(), &msg) != FALSE;
}

void TForm2::FocusControl() {
  HWND target = last_focus_;
  if (!target || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowEnabled(target))
    target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (target) SetFocus(target);
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // Escape arrives as IDCANCEL with no control: Cancel is not a cancel button.
      winui::Control::DispatchCommand(wparam, lparam);
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(kButton1Id, DC_HASDEFID);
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
