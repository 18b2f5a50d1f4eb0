/*
 * Tests saving and loading the settings file. A save writes a marker line, a section line, a count
 * and the three input texts, each ended by CR LF and encoded in Windows-1252. A successful load or
 * save records the name as the current file. ReadFrom feeds bytes straight to ReadSettings through
 * a string stream for the line-rule cases, while SettingsFileTest runs in a scratch folder for
 * real files. The failure cases check the German message, that the current name stays, and that
 * the old file survives unchanged.
 */
#include "loan/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

#include "base/error.h"
#include "loan/windows1252.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace loan {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Parses bytes held in memory, with no file and no current name involved.
SettingsLoadResult ReadFrom(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadSettings(in);
}

class SettingsFileTest : public testsupport::ScratchFolderTest {
 protected:
  // A fresh SettingsFile for each test. The refusal and failure tests check that its current name
  // changes only on success.
  SettingsFile file_;
};

TEST_F(SettingsFileTest, SavedTextsLoadBackExactlyAsTyped) {
  const std::string name = PathOf("kredit.KRD");
  file_.SaveSettings(name, {"100000", "8,5", "1000"});
  // The count line holds 3, the number of values that follow.
  EXPECT_EQ(ReadBytes(name), "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n100000\r\n8,5\r\n1000\r\n");
  EXPECT_EQ(file_.CurrentFileName(), name);

  // A second instance shows that the values come from the file, not from state kept in file_.
  SettingsFile other;
  const SettingsLoadResult loaded = other.LoadSettings(name);
  EXPECT_EQ(loaded.refusal, "");
  EXPECT_EQ(loaded.inputs, (LoanInputs{"100000", "8,5", "1000"}));
  EXPECT_EQ(other.CurrentFileName(), name);
}

TEST_F(SettingsFileTest, TextsAreStoredInWindows1252) {
  const std::string name = PathOf("umlaut.KRD");
  // A character outside Windows-1252 is stored as "?", so the third text does not read back as
  // typed.
  file_.SaveSettings(name, {"Grüße €", "5 ½ %", "日本 ok"});
  EXPECT_EQ(ReadBytes(name),
            "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\nGr\xFC\xDF" "e \x80\r\n5 \xBD %\r\n?? ok\r\n");
  EXPECT_EQ(SettingsFile().LoadSettings(name).inputs, (LoanInputs{"Grüße €", "5 ½ %", "?? ok"}));
}

TEST(Windows1252, EveryByteReadsBackAsItWasWritten) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    all += static_cast<char>(byte);
  }
  // Decoding and then encoding all 256 byte values gives them back unchanged, so no byte is lost
  // in a round trip.
  EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);
  EXPECT_EQ(DecodeWindows1252("\x80\x9F\xE4"), "€Ÿä");
  // Bytes that are not UTF-8 (a lone continuation byte, a cut sequence, an
  // encoded surrogate, an overlong form) and characters beyond the set.
  EXPECT_EQ(EncodeWindows1252("a\x80" "b\xC3"), "a?b?");
  // Invalid UTF-8 gives one "?" per byte (three for the encoded surrogate, two for the overlong
  // form). The four-byte character outside the set gives a single "?", and a character in the set
  // becomes its one byte.
  EXPECT_EQ(EncodeWindows1252("\xED\xA0\x80|\xC0\xAF|\xF0\x9F\x98\x80|\xE2\x80\x94"), "???|??|?|\x97");
}

struct ReadCase {
  const char* name;
  std::string bytes;
  bool refused;
  // nullopt where the bytes leave the inputs unset, whether or not the file is refused.
  std::optional<LoanInputs> inputs;
};

class ReadSettingsTest : public testing::TestWithParam<ReadCase> {};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

TEST_P(ReadSettingsTest, FollowsTheLineRules) {
  const ReadCase& c = GetParam();
  const SettingsLoadResult result = ReadFrom(c.bytes);
  // A refusal always carries this one text; no refusal means empty text.
  EXPECT_EQ(result.refusal, c.refused ? "Diese Datei kann nicht gelesen werden!" : "");
  EXPECT_EQ(result.inputs, c.inputs);
}

const std::string kHead = "KALVO-KREDIT\r\n";

