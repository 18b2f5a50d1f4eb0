#pragma once
// Tests of the files the program writes: each test works in a fresh folder
// of its own under the system's temporary folder, removed with everything in
// it afterwards, and reads and writes whole files byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The folder and the names in it are public, so the tables of cases a test
// runs can reach them through the fixture.
class ScratchFolderTest : public testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kk-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& leaf) const { return (folder_ / leaf).string(); }

  std::filesystem::path folder_;
};

}  // namespace testsupport
