// What the clock's display objects could not be made with: handed as a value from their one
// create to the saver, which turns those features off.
#pragma once

#include "saver/saver_state.h"

namespace velmora::saver {

struct UnavailableFeatures {
  // The background picture could not become a surface.
  bool background = false;
  // A numeral picture file could not be loaded: numerals are drawn as text.
  bool numeral_pictures = false;
  friend bool operator==(const UnavailableFeatures&, const UnavailableFeatures&) = default;
};

// Turns the saver's features off for what could not be had; never turns one on, so numerals that
// once fell back to text stay text until the saver closes.
inline void TurnOff(const UnavailableFeatures& unavailable, settings::SaverSettings& settings) {
  if (unavailable.background) settings.Background = false;
  if (unavailable.numeral_pictures) settings.Pictures = false;
}

}  // namespace velmora::saver
