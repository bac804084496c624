/*
 * Drives a settings store through its in-memory, file-backed and read-only forms and checks what
 * reaches the disk. The file tests share one path below a temporary folder, and they prove
 * persistence by opening a second store on that path, since a second store can know only what was
 * written. Failures are injected by a file system wrapper that sits between the store and the real
 * files. Captured log lines show that a problem was reported and not only survived.
 */
#include "engine/SettingsStore.h"

#include "engine/FaultyFileSystem.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Engine::FileOp;
using Engine::FileErrorKind;
using Engine::SettingsStore;

// Binary mode keeps line endings as they are, so the result can be compared byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole content of an existing file. It does not create folders, so tests that write
// the file by hand create "data" first.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TestSupport::TempFolder _folder;
    Engine::LocalFileSystem _files;
    std::string Path() const { return _folder.File("data/settings.json"); }
};

TEST_F(SettingsStoreTest, InMemoryKeepsIntsAndStringsApart) {
    SettingsStore store;
    EXPECT_EQ(store.Name(), "memory");
    EXPECT_TRUE(store.SetInt("sound", 1));
    EXPECT_TRUE(store.SetString("constpver", "1.0"));
    EXPECT_EQ(store.GetInt("sound"), 1);
    EXPECT_EQ(store.GetString("constpver"), "1.0");
    // Reading a key as the other type gives the caller's fallback; the stored 1 is not turned into
    // the text "1".
    EXPECT_EQ(store.GetString("sound", "none"), "none");
    EXPECT_EQ(store.GetInt("constpver", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_TRUE(store.HasKey("sound"));
    EXPECT_TRUE(store.DeleteKey("sound"));
    EXPECT_FALSE(store.HasKey("sound"));
}

TEST_F(SettingsStoreTest, EveryChangeIsOnDiskAtOnce) {
    {
        SettingsStore store(_files, Path());
        store.SetInt("music", 0);
        store.SetString("conscmp", "03/07/2026 14:05:09");
        store.SetInt("quality", -2);
    }
    // No Save call came before this. The first store is gone, so these values can only come from
    // the file.
    SettingsStore reopened(_files, Path());
    EXPECT_EQ(reopened.GetInt("music", 1), 0);
    EXPECT_EQ(reopened.GetString("conscmp"), "03/07/2026 14:05:09");
    EXPECT_EQ(reopened.GetInt("quality"), -2);
    reopened.DeleteKey("music");
    // Opened while the previous store is still alive, so the deletion must have been written by
    // DeleteKey itself and not by a destructor.
    SettingsStore again(_files, Path());
    EXPECT_FALSE(again.HasKey("music"));
    again.DeleteAll();
    EXPECT_FALSE(SettingsStore(_files, Path()).HasKey("quality"));
}

TEST_F(SettingsStoreTest, WritesThroughATempFileFlushedBeforeTheRename) {
    Engine::FaultyFileSystem faulty(_files);
    std::vector<std::pair<FileOp, std::string>> calls;
    faulty.OnCall([&](FileOp op, const std::string& path) { calls.emplace_back(op, path); });
    SettingsStore store(faulty, Path());
    // Drops the calls made by the constructor, so that only those of the one SetInt below are
    // compared.
    calls.clear();
    store.SetInt("vibration", 1);
    std::vector<FileOp> ops;
    for (auto& [op, path] : calls) {
        // Folder creation is left out, so the expected list does not depend on whether the store
        // checks for its folder on a save.
        if (op != FileOp::CreateDirectories) {
            ops.push_back(op);
        }
    }
    // The order matters. Syncing the file before the rename keeps a crash from leaving the final
    // name on half-written content, and syncing the directory afterwards makes the rename itself
    // durable.
    EXPECT_EQ(ops, (std::vector<FileOp>{FileOp::Write, FileOp::SyncFile, FileOp::Rename, FileOp::SyncDirectory}));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheOldFileAndIsRetried) {
    Engine::FaultyFileSystem faulty(_files);
    SettingsStore store(faulty, Path());
    ASSERT_TRUE(store.SetInt("sound", 1));
    Engine::LogCapture log;
    faulty.FailNext(FileOp::Write, FileErrorKind::DiskFull);
    EXPECT_FALSE(store.SetInt("sound", 0));
    EXPECT_TRUE(log.Contains("[SettingsStore] Could not save"));
    // Memory and disk now differ: the store keeps the new 0 although the save failed, while the
    // file still holds 1.
    EXPECT_EQ(store.GetInt("sound"), 0);
    EXPECT_EQ(SettingsStore(_files, Path()).GetInt("sound"), 1);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
    // The next change writes everything, the earlier change included.
    EXPECT_TRUE(store.SetInt("music", 1));
    SettingsStore reopened(_files, Path());
    // The fallback is 5 so that a missing key could not pass for the stored 0.
    EXPECT_EQ(reopened.GetInt("sound", 5), 0);
    EXPECT_EQ(reopened.GetInt("music"), 1);

    // Here the write succeeds and the last step fails. Save must still see the change as unsaved,
    // although nothing was set since the failure.
    faulty.FailNext(FileOp::Rename, FileErrorKind::Io);
    EXPECT_FALSE(store.SetInt("music", 2));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(_files, Path()).GetInt("music"), 2);
}

TEST_F(SettingsStoreTest, MalformedFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(_folder.Path() / "data");
    // Cut-off JSON, valid JSON whose top level is not an object, and an empty file.
    const char* bad[] = {"{\"sound\": 1", "[1, 2]", ""};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Overwrites the valid file that the previous round's SetInt left behind. The ".corrupted"
        // copy is also reused: round two expects "[1, 2]" where round one had left its own text.
        WriteText(Path(), text);
        Engine::LogCapture log;
        SettingsStore store(_files, Path());
        EXPECT_FALSE(store.HasKey("sound"));
        EXPECT_TRUE(log.Contains("is malformed"));
        EXPECT_EQ(ReadText(Path() + ".corrupted"), text);
        EXPECT_TRUE(store.SetInt("sound", 1));
        EXPECT_EQ(SettingsStore(_files, Path()).GetInt("sound"), 1);
    }
}

