#pragma once
// A resources folder in a temporary directory, filled by the test, set as the resources root while
// the fixture lives.

#include "engine/Resources.h"
#include "tower/LayoutWriter.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace KeldrinTest {

class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("keldrin-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_dir);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_dir.string());
    }
    void TearDown() override {
        Engine::Resources::SetRoot(_oldRoot);
        std::filesystem::remove_all(_dir);
    }

    // Writes a file under the folder, making its directories.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = _dir / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A 2 x 2 PNG.
    void WritePng(const std::string& path) {
        std::vector<uint8_t> pixels(2 * 2 * 4, 200);
        int written = 0;
        std::vector<uint8_t> bytes;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* out = static_cast<std::vector<uint8_t>*>(context);
                out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
            },
            &bytes, 2, 2, 4, pixels.data(), 8);
        written = static_cast<int>(bytes.size());
        ASSERT_GT(written, 0);
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
    void Remove(const std::string& path) { std::filesystem::remove(_dir / path); }

    // A binary layout resource of one floor block with the given palette index.
    void WriteLayout(const std::string& name, int id = 0) {
        Keldrin::Floor floor;
        floor.Size = {3, 6, 3};
        Keldrin::BlockType b;
        b.Id = id;
        b.X = 1;
        b.Z = 1;
        floor.Layout.Floor = {b};
        auto bytes = Keldrin::LayoutWriter::ToBytes(floor, name);
        Write("Floors/Layouts/Binary/" + name + ".bytes", std::string(bytes.begin(), bytes.end()));
    }

    std::filesystem::path _dir;
    std::string _oldRoot;
};

} // namespace KeldrinTest
