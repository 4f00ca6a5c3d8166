// libFuzzer over the high-score file format. Any bytes, read both ways the
// program reads them, either give five records or the German read error,
// and only when they are too short; five records read are the input's own
// bytes, written back they read as the same records, and their names
// decode and encode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/highscore/format.h"

using namespace quadrilla;

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_highscore_format: %s\n", what);
  std::abort();
}

void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// How many records a read takes from `size` bytes; -1 for the read error.
int RecordsRead(qsizetype size, RecordsToRead reading) {
  if (size >= kHighscoreFileSize) return kHighscorePlaces;
  if (reading == RecordsToRead::ExactlyFive || size == 0 || size % kHighscoreRecordSize != 0) return -1;
  return int(size / kHighscoreRecordSize);
}

void Check(QByteArrayView bytes, RecordsToRead reading) {
  const HighscoreTable before = DefaultHighscoreTable();
  const int expected = RecordsRead(bytes.size(), reading);
  HighscoreTable table;
  try {
    table = ParseHighscoreFile(bytes, reading, before);
  } catch (const HighscoreError& e) {
    Expect(expected < 0, "a read error on bytes that hold the records");
    Expect(e.code() == 100, "a read error of another code");
    Expect(std::strcmp(e.what(), "Versuch hinter dem Dateiende zu lesen") == 0, "a read error of another text");
    return;
  }
  Expect(expected >= 0, "records read from bytes that are too short");

  const QByteArray written = SerializeHighscoreTable(table);
  Expect(written.size() == kHighscoreFileSize, "the table written is not 1300 bytes");
  const qsizetype readBytes = qsizetype(expected) * kHighscoreRecordSize;
  Expect(QByteArrayView(written).first(readBytes) == bytes.first(readBytes), "records not read byte for byte");
  for (int place = expected; place < kHighscorePlaces; ++place) {
    Expect(table[place] == before[place], "a place after the end of the bytes changed");
  }
  Expect(ParseHighscoreFile(written, RecordsToRead::ExactlyFive) == table, "the table written reads otherwise");

  if (reading == RecordsToRead::UpToEnd) {  // the names are the same either way
    for (const HighscoreEntry& entry : table) {
      Expect(EncodeWindows1252(entry.displayName()) == entry.name(), "a name changes through its text");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  Check(bytes, RecordsToRead::UpToEnd);
  Check(bytes, RecordsToRead::ExactlyFive);
  return 0;
}
