// The building-type rates file: written as the program has always written it, read from its
// first four numbers whatever else it holds.
#include "autocost/quick_cost.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

TEST(RatesFileTest, WrittenAsDecimalTextAndReadFromTheFirstFourNumbers) {
  EXPECT_EQ(RatesFileText({12.5f, 0, 0, 0}), "12.5,0,0,0\r\n");
  EXPECT_EQ(RatesFileText({0.5f, 9998.99f, 1234567, 0.11f}), ".5,9998.99,1234567,.11\r\n");
  struct Case {
    const char* text;
    BuildingTypeRate rates;
  };
  const Case cases[] = {
      {"12.5,0,0,0\r\n", {12.5f, 0, 0, 0}},
      {"1\r\n2\r\n3\r\n4\r\n5", {1, 2, 3, 4}},
      {"7,8", {7, 8, 0, 0}},        // missing ones are 0
      {"abc,9,x,2", {0, 9, 0, 2}},  // text that is no number is 0
      {"", {0, 0, 0, 0}},
      {"1e300,1,1,1", {0, 1, 1, 1}},  // too large for a single
      // The top of a single's range, which its decimal text may round up to.
      {"3.39999999E+38,3.402823E+38,-3.4E+38,3.41E+38", {3.4e38f, 3.402823e38f, -3.4e38f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseRatesFile(c.text), c.rates);
    EXPECT_EQ(ParseRatesFile(RatesFileText(c.rates)), c.rates) << "a rate read is lost by a save";
  }
}

TEST(RatesFileTest, AFileOfAnyCaseIsReadAndReplacedUnderItsOwnName) {
  testing::TempDir dir;
  FileLayer files;
  testing::ScriptedDialogs ui;
  dir.Write("Atypes.Ini", "1,2,3,4\r\n");
  EXPECT_EQ(LoadBuildingRates(ui, files, dir.path().string()), (BuildingTypeRate{1, 2, 3, 4}));
  ASSERT_TRUE(SaveBuildingRates(ui, files, dir.path().string(), {5, 6, 7, 8}));
  EXPECT_EQ(dir.Read("Atypes.Ini"), "5,6,7,8\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ATYPES.INI"));
  // A directory that cannot be read: Cancel leaves the rates 0 and writes nothing.
  files.FailNth(FileOp::ReadDir, 1, EIO);
  ui.Answer(vbCancel);
  EXPECT_EQ(LoadBuildingRates(ui, files, dir.path().string()), (BuildingTypeRate{0, 0, 0, 0}));
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"File Access Error"});
  EXPECT_EQ(dir.Read("Atypes.Ini"), "5,6,7,8\r\n");
}

}  // namespace
}  // namespace korva
