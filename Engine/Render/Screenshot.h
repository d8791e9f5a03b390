// Screenshots: the frame just drawn, read back from the window's back buffer before the swap and
// written as a PNG file. Needs the window's GL context to be current.
#pragma once

#include <string>

namespace Engine {

// Writes the back buffer's `width` x `height` pixels to `path`; false (with an error logged) when
// the file cannot be written.
bool WriteScreenshot(const std::string& path, int width, int height);

} // namespace Engine
