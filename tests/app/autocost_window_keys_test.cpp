// Every entry of the AutoCost window's menus, every key of its list and panel and each of its
// buttons, reached by keys alone, each with what it does to the list file, the estimate, the
// panel or the windows.
#include <gtest/gtest.h>

#include "app/grid_keys_cases.h"
#include "autocost/dbase_list.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::Has;
using testing::KeyCase;
using testing::MaterialLine;
using testing::Session;
using Screens = std::vector<std::string>;

// A list file of `entries`: the full name and the description of each database.
void WriteList(Session& s, const std::string& name,
               const std::vector<std::pair<std::string, std::string>>& entries) {
  // The header counts as a record of its own, so a list of two books has a record count of 3.
  std::string bytes = EncodeHeader(MakeHeader("Price books", static_cast<int>(entries.size()) + 1));
  for (const auto& [file, description] : entries) {
    std::string why;
    // The result is used without a test, so the names given here must be ones that make an entry.
    // The book need not exist: EDIT.LIS gets its entry for ABC.DBE this way.
    bytes += EncodeEntry(*EntryForName(s.home.File(file), description, why));
  }
  s.home.Write(name, bytes);
}

// Reads the list back from the disk, so a check on it proves what the window has written and not
// merely what it shows. The names come without their directory, and a file that does not parse
// gives an empty result.
std::vector<std::string> ListedFiles(Session& s, const std::string& name) {
  std::vector<std::string> files;
  const auto data = ParseDbaseList(s.home.Read(name));
  if (!data) return files;
  // Stops one short of the record count because the header is included in it: a count of 3 means
  // entries 0 and 1.
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(data->recordCount); ++i)
    files.push_back(TrimRight(data->entries[i].dbaseFile.view()));
  return files;
}

// PRICE.EST: a timber section and a masonry section, each with lines that the books price.
// BOOKS.LIS lists WOOD.DBE (Timber) and MASONRY.DBE (Masonry); EDIT.LIS lists these two, a
// book that is not there and WOOD.DBE again in small letters. PRICE.EST is loaded and the
// AutoCost window is in front.
void OpenAutoCost(Session& s) {
  // This has to come first: it starts the program and supplies WOOD.DBE, which both lists name but
  // which is not written below.
  testing::StartWithDocuments(s);
  DbaseDetails masonry;
  masonry.description = "Masonry";
  s.WriteDbase("MASONRY.DBE", masonry, {MaterialLine("B1", "Red Brick", "nr", 0.45f, 0.02f, 16)});
  DbaseDetails extras;
  extras.description = "Extras";
  // EXTRA.DBE is in neither list, so the cases that add a book have one that is new to them.
  s.WriteDbase("EXTRA.DBE", extras, {MaterialLine("X1", "Lintel", "nr", 12, 0.5f, 15)});
  WriteList(s, "BOOKS.LIS", {{"WOOD.DBE", "Timber"}, {"MASONRY.DBE", "Masonry"}});
  // The order is deliberately unsorted by either key. By name ABC.DBE belongs first, by
  // description Masonry does, so each sort has to move entries and the two results differ.
  WriteList(s, "EDIT.LIS",
            {{"WOOD.DBE", "Timber"},
             {"MASONRY.DBE", "Masonry"},
             {"ABC.DBE", "Zinc sheet"},
             {"wood.dbe", "Timber"}});
  JobDetails job;
  job.jobTexts[0] = "P-1";
  s.WriteEstimate("PRICE.EST", job,
                  {EstimateLine(" TIMBER WORK", 0, "", 0, 0, 0, 0),
                   EstimateLine("Sawn softwood 100x50", 10, "", 0, 0, 0, 0),
                   EstimateLine("Nails", 0, "", 0, 0, 0, 0), EstimateLine("  ", 0, "", 0, 0, 0, 0),
                   EstimateLine(" MASONRY", 0, "", 0, 0, 0, 0),
                   EstimateLine("Red Brick", 100, "", 0, 0, 0, 0)});
  // Keys go to the window in front, so the estimate is loaded from its own window before the
  // Window menu brings AutoCost forward.
  s.Type("{A-E}{A-F}lPRICE.EST{Enter}{A-W}a");
}

