/*
 * Checks reading and writing of a materials database in three layouts: the current one, an older
 * binary one and an older text one. Expected files are put together from single records, by
 * CurrentDbase or by hand, and not by the serializer, so writer and parser are each held against
 * an independent image. ParseDbaseFile takes the bytes and a limit on the items; its result
 * carries the format, details and items, or is empty when the bytes are refused. The last two
 * tests feed it damaged and random bytes.
 */
#include "materials/dbase_formats.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "records/record_file.h"
#include "support/file_bytes.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::MaterialLine;

using testing::MatRec;
using testing::Rec;
using testing::RecordOf;

// A current-format database file written record by record.
struct CurrentDbase {
  // The default count, a zero after a space, is the text SerializeDbase writes for an empty list,
  // so a test that leaves the fields alone describes an empty database.
  std::string description, count = " 0", lastUpdated, remarks, createdBy, updatedBy;
  std::vector<std::string> items;
  std::string Bytes() const {
    std::string f = Rec("96.9") + Rec(description) + Rec(count) + Rec(lastUpdated) + Rec(remarks) +
                    Rec(createdBy);
    // Records 7 to 20 all carry the updating user. With the six before them they make 20 header
    // records, 20 x 64 = 1280 bytes, and the items start right after.
    for (int r = 7; r <= 20; ++r) f += Rec(updatedBy);
    for (const auto& item : items) f += item;
    return f;
  }
};

TEST(MaterialItemTest, EncodesTheRecordLayoutLittleEndian) {
  MaterialItem item = MaterialLine("BR-001", "Facing bricks", "no", 0.45f, 0.02f, 14.5f);
  // Non-zero filler shows that the five bytes after the numbers survive both Encode and Decode
  // instead of being reset.
  item.filler = {9, 8, 7, 6, 5};
  const auto record = item.Encode();
  EXPECT_EQ(
      std::string(record.begin(), record.end()),
      MatRec("BR-001", "Facing bricks", "no", 0.45f, 0.02f, 14.5f, "\x09\x08\x07\x06\x05").Bytes());
  EXPECT_EQ(MaterialItem::Decode(record), item);
  item.hourlyRate = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(item.IsFinite());
}

TEST(DbaseFormatsTest, CurrentFormatIsByteExactAndRoundTrips) {
  DbaseDetails d;
  d.description = "Bricks and blocks";
  d.remarks = "Prices from the merchant";
  d.createdBy = "A. Builder";
  d.lastUpdated = "1 June 1996";
  d.updatedByUser = "B. Estimator";
  std::vector<MaterialItem> items = {
      MaterialLine("BR-001", "Facing bricks", "no", 0.45f, 0.02f, 14.5f),
      MaterialLine("BL-100", "Dense blocks 100mm", "m2", 9.75f, 0.8f, 14.5f)};
  items[1].filler = {1, 2, 3, 4, 5};

  const std::string bytes = SerializeDbase(d, items);
  CurrentDbase expected{
      "Bricks and blocks", " 2", "1 June 1996", "Prices from the merchant", "A. Builder",
      "B. Estimator",      {}};
  for (const auto& item : items) {
    const auto r = item.Encode();
    expected.items.emplace_back(r.begin(), r.end());
  }
  EXPECT_EQ(bytes, expected.Bytes());

  const auto data = ParseDbaseFile(bytes, 500);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kCurrentFormat);
  EXPECT_TRUE(data->hasFullHeader);
  EXPECT_EQ(data->details.description, d.description);
  EXPECT_EQ(data->details.remarks, d.remarks);
  EXPECT_EQ(data->details.createdBy, d.createdBy);
  EXPECT_EQ(data->details.lastUpdated, d.lastUpdated);
  EXPECT_EQ(data->details.updatedByUser, d.updatedByUser);
  EXPECT_EQ(data->details.dbaseItemCount, 2);
  EXPECT_EQ(data->items, items);
}

