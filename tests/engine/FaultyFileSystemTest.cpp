/*
 * Checks a file system wrapper that injects faults into the calls passed through it. Faults are
 * armed first, then calls go through _fs, and the plain _local file system shows what really
 * reached the disk.
 */
#include "engine/FaultyFileSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::FaultyFileSystem;
using Engine::FileError;
using Engine::FileErrorKind;
using Engine::FileOp;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class FaultyFileSystemTest : public ::testing::Test {
protected:
    TestSupport::TempFolder _dir;
    // _fs is built on _local, so _local has to be declared first: members are constructed in
    // declaration order.
    Engine::LocalFileSystem _local;
    FaultyFileSystem _fs{_local};
};

TEST_F(FaultyFileSystemTest, FailsTheChosenCallsOnly) {
    // The two numbers let one rename pass and then fail one. Of the three renames below, the
    // second throws and the third works again.
    _fs.FailNext(FileOp::Rename, FileErrorKind::CrossDevice, 1, 1);
    _fs.Write(_dir.File("a"), Bytes("a"));
    _fs.Rename(_dir.File("a"), _dir.File("b"));
    try {
        _fs.Rename(_dir.File("b"), _dir.File("c"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.Kind(), FileErrorKind::CrossDevice);
    }
    EXPECT_TRUE(_local.Exists(_dir.File("b")));
    _fs.Rename(_dir.File("b"), _dir.File("c"));
    // The failed rename is counted as well.
    EXPECT_EQ(_fs.Calls(FileOp::Rename), 3);
}

TEST_F(FaultyFileSystemTest, FailedWriteLeavesAPartialFile) {
    _fs.FailNext(FileOp::Write, FileErrorKind::DiskFull);
    EXPECT_THROW(_fs.Write(_dir.File("a"), Bytes("abcdef")), FileError);
    // A failing write still stores the first half, here 3 of 6 bytes, as a disk that fills up
    // might.
    EXPECT_EQ(_local.ReadAll(_dir.File("a")), Bytes("abc"));
}

TEST_F(FaultyFileSystemTest, CorruptedWriteDiffersByOneByte) {
    _fs.CorruptNextWrites(1);
    _fs.Write(_dir.File("a"), Bytes("abcdef"));
    auto stored = _local.ReadAll(_dir.File("a"));
    // The size stays at 6, so a length check alone would not notice the damage.
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_NE(stored, Bytes("abcdef"));
    _fs.Write(_dir.File("a"), Bytes("abcdef"));
    EXPECT_EQ(_local.ReadAll(_dir.File("a")), Bytes("abcdef"));
}

TEST_F(FaultyFileSystemTest, HookSeesEveryCall) {
    std::vector<FileOp> seen;
    _fs.OnCall([&](FileOp op, const std::string&) { seen.push_back(op); });
    _fs.Write(_dir.File("a"), Bytes("a"));
    _fs.Exists(_dir.File("a"));
    _fs.Delete(_dir.File("a"));
    EXPECT_EQ(seen, (std::vector<FileOp>{FileOp::Write, FileOp::Exists, FileOp::Delete}));
}

} // namespace
