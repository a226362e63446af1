// Reading a picture file (a Windows bitmap) into memory, checked before it is decoded.
#pragma once

#include <cstdint>
#include <string>

#include "bitmap/image.h"

namespace velmora::bitmap {

// The largest picture the saver takes on the screen as it is now (see bitmap/picture_limit.h).
uint64_t LargestPicturePixelsOnScreen();

// Throws std::runtime_error when the file is missing, unreadable, not a valid bitmap, or holds
// a picture of more than max_pixels pixels.
Image ReadPictureFile(const std::wstring& path, uint64_t max_pixels);

// The same, with the limit for the screen as it is now.
Image ReadPictureFile(const std::wstring& path);

}  // namespace velmora::bitmap
