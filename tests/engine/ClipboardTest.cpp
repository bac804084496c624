/*
 * Sends clipboard text through a replaceable pair of functions, one that sets and one that gets,
 * and falls back to memory when the pair is empty. The backend is shared by the whole process, so
 * each test installs its own.
 */
#include "engine/Clipboard.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClipboardTest, WithoutAWindowTheTextIsKeptInMemory) {
    Engine::Clipboard::SetBackend({});
    EXPECT_TRUE(Engine::Clipboard::SetText("U2F2ZQ=="));
    EXPECT_EQ(Engine::Clipboard::GetText(), "U2F2ZQ==");
    EXPECT_TRUE(Engine::Clipboard::SetText(""));
    EXPECT_EQ(Engine::Clipboard::GetText(), "");
}

TEST(ClipboardTest, APlatformClipboardGetsTheTextAndARefusalIsReported) {
    std::string system;
    bool accepts = true;
    Engine::Clipboard::SetBackend({[&](const std::string& text) {
                                       if (accepts) system = text;
                                       return accepts;
                                   },
        [&] { return system; }});
    EXPECT_TRUE(Engine::Clipboard::SetText("abc"));
    EXPECT_EQ(system, "abc");
    EXPECT_EQ(Engine::Clipboard::GetText(), "abc");
    accepts = false;
    // The capture has to exist before the refused call to see its message.
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Clipboard::SetText("def"));
    EXPECT_EQ(Engine::Clipboard::GetText(), "abc");
    EXPECT_TRUE(log.Contains("[Clipboard] The system clipboard refused the text"));
    // The backend's lambdas hold references to this test's locals, so it must be removed before
    // they go out of scope.
    Engine::Clipboard::SetBackend({});
}

} // namespace
