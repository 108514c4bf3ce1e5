/*
 * Checks the reading and writing of 64-byte records: counts and numbers tested against their
 * ranges, records numbered from one, item tables whose element 0 is a work record, and the choice
 * of a reader by format. Probe is a small item type that takes the place of real items, so
 * AppendItemRecords, RecordReader and ReadItemRecords can be run in a round trip. In the case
 * tables an empty optional means that the load must be refused. Refused turns the exceptions of a
 * failed check into a bool, while ParseByFormat catches them itself and gives an empty result.
 */
#include "records/record_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "records/record_bytes.h"

namespace korva {
namespace {

// Every ordered comparison with NaN is false, so a check that only asks whether a value is too
// large or too small would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Whether a check turns the value down as the parsers' callers see it: either way the load
// is refused.
template <class Check>
bool Refused(Check check) {
  // Only these two exception types count as a refusal. Any other passes through and fails the test
  // instead of looking like a refused load.
  try {
    check();
  } catch (const DamagedFile&) {
    return true;
  } catch (const KorvaError&) {
    return true;
  }
  return false;
}

// The smallest item a record can hold: a single at byte 0 and a mark at byte 4.
struct Probe {
  float value = 0;
  std::uint8_t mark = 0;

  // The record starts zeroed, so the bytes after the mark are zero. The offsets 0 and 4 must match
  // those in Decode.
  RecordReader::Record Encode() const {
    RecordReader::Record record{};
    record_bytes::PutSingle(record.data(), value);
    record[4] = mark;
    return record;
  }
  static Probe Decode(const RecordReader::Record& record) {
    return {record_bytes::GetSingle(record.data()), record[4]};
  }
  // ReadItemRecords refuses an item that answers false here; the mark is an integer and cannot be
  // the cause.
  bool IsFinite() const { return std::isfinite(value); }
  bool operator==(const Probe&) const = default;
};

// Gives one record for each probe, in order, to be put after header records.
std::string ProbeRecords(const std::vector<Probe>& items) {
  std::string out;
  AppendItemRecords<Probe>(out, items);
  return out;
}

TEST(RecordFileTest, ItemCountIsCutRaisedOrRefused) {
  struct Case {
    double value;
    // The members are the count to use, whether it was cut to the maximum, and whether it was
    // raised to one.
    std::optional<ItemCount> count;  // none: refused
  } cases[] = {
      {5, ItemCount{5, false, false}},
      {1000, ItemCount{1000, false, false}},
      {1001, ItemCount{1000, true, false}},
      {1e9, ItemCount{1000, true, false}},  // beyond 16 bits: still only too many
      {2.5, ItemCount{2, false, false}},    // ties to even
      {3.5, ItemCount{4, false, false}},
      {0, ItemCount{1, false, true}},
      {0.5, ItemCount{1, false, true}},
      {-0.5, ItemCount{1, false, true}},  // rounds to 0, not below it
      {-0.6, std::nullopt},
      {-1, std::nullopt},
      {-1e9, std::nullopt},
      {kNaN, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    if (!c.count) {
      EXPECT_TRUE(Refused([&] { CheckItemCount(c.value, 1000); }));
      continue;
    }
    const auto count = CheckItemCount(c.value, 1000);
    EXPECT_EQ(count.count, c.count->count);
    EXPECT_EQ(count.cut, c.count->cut);
    EXPECT_EQ(count.raised, c.count->raised);
  }
}

// Rounding to even comes before the range check. 32767.5 becomes 32768 and no longer fits, while
// -32768.5 becomes -32768 and does.
TEST(RecordFileTest, CheckedNumbersRefuseWhatTheirFieldCannotHold) {
  struct Int16Case {
    double value;
    std::optional<int> result;  // none: refused
  } int16Cases[] = {
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {0.5, 0},
      {1.5, 2},
      {kNaN, std::nullopt},
      {-kInf, std::nullopt},
  };
  for (const auto& c : int16Cases) {
    SCOPED_TRACE(c.value);
    // This asks whether a result is there, not whether it is nonzero, so the expected 0 for 0.5 is
    // still compared.
    if (c.result) {
      EXPECT_EQ(CheckedInt16(c.value), *c.result);
    } else {
      EXPECT_TRUE(Refused([&] { CheckedInt16(c.value); }));
    }
  }

  // Kept as a double so that twice the largest single is still a finite number, refused for its
  // size and not for being infinite.
  const double fltMax = std::numeric_limits<float>::max();
  EXPECT_EQ(CheckedSingle(fltMax), std::numeric_limits<float>::max());
  EXPECT_EQ(CheckedSingle(-fltMax), -std::numeric_limits<float>::max());
  EXPECT_EQ(CheckedSingle(1e-50), 0.0f);  // too small to hold is no damage
  for (double value : {fltMax * 2, -fltMax * 2, kInf, kNaN}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(Refused([&] { CheckedSingle(value); }));
    EXPECT_TRUE(Refused([&] { CheckedSingle(static_cast<float>(value)); }));
  }
}

TEST(RecordFileTest, RecordsAreNumberedFromOneAndAShortTailIsNone) {
  // Two records of 64 bytes and 4 more make 132 bytes, which hold two whole records. Number 3
  // would be the tail and is refused like number 0.
  const std::string bytes = TextRecord("first") + TextRecord("second") + "tail";
  const RecordReader records(bytes);
  EXPECT_EQ(records.Count(), 2u);
  EXPECT_EQ(records.Text(1), TextRecord("first"));
  EXPECT_EQ(records.Text(2).substr(0, 7), "second ");
  EXPECT_EQ(records.Bytes(2)[0], 's');
  EXPECT_TRUE(Refused([&] { records.Text(0); }));
  EXPECT_TRUE(Refused([&] { records.Text(3); }));
  EXPECT_TRUE(Refused([&] { records.Bytes(3); }));

  // A text record is always 64 bytes: longer text is cut and shorter text is filled up with
  // spaces.
  EXPECT_EQ(TextRecord(std::string(70, 'x')), std::string(64, 'x'));
  EXPECT_EQ(TextRecord(""), std::string(64, ' '));
}

TEST(RecordFileTest, ItemRecordsReadOnlyWhatTheFileHolds) {
  // These values are exact in a single, so they compare equal after the trip through the bytes.
  const std::vector<Probe> three = {{1.5f, 'a'}, {-2, 'b'}, {3e9f, 'c'}};
  const std::string header = TextRecord("header 1") + TextRecord("header 2");
  const std::string withItems = header + ProbeRecords(three);
  const std::string nanItem = header + ProbeRecords({{1, 'a'}, {NAN, 'b'}});
  // Going through CheckItemCount matters: counted(0) and counted(1) both give a count of 1, but
  // only the first is marked as raised. In a file without items the raised count gives one blank
  // item, while a count of one that the file itself states is refused.
  auto counted = [](int n) { return CheckItemCount(n, 1000); };

  using Items = std::vector<Probe>;
  struct Case {
    const char* what;
    std::string bytes;
    // The number of the record that holds the first item: 3 after the two header records.
    std::size_t first;
    ItemCount count;
    std::optional<Items> items;  // none: refused
    // The value returned, which is how many items came from the file; it is 0 when the one item is
    // a blank put in for a raised count.
    std::size_t fromFile;
  } cases[] = {
      {"every item", withItems, 3, counted(3), three, 3},
      {"fewer than the file holds", withItems, 3, counted(2), Items{three[0], three[1]}, 2},
      {"a short tail is no item", withItems + "short", 3, counted(4), std::nullopt, 0},
      {"items start later", withItems, 4, counted(2), Items{three[1], three[2]}, 2},
      {"a raised count in a file without items", header, 3, counted(0), Items{Probe{}}, 0},
      {"a raised count with a header cut short", TextRecord("h"), 3, counted(0), Items{Probe{}}, 0},
      {"a raised count reads an item that is there", withItems, 3, counted(0), Items{three[0]}, 1},
      {"a count of one in a file without items", header, 3, counted(1), std::nullopt, 0},
      {"an item that is not finite", nanItem, 3, counted(2), std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordReader records(c.bytes);
    std::vector<Probe> items;
    if (!c.items) {
      EXPECT_TRUE(Refused([&] { ReadItemRecords(records, c.first, c.count, items); }));
      continue;
    }
    EXPECT_EQ(ReadItemRecords(records, c.first, c.count, items), c.fromFile);
    EXPECT_EQ(items, *c.items);
  }
}

TEST(RecordFileTest, ItemTablesKeepTheWorkRecordAndTheirSize) {
  const std::vector<Probe> table = {{0, 'w'}, {1, 'a'}, {2, 'b'}, {3, 'c'}};
  struct Case {
    // The count asked for. It is limited to the items after the work record, so 9 gives 3 and -1
    // gives none.
    int count;
    std::size_t items;
  } cases[] = {{2, 2}, {3, 3}, {9, 3}, {0, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const auto items = TableItems(table, c.count);
    ASSERT_EQ(items.size(), c.items);
    if (!items.empty()) {
      EXPECT_EQ(items.front().mark, 'a');
    }
  }
  // A table without even a work record must give no items, although there is no element 0 to skip.
  EXPECT_TRUE(TableItems(std::vector<Probe>{}, 5).empty());

  // Items are written from index 1: the work record and the elements after the new items keep
  // their values, and the size stays 6.
  std::vector<Probe> sized(6, Probe{9, 'z'});
  PutTableItems(sized, {{1, 'a'}, {2, 'b'}});
  EXPECT_EQ(sized,
            (std::vector<Probe>{{9, 'z'}, {1, 'a'}, {2, 'b'}, {9, 'z'}, {9, 'z'}, {9, 'z'}}));
  // An empty table is grown to hold the items, with a blank work record in front.
  std::vector<Probe> unsized;
  PutTableItems(unsized, {{1, 'a'}, {2, 'b'}});
  EXPECT_EQ(unsized, (std::vector<Probe>{Probe{}, {1, 'a'}, {2, 'b'}}));
}

// What a reader was asked to read, and by which of the three.
struct Parsed {
  // The readers below leave this alone, so the expected value shows that ParseByFormat fills it
  // in.
  int format = 0;
  char reader = 0;
  int maxItems = 0;
  bool operator==(const Parsed&) const = default;
};

// The data is filled in before the throw, so a refused case also shows that a partly read result
// is not handed on.
void Read(char reader, std::string_view bytes, int maxItems, Parsed& data) {
  data.reader = reader;
  data.maxItems = maxItems;
  if (bytes.find("damaged") != std::string_view::npos) throw DamagedFile{};
  if (bytes.find("overflow") != std::string_view::npos) throw KorvaError(err::kOverflow);
}
// The three differ only in the letter they pass on, which tells the test which one was chosen.
void ReadText(std::string_view bytes, int maxItems, Parsed& data) {
  Read('t', bytes, maxItems, data);
}
void ReadCurrent(std::string_view bytes, int maxItems, Parsed& data) {
  Read('c', bytes, maxItems, data);
}
void ReadBinary(std::string_view bytes, int maxItems, Parsed& data) {
  Read('b', bytes, maxItems, data);
}

TEST(RecordFileTest, ParseByFormatUsesTheFormatsReaderAndRefusesWhatItThrows) {
  const std::string current = TextRecord("96.9") + "\r";
  const std::string binary = TextRecord("Job");
  struct Case {
    std::string bytes;
    int maxItems;
    std::optional<Parsed> parsed;  // none: refused
  } cases[] = {
      {"a,b\r\n", 1000, Parsed{kOlderTextFormat, 't', 1000}},
      {current, 1000, Parsed{kCurrentFormat, 'c', 1000}},
      {binary, 500, Parsed{kOlderBinaryFormat, 'b', 500}},
      {binary, 0, Parsed{kOlderBinaryFormat, 'b', 1}},  // a table always takes one item
      {current + "damaged", 1000, std::nullopt},
      {binary + "overflow", 1000, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Both a DamagedFile and a KorvaError from the reader must come back as an empty optional, so
    // the result is compared directly.
    EXPECT_EQ(ParseByFormat<Parsed>(c.bytes, c.maxItems, ReadText, ReadCurrent, ReadBinary),
              c.parsed);
  }
}

}  // namespace
}  // namespace korva