TEST_F(SettingsStoreTest, ValuesOfOtherKindsAreSkipped) {
    std::filesystem::create_directories(_folder.Path() / "data");
    // Only "e" and "f" fit the two supported kinds. The number in "c" is whole but above
    // 2147483647, the largest 32-bit int, and "d" is the largest unsigned 64-bit value, so
    // narrowing either would give a wrong number.
    WriteText(Path(), R"({"a": 1.5, "b": true, "c": 5000000000, "d": 18446744073709551615, "e": -3, "f": "x", "g": null})");
    Engine::LogCapture log;
    SettingsStore store(_files, Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_FALSE(store.HasKey("d"));
    EXPECT_EQ(store.GetInt("e"), -3);
    EXPECT_EQ(store.GetString("f"), "x");
    EXPECT_FALSE(store.HasKey("g"));
    // One line for each of a, b, c, d and g.
    EXPECT_EQ(log.Count("ignored key"), 5u);
}

TEST_F(SettingsStoreTest, ReadOnlyStoreRefusesChanges) {
    std::filesystem::create_directories(_folder.Path() / "data");
    WriteText(Path(), R"({"IABTCF_PurposeConsents": "1011"})");
    SettingsStore store(_files, Path(), true);
    EXPECT_TRUE(store.IsReadOnly());
    // Capturing starts after loading, so the count of three below covers just the refused
    // SetString, DeleteKey and DeleteAll.
    Engine::LogCapture log;
    EXPECT_FALSE(store.SetString("IABTCF_PurposeConsents", "0"));
    EXPECT_FALSE(store.DeleteKey("IABTCF_PurposeConsents"));
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_EQ(store.GetString("IABTCF_PurposeConsents"), "1011");
    EXPECT_EQ(ReadText(Path()), R"({"IABTCF_PurposeConsents": "1011"})");
    EXPECT_EQ(log.Count("read-only"), 3u);

    SettingsStore memory;
    memory.SetString("IABTCF_PurposeConsents", "1");
    // Locking comes after the first value is set; that value stays readable and can no longer be
    // replaced.
    memory.MakeReadOnly();
    EXPECT_FALSE(memory.SetString("IABTCF_PurposeConsents", "0"));
    EXPECT_EQ(memory.GetString("IABTCF_PurposeConsents"), "1");
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndTextSurvivesAsIs) {
    SettingsStore store(_files, Path());
    EXPECT_FALSE(store.HasKey("anything"));
    // Mixes multi-byte UTF-8 with a quote, a backslash and a line break, which JSON must escape on
    // writing and restore on reading.
    const std::string text = "Привет \"quoted\" \\ back\nline ✓";
    store.SetString("CMP_CountryCodes", text);
    EXPECT_EQ(SettingsStore(_files, Path()).GetString("CMP_CountryCodes"), text);
}

} // namespace
