/*
 * Checks the local file system against real files in a temporary folder, along with the mapping
 * from errno to error kinds and the path helpers. Tests write through LocalFileSystem and read
 * back through it. Expected failures go through KindOf, which turns a thrown FileError into its
 * kind for comparison. Each test that writes ordinary files makes its own folder, so none depends
 * on files left by another.
 */
#include "engine/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace {

using Engine::FileError;
using Engine::FileErrorKind;
using Engine::LocalFileSystem;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Runs the action and gives the kind of the FileError it throws. Another exception type passes
// through. If nothing is thrown, the test is already marked as failed, and the Io returned merely
// satisfies the signature.
FileErrorKind KindOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "no FileError thrown";
    return FileErrorKind::Io;
}

TEST(FilesTest, ErrnoMapsToKinds) {
    struct Case {
        int error;
        FileErrorKind kind;
    } cases[] = {
        {ENOENT, FileErrorKind::NotFound}, {ENOTDIR, FileErrorKind::NotFound},
        {ENOSPC, FileErrorKind::DiskFull}, {EDQUOT, FileErrorKind::DiskFull},
        {EXDEV, FileErrorKind::CrossDevice}, {EIO, FileErrorKind::Io},
        {EACCES, FileErrorKind::Io}, {EROFS, FileErrorKind::Io},
    };
    for (const Case& c : cases) {
        // The errno is streamed so that a failure names the case in the table.
        EXPECT_EQ(Engine::FileErrorKindFromErrno(c.error), c.kind) << c.error;
    }
}

TEST(FilesTest, WriteReadLengthExistsDelete) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    std::string path = dir.File("a");
    EXPECT_FALSE(fs.Exists(path));
    fs.Write(path, Bytes("hello"));
    EXPECT_TRUE(fs.Exists(path));
    EXPECT_EQ(fs.Length(path), 5);
    EXPECT_EQ(fs.ReadAll(path), Bytes("hello"));
    // The second text is shorter than the first. Without truncation the file would read "hillo".
    fs.Write(path, Bytes("hi"));
    EXPECT_EQ(fs.ReadAll(path), Bytes("hi"));
    fs.SyncFile(path);
    fs.SyncDirectory(dir.Path().string());
    EXPECT_TRUE(fs.Delete(path));
    // Deleting a file that is already gone is reported by false, not by an exception.
    EXPECT_FALSE(fs.Delete(path));
    EXPECT_FALSE(fs.Exists(path));
}

TEST(FilesTest, EmptyFileReadsEmpty) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    fs.Write(dir.File("e"), {});
    EXPECT_EQ(fs.Length(dir.File("e")), 0);
    EXPECT_TRUE(fs.ReadAll(dir.File("e")).empty());
}

TEST(FilesTest, FolderIsNotAFile) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    // The folder is there on disk, yet Exists answers for files and says false.
    EXPECT_FALSE(fs.Exists(dir.Path().string()));
}

TEST(FilesTest, MissingFilesAreNotFoundAndNameThePath) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    std::string missing = dir.File("missing");
    EXPECT_EQ(KindOf([&] { fs.ReadAll(missing); }), FileErrorKind::NotFound);
    EXPECT_EQ(KindOf([&] { fs.Length(missing); }), FileErrorKind::NotFound);
    EXPECT_EQ(KindOf([&] { fs.Rename(missing, dir.File("b")); }), FileErrorKind::NotFound);
    EXPECT_EQ(KindOf([&] { fs.Copy(missing, dir.File("b")); }), FileErrorKind::NotFound);
    // The missing part here is the parent folder: a write does not create it and reports NotFound.
    EXPECT_EQ(KindOf([&] { fs.Write(dir.File("no/such/folder"), Bytes("x")); }), FileErrorKind::NotFound);
    // This block has no failure for a missing throw, because the first KindOf check above covers
    // the same call.
    try {
        fs.ReadAll(missing);
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
        EXPECT_EQ(e.Errno(), ENOENT);
    }
}

TEST(FilesTest, FullDeviceIsDiskFull) {
    LocalFileSystem fs;
    // On Linux every write to this device fails with ENOSPC, which tests a full disk without
    // filling one. Systems without it skip the test.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    EXPECT_EQ(KindOf([&] { fs.Write("/dev/full", Bytes("data")); }), FileErrorKind::DiskFull);
}

TEST(FilesTest, RenameReplacesAtomically) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    fs.Write(dir.File("new"), Bytes("new"));
    fs.Write(dir.File("old"), Bytes("old"));
    fs.Rename(dir.File("new"), dir.File("old"));
    EXPECT_FALSE(fs.Exists(dir.File("new")));
    EXPECT_EQ(fs.ReadAll(dir.File("old")), Bytes("new"));
}

TEST(FilesTest, CopyOverwritesAndKeepsTheSource) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    fs.Write(dir.File("src"), Bytes("short"));
    // The old target is longer than the source, so a copy that did not truncate would leave its
    // tail behind.
    fs.Write(dir.File("dst"), Bytes("a much longer old content"));
    fs.Copy(dir.File("src"), dir.File("dst"));
    EXPECT_EQ(fs.ReadAll(dir.File("dst")), Bytes("short"));
    EXPECT_EQ(fs.ReadAll(dir.File("src")), Bytes("short"));
}

TEST(FilesTest, CreateDirectoriesMakesParents) {
    TestSupport::TempFolder dir;
    LocalFileSystem fs;
    std::string nested = dir.File("a/b/c");
    fs.CreateDirectories(nested);
    // Repeating the call on folders that exist must succeed quietly.
    fs.CreateDirectories(nested);
    fs.Write(nested + "/f", Bytes("x"));
    EXPECT_TRUE(fs.Exists(nested + "/f"));
    fs.Write(dir.File("plain"), Bytes("x"));
    // A plain file in the place of the folder is an error, unlike an existing folder.
    EXPECT_THROW(fs.CreateDirectories(dir.File("plain")), FileError);
}

TEST(FilesTest, PathParts) {
    EXPECT_EQ(Engine::ParentDirectory("/data/saving"), "/data");
    // A bare name lies in the current folder, so the parent is "." and not an empty string, which
    // could not be opened as a directory.
    EXPECT_EQ(Engine::ParentDirectory("saving"), ".");
    // The slash is kept for a file directly under the root. Cutting at the last slash would leave
    // nothing.
    EXPECT_EQ(Engine::ParentDirectory("/saving"), "/");
    EXPECT_EQ(Engine::FileName("/data/saving"), "saving");
    EXPECT_EQ(Engine::FileName("saving"), "saving");
}

} // namespace
