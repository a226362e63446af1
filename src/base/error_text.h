// Wording rules of the error box that shows an exception escaping an event handler.
#pragma once

#include <string>

namespace velmora {

// The box ends a message with a full stop when its last character sorts after ".".
inline std::string WithClosingFullStop(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace velmora