void OpenBooks(Session& s) {
  OpenAutoCost(s);
  s.Type("{A-F}lBOOKS.LIS{Enter}");
}

void OpenEditList(Session& s) {
  OpenAutoCost(s);
  // Four entries are loaded here, against two in BOOKS.LIS, so that checking, sorting and finding
  // duplicates have something to act on.
  s.Type("{A-F}lEDIT.LIS{Enter}");
}

// The list's lines as the screen shows them, from its first row.
::testing::AssertionResult ShowsInOrder(const std::string& screen,
                                        const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    // The search resumes where the previous text was found, so a line that stands too early fails.
    // The border character in front ties the match to the start of a list row, and the search is
    // case-sensitive, which tells WOOD.DBE from wood.dbe.
    at = screen.find("│" + text, at);
    if (at == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << text << "\" not in its place on\n" << screen;
  }
  return ::testing::AssertionSuccess();
}

float Cost(Session& s, int line) {
  return s.estimate().items[static_cast<std::size_t>(line)].unitCost;
}

// The keys of a case are split at each bar, and screens[n] is the screen after part n, counted
// from 0. For the first case screens[0] is therefore the file dialog and screens[1] the loaded
// list.
TEST(AutoCostWindowKeys, FileMenu) {
  const std::vector<KeyCase> noList = {
      {"File > Load Dbase List", "{A-F}l|BOOKS.LIS{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File    : .LIS"));
         EXPECT_TRUE(ShowsInOrder(screens[1],
                                  {"Price books", "WOOD.DBE     Timber", "MASONRY.DBE  Masonry"}));
       }},
      {"File > Save Dbase List without a list", "{A-F}s|{Enter}",
       [](Session&, const Screens& screens) {
         // Save needs a list in memory; without one the user gets this message.
         EXPECT_TRUE(Has(screens[0], "You must Load or Create a List File"));
       }},
      {"File > Create New List", "{A-F}c|$HOME/NEWLIST{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new File Name (path is optional)"));
         EXPECT_TRUE(Has(screens[1], "New file has been created"));
         // The name was typed without an extension, and .LIS has been added to it.
         const std::string bytes = s.home.Read("NEWLIST.LIS");
         // A new list is its header alone, hence one record's size and a record count of 1. The
         // assertion stops the case before the parse if the file is missing or of another size.
         ASSERT_EQ(bytes.size(), kListRecordSize);
         const auto data = ParseDbaseList(bytes);
         ASSERT_TRUE(data);
         EXPECT_EQ(data->recordCount, 1);
         EXPECT_EQ(TrimRight(data->header.listDescription.view()),
                   "List of Data Bases used by AutoCost");
         EXPECT_TRUE(Has(screens[2], "│List of Data Bases used by AutoCost"));
       }},
      {"File > Save Building Rates", "{A-Q}e|20{Enter}|{Esc}{A-F}b|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[2], "File was Saved"));
         // Esc leaves the rate prompts after the first one. The domestic rate has become 20 and
         // the three that were not reached keep their 0.
         EXPECT_EQ(s.home.Read("ATYPES.INI"), "20,0,0,0\r\n");
       }},
      {"File > Exit", "{A-F}x",
       [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Estimate"); }},
  };
  // These cases begin with no list loaded, which the message about a missing list depends on.
  testing::RunCases(noList, OpenAutoCost);

  const std::vector<KeyCase> withList = {
      {"File > Save Dbase List", "{A-F}s|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "File was Saved"));
         // Saving an unedited list must keep both its entries and their order.
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE"}));
       }},
      {"File > Unload Dbase List", "{A-F}u",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], " Auto Cost Info"));
         // The info panel has taken the place of the list, so the book's row must be gone as well.
         EXPECT_FALSE(Has(screens[0], "WOOD.DBE     Timber"));
       }},
  };
  testing::RunCases(withList, OpenBooks);
}

