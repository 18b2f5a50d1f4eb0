// The safe writer of a user's file: what a save keeps (links, permissions,
// owner, other names of the file), what it refuses, and that the old file
// survives every failure with no temporary file left beside it.

#include "base/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// Owner read and write plus group read, set on an existing file so the test sees whether a save
// keeps the mode.
constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

using testsupport::ReadBytes;
using testsupport::WriteBytes;

class SafeFileTest : public testsupport::ScratchFolderTest {
 public:
  // The names in the folder, to see that no temporary file stayed.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Only the top level is listed, so a file made inside a subfolder does not count as a
    // leftover.
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // Sorted so that two listings compare equal whatever order the directory yields.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Each name in the folder with the bytes of a plain file, or its kind.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      // symlink_status looks at the link itself, so a link is recorded with its target text
      // instead of being followed; folders and fifos become "(other)".
      const fs::file_status status = entry.symlink_status();
      files[entry.path().filename().string()] = fs::is_regular_file(status) ? ReadBytes(entry.path())
                                                : fs::is_symlink(status)    ? "-> " + fs::read_symlink(entry).string()
                                                                            : "(other)";
    }
    return files;
  }
  // Saves "neu" under `leaf`; the error message, or empty on success.
  std::string Save(const std::string& leaf) {
    // Only IoError is caught; any other exception escapes and fails the test.
    try {
      WriteFileSafely(PathOf(leaf), "neu");
      return {};
    } catch (const IoError& error) {
      return error.Message();
    }
  }
};

TEST_F(SafeFileTest, KeepsWhatTheSavedNameIs) {
  struct Case {
    const char* what;
    std::function<void(SafeFileTest&)> setUp;
    const char* save;
    std::function<void(SafeFileTest&)> check;
  };
  const Case cases[] = {
      {"a new file", [](SafeFileTest&) {}, "neu.txt",
       [](SafeFileTest& t) { EXPECT_EQ(ReadBytes(t.PathOf("neu.txt")), "neu"); }},
      {"an existing file keeps its permissions",
       [](SafeFileTest& t) {
         // The old content is longer than "neu", so a tail left from it would show when the file
         // is read back.
         WriteBytes(t.PathOf("alt.txt"), "alt und länger");
         fs::permissions(t.PathOf("alt.txt"), kReadWrite);
       },
       "alt.txt",
       [](SafeFileTest& t) {
         EXPECT_EQ(ReadBytes(t.PathOf("alt.txt")), "neu");
         EXPECT_EQ(fs::status(t.PathOf("alt.txt")).permissions(), kReadWrite);
       }},
      {"a link stays a link",
       [](SafeFileTest& t) {
         WriteBytes(t.PathOf("ziel.txt"), "alt");
         fs::create_symlink("ziel.txt", t.PathOf("link.txt"));
       },
       "link.txt",
       [](SafeFileTest& t) {
         EXPECT_TRUE(fs::is_symlink(t.PathOf("link.txt")));
         EXPECT_EQ(ReadBytes(t.PathOf("ziel.txt")), "neu");
       }},
      {"a dangling link through a second link makes its target",
       [](SafeFileTest& t) {
         // The outer link leads through sub/innen.txt to fehlt.txt, which resolves relative to
         // sub, so the save has to create sub/fehlt.txt.
         fs::create_directory(t.PathOf("sub"));
         fs::create_symlink("fehlt.txt", t.PathOf("sub/innen.txt"));
         fs::create_symlink("sub/innen.txt", t.PathOf("aussen.txt"));
       },
       "aussen.txt",
       [](SafeFileTest& t) {
         EXPECT_TRUE(fs::is_symlink(t.PathOf("aussen.txt")));
         EXPECT_TRUE(fs::is_symlink(t.PathOf("sub/innen.txt")));
         EXPECT_EQ(ReadBytes(t.PathOf("sub/fehlt.txt")), "neu");
       }},
      {"a file with two names keeps both",
       [](SafeFileTest& t) {
         WriteBytes(t.PathOf("eins.txt"), "alt und länger");
         // zwei.txt becomes a second name of the same file; equivalent then shows whether the save
         // wrote into that file or put a new one in its place.
         fs::create_hard_link(t.PathOf("eins.txt"), t.PathOf("zwei.txt"));
       },
       "eins.txt",
       [](SafeFileTest& t) {
         EXPECT_TRUE(fs::equivalent(t.PathOf("eins.txt"), t.PathOf("zwei.txt")));
         EXPECT_EQ(ReadBytes(t.PathOf("zwei.txt")), "neu");
       }},
  };
  // All cases share one fixture object, so the folder is rebuilt for each case by calling the
  // fixture's own hooks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();  // each case in a folder of its own
    SetUp();
    c.setUp(*this);
    const auto before = Names();
    EXPECT_EQ(Save(c.save), "");
    c.check(*this);
    auto after = Names();
    // A save under a name that did not exist adds exactly that name, so it is taken out before
    // counting; any other extra entry is a temporary file.
    if (before.size() < after.size()) {
      after.erase(std::remove(after.begin(), after.end(), c.save), after.end());
    }
    EXPECT_EQ(after.size(), before.size()) << "a temporary file stayed";
  }
}

