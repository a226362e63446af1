// Reading a picture file (a Windows bitmap) into memory, checked before it is decoded.
#pragma once

#include <string>

#include "bitmap/image.h"

namespace dxdraw {

// Throws std::runtime_error when the file is missing, unreadable or not a valid bitmap.
velmora::Image ReadPictureFile(const std::wstring& path);

}  // namespace dxdraw
