// The number fields of the setup dialog: how their text is read, stepped, clamped and typed.
// Shared by the Win32 spin edit and the native model of the dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace velmora::setup {

// The field's current value: its text as a whole number by the settings file's rules (but
// without the "0x" prefix), or MinValue when the text is none. Not clamped: a typed 5 in a
// field from 10 reads as 5.
int32_t ReadSpinValue(std::string_view text, const settings::DialogRange& range);

int32_t ClampToRange(int64_t value, const settings::DialogRange& range);

// The value an arrow button or the Up/Down key gives: current value plus or minus Increment,
// clamped. `up` selects the direction.
int32_t SteppedValue(std::string_view text, const settings::DialogRange& range, bool up);

// Characters typing may put into a field; anything else is refused with a beep.
bool SpinAcceptsCharacter(char32_t character, char32_t decimal_separator);

// When the field loses the focus: the value that replaces an out-of-range number, or nothing
// (the text is in range, or is not a number and is left as it is).
std::optional<int32_t> ValueAfterFocusLoss(std::string_view text,
                                           const settings::DialogRange& range);

std::string ValueText(int32_t value);

}  // namespace velmora::setup