TEST(DbaseFormatsTest, EmptyDatabaseLoadsOneItemAndDateLosesLeadingSpaces) {
  DbaseDetails d;
  const std::string bytes = SerializeDbase(d, {});
  // An empty list is written as the header alone with a count of 0; the single blank item below
  // comes from loading, not from saving.
  ASSERT_EQ(bytes.size(), 20u * 64);
  EXPECT_EQ(RecordOf(bytes, 3), Rec(" 0"));

  CurrentDbase file;
  file.lastUpdated = "   12/06/96";
  const auto data = ParseDbaseFile(file.Bytes(), 500);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->details.dbaseItemCount, 1);
  ASSERT_EQ(data->items.size(), 1u);
  EXPECT_EQ(data->items[0], MaterialItem{});
  // The three spaces before the date are dropped first and the rest is padded again to the 60
  // characters of the field.
  EXPECT_EQ(data->details.lastUpdated.str(), Rec("12/06/96").substr(0, 60));
}

TEST(DbaseFormatsTest, OlderBinaryFormat) {
  std::string file;
  // Ten header records come before the items. Record 5 gives the description and, in its cost
  // field, the count; the 40 in records 1 to 4 would ask for more items than the two in the file.
  // Record 10 gives the date.
  for (int i = 1; i <= 5; ++i)
    file += MatRec("", "Description " + std::to_string(i), "", i == 5 ? 2.5f : 40.0f).Bytes();
  for (int i = 6; i <= 10; ++i) file += MatRec("", "Date " + std::to_string(i)).Bytes();
  file += MatRec("C1", "Cement", "bag", 4.2f, 0.1f, 12, "abcde").Bytes();
  file += MatRec("S1", "Sand", "t", 18, 0, 0).Bytes();

  const auto data = ParseDbaseFile(file, 500);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kOlderBinaryFormat);
  EXPECT_FALSE(data->hasFullHeader);
  EXPECT_EQ(data->details.description.str(), Rec("Description 5").substr(0, 30));
  EXPECT_EQ(data->details.lastUpdated.str(), Rec("Date 10").substr(0, 60));
  EXPECT_EQ(data->details.dbaseItemCount, 2);  // 2.5 to even
  ASSERT_EQ(data->items.size(), 2u);
  EXPECT_EQ(std::string(data->items[0].filler.begin(), data->items[0].filler.end()), "abcde");
  EXPECT_EQ(data->items[1], MaterialLine("S1", "Sand", "t", 18, 0, 0));
}

TEST(DbaseFormatsTest, OlderTextFormat) {
  const std::string file =
      "\"DBE\",\"  3 March 1996\",\"x\",\"y\"\r\n"
      "\"Plumbing, general\",2\r\n"
      "\"P-15\",\"Copper pipe 15mm\",\"m\",1.85,0.25,15\r\n"
      "\"A-very-long-code\",\"Elbow, 15mm, with a description too long\",\"no\",0.6,0.1,15\r\n";
  const auto data = ParseDbaseFile(file, 500);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->format, kOlderTextFormat);
  EXPECT_FALSE(data->hasFullHeader);
  // The text format keeps the spaces before the date, unlike the current format, which drops them.
  EXPECT_EQ(data->details.lastUpdated.str(), Rec("  3 March 1996").substr(0, 60));
  // The comma stands inside quotes, so it belongs to the description and does not start the count.
  EXPECT_EQ(data->details.description.str(), Rec("Plumbing, general").substr(0, 30));
  EXPECT_EQ(data->details.dbaseItemCount, 2);
  ASSERT_EQ(data->items.size(), 2u);
  EXPECT_EQ(data->items[0], MaterialLine("P-15", "Copper pipe 15mm", "m", 1.85f, 0.25f, 15));
  // Texts longer than their field are cut, the code at 12 characters and the description at 30.
  EXPECT_EQ(data->items[1],
            MaterialLine("A-very-long-", "Elbow, 15mm, with a descriptio", "no", 0.6f, 0.1f, 15));
}

