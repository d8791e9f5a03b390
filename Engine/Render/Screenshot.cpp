/*
 * Copies the frame as tightly packed RGBA bytes into memory and passes them to the PNG encoder,
 * logging either outcome.
 */
#include "Engine/Render/Screenshot.h"

#include "Engine/Core/Log.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <vector>

namespace Engine {

bool WriteScreenshot(const std::string& path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // Rows are read without padding, matching the stride of width * 4 given to the PNG writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows start at the bottom; image files start at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Cannot write the screenshot " + path);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

} // namespace Engine
