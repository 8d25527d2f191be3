/*
 * Checks the file helpers against real files in a temporary folder: whole-file writes and reads,
 * leftovers of interrupted writes, files moved aside, and folders. A write goes to a temporary
 * file beside the target and is then renamed over it, so a failure before the rename leaves the
 * old contents in place. A scoped fault forces that failure, and ErrorCapture collects the logged
 * errors so that tests can tell a quiet result from a logged one.
 */
#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file_testing.h"
#include "engine/io/directory.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

TEST(AtomicFile, WritesAndReadsBinaryBytes) {
  test::TempDir dir;
  // The length is given because the zero byte would otherwise end the string after "a".
  std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(write_file_atomic(dir / "f.bin", bytes));
  EXPECT_EQ(read_file(dir / "f.bin"), bytes);
  EXPECT_TRUE(file_exists(dir / "f.bin"));
}

TEST(AtomicFile, ReplacesAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  ASSERT_TRUE(write_text(dir / "f.txt", "old"));
  ASSERT_TRUE(write_text(dir / "f.txt", "new"));
  EXPECT_EQ(read_file(dir / "f.txt"), "new");
  // A single entry shows that the temporary file became the target and was not left beside it.
  EXPECT_EQ(list_folder(dir.path()).size(), 1u);
}

TEST(AtomicFile, EmptyFile) {
  test::TempDir dir;
  ASSERT_TRUE(write_file_atomic(dir / "empty", ""));
  // An empty file reads as an empty string, which is different from the nullopt of a missing one.
  EXPECT_EQ(read_file(dir / "empty"), "");
}

// A missing file is a normal answer, so nothing may be logged; the folder case below does log.
TEST(AtomicFile, MissingFileReadsNulloptWithoutError) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_EQ(read_file(dir / "nope"), std::nullopt);
  EXPECT_FALSE(file_exists(dir / "nope"));
  EXPECT_TRUE(errors.errors().empty());
}

TEST(AtomicFile, ReadingAFolderFailsLogged) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_EQ(read_file(dir.path()), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot read file: "));
}

TEST(AtomicFile, MissingFolderFailsLogged) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_FALSE(write_file_atomic(dir / "no" / "such" / "f.txt", "x"));
  EXPECT_TRUE(errors.contains("Cannot write file: "));
}

TEST(AtomicFile, CrashBeforeRenameKeepsTheOldFile) {
  test::TempDir dir;
  ASSERT_TRUE(write_text(dir / "save.txt", "old contents"));
  {
    // The fault lasts until the end of this block, so the write after it runs normally.
    testing::ScopedAtomicWriteFault fault(testing::AtomicWriteFault::kStopBeforeRename);
    ErrorCapture errors;
    EXPECT_FALSE(write_text(dir / "save.txt", "new contents that never land"));
    EXPECT_TRUE(errors.contains("Cannot write file: "));
  }
  EXPECT_EQ(read_file(dir / "save.txt"), "old contents");
  // The leftover temporary file is beside it, as after a real crash ...
  EXPECT_EQ(list_folder(dir.path()).size(), 2u);
  // ... and does not stop the next write.
  ASSERT_TRUE(write_text(dir / "save.txt", "next"));
  EXPECT_EQ(read_file(dir / "save.txt"), "next");
}

TEST(AtomicFile, TemporariesOfInterruptedWritesAreRemovedAndNothingElse) {
  test::TempDir dir;
  {
    testing::ScopedAtomicWriteFault fault(testing::AtomicWriteFault::kStopBeforeRename);
    ErrorCapture errors;
    // Each cut-off write leaves a temporary under its own name, so three remain.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(write_text(dir / "save.txt", "cut short"));
  }
  // Names that come close to those of the temporaries, plus the target itself. With the three
  // leftovers that makes seven files, and only the three may go.
  for (const char* other : {"save.txt.tmpfile", "save.txt.backup.tmp-1", "other.txt.tmp-1", "save.txt"})
    ASSERT_TRUE(write_text(dir / other, "kept"));
  EXPECT_EQ(list_folder(dir.path()).size(), 7u);
  EXPECT_EQ(remove_stale_temporaries(dir / "save.txt"), 3);
  EXPECT_EQ(list_folder(dir.path()).size(), 4u);
  // A folder that does not exist counts as nothing to remove.
  EXPECT_EQ(remove_stale_temporaries(dir / "missing" / "save.txt"), 0);
}

// Opening a FIFO for reading normally blocks until a writer appears, so a plain read would hang
// the test here.
TEST(AtomicFile, AFifoIsRefusedWithoutWaitingForAWriter) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  ErrorCapture errors;
  EXPECT_EQ(read_file(dir / "pipe"), std::nullopt);
  EXPECT_TRUE(errors.contains("not a regular file"));
}

TEST(AtomicFile, MoveAsideKeepsEveryFileUnderAFreshName) {
  test::TempDir dir;
  ErrorCapture errors;
  std::vector<std::filesystem::path> kept;
  // The second round moves a file of the same name aside again; the first copy must not be
  // overwritten.
  for (const char* bytes : {"first", "second"}) {
    ASSERT_TRUE(write_text(dir / "save.dat", bytes));
    std::optional<std::filesystem::path> aside = move_aside(dir / "save.dat", "unreadable");
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->filename().string().starts_with("save.dat.unreadable-")) << *aside;
    EXPECT_EQ(read_file(*aside), bytes);
    kept.push_back(*aside);
  }
  EXPECT_NE(kept[0], kept[1]);
  EXPECT_FALSE(file_exists(dir / "save.dat"));
  EXPECT_FALSE(move_aside(dir / "save.dat", "unreadable"));  // nothing there
}

TEST(AtomicFile, KeepsTheModeOfTheReplacedFile) {
  test::TempDir dir;
  ASSERT_TRUE(write_text(dir / "f", "a"));
  // The mask leaves only the permission bits. A new file starts at 0644; after the change to 0600,
  // replacing it must not widen access again.
  EXPECT_EQ(std::filesystem::status(dir / "f").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0644));
  std::filesystem::permissions(dir / "f", std::filesystem::perms(0600));
  ASSERT_TRUE(write_text(dir / "f", "b"));
  EXPECT_EQ(std::filesystem::status(dir / "f").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0600));
}

TEST(AtomicFile, MakeDirsAndRemove) {
  test::TempDir dir;
  EXPECT_TRUE(make_dirs(dir / "a" / "b" / "c"));
  // Success means that the folder exists afterwards, not that this call created it.
  EXPECT_TRUE(make_dirs(dir / "a" / "b" / "c"));  // already there
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b" / "c"));
  ASSERT_TRUE(write_text(dir / "a" / "f", "x"));
  EXPECT_TRUE(remove_file(dir / "a" / "f"));
  EXPECT_FALSE(file_exists(dir / "a" / "f"));
  EXPECT_TRUE(remove_file(dir / "a" / "f"));  // nothing there: fine
  ASSERT_TRUE(write_text(dir / "a" / "file", "x"));
  ErrorCapture errors;
  EXPECT_FALSE(make_dirs(dir / "a" / "file" / "sub"));  // a file is in the way
  EXPECT_TRUE(errors.contains("Cannot create folder: "));
}

}  // namespace
}  // namespace engine
