// The sample database list: what the tool writes today, naming every sample book of data/
// by its plain name, so that a run in the program's home finds them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "autocost/dbase_list.h"
#include "core/numtext.h"
#include "sample_list.h"

namespace korva {
namespace {

std::string Delivered(std::string_view name) {
  std::ifstream in(std::string(KORVA_DATA_DIR) + "/" + std::string(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SampleList, NamesEverySampleBookInTheHomeDirectory) {
  const std::string bytes = Delivered(samples::kSampleListFile);
  EXPECT_TRUE(bytes == samples::SampleListBytes())
      << samples::kSampleListFile << " is stale: run korva_make_samples " << KORVA_DATA_DIR;
  const auto list = ParseDbaseList(bytes);
  ASSERT_TRUE(list);
  std::set<std::string> named;
  for (const DbaseListEntry& entry : list->entries) {
    EXPECT_EQ(Trim(entry.dbasePath.view()), "");
    const std::string name = FullName(entry);
    EXPECT_TRUE(std::filesystem::exists(std::string(KORVA_DATA_DIR) + "/" + name)) << name;
    named.insert(name);
  }
  std::set<std::string> books;
  for (const auto& book : samples::kSampleBooks) books.insert(std::string(book.fileName));
  EXPECT_EQ(named, books);
}

}  // namespace
}  // namespace korva
