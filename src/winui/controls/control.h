// Child controls of a form: a small layer over the Win32 standard controls. Texts are UTF-8 and
// go through the Unicode window functions.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "winui/window_object.h"

namespace velmora::winui {

class Control : public WindowObject {
 public:
  void SetText(std::string_view utf8);
  std::string Text() const;
  void SetEnabled(bool enabled);
  bool Enabled() const;
  void SetFont(HFONT font);
  HFONT Font() const { return font_; }
  void SetBounds(const velmora::Rect& bounds);

  // A colour for the control's text instead of the window-text colour. The control is drawn
  // without the visual style from then on: a themed button draws its text in the style's colour,
  // whatever WM_CTLCOLOR* sets.
  void SetTextColour(COLORREF colour);
  std::optional<COLORREF> TextColour() const { return text_colour_; }

  // The control behind a window of this layer, or nullptr.
  static Control* FromHandle(HWND window);
  // A form passes its WM_COMMAND here; true when a control of this layer took it.
  static bool DispatchCommand(WPARAM wparam, LPARAM lparam);
  // A form that takes its keys as a dialog does (IsDialogMessage) passes every message here: its
  // commands go to their controls, and its default button, which Enter presses, is
  // `default_button_id`. Nothing for any other message.
  static std::optional<LRESULT> DialogMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                              int default_button_id);
  // A form passes its WM_CTLCOLOR* here; 0 when the control keeps the default colours.
  static LRESULT ControlColours(HDC dc, HWND control);

 protected:
  Control() = default;
  // What a kind of control does after its text, font or enabled state changed (fit its width,
  // repaint, follow with its parts). The setters are not virtual, so a call through Control&
  // and one through the control's own type do the same.
  virtual void TextChanged() {}
  virtual void FontChanged() {}
  virtual void EnabledChanged() {}
  void CreateControl(HWND parent, const wchar_t* window_class, DWORD style, DWORD ex_style, int id,
                     const velmora::Rect& bounds, LPVOID create_data = nullptr);
  virtual void OnCommand(WORD /*notification*/) {}

 private:
  HFONT font_ = nullptr;
  std::optional<COLORREF> text_colour_;
};

// A control with a click handler, run when the system reports a click (BN_CLICKED).
class ClickableControl : public Control {
 public:
  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }

 protected:
  void OnCommand(WORD notification) override;
  void RunClickHandler() {
    if (on_click_) on_click_();
  }

 private:
  std::function<void()> on_click_;
};

// A control of this layer's own window class that draws itself: WM_PAINT goes to Paint, and the
// background is left to it.
class PaintedControl : public Control {
 protected:
  // Registers the class `name` once and makes the control's window of it.
  void CreatePainted(HWND parent, const wchar_t* name, HBRUSH background, int id,
                     const velmora::Rect& bounds);
  virtual void Paint(HDC dc) const = 0;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace velmora::winui
