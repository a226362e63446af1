// Settings given on a command line in the settings file's own form ("wander=1 brightness=50"),
// read by the file's rules: the arguments are the lines of a SETTINGS section held in memory and
// loaded by the settings file's own loader, so any value reads as it would from the file. For the
// frame trace and the measured runs. Portable.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "settings/settings.h"

namespace test_support {

// An argument that is not one key=value line of a known key.
class SettingsArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The settings the arguments give, every key not given at its default (as a file without the key
// gives it); of a key given twice the first counts, as in the file. Throws SettingsArgumentError
// naming the argument for one that is not a single line, a section line, a line without "=", or
// a key the settings file does not have.
velmora::settings::SaverSettings SettingsFromArguments(std::span<const std::string> arguments);

}  // namespace test_support
