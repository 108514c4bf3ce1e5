// The captions that tell the user where they are: the estimate's and the materials window's
// end in " *" while their document has changes not saved, whatever changed or saved it, and
// the item dialog names the line it shows.
#include <gtest/gtest.h>

#include "app/keys_documents.h"

namespace korva {
namespace {

using testing::EstimateLine;
using testing::Has;
using testing::Session;
using Screens = std::vector<std::string>;

// The caption the frame of the window `name` draws ("" when the window is not up), drawn
// alone, as the windows may lie over each other.
std::string DrawnCaption(Session& s, std::string_view name) {
  for (const tk::Form* form : s.app.ZOrder()) {
    if (form->name() != name) continue;
    tk::Screen screen(s.app.TextRows(), kScreenColumns);
    form->Draw(screen, s.app.scheme(), false);
    const tk::Rect b = form->Bounds();
    const std::string top = screen.RowText(b.row).substr(static_cast<std::size_t>(b.col),
                                                         static_cast<std::size_t>(b.cols));
    const std::size_t first = top.find(' ');
    const std::size_t last = top.rfind(' ');
    return first == last ? "" : top.substr(first + 1, last - first - 1);
  }
  return "";
}

std::string EstimateCaption(Session& s) {
  return DrawnCaption(s, "frmEstimate");
}
std::string MaterialsCaption(Session& s) {
  return DrawnCaption(s, "frmMaterials");
}

struct CaptionCase {
  const char* name;
  std::function<void(Session&)> prepare;
  std::string keys;
  std::string estimate;   // the estimate window's caption at the end ("" not up)
  std::string materials;  // the materials window's
  std::function<void(Session&, const Screens&)> check = {};
};

void RunCaptionCases(const std::vector<CaptionCase>& cases) {
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    c.prepare(s);
    const Screens screens = s.Type(c.keys);
    EXPECT_EQ(EstimateCaption(s), c.estimate);
    EXPECT_EQ(MaterialsCaption(s), c.materials);
    if (c.check) c.check(s, screens);
  }
}

// JOB.EST in the estimate schedule, the bar on line 2 ("Brickwork to walls").
void OnLineTwo(Session& s) {
  testing::OpenSchedule(s);
  s.Type("{Down}");
  s.home.Write("IN.CSV", "Bricks,10,m2,5,2,15,0\r\n");
}

// PRICE.EST in the estimate window, its line 2 and line 3 worded as items of WOOD.DBE, which
// is loaded in the materials window, in front, its bar on item 1.
void BothLoaded(Session& s) {
  testing::StartWithDocuments(s);
  s.WriteEstimate("PRICE.EST", JobDetails{},
                  {EstimateLine(" TIMBER WORK", 0, "", 0, 0, 0, 0),
                   EstimateLine("Sawn softwood 100x50", 10, "", 0, 0, 0, 0),
                   EstimateLine("Sawn softwood 75x50", 4, "", 0, 0, 0, 0)});
  s.Type("{A-E}{A-F}lPRICE.EST{Enter}{A-E}e{Down}{A-W}d{A-F}lWOOD.DBE{Enter}{A-E}m");
}

const char* const kEstimate = "Estimate";
const char* const kEstimateModified = "Estimate *";
const char* const kMaterials = "Materials Data Base";
const char* const kMaterialsModified = "Materials Data Base *";

TEST(WindowCaptions, TheEstimateWindowTellsOfChangesNotSaved) {
  RunCaptionCases({
      {"loaded", OnLineTwo, "", kEstimate, "",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "─ Estimate ─"));
         EXPECT_EQ(s.Front(), "Estimate");
       }},
      {"an item stored with Ok", OnLineTwo, "{Enter}|X{A-O}", kEstimateModified, "",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "─ Estimate * ─")) << screens[1];
       }},
      {"the item dialog cancelled", OnLineTwo, "{Enter}|X{Esc}", kEstimate, ""},
      // Behind the dialog, the step has changed the estimate already.
      {"an item stored by a step, the dialog then cancelled", OnLineTwo,
       "{Enter}|{Down}5{PgDn}|{Esc}", kEstimateModified, "",
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "─ Estimate ─"));
         EXPECT_TRUE(Has(screens[1], "─ Estimate * ─")) << screens[1];
       }},
      {"a line added", OnLineTwo, "{Ins}", kEstimateModified, ""},
      {"a change saved", OnLineTwo, "{Ins}{A-F}s|{Enter}", kEstimate, ""},
      {"a change dropped for a load", OnLineTwo, "{Ins}{A-F}l|n|JOB.EST{Enter}", kEstimate, ""},
      {"a new estimate created", OnLineTwo, "{A-F}c|$HOME/NEWJOB{Enter}|{Enter}", kEstimateModified,
       ""},
      {"a CSV file imported", OnLineTwo, "{A-F}i|IN.CSV{Enter}|{Enter}", kEstimateModified, ""},
      {"the estimate closed with its changes dropped, then loaded again", OnLineTwo,
       "{Ins}{A-F}x|n{A-E}{A-F}lJOB.EST{Enter}", kEstimate, ""},
  });
}