TEST_F(SafeFileTest, RefusesWithTheReasonAndLeavesEverythingAsItWas) {
  struct Case {
    const char* save;
    std::function<void(SafeFileTest&)> setUp;
    const char* reason;
  };
  const Case cases[] = {
      {"fest.txt",
       [](SafeFileTest& t) {
         WriteBytes(t.PathOf("fest.txt"), "alt");
         // Read bits only, with no write bit for anyone.
         fs::permissions(t.PathOf("fest.txt"), fs::perms::owner_read | fs::perms::others_read);
       },
       "Die Datei ist schreibgeschützt"},
      {"schleife.txt",
       [](SafeFileTest& t) {
         // Two links naming each other form a loop that resolution can never end.
         fs::create_symlink("kreis.txt", t.PathOf("schleife.txt"));
         fs::create_symlink("schleife.txt", t.PathOf("kreis.txt"));
       },
       "Die symbolischen Verknüpfungen bilden eine Schleife"},
      {"ordner", [](SafeFileTest& t) { fs::create_directory(t.PathOf("ordner")); }, "Unter diesem Namen steht ein Ordner"},
      {"fifo", [](SafeFileTest& t) { ASSERT_EQ(::mkfifo(t.PathOf("fifo").c_str(), 0644), 0); },
       "Unter diesem Namen steht keine gewöhnliche Datei"},
      {"fehlt/x.txt", [](SafeFileTest&) {}, "Der Ordner existiert nicht"},
      {"datei/x.txt", [](SafeFileTest& t) { WriteBytes(t.PathOf("datei"), "alt"); },
       "Ein Teil des Pfades ist kein Ordner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    TearDown();  // each case in a folder of its own
    SetUp();
    c.setUp(*this);
    // Holds the bytes and link targets of every entry, so a refused save may neither change a file
    // nor leave anything new.
    const auto before = Snapshot();
    // The reason is framed by the full path of the file that could not be saved.
    EXPECT_EQ(Save(c.save), "Die Datei " + PathOf(c.save) + " konnte nicht gespeichert werden: " + c.reason);
    EXPECT_EQ(Snapshot(), before);
  }
}

// A write that fails half way (the file grows past the size limit) leaves
// the old file byte for byte, for a plain file as for one with two names.
TEST_F(SafeFileTest, FailedWriteKeepsTheOldBytes) {
  // 100 bytes, below the limit of 150, so the old files are written before any limit is set.
  const std::string old(100, 'a');
  WriteBytes(PathOf("plain.txt"), old);
  WriteBytes(PathOf("linked.txt"), old);
  // linked.txt gets a second name, other.txt, for the case of a file with two names.
  fs::create_hard_link(PathOf("linked.txt"), PathOf("other.txt"));
  const auto before = Names();
  for (const char* leaf : {"plain.txt", "linked.txt"}) {
    SCOPED_TRACE(leaf);
    std::string message;
    try {
      // The limit holds only inside this try block; the 200-byte write crosses 150 bytes part way
      // through.
      testsupport::FileSizeLimit limit(150);
      WriteFileSafely(PathOf(leaf), std::string(200, 'b'));
    } catch (const IoError& error) {
      message = error.Message();
    }
    EXPECT_EQ(message, "Die Datei " + PathOf(leaf) + " konnte nicht gespeichert werden: Die Datei wird zu groß");
    EXPECT_EQ(ReadBytes(PathOf(leaf)), old);
    // Unchanged names show that no temporary file stayed behind after the failure.
    EXPECT_EQ(Names(), before);
  }
}

TEST_F(SafeFileTest, KeepsTheOwnerWhereTheUserMay) {
  // Handing a file to another owner needs an effective user id of 0.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only the administrator may hand a file to someone else";
  }
  const std::string name = PathOf("fremd.txt");
  WriteBytes(name, "alt");
  // An owner and group other than root's, so a save run as root cannot keep them by chance.
  ASSERT_EQ(::chown(name.c_str(), 4321, 4322), 0);
  WriteFileSafely(name, "neu");
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
}

// Known codes map to a fixed German text; an unknown code falls back to "Systemfehler" with its
// number.
TEST(FileErrorReason, IsGermanForEveryCode) {
  EXPECT_EQ(FileErrorReason(ENOSPC), "Der Datenträger ist voll");
  EXPECT_EQ(FileErrorReason(EACCES), "Zugriff verweigert");
  EXPECT_EQ(FileErrorReason(12345), "Systemfehler 12345");
}

}  // namespace
}  // namespace base
