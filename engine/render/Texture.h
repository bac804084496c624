#pragma once
// Textures: RGBA8 pixels kept on the CPU side, and render textures that a camera draws into.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };   // Trilinear: mipmapped, for art drawn smaller than painted
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    Texture(int width, int height);                         // Opaque white pixels
    Texture(int width, int height, std::vector<uint8_t> rgba);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Load(std::string_view path);                 // A PNG by resource path; none when missing or unreadable
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> fileBytes, std::string_view name); // PNG bytes; none when they do not decode

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; } // Rows bottom-up, 4 bytes a pixel
    void SetPixels(std::vector<uint8_t> rgba);                // Replaces the pixels (same size)
    void SetFilter(FilterMode mode) { _filter = mode; ++_version; }
    FilterMode Filter() const { return _filter; }
    void SetWrap(WrapMode mode) { _wrap = mode; ++_version; }
    WrapMode Wrap() const { return _wrap; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual bool IsRenderTexture() const { return false; }

    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }
    static void TakeReleased(std::vector<uint64_t>& out);     // Ids of textures destroyed since the last call (renderer)

protected:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    std::string _name;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Repeat;
    uint64_t _id;
    uint64_t _version = 1;
};

// A texture the renderer draws into; its pixels live on the GPU only.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16);
    int DepthBits() const { return _depthBits; }
    bool IsRenderTexture() const override { return true; }
    void Resize(int width, int height);                       // New size; contents are lost

private:
    int _depthBits;
};

} // namespace Engine