TEST(AutoCostWindowKeys, ListUtilitiesMenu) {
  // The file is read after each command with no Save in between, so these cases also prove that an
  // edit of the list is written at once.
  const std::vector<KeyCase> cases = {
      {"List Utilities > Add Dbase to List", "{A-L}a|EXTRA.DBE{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File    : .DBE"));
         EXPECT_TRUE(Has(screens[1], "│EXTRA.DBE    Extras"));
         // A book is added at the end and not in sorted order.
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS").back(), "EXTRA.DBE");
       }},
      {"List Utilities > Remove Dbase", "{Down}{Down}{A-L}r",
       [](Session& s, const Screens& screens) {
         // One Down reaches the description row and two reach the first book, so WOOD.DBE is the
         // one removed. The entry in small letters stays and does not disturb this check, which is
         // case-sensitive.
         EXPECT_FALSE(Has(screens[0], "│WOOD.DBE"));
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS"),
                   (std::vector<std::string>{"MASONRY.DBE", "ABC.DBE", "wood.dbe"}));
       }},
      {"List Utilities > Remove Dbase on the description", "{Down}{A-L}r|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Description can not be erased !"));
         // The refusal must leave all four entries in the file.
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS").size(), 4u);
       }},
      {"List Utilities > Edit Description", "{A-L}e|Stone and timber{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new List Description, 50 characters maximum"));
         EXPECT_TRUE(Has(screens[1], "│Stone and timber"));
         EXPECT_EQ(
             TrimRight(ParseDbaseList(s.home.Read("EDIT.LIS"))->header.listDescription.view()),
             "Stone and timber");
       }},
      {"List Utilities > Sort on File Name", "{A-L}n",
       [](Session& s, const Screens& screens) {
         // The two spellings of the timber book end up side by side, with the capitals first as
         // they were before the sort.
         const std::vector<std::string> sorted = {"ABC.DBE", "MASONRY.DBE", "WOOD.DBE", "wood.dbe"};
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS"), sorted);
         EXPECT_TRUE(ShowsInOrder(screens[0], sorted));
       }},
      {"List Utilities > Sort on Description", "{A-L}d",
       [](Session& s, const Screens& screens) {
         // The descriptions run Masonry, Timber, Timber, Zinc sheet. The two equal ones keep the
         // order they had.
         const std::vector<std::string> sorted = {"MASONRY.DBE", "WOOD.DBE", "wood.dbe", "ABC.DBE"};
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS"), sorted);
         EXPECT_TRUE(ShowsInOrder(screens[0], sorted));
       }},
      {"List Utilities > Check Data Bases", "{A-L}c|y|n|{Enter}",
       [](Session& s, const Screens& screens) {
         // ABC.DBE was never written, so it is the first book reported, and y removes it.
         EXPECT_TRUE(Has(screens[0], "Unable to find the file"));
         EXPECT_TRUE(Has(screens[0], "ABC.DBE"));
         EXPECT_TRUE(Has(screens[0], "Remove this file from the List"));
         // No file was written under this spelling either, so the check asks again. The answer n
         // keeps the entry, which is why wood.dbe is still in the list below.
         EXPECT_TRUE(Has(screens[1], "wood.dbe"));
         EXPECT_TRUE(Has(screens[2], "Finished List File Validation"));
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE", "wood.dbe"}));
       }},
      {"List Utilities > Find Duplicate Dbases", "{A-L}u|y|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Found Duplicate entry -"));
         EXPECT_TRUE(Has(screens[0], "Erase second entry from list ?"));
         EXPECT_TRUE(Has(screens[1], "Finished Duplicate Entry Check"));
         // Names are compared without regard to case here: wood.dbe counts as a second WOOD.DBE.
         // The answer y takes out the later entry and keeps the first.
         EXPECT_EQ(ListedFiles(s, "EDIT.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE", "ABC.DBE"}));
       }},
  };
  // Each case needs the list as it was first written: several expect entries that an earlier case
  // has removed.
  testing::RunCases(cases, OpenEditList);

  const std::vector<KeyCase> noList = {
      {"List Utilities without a list", "{A-L}a|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create a List File"));
       }},
  };
  testing::RunCases(noList, OpenAutoCost);
}