// The marker must match exactly, with no other case and no trailing blank. A CR, with any LF right
// after it, ends a line, so LF-only text is one line without a marker and a lone LF stays inside a
// value. Code 26 ends reading. A later section replaces an earlier one, the count line is not
// read, and missing value lines read as empty.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    testing::Values(
        ReadCase{"ValueCountIsNotLookedAt", kHead + "[STAMMDATEN]\r\n7\r\na\r\nb\r\nc\r\n", false,
                 LoanInputs{"a", "b", "c"}},
        ReadCase{"LaterSectionWins",
                 kHead + "\r\n[STAMMDATEN]\r\n3\r\n1\r\n2\r\n3\r\n[STAMMDATEN]\r\n3\r\n4\r\n5\r\n6\r\n",
                 false, LoanInputs{"4", "5", "6"}},
        ReadCase{"MarkerInLowerCase", "kalvo-kredit\r\n[STAMMDATEN]\r\n3\r\n1\r\n2\r\n3\r\n", true,
                 std::nullopt},
        ReadCase{"MarkerWithTrailingBlank", "KALVO-KREDIT \r\n[STAMMDATEN]\r\n3\r\n1\r\n2\r\n3\r\n",
                 true, std::nullopt},
        ReadCase{"LinefeedOnlyIsOneLongLine", "KALVO-KREDIT\n[STAMMDATEN]\n3\n1\n2\n3\n", true,
                 std::nullopt},
        ReadCase{"CarriageReturnOnlyEndsLines", "KALVO-KREDIT\r[STAMMDATEN]\r3\r1\r2\r3\r", false,
                 LoanInputs{"1", "2", "3"}},
        ReadCase{"EmptyFile", "", true, std::nullopt},
        ReadCase{"MarkerWithoutLineEnd", "KALVO-KREDIT", false, std::nullopt},
        ReadCase{"NoSectionChangesNothing", kHead + "STAMMDATEN\r\n3\r\n1\r\n2\r\n3\r\n", false,
                 std::nullopt},
        ReadCase{"MissingValueLinesAreEmpty", kHead + "[STAMMDATEN]\r\n3\r\n100\r\n", false,
                 LoanInputs{"100", "", ""}},
        ReadCase{"Code26EndsTheFile", kHead + "[STAMMDATEN]\r\n3\r\n1\x1A" "2\r\n3\r\n", false,
                 LoanInputs{"1", "", ""}},
        ReadCase{"Code26BeforeTheMarker", "\x1A" + kHead, true, std::nullopt},
        ReadCase{"ValuesKeepBlanksAndOddBytes", kHead + "[STAMMDATEN]\r\n3\r\n 1,5 \r\n\t\r\n\xE4\n\r\n",
                 false, LoanInputs{" 1,5 ", "\t", "ä\n"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ReadSettings, LinesHaveNoLengthLimit) {
  // Lines of 1 MiB, one skipped before the section and one kept as a value, are read whole.
  const std::string longText(1 << 20, '7');
  const std::string skipped(1 << 20, 'x');
  const SettingsLoadResult result =
      ReadFrom(kHead + skipped + "\r\n[STAMMDATEN]\r\n3\r\n" + longText + "\r\n8\r\n9\r\n");
  EXPECT_EQ(result.inputs, (LoanInputs{longText, "8", "9"}));
}

TEST_F(SettingsFileTest, RefusedOrMissingFileKeepsTheCurrentName) {
  const std::string good = PathOf("good.KRD");
  file_.SaveSettings(good, {"1", "2", "3"});
  const std::string foreign = PathOf("foreign.txt");
  WriteBytes(foreign, "hello\r\n");

  // A foreign file, a missing file and the folder itself are refused alike.
  for (const std::string& name : {foreign, PathOf("missing.KRD"), folder_.string()}) {
    SCOPED_TRACE(name);
    const SettingsLoadResult result = file_.LoadSettings(name);
    EXPECT_EQ(result.refusal, "Diese Datei kann nicht gelesen werden!");
    EXPECT_EQ(result.inputs, std::nullopt);
    EXPECT_EQ(file_.CurrentFileName(), good);
  }
}

// A name is never cut to another file's name: past 259 characters (counted
// as characters, not bytes) it is refused.
TEST_F(SettingsFileTest, NamesLongerThan259CharactersAreRefused) {
  // 100 "ü" take 200 bytes but count as 100 characters, so the path exceeds 259 bytes while
  // staying within 259 characters.
  std::string umlauts;
  for (int i = 0; i < 100; ++i) {
    umlauts += "ü";
  }
  fs::create_directories(folder_ / umlauts / umlauts);
  const std::string accepted = PathOf(umlauts + "/" + umlauts + "/a.KRD");
  ASSERT_GT(accepted.size(), 259u);
  file_.SaveSettings(accepted, {"1", "2", "3"});
  EXPECT_EQ(SettingsFile().LoadSettings(accepted).inputs, (LoanInputs{"1", "2", "3"}));

  const std::string prefix = PathOf("");
  // Padded to exactly 260 characters, one past the limit.
  const std::string tooLong = prefix + std::string(260 - prefix.size(), 'k');
  try {
    file_.SaveSettings(tooLong, {"4", "5", "6"});
    ADD_FAILURE() << "no error";
  } catch (const base::IoError& error) {
    EXPECT_EQ(error.Message(),
              "Die Datei " + tooLong + " konnte nicht gespeichert werden: Der Name ist länger als 259 Zeichen");
  }
  EXPECT_EQ(file_.CurrentFileName(), accepted);
  // The name is refused outright, not cut to 259 characters and saved under that shorter name.
  EXPECT_FALSE(fs::exists(tooLong.substr(0, 259)));

  const std::string existing = tooLong.substr(0, 259);
  file_.SaveSettings(existing, {"7", "8", "9"});
  // The 260-character name is refused on load too, even though its first 259 characters name an
  // existing file.
  EXPECT_EQ(file_.LoadSettings(existing + "x").refusal, "Diese Datei kann nicht gelesen werden!");
}

// A failed save leaves the old file whole, keeps the current name and says why.
TEST_F(SettingsFileTest, FailedSaveKeepsTheOldFile) {
  const std::string name = PathOf("kredit.KRD");
  file_.SaveSettings(name, {"100000", "8", "1000"});
  const std::string oldBytes = ReadBytes(name);

  std::string message;
  try {
    // The write itself fails.
    testsupport::FileSizeLimit limit(8);
    file_.SaveSettings(PathOf("kredit.KRD"), {"250000", "7,5", "1770.83"});
  } catch (const base::IoError& error) {
    message = error.Message();
  }

  EXPECT_EQ(message, "Die Datei " + name + " konnte nicht gespeichert werden: Die Datei wird zu groß");
  EXPECT_EQ(ReadBytes(name), oldBytes);
  // Only kredit.KRD remains in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
      << "the temporary file is removed";
}

TEST_F(SettingsFileTest, ReadOnlyFileIsRefusedAndStaysAsItWas) {
  const std::string name = PathOf("fest.KRD");
  file_.SaveSettings(name, {"100000", "8", "1000"});
  const std::string oldBytes = ReadBytes(name);
  // Read-only for everyone; the save must fail and leave both the bytes and these permissions as
  // they were.
  fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    file_.SaveSettings(name, {"1", "2", "3"});
    ADD_FAILURE() << "no error";
  } catch (const base::IoError& error) {
    EXPECT_EQ(error.Message(), "Die Datei " + name + " konnte nicht gespeichert werden: Die Datei ist schreibgeschützt");
  }
  EXPECT_EQ(ReadBytes(name), oldBytes);
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderFails) {
  const std::string first = PathOf("first.KRD");
  file_.SaveSettings(first, {"1", "2", "3"});
  // A plain file named plain makes the second path run through something that is not a folder.
  WriteBytes(PathOf("plain"), "not a folder");

  const std::pair<std::string, std::string> cases[] = {
      {PathOf("nowhere/x.KRD"), "Der Ordner existiert nicht"},
      {PathOf("plain/x.KRD"), "Ein Teil des Pfades ist kein Ordner"},
  };
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name);
    try {
      file_.SaveSettings(name, {"1", "2", "3"});
      ADD_FAILURE() << "no error";
    } catch (const base::IoError& error) {
      EXPECT_EQ(error.Message(), "Die Datei " + name + " konnte nicht gespeichert werden: " + reason);
    }
    // Neither failure replaces the current name set by the first save.
    EXPECT_EQ(file_.CurrentFileName(), first);
  }
}

TEST_F(SettingsFileTest, SaveThroughALinkReplacesItsTarget) {
  const std::string target = PathOf("target.KRD");
  const std::string link = PathOf("link.KRD");
  WriteBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(target, link);

  file_.SaveSettings(link, {"1", "2", "3"});
  // The save writes through the link: the link stays a link, the target gets the new bytes and
  // keeps its permissions, and the current name is the link's own.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n1\r\n2\r\n3\r\n");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(file_.CurrentFileName(), link);
}

}  // namespace
}  // namespace loan
