/*
 * Tests the paged byte store: TBXPageList keeps page records in a TBXStream, which stays in memory
 * up to a size given at construction and then moves to a temporary file. Tests build lists with
 * Add, write the 124-byte header with WriteHeader and read all bytes back, or save and reopen them
 * through Open. RefusesDamagedFiles patches single fields of a sound file and expects each listed
 * damage to be refused with kInvalidReportFile. Open takes a callback for each page, which lets a
 * test refuse a page by its content.
 */
#include "report/page_list.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "report/errors.h"

namespace report {
namespace {

using Bytes = std::vector<uint8_t>;

// Each byte is page * 31 + i % 7, cut to 8 bits, so pages of equal size still differ: page 1
// repeats 31 to 37, page 2 repeats 62 to 68.
Bytes PageBytes(int page, size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<uint8_t>(page * 31 + i % 7);
  }
  return bytes;
}

// Sizes the buffer from the stream and reads from offset 0, so it returns every byte written,
// header included.
Bytes AllBytes(TBXStream& stream) {
  Bytes bytes(stream.Size());
  stream.Seek(0);
  EXPECT_TRUE(stream.Read(bytes));
  return bytes;
}

// A report of `pages` pages as file bytes.
Bytes ReportBytes(int pages, bool compression) {
  // Page n gets 40 + n bytes, so records differ in size and a wrong offset shows.
  TBXPageList list(std::make_unique<TBXStream>(100000), compression);
  for (int page = 1; page <= pages; ++page) {
    list.Add(PageBytes(page, 40 + page));
  }
  list.WriteHeader();
  return AllBytes(list.Stream());
}

class PageListFile : public ::testing::Test {
 protected:
  // Writes the bytes to report.bxp in the temporary folder, replacing earlier content, and returns
  // its path for a file-backed TBXStream.
  std::string Write(const Bytes& bytes) {
    const QString name = dir_.filePath(QStringLiteral("report.bxp"));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return name.toStdString();
  }
  std::unique_ptr<TBXPageList> Open(const Bytes& bytes) {
    // The page callback throws ReportFileError for a page whose first byte is 0xEE; the picture
    // case in RefusesDamagedFiles relies on this.
    return TBXPageList::Open(std::make_unique<TBXStream>(Write(bytes)), [](std::span<const uint8_t> page) {
      if (!page.empty() && page[0] == 0xEE) {
        throw ReportFileError("bad picture");
      }
    });
  }
  QTemporaryDir dir_;
};

TEST(PageList, OnePageUncompressedLayout) {
  const Bytes page = PageBytes(1, 50);
  const Bytes file = ReportBytes(1, false);
  // 124 header bytes, 12 bytes of record framing, and the 41 page bytes that ReportBytes gives
  // page 1.
  ASSERT_EQ(file.size(), 124u + 12 + 41);
  EXPECT_EQ(GetU32(&file[0]), 212u << 16 | 3u);
  EXPECT_EQ(GetU32(&file[8]), 1u);
  EXPECT_EQ(file[21], 0);
  // The first record starts at 124 with its page number, then at 128 the offset of the next
  // record, here the file end; the record's last four bytes point back to its start.
  EXPECT_EQ(GetU32(&file[124]), 1u);
  EXPECT_EQ(GetU32(&file[128]), file.size());
  EXPECT_EQ(GetU32(&file[file.size() - 4]), 124u);
  // Byte 21 is the compression flag: 0 for plain pages, 1 for compressed.
  EXPECT_EQ(ReportBytes(1, true)[21], 1);
}

TEST(PageList, NavigatesForwardAndBackward) {
  for (bool compression : {false, true}) {
    SCOPED_TRACE(compression);
    TBXPageList list(std::make_unique<TBXStream>(100000), compression);
    for (int page = 1; page <= 5; ++page) {
      list.Add(PageBytes(page, 300));
    }
    // Reads jump both ways and repeat a page, in both modes, so a result must not depend on the
    // page read before it.
    for (int page : {1, 5, 2, 3, 4, 1, 4, 2, 2}) {
      EXPECT_EQ(list.Get(page), PageBytes(page, 300)) << page;
    }
    // Pages count from 1; page 0 and one past the count give no value.
    EXPECT_FALSE(list.Get(0));
    EXPECT_FALSE(list.Get(6));
    // Adding after reading still appends.
    list.Add(PageBytes(6, 10));
    EXPECT_EQ(list.Get(6), PageBytes(6, 10));
    EXPECT_EQ(list.Get(3), PageBytes(3, 300));
  }
}

TEST(Stream, MovesIntoATemporaryFileAndRemovesIt) {
  std::string fileName;
  {
    // With a threshold of 100000 bytes, writing exactly that much keeps the data in memory; three
    // more bytes move it into a file.
    TBXStream stream(100000);
    const Bytes first = PageBytes(1, 100000);
    stream.Write(first);
    EXPECT_FALSE(stream.InFile());
    stream.Write(Bytes{1, 2, 3});
    ASSERT_TRUE(stream.InFile());
    fileName = stream.FileName();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(fileName)));
    Bytes expected = first;
    expected.insert(expected.end(), {1, 2, 3});
    EXPECT_EQ(AllBytes(stream), expected);
    Bytes beyond(1);
    // Past the end, reading one byte and seeking one beyond the size both fail.
    EXPECT_FALSE(stream.Read(beyond));
    EXPECT_FALSE(stream.Seek(expected.size() + 1));
  }
  // Leaving the scope destroys the stream, which must delete its temporary file.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(fileName)));
}