TEST(WindowCaptions, TheMaterialsWindowTellsOfChangesNotSaved) {
  RunCaptionCases({
      {"loaded", testing::OpenWoodItems, "", "", kMaterials},
      {"an item stored with Ok", testing::OpenWoodItems, "{Enter}|X{A-O}", "", kMaterialsModified,
       [](Session&, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "─ Materials Data Base * ─")) << screens[1];
       }},
      {"a sort, which is no change to save", testing::OpenWoodItems, "{A-U}d", "", kMaterials},
      {"a change saved", testing::OpenWoodItems, "{Ins}{A-F}s|{Enter}", "", kMaterials},
      {"a change dropped for a load", testing::OpenWoodItems, "{Ins}{A-F}l|n|WOOD.DBE{Enter}", "",
       kMaterials},
      {"a new database created", testing::OpenWoodItems, "{A-F}c|$HOME/NEWDB{Enter}|{Enter}", "",
       kMaterialsModified},
  });
}

// A change made from another window shows on the window of the document it changed.
TEST(WindowCaptions, ChangesFromOtherWindowsShowOnTheirDocumentsWindow) {
  RunCaptionCases({
      {"a transfer", BothLoaded, "{A-U}t", kEstimateModified, kMaterials,
       [](Session& s, const Screens&) { EXPECT_EQ(s.Line(2), "Sawn softwood 100x50"); }},
      {"an AutoCost run with the database loaded", BothLoaded,
       "{A-W}a{A-A}u|y|y|[[Statistics]]{Enter}", kEstimateModified, kMaterials,
       [](Session& s, const Screens&) { EXPECT_FLOAT_EQ(s.estimate().items[2].unitCost, 2.5f); }},
      {"the estimate saved from its window after the transfer", BothLoaded,
       "{A-U}t{A-W}e{A-F}s|{Enter}", kEstimate, kMaterials},
  });
}

// The item dialog names the line it shows and follows the steps; its other pages keep their
// captions.
TEST(WindowCaptions, TheItemDialogNamesItsLine) {
  const std::string lines = " of " + std::to_string(testing::kJobLines) + " ";
  const std::string items = std::to_string(testing::kWoodItems);
  {
    SCOPED_TRACE("estimate, stepping down and up to line 1, where it stays");
    Session s;
    OnLineTwo(s);
    const auto screens = s.Type("{Enter}|{PgDn}|{PgUp}{PgUp}{PgUp}|{Esc}");
    EXPECT_TRUE(Has(screens[0], "═ Edit Item - line 2" + lines + "═")) << screens[0];
    EXPECT_TRUE(Has(screens[1], "═ Edit Item - line 3" + lines + "═"));
    EXPECT_TRUE(Has(screens[2], "═ Edit Item - line 1" + lines + "═"));
  }
  {
    SCOPED_TRACE("materials, on the last item");
    Session s;
    testing::OpenWoodItems(s);
    const auto screens = s.Type("{End}{Enter}|{PgDn}|{Esc}");
    const std::string last = "═ Edit Item - line " + items + " of " + items + " ═";
    EXPECT_TRUE(Has(screens[0], last)) << screens[0];
    EXPECT_TRUE(Has(screens[1], last));
  }
  {
    SCOPED_TRACE("job details");
    Session s;
    OnLineTwo(s);
    const auto screens = s.Type("{A-E}j|{Esc}");
    EXPECT_TRUE(Has(screens[0], "═ Edit Job Details ═")) << screens[0];
  }
}

}  // namespace
}  // namespace korva
