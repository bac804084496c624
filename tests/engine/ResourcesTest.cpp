/*
 * Writes small files into a temporary resource folder and loads them back through
 * Engine::Resources by path without extension, checking key order, error text and raw bytes.
 */
#include "engine/Resources.h"

#include "support/TempResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    TestSupport::TempResources _resources{"Tables"};
    // Must stay below _resources, because members are initialised in declaration order and this
    // one reads its path.
    const std::filesystem::path _dir = _resources.Path();
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a load.
        std::ofstream(_dir / name, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, JsonKeepsKeyOrder) {
    Write("Tables/order.json", R"({"zeta":1,"alpha":2,"mid":3})");
    auto json = Engine::Resources::LoadJson("Tables/order");
    std::vector<std::string> keys;
    for (auto& [k, v] : json.items()) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(ResourcesTest, MissingAndMalformedNameThePath) {
    Write("Tables/broken.json", "{\"a\": ");
    try {
        Engine::Resources::LoadJson("Tables/broken");
        FAIL();
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Tables/broken"), std::string::npos);
    }
    try {
        Engine::Resources::LoadText("Tables/absent");
        FAIL();
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Tables/absent"), std::string::npos);
    }
}

TEST_F(ResourcesTest, BytesComeBackExactly) {
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    Write("Tables/blob.bytes", std::string("\x00\x01\xff", 3));
    auto bytes = Engine::Resources::LoadBytes("Tables/blob");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x01, 0xff}));
}

} // namespace
