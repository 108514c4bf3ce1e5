#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/numtext.h"
#include "estimate/estimate_item.h"
#include "materials/dbase_doc.h"
#include "materials/dbase_file.h"
#include "platform/files.h"
#include "sample_dbases.h"
#include "sample_estimate.h"
#include "settings/app_settings.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

using samples::SampleBook;
using samples::SampleItem;

std::string DataPath(std::string_view name) {
  return std::string(KORVA_DATA_DIR) + "/" + std::string(name);
}

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// A list names a database in 12 characters, and a DOS name is upper case.
bool IsUpperCaseDosName(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 8 || name.substr(dot) != ".DBE")
    return false;
  return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dot), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

const std::set<std::string, std::less<>> kUnits = {"m",  "m2",    "m3",   "nr", "item",
                                                   "kg", "tonne", "week", "day"};

// Each delivered book loaded as File > Load loads it: no box at all may come.
TEST(SampleBooks, EachLoadsWithoutAMessageWithSensibleItems) {
  for (const SampleBook& book : samples::kSampleBooks) {
    SCOPED_TRACE(book.fileName);
    EXPECT_TRUE(IsUpperCaseDosName(book.fileName));
    testing::ScriptedDialogs ui;  // nothing queued: any box throws
    FileLayer files;
    DbaseDoc db;
    SizeDbaseTable(db, 501);
    ASSERT_TRUE(LoadDbase(ui, files, db, DataPath(book.fileName)));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(db.dbaseState, DocState::kUnchanged);
    EXPECT_EQ(TrimRight(db.details.description.view()), book.description);

    const int count = db.details.dbaseItemCount;
    EXPECT_GE(count, 80);
    EXPECT_LE(count, 300);
    EXPECT_EQ(static_cast<std::size_t>(count), book.items.size());
    std::set<std::string> codes;
    for (int i = 1; i <= count; ++i) {
      const MaterialItem& item = db.items[static_cast<std::size_t>(i)];
      SCOPED_TRACE(item.description.str());
      ASSERT_TRUE(item.IsFinite());
      EXPECT_TRUE(codes.insert(TrimRight(item.itemCode.view())).second) << "code used twice";
      EXPECT_TRUE(kUnits.contains(TrimRight(item.units.view()))) << item.units.str();
      // Labour needs both hours and a rate; an item with neither costs its material only.
      EXPECT_EQ(item.hoursPerUnit > 0, item.hourlyRate > 0);
      EXPECT_TRUE(item.unitCost > 0 || item.hoursPerUnit > 0);
      EXPECT_GE(item.unitCost, 0);
      EXPECT_LT(item.unitCost, 5000);
      EXPECT_LE(item.hoursPerUnit, 40);
      if (item.hourlyRate > 0) {
        EXPECT_GE(item.hourlyRate, 15);
        EXPECT_LE(item.hourlyRate, 30);
      }
    }
  }
}

// The writer cuts a longer text without a word, and the word rule below reads the texts as
// typed: two spaces in a row would make an empty word that is found in almost every line.
TEST(SampleBooks, EveryTextFitsItsFieldAndHoldsSingleSpacedWords) {
  for (const SampleBook& book : samples::kSampleBooks) {
    SCOPED_TRACE(book.fileName);
    EXPECT_LE(book.description.size(), 30u);
    EXPECT_LE(book.remarks.size(), 60u);
    EXPECT_TRUE(IsPlainAscii(book.description) && IsPlainAscii(book.remarks));
    for (const SampleItem& item : book.items) {
      SCOPED_TRACE(item.description);
      EXPECT_FALSE(item.code.empty());
      EXPECT_LE(item.code.size(), 12u);
      EXPECT_LE(item.description.size(), 30u);
      EXPECT_LE(item.units.size(), 5u);
      EXPECT_EQ(Trim(item.description), item.description);
      EXPECT_EQ(item.description.find("  "), std::string_view::npos);
      EXPECT_TRUE(IsPlainAscii(item.code) && IsPlainAscii(item.description) &&
                  IsPlainAscii(item.units));
    }
  }
}