// A run over BOOKS.LIS: the list chosen, then Yes to replacing rates and to costing lines
// without a quantity.
const std::string kChooseBooks = "|{Enter}|BOOKS.LIS{Enter}";
// The text in double brackets is awaited before the keys after it are sent, because a run takes
// time. Enter then closes the statistics.
const std::string kAnswerAndWait = "|y|y|[[Statistics]]{Enter}";

// Where a case sits in screens depends on its questions. A run over the whole estimate shows its
// statistics in screens[4]; choosing a section adds a message and a choice, which moves them to
// screens[6].
TEST(AutoCostWindowKeys, AutoCostMenu) {
  const std::vector<KeyCase> cases = {
      {"AutoCost > All of Estimate", "{A-A}a" + kChooseBooks + kAnswerAndWait,
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Select a .LiS file for use when Auto Costing"));
         EXPECT_TRUE(Has(screens[1], "Load File    : .LIS"));
         EXPECT_TRUE(Has(screens[2], "Replace any existing Estimate rates"));
         EXPECT_TRUE(Has(screens[3], "Cost Estimate items with no Quantity"));
         EXPECT_TRUE(Has(screens[4], "Valid Data Bases Used : 2"));
         EXPECT_TRUE(Has(screens[4], "Estimate Items Costed : 3"));
         EXPECT_FLOAT_EQ(Cost(s, 2), 2.5f);
         EXPECT_FLOAT_EQ(Cost(s, 3), 3) << "no quantity, costed as answered";
         // Both books price a brick. The timber book alone gives 0.6, as the loaded database case
         // shows, and the masonry book, listed after it, gives 0.45.
         EXPECT_FLOAT_EQ(Cost(s, 6), 0.45f) << "the last book listed wins";
         EXPECT_EQ(s.estimate().estimateState, DocState::kModified);
         EXPECT_TRUE(Has(screens[5], " Auto Cost Info"));
       }},
      {"AutoCost > Section only Matches Dbase",
       "{A-A}s" + kChooseBooks + "|{Enter}|{Down}{Enter}" + kAnswerAndWait,
       [](Session& s, const Screens& screens) {
         // The list offers just the headings, each with its line number in the estimate.
         EXPECT_TRUE(Has(screens[2], "Place scroll bar on Section Heading, press Return"));
         EXPECT_TRUE(ShowsInOrder(screens[3], {" 1   TIMBER WORK", " 5   MASONRY"}));
         // Down moves from TIMBER WORK to MASONRY, and of the two books only the one described as
         // Masonry is used. The brick at 0.45 confirms which one it was.
         EXPECT_TRUE(Has(screens[6], "Valid Data Bases Used : 1"));
         EXPECT_FLOAT_EQ(Cost(s, 6), 0.45f);
         EXPECT_FLOAT_EQ(Cost(s, 2), 0) << "outside the section";
       }},
      {"AutoCost > Section using All Dbases",
       "{A-A}e" + kChooseBooks + "|{Enter}|{Enter}" + kAnswerAndWait,
       [](Session& s, const Screens& screens) {
         // Enter without Down takes the first heading, TIMBER WORK. Both books are used this time,
         // yet the brick stays at 0 because its line lies in the other section.
         EXPECT_TRUE(Has(screens[6], "Valid Data Bases Used : 2"));
         EXPECT_FLOAT_EQ(Cost(s, 2), 2.5f);
         EXPECT_FLOAT_EQ(Cost(s, 6), 0) << "outside the section";
       }},
      {"Esc in the list of sections", "{A-A}e" + kChooseBooks + "|{Enter}|{Down}{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[4], " Auto Cost Info"));
         EXPECT_FLOAT_EQ(Cost(s, 2), 0);
         // Leaving at this point must not count as a change, or the user would later be asked to
         // save an estimate that is the same as before.
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
      {"AutoCost > Use Loaded Dbase without one", "{A-A}u|{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "You must Load or Create a Materials Data Base"));
       }},
      {"AutoCost > Use Loaded Dbase", "{A-W}d{A-F}lWOOD.DBE{Enter}{A-W}a{A-A}u" + kAnswerAndWait,
       [](Session& s, const Screens& screens) {
         // No list is asked for, so the first question of the run already stands in screens[0].
         EXPECT_TRUE(Has(screens[0], "Replace any existing Estimate rates"));
         EXPECT_FLOAT_EQ(Cost(s, 2), 2.5f);
         EXPECT_FLOAT_EQ(Cost(s, 6), 0.6f) << "the later of the timber book's two bricks";
       }},
      {"AutoCost > Minimum Word Matches", "{A-A}m|5{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter Minimum Number of Words in a Material Dbase item"));
         EXPECT_TRUE(Has(screens[1], "Minimum Word Matches  : 5 "));
         // The answer has to reach the setting as well as the panel, since the panel is only its
         // display.
         EXPECT_EQ(s.ws().settings.minWordMatches, 5);
       }},
      {"a key stops the run",
       "{A-A}a" + kChooseBooks + "|y|y|[[please wait]]{Enter}|[[Statistics]]{Enter}",
       [](Session& s, const Screens& screens) {
         // Enter is sent while the run is still going. The brick keeps 0 although the timber book
         // has a price for it, so neither book's brick price had been stored.
         EXPECT_TRUE(Has(screens[5], "Valid Data Bases Used : 1"));
         EXPECT_FLOAT_EQ(Cost(s, 6), 0) << "the second book was never reached";
       }},
      // Undo and redo during a run only stop it: the line erased before it stays erased.
      {"Ctrl+Z stops the run",
       "{A-W}e{A-E}e{Del}{A-W}a{A-A}a" + kChooseBooks +
           "|y|y|[[please wait]]{C-z}|[[Statistics]]{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[5], "Valid Data Bases Used : 1"));
         EXPECT_EQ(s.Line(1), "Sawn softwood 100x50");
         EXPECT_FLOAT_EQ(Cost(s, 5), 0) << "the second book was never reached";
       }},
      {"Ctrl+Y stops the run",
       "{A-W}e{A-E}e{Del}{C-z}{A-W}a{A-A}a" + kChooseBooks +
           "|y|y|[[please wait]]{C-y}|[[Statistics]]{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[5], "Valid Data Bases Used : 1"));
         EXPECT_EQ(s.Line(1), " TIMBER WORK") << "the erase undone before the run stays so";
       }},
      {"the run undone in the estimate window",
       "{A-A}a" + kChooseBooks + kAnswerAndWait + "{A-W}e{C-z}",
       [](Session& s, const Screens&) {
         EXPECT_FLOAT_EQ(Cost(s, 2), 0);
         EXPECT_FLOAT_EQ(Cost(s, 6), 0);
         EXPECT_EQ(s.estimate().estimateState, DocState::kUnchanged);
       }},
  };
  testing::RunCases(cases, OpenAutoCost);
}