TEST_F(PageListFile, SavesAndOpensAgain) {
  for (bool compression : {false, true}) {
    // A 1000-byte threshold with five 400-byte pages forces the stream into a file before Save.
    TBXPageList list(std::make_unique<TBXStream>(1000), compression);
    for (int page = 1; page <= 5; ++page) {
      list.Add(PageBytes(page, 400));
    }
    list.WriteHeader();
    const std::string name = dir_.filePath(QStringLiteral("saved.bxp")).toStdString();
    list.Save(name);
    // The list stays readable after Save; the saved file is reopened with a callback that accepts
    // every page, then read from last to first.
    EXPECT_EQ(list.Get(5), PageBytes(5, 400));
    auto loaded = TBXPageList::Open(std::make_unique<TBXStream>(name), [](std::span<const uint8_t>) {});
    EXPECT_EQ(loaded->PageCount(), 5);
    EXPECT_EQ(loaded->Compression(), compression);
    for (int page = 5; page >= 1; --page) {
      EXPECT_EQ(loaded->Get(page), PageBytes(page, 400));
    }
  }
}

TEST_F(PageListFile, FailedSaveIsAnError) {
  TBXPageList list(std::make_unique<TBXStream>(1000), false);
  list.Add(PageBytes(1, 10));
  // A save into a missing folder or onto an existing folder must both throw ReportFileError and
  // leave the list's page intact.
  EXPECT_THROW(list.Save(dir_.filePath(QStringLiteral("missing/report.bxp")).toStdString()), ReportFileError);
  // A folder in the way of the file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken")));
  EXPECT_THROW(list.Save(dir_.filePath(QStringLiteral("taken")).toStdString()), ReportFileError);
  EXPECT_EQ(list.Get(1), PageBytes(1, 10));
}

TEST_F(PageListFile, RefusesDamagedFiles) {
  const Bytes sound = ReportBytes(3, false);
  const Bytes soundCompressed = ReportBytes(2, true);
  // Record 1's next-offset field gives where record 2 starts, so four bytes before it is record
  // 1's trailing start, patched to 0 below.
  const uint32_t second = GetU32(&sound[128]);  // start of record 2
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const auto patched = [](Bytes bytes, size_t at, uint32_t value) {
    PutU32(&bytes[at], value);
    return bytes;
  };
  const auto cut = [](Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
  };
  Bytes foreign = sound;
  foreign[0] = 'P';
  Bytes badFlag = sound;
  badFlag[21] = 2;
  Bytes trailing = sound;
  trailing.push_back(0);
  Bytes badPicture = sound;
  // The first data byte of page 1, after its page number and next offset, set to the 0xEE that the
  // callback refuses.
  badPicture[124 + 8] = 0xEE;
  Bytes flagged = sound;
  flagged[21] = 1;  // says compressed, holds plain pages
  const Case cases[] = {
      {"empty", {}},
      {"header cut short", cut(sound, 100)},
      {"foreign mark", foreign},
      {"compression flag 2", badFlag},
      {"page count beyond the file size", patched(sound, 8, 0x7FFFFFFF)},
      {"page count above the records", patched(sound, 8, 4)},
      {"page count below the records", patched(sound, 8, 2)},
      {"wrong page number", patched(sound, 124, 2)},
      {"next offset past the end", patched(sound, 128, static_cast<uint32_t>(sound.size() + 1))},
      {"next offset inside the record", patched(sound, 128, 130)},
      {"next offset pointing back", patched(sound, 128, 124)},
      {"trailing start wrong", patched(sound, second - 4, 0)},
      {"last record cut short", cut(sound, sound.size() - 2)},
      {"bytes after the last record", trailing},
      {"picture refused", badPicture},
      {"plain pages flagged compressed", flagged},
      {"compressed length too long", patched(soundCompressed, 132, 0xFFFFFFFF)},
      {"compressed length too short", patched(soundCompressed, 132, 1)},
  };
  // Every case must throw ReportFileError carrying the invalid-file message; a case that opens
  // fails the test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Open(c.bytes);
      ADD_FAILURE() << "accepted";
    } catch (const ReportFileError& error) {
      EXPECT_EQ(error.Message(), kInvalidReportFile);
    }
  }
  EXPECT_EQ(Open(sound)->PageCount(), 3);
  EXPECT_EQ(Open(soundCompressed)->PageCount(), 2);
  // A header alone with page count 0 opens as an empty file.
  EXPECT_EQ(Open(patched(cut(sound, 124), 8, 0))->PageCount(), 0);
}

}  // namespace
}  // namespace report