TEST(SampleBooks, DeliveredFilesAreWhatTheToolWritesToday) {
  std::set<std::string> expected;
  for (const SampleBook& book : samples::kSampleBooks) {
    expected.insert(std::string(book.fileName));
    const std::string path = DataPath(book.fileName);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(bytes.str() == samples::SampleBookBytes(book))
        << path << " is stale: run korva_make_samples " << KORVA_DATA_DIR;
  }
  // A book dropped from the tables must not stay behind in data/.
  std::set<std::string> delivered;
  for (const auto& entry : std::filesystem::directory_iterator(KORVA_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (EqualNoCase(entry.path().extension().string(), ".DBE")) delivered.insert(name);
  }
  EXPECT_EQ(delivered, expected);
}

// The test's own reading of AutoCost's word rule, to hold the sample data to it. An item's
// description, lower-cased and trimmed, gives up to nine words, each looked for with a space
// on either side within " " + the line's whole 30-character description + " ". Within one
// book a line takes the item with the most words found, at least the minimum, the later of
// equals; an item that equals the line's description outright holds the line for the rest of
// the book.
constexpr int kExactScore = 10;
constexpr std::size_t kMaxWords = 9;
constexpr int kNone = -1;

std::vector<std::string> ItemWords(const std::string& description) {
  const std::string s = description + " ";
  std::vector<std::string> words;
  for (std::size_t p = 0, space;
       words.size() < kMaxWords && (space = s.find(' ', p)) != std::string::npos; p = space + 1)
    words.push_back(" " + s.substr(p, space - p) + " ");
  return words;
}

// For each estimate line, the index of the book's item that a run leaves applied to it.
std::vector<int> ItemsApplied(std::span<const EstimateItem> lines,
                              std::span<const SampleItem> items, int minWords) {
  std::vector<int> best(lines.size(), minWords);
  std::vector<int> applied(lines.size(), kNone);
  for (std::size_t t = 0; t < items.size(); ++t) {
    const std::string m = ToLowerAscii(Trim(items[t].description));
    if (m.empty()) continue;
    const std::vector<std::string> words = ItemWords(m);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (KindOf(lines[i]) != LineKind::CostedItem) continue;
      const std::string line = ToLowerAscii(lines[i].description.view());
      if (TrimRight(line) == m) {
        best[i] = kExactScore;
        applied[i] = static_cast<int>(t);
      }
      if (best[i] >= kExactScore) continue;
      const std::string e = " " + line + " ";
      const auto hits = std::count_if(words.begin(), words.end(), [&](const std::string& w) {
        return e.find(w) != std::string::npos;
      });
      if (hits >= best[i]) {
        best[i] = static_cast<int>(hits);
        applied[i] = static_cast<int>(t);
      }
    }
  }
  return applied;
}

class SampleAutoCost : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const SampleBook& book : samples::kSampleBooks)
      applied.push_back(ItemsApplied(lines, book.items, AppSettings{}.minWordMatches));
  }
  bool IsCosted(std::size_t i) const { return KindOf(lines[i]) == LineKind::CostedItem; }
  std::string Line(std::size_t i) const { return TrimRight(lines[i].description.view()); }
  // The book's item applied to line i, checked to be sold in the line's units.
  bool PricedBy(std::size_t book, std::size_t i) const {
    const int t = applied[book][i];
    if (t == kNone) return false;
    const SampleItem& item = samples::kSampleBooks[book].items[static_cast<std::size_t>(t)];
    EXPECT_EQ(item.units, TrimRight(lines[i].units.view()))
        << Line(i) << " takes " << item.description << " of "
        << samples::kSampleBooks[book].fileName;
    return true;
  }

  const std::vector<EstimateItem> lines = samples::HouseExtensionItems();
  std::vector<std::vector<int>> applied;  // per book, per estimate line
};

// "All of Estimate" runs every book of a list over every line, and a later book overwrites
// what an earlier one applied: a line priced by two books would take whichever is listed
// last. Each line is priced by one book at most, so the list's order does not matter.
TEST_F(SampleAutoCost, AllOfEstimatePricesMostLinesEachFromOneBook) {
  int costed = 0, priced = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsCosted(i)) continue;
    ++costed;
    std::vector<std::string_view> books;
    for (std::size_t b = 0; b < std::size(samples::kSampleBooks); ++b)
      if (PricedBy(b, i)) books.push_back(samples::kSampleBooks[b].fileName);
    EXPECT_LE(books.size(), 1u) << Line(i) << " is priced by " << books.front() << " and "
                                << books.back();
    if (!books.empty()) ++priced;
  }
  EXPECT_GE(priced * 4, costed * 3) << priced << " of " << costed << " lines priced";
}

// A one-section run uses the book whose description occurs in the section's heading (the last
// such book of the list). Every book is picked by some heading of the sample, and the books
// picked price most of the lines of their sections.
TEST_F(SampleAutoCost, SectionHeadingsPickTheirTradesBook) {
  std::vector<bool> picked(std::size(samples::kSampleBooks), false);
  int sectionLines = 0, priced = 0;
  for (std::size_t h = 0; h < lines.size(); ++h) {
    if (KindOf(lines[h]) != LineKind::SectionHeading) continue;
    const std::string heading = ToLowerAscii(lines[h].description.view());
    const std::size_t none = std::size(samples::kSampleBooks);
    std::size_t book = none;
    for (std::size_t b = 0; b < none; ++b)
      if (heading.find(ToLowerAscii(samples::kSampleBooks[b].description)) != std::string::npos)
        book = b;
    if (book == none) continue;
    picked[book] = true;
    for (std::size_t i = h + 1; i < lines.size() && IsCosted(i); ++i) {
      ++sectionLines;
      if (PricedBy(book, i)) ++priced;
    }
  }
  for (std::size_t b = 0; b < picked.size(); ++b)
    EXPECT_TRUE(picked[b]) << samples::kSampleBooks[b].fileName << " is picked by no heading";
  EXPECT_GE(priced * 4, sectionLines * 3) << priced << " of " << sectionLines << " lines priced";
}

}  // namespace
}  // namespace korva