TEST(AutoCostWindowKeys, QuickCostMenu) {
  const std::vector<KeyCase> cases = {
      {"QuickCost > Total Area of Works", "{A-Q}t|120{Enter}",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter Total Area for the works"));
         EXPECT_TRUE(Has(screens[1], "  Total area for Works  :       120.00"));
         // The rate in use is the domestic 12.5 from ATYPES.INI, and 120 x 12.5 = 1,500.
         EXPECT_TRUE(Has(screens[1], "  Approx Project Cost   :     1,500.00"));
       }},
      {"QuickCost > Building Type Rates > Domestic", "{A-Q}bc{A-Q}bd",
       [](Session&, const Screens& screens) {
         // Commercial is chosen first because domestic is the type at the start; without that the
         // case would pass even if the command did nothing.
         EXPECT_TRUE(Has(screens[0], "  Current Building Type : Domestic"));
       }},
      {"QuickCost > Building Type Rates > Commercial", "{A-Q}bc",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Current Building Type : Commercial"));
         // The commercial rate is the second number in ATYPES.INI, which is 0 here.
         EXPECT_TRUE(Has(screens[0], "  Cost per 1 Unit²      :         0.00"));
       }},
      {"QuickCost > Building Type Rates > Industrial", "{A-Q}bi",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Current Building Type : Industrial"));
       }},
      {"QuickCost > Building Type Rates > Other", "{A-Q}bo",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "  Current Building Type : Other"));
       }},
      {"QuickCost > Edit Building Type Rates",
       "{A-Q}e|20{Enter}|30{Enter}|40{Enter}|50{Enter}{A-Q}bo",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter Unit² Rate for the Building Type - Domestic"));
         EXPECT_TRUE(Has(screens[1], "Enter Unit² Rate for the Building Type - Commercial"));
         EXPECT_TRUE(Has(screens[2], "Enter Unit² Rate for the Building Type - Industrial"));
         EXPECT_TRUE(Has(screens[3], "Enter Unit² Rate for the Building Type - Other"));
         // The rates are asked for in the order of the file, so the fourth answer, 50, belongs to
         // Other. Choosing that type shows it.
         EXPECT_TRUE(Has(screens[4], "  Cost per 1 Unit²      :        50.00"));
         // The new rates are held in memory until File > Save Building Rates, so the file still
         // has its first contents.
         EXPECT_EQ(s.home.Read("ATYPES.INI"), "12.5,0,0,0\r\n") << "kept only when saved";
       }},
  };
  testing::RunCases(cases, OpenAutoCost);

  const std::vector<KeyCase> withList = {
      {"a building type closes the list", "{A-Q}bc",
       [](Session&, const Screens& screens) {
         // The list and the panel share one place on the screen, so choosing a type has to put the
         // list away for its result to be seen.
         EXPECT_TRUE(Has(screens[0], "  Current Building Type : Commercial"));
         EXPECT_FALSE(Has(screens[0], "│WOOD.DBE"));
       }},
  };
  testing::RunCases(withList, OpenBooks);
}

