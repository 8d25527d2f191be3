/*
 * Lists temporary folders and compares the result, as paths relative to the folder, with an exact
 * sequence, so order counts as much as content. A folder that cannot be listed gives an empty list
 * plus a log message.
 */
#include "engine/io/directory.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

// The base is cut off by comparing the path text alone, so a link stays under its own name and is
// not resolved. Forward slashes are used on each platform.
std::vector<std::string> relative(const std::vector<std::filesystem::path>& paths,
                                  const std::filesystem::path& base) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(p.lexically_relative(base).generic_string());
  return out;
}

TEST(Directory, DepthFirstSortedWithHiddenEntries) {
  test::TempDir dir;
  // Names sort by byte value: the dot (46) comes before Z (90) and Z before a (97), so ".hidden"
  // and "Z" precede "a", and "B.txt" precedes "z.txt".
  for (const char* f : {"b.txt", ".hidden", "a/z.txt", "a/.dot/inner", "a/B.txt", "c/d/e/f.txt", "Z"}) {
    std::filesystem::path p = dir / f;
    ASSERT_TRUE(make_dirs(p.parent_path()));
    ASSERT_TRUE(write_text(p, f));
  }
  ASSERT_TRUE(make_dirs(dir / "empty"));
  EXPECT_EQ(relative(list_files_recursive(dir.path()), dir.path()),
            (std::vector<std::string>{".hidden", "Z", "a", "a/.dot", "a/.dot/inner", "a/B.txt", "a/z.txt",
                                      "b.txt", "c", "c/d", "c/d/e", "c/d/e/f.txt", "empty"}));
  EXPECT_EQ(relative(list_folder(dir.path()), dir.path()),
            (std::vector<std::string>{".hidden", "Z", "a", "b.txt", "c", "empty"}));
}

TEST(Directory, LinksToFoldersAreNotFollowed) {
  test::TempDir dir;
  ASSERT_TRUE(make_dirs(dir / "real"));
  ASSERT_TRUE(write_text(dir / "real" / "f", "x"));
  // The link points at the folder it lies in, so following it would list real/loop/loop and so on.
  // It is listed as an entry and not entered.
  std::filesystem::create_directory_symlink(dir / "real", dir / "real" / "loop");
  EXPECT_EQ(relative(list_files_recursive(dir.path()), dir.path()),
            (std::vector<std::string>{"real", "real/f", "real/loop"}));
}

TEST(Directory, MissingFolderIsEmptyAndLogged) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_TRUE(list_files_recursive(dir / "missing").empty());
  EXPECT_TRUE(errors.contains("Cannot list folder: "));
  EXPECT_TRUE(errors.contains("missing"));
}

TEST(Directory, EmptyFolder) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_TRUE(list_files_recursive(dir.path()).empty());
  // An empty folder and a missing one both give an empty list; the log is what tells them apart.
  EXPECT_TRUE(errors.errors().empty());
}

}  // namespace
}  // namespace engine
