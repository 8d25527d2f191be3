/*
 * Builds small folder trees and checks which one find_data_root picks. The places are an
 * environment variable, a folder relative to the binary, and a source tree whose path is recorded
 * in a text file beside the binary. A folder counts as a root if it holds each marker. The lookup
 * gives either a root with its kind or a list of the places tried, from which error_text() makes
 * the message.
 */
#include "engine/io/data_root.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

// A prefix with an installed copy, a build folder pointing at a source tree, and a
// folder that lacks one of the markers.
class DataRootSearchTest : public ::testing::Test {
 protected:
  // The binary folders matter by their position: from prefix/bin, "../share/game" leads to
  // prefix/share/game, while from tree/build/bin it leads nowhere and the recorded path is needed.
  void SetUp() override {
    make_root(dir / "prefix/share/game");
    std::filesystem::create_directories(dir / "prefix/bin");
    make_root(dir / "tree");
    std::filesystem::create_directories(dir / "tree/build/bin");
    // The recorded path ends with a line break, which must not become part of the folder name. The
    // stream is a temporary, so the file is closed and complete after this statement.
    std::ofstream(dir / "tree/build/bin/source_tree.txt") << (dir / "tree").string() << "\n";
    std::filesystem::create_directories(dir / "half/assets");
  }

  static void make_root(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "assets");
    std::filesystem::create_directories(root / "src");
  }

  // An env of nullopt means the variable is not set, while an empty string means it is set to
  // nothing. The value is passed in, so the tests do not depend on the real environment.
  DataRootSearch search(const std::filesystem::path& binary_dir, std::optional<std::string> env = {}) const {
    DataRootSearch s;
    s.env_name = "GAME_DATA";
    s.env_value = std::move(env);
    s.binary_dir = binary_dir;
    s.installed_from_binary = "../share/game";
    s.source_tree_file = "source_tree.txt";
    s.markers = {"assets", "src"};
    return s;
  }

  test::TempDir dir;
};

TEST_F(DataRootSearchTest, PlacesAreTriedInOrder) {
  const std::filesystem::path installed = dir / "prefix/bin";
  const std::filesystem::path build = dir / "tree/build/bin";
  struct Case {
    const char* name;
    std::filesystem::path binary_dir;
    std::optional<std::string> env;
    std::filesystem::path expected;
    DataRootKind kind;
  };
  const Case cases[] = {
      {"installed beats the source tree", installed, std::nullopt, dir / "prefix/share/game",
       DataRootKind::INSTALLED},
      {"uninstalled build", build, std::nullopt, dir / "tree", DataRootKind::SOURCE_TREE},
      {"an empty variable counts as unset", build, "", dir / "tree", DataRootKind::SOURCE_TREE},
      {"the variable beats both", installed, (dir / "tree").string(), dir / "tree",
       DataRootKind::ENVIRONMENT},
  };
  for (const Case& c : cases) {
    const DataRootLookup lookup = find_data_root(search(c.binary_dir, c.env));
    // This has to stop the test on failure, since the next lines read through lookup.root.
    ASSERT_TRUE(lookup.root) << c.name << ": " << lookup.error_text();
    // The path found is in canonical form, so the expected one is put through the same step;
    // otherwise a ".." or a link in the temporary folder's path would make equal folders differ.
    EXPECT_EQ(lookup.root->path, std::filesystem::weakly_canonical(c.expected)) << c.name;
    EXPECT_EQ(lookup.root->kind, c.kind) << c.name;
  }
}

TEST_F(DataRootSearchTest, AWrongVariableIsReportedNotPassedOver) {
  // An installed copy exists, but the player asked for another folder.
  const DataRootLookup lookup = find_data_root(search(dir / "prefix/bin", (dir / "half").string()));
  EXPECT_FALSE(lookup.root);
  // One entry shows that the search ended at the variable and did not go on to the installed copy,
  // which would have matched.
  ASSERT_EQ(lookup.tried.size(), 1u);
  EXPECT_NE(lookup.tried[0].find("GAME_DATA=" + (dir / "half").string()), std::string::npos);
  EXPECT_NE(lookup.tried[0].find("(no src)"), std::string::npos);
}

TEST_F(DataRootSearchTest, NoRootNamesEveryPlaceTried) {
  std::filesystem::create_directories(dir / "elsewhere/bin");
  // Neither the installed folder nor the record file exists here, so the search goes through the
  // three places and the message must name each of them.
  const DataRootLookup lookup = find_data_root(search(dir / "elsewhere/bin"));
  EXPECT_FALSE(lookup.root);
  const std::string text = lookup.error_text();
  EXPECT_NE(text.find("GAME_DATA (not set)"), std::string::npos) << text;
  EXPECT_NE(text.find((dir / "elsewhere/share/game").string() + " (no such folder)"), std::string::npos)
      << text;
  EXPECT_NE(text.find((dir / "elsewhere/bin/source_tree.txt").string()), std::string::npos) << text;

  // A recorded source tree that has since lost its content.
  std::ofstream(dir / "elsewhere/bin/source_tree.txt") << (dir / "half").string();
  const DataRootLookup stale = find_data_root(search(dir / "elsewhere/bin"));
  EXPECT_FALSE(stale.root);
  EXPECT_NE(stale.error_text().find((dir / "half").string() + " (no src)"), std::string::npos);

  // With an empty binary folder the two places that depend on it cannot be worked out, and the
  // message says so instead of naming paths.
  const DataRootLookup unknown = find_data_root(search({}));
  EXPECT_FALSE(unknown.root);
  EXPECT_NE(unknown.error_text().find("location is unknown"), std::string::npos);
}

}  // namespace
}  // namespace engine