TEST(DbaseFormatsTest, TooManyItemsAreCut) {
  CurrentDbase file;
  file.count = " 1000";
  for (int i = 1; i <= 1000; ++i)
    file.items.push_back(MatRec("C" + std::to_string(i), "Item").Bytes());
  const auto data = ParseDbaseFile(file.Bytes(), 600);
  ASSERT_TRUE(data);
  // More items than the limit is no damage: the first 600 are kept and countCut tells the caller
  // that the rest were left out.
  EXPECT_TRUE(data->countCut);
  EXPECT_EQ(data->details.dbaseItemCount, 600);
  EXPECT_EQ(data->items.back().itemCode.str().substr(0, 4), "C600");
}

TEST(DbaseFormatsTest, DamagedFilesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto current = [](std::string count, std::vector<std::string> items) {
    CurrentDbase f;
    f.count = std::move(count);
    f.items = std::move(items);
    return f.Bytes();
  };
  auto older = [](float count, std::vector<std::string> items) {
    std::string f;
    // All ten header records get the same number, so the case holds whichever of them supplies the
    // count.
    for (int i = 0; i < 10; ++i) f += MatRec("", "Header", "", count).Bytes();
    for (auto& item : items) f += item;
    return f;
  };
  const std::string good = MatRec("C", "Good", "m", 1, 2, 3).Bytes();
  // Each case breaks one thing. For example, the first keeps 1000 of the 1280 header bytes, and
  // the second announces two items but holds one. The text case has its second item stop after two
  // of six fields.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"header cut short", current(" 0", {}).substr(0, 1000)},
      {"count beyond the records", current(" 2", {good})},
      {"negative count", current("-5", {good})},
      {"NaN in an item", current(" 1", {MatRec("C", "x", "", nan).Bytes()})},
      {"older binary short", older(1, {}).substr(0, 600)},
      {"older binary count NaN", older(nan, {good})},
      {"older binary truncated", older(2, {good})},
      {"text ends early", "a,b,c,d\r\nDesc,2\r\nC,D,m,1,2,3\r\nC,D\r\n"},
      {"text count negative", "a,b,c,d\r\nDesc,-1\r\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseDbaseFile(c.bytes, 500)) << c.what;
}

TEST(DbaseFormatsTest, SurvivesArbitraryBytes) {
  // A fixed seed gives the same bytes on each run, so a failing round can be repeated.
  std::mt19937 rng(7);
  CurrentDbase file;
  file.count = " 2";
  file.items = {MatRec("A", "B", "m", 1, 2, 3).Bytes(), MatRec("C", "D", "m", 1, 2, 3).Bytes()};
  const std::string valid = file.Bytes();
  // Each proper prefix must be refused, from no bytes at all to one byte short, because the second
  // announced item is then incomplete.
  for (std::size_t n = 0; n < valid.size(); ++n)
    EXPECT_FALSE(ParseDbaseFile(valid.substr(0, n), 500)) << n;
  for (int round = 0; round < 5000; ++round) {
    std::string bytes = valid;
    // Odd rounds also change the length to between 0 and 1999 bytes, which can cut the file or
    // lengthen it with zero bytes.
    if (round % 2) bytes.resize(rng() % 2000);
    for (int i = 0; i < 6 && !bytes.empty(); ++i)
      bytes[rng() % bytes.size()] = static_cast<char>(rng());
    const auto data = ParseDbaseFile(bytes, static_cast<int>(rng() % 4));
    // Damaged bytes may still parse, so only the rule for an accepted file is checked: the count
    // equals the number of items and is at least 1, even with a limit of 0.
    if (data) {
      EXPECT_EQ(data->items.size(), static_cast<std::size_t>(data->details.dbaseItemCount));
      EXPECT_GE(data->details.dbaseItemCount, 1);
    }
  }
}

}  // namespace
}  // namespace korva