TEST(AutoCostWindowKeys, WindowMenuAndF1) {
  std::vector<KeyCase> cases = testing::WindowMenuCases("{A-A}");
  // F1 is added to the shared Window menu cases so that both kinds start from the same opened
  // window.
  cases.insert(cases.end(),
               {
                   {"F1 on the panel", "{F1}",
                    [](Session& s, const Screens&) { EXPECT_EQ(s.Front(), "Help : Contents"); }},
               });
  testing::RunCases(cases, OpenAutoCost);
}

TEST(AutoCostWindowKeys, ListKeys) {
  const std::vector<KeyCase> cases = {
      {"Insert", "{Ins}|EXTRA.DBE{Enter}",
       [](Session& s, const Screens& screens) {
         // Insert asks for a .DBE just as the menu's Add Dbase does, and likewise puts the new
         // book last.
         EXPECT_TRUE(Has(screens[0], "Load File    : .DBE"));
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE", "EXTRA.DBE"}));
       }},
      {"Delete", "{Down}{Down}{Del}",
       [](Session& s, const Screens&) {
         // The second Down puts the bar on WOOD.DBE, which leaves the masonry book alone in the
         // file.
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"), (std::vector<std::string>{"MASONRY.DBE"}));
       }},
      {"Return", "{Down}{Down}{Down}{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_EQ(s.Front(), "Materials Data Base");
         // The third Down is on the second book. The list shows a bare name, but the database must
         // be loaded under its full path.
         EXPECT_EQ(s.dbase().details.dbaseFileName, s.home.File("MASONRY.DBE"));
         EXPECT_TRUE(Has(screens[0], " Dbase Description : Masonry"));
       }},
      {"Return on the description", "{Down}{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.Front(), "Auto Cost");
         // The description row names no book, so Return there must neither load a database nor
         // leave the window.
         EXPECT_EQ(s.dbase().dbaseState, DocState::kNone);
       }},
  };
  testing::RunCases(cases, OpenBooks);

  const std::vector<KeyCase> missing = {
      {"Return on a book that is not there", "{Down}{Down}{Down}{Down}{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         // Four Downs reach ABC.DBE, the third entry of EDIT.LIS, for which there is no file.
         EXPECT_TRUE(Has(screens[0], "Error ! unable to load the file"));
         EXPECT_TRUE(Has(screens[0], "It may have been moved or erased"));
         // After the message the user is back at the list and not in a materials window without a
         // database.
         EXPECT_EQ(s.Front(), "Auto Cost");
       }},
  };
  testing::RunCases(missing, OpenEditList);
}

