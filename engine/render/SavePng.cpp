#include "engine/render/Renderer.h"

#include <stb_image_write.h>

namespace Engine {

bool SavePng(const std::string& path, const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        error = "no image to write to " + path;
        return false;
    }
    const int stride = image.width * 4;
    // GL rows run bottom-up; a negative stride from the last row writes them top-down.
    const uint8_t* lastRow = image.pixels.data() + size_t(image.height - 1) * size_t(stride);
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow, -stride) == 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace Engine
