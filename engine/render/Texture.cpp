/*
 * Holds RGBA pixels on the CPU and tells a renderer, through ids and versions, when its GPU copy
 * is out of date. Each change raises the version, and a destroyed texture leaves its id in a
 * shared list that the renderer collects later, so destruction itself makes no GL call.
 */
#include "engine/render/Texture.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/FileBytes.h"

#include <stb_image.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

std::atomic<uint64_t> s_nextId{1};
std::mutex s_releasedMutex;
std::vector<uint64_t> s_released;
// Stays false until somebody collects ids, so the list does not grow when there is no reader.
// Guarded by the same mutex as the list.
bool s_trackReleased = false;

} // namespace

Texture::Texture(int width, int height) : Texture(width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255)) {}

// The byte count has to match exactly: 2x2 needs 2 * 2 * 4 = 16 bytes.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)), _id(s_nextId++) {
    if (width < 0 || height < 0 || _pixels.size() != size_t(width) * size_t(height) * 4) {
        throw std::invalid_argument("Texture: " + std::to_string(_pixels.size()) + " bytes do not fit " +
                                    std::to_string(width) + "x" + std::to_string(height) + " RGBA");
    }
}

Texture::~Texture() {
    std::lock_guard lock(s_releasedMutex);
    if (s_trackReleased) {
        s_released.push_back(_id);
    }
}

// Appends to the given list without clearing it.
void Texture::TakeReleased(std::vector<uint64_t>& out) {
    std::lock_guard lock(s_releasedMutex);
    s_trackReleased = true;
    out.insert(out.end(), s_released.begin(), s_released.end());
    s_released.clear();
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != _pixels.size()) {
        throw std::invalid_argument("Texture '" + _name + "': pixel data of the wrong size");
    }
    _pixels = std::move(rgba);
    ++_version;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> fileBytes, std::string_view name) {
    int w = 0, h = 0, channels = 0;
    // GL's first row is the bottom one; flipping here keeps UV (0, 0) at the image's bottom left.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 forces RGBA output whatever the file's own channel count.
    stbi_uc* data = stbi_load_from_memory(fileBytes.data(), static_cast<int>(fileBytes.size()), &w, &h, &channels, 4);
    // The flip flag belongs to the thread, so it is put back for other image loads on it.
    stbi_set_flip_vertically_on_load_thread(0);
    if (data == nullptr) {
        Log::Warning("[Texture] Cannot decode " + std::string(name) + ": " + stbi_failure_reason());
        return nullptr;
    }
    std::vector<uint8_t> pixels(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    auto texture = std::make_shared<Texture>(w, h, std::move(pixels));
    texture->SetName(std::string(name));
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto file = Resources::FindFile(path, {".png"});
    if (!file) {
        return nullptr;
    }
    auto bytes = ReadFileBytes(*file);
    if (!bytes) {
        Log::Warning("[Texture] Cannot read " + *file);
        return nullptr;
    }
    return Decode(*bytes, path);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0)), _depthBits(depthBits) {
    _filter = FilterMode::Bilinear;
    _wrap = WrapMode::Clamp;
}

// The raised version makes the renderer recreate its target at the new size.
void RenderTexture::Resize(int width, int height) {
    _width = width;
    _height = height;
    _pixels.assign(size_t(width) * size_t(height) * 4, 0);
    ++_version;
}

} // namespace Engine