// The buttons have no letters: Tab goes from the list to each in turn, and Enter or Space
// presses the one it is on.
TEST(AutoCostWindowKeys, ButtonsByTab) {
  // The number of Tabs picks the button: one for Add, two for Remove, three for Description and
  // four for Unload. A button put in between would shift the cases after it.
  const std::vector<KeyCase> cases = {
      {"Add Dbase, Enter", "{Tab}{Enter}|EXTRA.DBE{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Load File    : .DBE"));
         EXPECT_TRUE(Has(screens[1], "│EXTRA.DBE    Extras"));
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE", "EXTRA.DBE"}));
       }},
      {"Remove Dbase, Space", "{Down}{Down}{Tab}{Tab}{Space}",
       [](Session& s, const Screens& screens) {
         // The bar is placed with two Downs before Tab leaves the list, so Remove must act on the
         // row the bar was left on.
         EXPECT_FALSE(Has(screens[0], "│WOOD.DBE"));
         EXPECT_TRUE(Has(screens[0], "│MASONRY.DBE  Masonry"));
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"), (std::vector<std::string>{"MASONRY.DBE"}));
       }},
      {"Description, Enter", "{Tab}{Tab}{Tab}{Enter}|Stone and timber{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Enter new List Description, 50 characters maximum"));
         EXPECT_TRUE(Has(screens[1], "│Stone and timber"));
         EXPECT_EQ(
             TrimRight(ParseDbaseList(s.home.Read("BOOKS.LIS"))->header.listDescription.view()),
             "Stone and timber");
       }},
      {"Unload List, Space", "{Tab}{Tab}{Tab}{Tab}{Space}",
       [](Session& s, const Screens& screens) {
         // Unloading closes the list in the window only; the file is read afterwards to show that
         // both entries are still there.
         EXPECT_TRUE(Has(screens[0], " Auto Cost Info"));
         EXPECT_FALSE(Has(screens[0], "│WOOD.DBE"));
         EXPECT_EQ(ListedFiles(s, "BOOKS.LIS"),
                   (std::vector<std::string>{"WOOD.DBE", "MASONRY.DBE"}))
             << "the file stays as it was";
       }},
  };
  testing::RunCases(cases, OpenBooks);

  const std::vector<KeyCase> noList = {
      {"a button without a list", "{Tab}{Enter}|{Enter}",
       [](Session& s, const Screens& screens) {
         // The first button can be reached and pressed even with no list loaded, and it answers
         // with the same message as the menu.
         EXPECT_TRUE(Has(screens[0], "You must Load or Create a List File"));
         EXPECT_EQ(s.Front(), "Auto Cost");
       }},
  };
  testing::RunCases(noList, OpenAutoCost);
}

}  // namespace
}  // namespace korva
