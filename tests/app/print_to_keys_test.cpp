// The print destination dialog by keys alone, opened by the estimate window's Print > Job
// Details: the ports and the file by the arrows, the name, the options and the page length by
// Tab and Space, OK and Cancel by Return, Esc and their letters, the questions about a file
// that is there, each with what reaches the printer port or the file.
#include <gtest/gtest.h>

#include "app/keys_documents.h"
#include "support/pdf_text.h"

namespace korva {
namespace {

using testing::Has;
using testing::KeyCase;
using testing::Session;
using Screens = std::vector<std::string>;

// The leading blanks belong to the search text, so a match shows a line of the report itself, not
// just printer codes. The PDF case looks for the same line without those blanks.
constexpr const char* kReport = "    Job Ref     : J-42";

// The printer ports print to the files lpt1 to lpt3 of the home; OUT.DOC is there already.
void Prepare(Session& s) {
  // The port files start empty, so a case that reads "" from one knows that nothing was sent to
  // it.
  for (const char* port : {"lpt1", "lpt2", "lpt3"}) {
    s.home.Write(port, "");
    std::string name = port;
    // substr(3) drops "lpt" and keeps the digit: "lpt2" gives KORVA_LPT2, which holds the path of
    // the file lpt2.
    s.system.env["KORVA_LPT" + name.substr(3)] = s.home.File(port);
  }
  // The word "old" tells the outcomes apart: gone after an overwrite, still in front after an
  // append, alone when both questions are refused.
  s.home.Write("OUT.DOC", "old\r\n");
  testing::OpenSchedule(s);
}

// Finds the report anywhere in the file, so codes or old text before it do not matter; the cases
// check what stands first separately, with starts_with.
bool Printed(Session& s, const std::string& file) {
  return s.home.Read(file).find(kReport) != std::string::npos;
}

// From the options group: the file name field, then the five boxes, then the page length.
const std::string kToFileName = "{Down}{Down}{Down}{Tab}";
// The first Tab stops at the file name field and the second at Letter Quality. A control added to
// the dialog before a target changes these counts.
const std::string kToLetterQuality = "{Tab}{Tab}";
const std::string kToCondensedOn = "{Tab}{Tab}{Tab}";
const std::string kToCondensedOff = "{Tab}{Tab}{Tab}{Tab}";
// Six Tabs, because the fifth stops at "Elite 12 cpi", which its own case reaches as
// kToCondensedOn plus two more: 3 + 2 = 5.
const std::string kToPica10 = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
// One Tab for the file name, five for the boxes and one more make seven.
const std::string kToPageLength = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";

// The bar splits the keys into parts, and screens[n] is the screen after part n, counted from 0:
// in "{A-P}j|{Enter}" screens[0] is the freshly opened dialog. $HOME in the keys stands for the
// session's home, where the checks then look for the file.
TEST(PrintToKeys, DestinationsOptionsAndButtons) {
  const std::vector<KeyCase> cases = {
      {"Return prints to LPT1", "{A-P}j|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[0], "Printer"));
         EXPECT_TRUE(Has(screens[0], "(•) Printer on LPT1"));
         EXPECT_TRUE(Printed(s, "lpt1"));
         EXPECT_EQ(s.home.Read("OUT.DOC"), "old\r\n");
       }},
      {"Down: LPT2", "{A-P}j|{Down}{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_TRUE(Printed(s, "lpt2"));
         EXPECT_EQ(s.home.Read("lpt1"), "");
       }},
      {"Down, Down: LPT3", "{A-P}j|{Down}{Down}{Enter}",
       [](Session& s, const Screens&) { EXPECT_TRUE(Printed(s, "lpt3")); }},
      {"File with an empty name prints to LPT1", "{A-P}j|" + kToFileName + "{Bksp}{Enter}",
       [](Session& s, const Screens&) { EXPECT_TRUE(Printed(s, "lpt1")); }},
      {"a file name with LPT in it",
       "{A-P}j|" + kToFileName + "$HOME/mylpt.doc{Enter}|{Enter}|{Esc}",
       [](Session& s, const Screens& screens) {
         // The name is typed in small letters, so the test for LPT must ignore case. The second
         // {Enter} closes this message, and screens[2] is the dialog it came from.
         EXPECT_TRUE(Has(screens[1], "LPT must not be used in a file name"));
         EXPECT_TRUE(Has(screens[1], "Please select a different name"));
         EXPECT_TRUE(Has(screens[2], "Printer on LPT1")) << "the dialog stays open";
         EXPECT_FALSE(s.HomeHas("mylpt.doc"));
       }},
      // The PDF file: Down from "File", Tab to its name.
      {"a PDF file", "{A-P}j|{Down}{Down}{Down}{Down}|{Tab}$HOME/R.PDF{Enter}",
       [](Session& s, const Screens& screens) {
         // From LPT1 the four Downs pass LPT2, LPT3 and File. The name typed after the Tab takes
         // the place of OUT.PDF.
         EXPECT_TRUE(Has(screens[1], "(•) PDF file OUT.PDF"));
         const auto pages = testing::PdfPagesText(s.home.File("R.PDF"), "-layout");
         // An assertion, since pages[0] is read next and needs a page to be there.
         ASSERT_EQ(pages.size(), 1u);
         EXPECT_NE(pages[0].find("Job Ref     : J-42"), std::string::npos) << pages[0];
         EXPECT_EQ(s.home.Read("lpt1"), "");
       }},
      {"a file that is there, replaced", "{A-P}j|" + kToFileName + "$HOME/OUT.DOC{Enter}|y",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "File already Exists - overwrite it"));
         // Both checks are needed: an append would also pass Printed, but would leave "old" in
         // front.
         EXPECT_FALSE(s.home.Read("OUT.DOC").starts_with("old"));
         EXPECT_TRUE(Printed(s, "OUT.DOC"));
       }},
      {"a file that is there, appended to", "{A-P}j|" + kToFileName + "$HOME/OUT.DOC{Enter}|n|y",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[2], "Append new data to end of existing file"));
         // "n" to the overwrite question leads to the append question, and "y" there keeps the old
         // line ahead of the report.
         EXPECT_TRUE(s.home.Read("OUT.DOC").starts_with("old\r\n"));
         EXPECT_TRUE(Printed(s, "OUT.DOC"));
       }},
      {"a file that is there, neither", "{A-P}j|" + kToFileName + "$HOME/OUT.DOC{Enter}|n|n|{Esc}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[3], "Printer on LPT1")) << "the dialog stays open";
         // Two refusals write nothing and lead back to the dialog, which the last {Esc} closes.
         EXPECT_EQ(s.home.Read("OUT.DOC"), "old\r\n");
       }},
      {"Space ticks an option, whose code goes first",
       "{A-P}j|" + kToCondensedOn + "{Space}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "[X] Condensed On"));
         EXPECT_TRUE(s.home.Read("lpt1").starts_with("\x0f")) << "condensed on, SI";
         EXPECT_TRUE(Printed(s, "lpt1"));
         EXPECT_EQ(s.ws().settings.condensed, 1);
       }},
      // The pitch boxes keep their settings crosswise: "Elite 12 cpi" stands for pica10.
      {"Elite 12 cpi", "{A-P}j|" + kToCondensedOn + "{Tab}{Tab}{Space}{Enter}",
       [](Session& s, const Screens&) {
         // M is not a hex digit, so the escape \x1b ends before it and the string is two bytes,
         // ESC and M.
         EXPECT_TRUE(s.home.Read("lpt1").starts_with("\x1bM")) << "ESC M, 12 characters an inch";
         EXPECT_EQ(s.ws().settings.pica10, 1);
         EXPECT_EQ(s.ws().settings.elite12, 0);
       }},
      {"Letter Quality", "{A-P}j|" + kToLetterQuality + "{Space}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "[X] Letter Quality"));
         EXPECT_TRUE(s.home.Read("lpt1").starts_with("\x1bx\x01")) << "ESC x 1";
         EXPECT_TRUE(Printed(s, "lpt1"));
         EXPECT_EQ(s.ws().settings.letterQuality, 1);
       }},
      {"Letter Quality ticked and unticked",
       "{A-P}j|" + kToLetterQuality + "{Space}{Space}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "[ ] Letter Quality"));
         // An ESC in front would mean that the first Space had left its code behind when the
         // second took the tick away.
         EXPECT_FALSE(s.home.Read("lpt1").starts_with("\x1b")) << "no code at all";
         EXPECT_TRUE(Printed(s, "lpt1"));
         EXPECT_EQ(s.ws().settings.letterQuality, 0);
       }},
      {"Condensed Off", "{A-P}j|" + kToCondensedOff + "{Space}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "[X] Condensed Off"));
         EXPECT_TRUE(s.home.Read("lpt1").starts_with("\x12")) << "condensed off, DC2";
         EXPECT_TRUE(Printed(s, "lpt1"));
         EXPECT_EQ(s.ws().settings.condensed, 0);
       }},
      {"Pica 10 cpi", "{A-P}j|" + kToPica10 + "{Space}|{Enter}",
       [](Session& s, const Screens& screens) {
         EXPECT_TRUE(Has(screens[1], "[X] Pica 10 cpi"));
         EXPECT_TRUE(s.home.Read("lpt1").starts_with("\x1bP")) << "ESC P, 10 characters an inch";
         EXPECT_TRUE(Printed(s, "lpt1"));
         // The mirror of the Elite case: the Pica box sets elite12 and leaves pica10 at 0. A
         // change to one of the two boxes has to keep the pair consistent, or the wrong pitch code
         // goes out.
         EXPECT_EQ(s.ws().settings.elite12, 1);
         EXPECT_EQ(s.ws().settings.pica10, 0);
       }},
      {"the page length", "{A-P}j|" + kToPageLength + "66{Enter}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.ws().settings.linesPerPage, 66);
         EXPECT_TRUE(Printed(s, "lpt1"));
       }},
      {"Esc", "{A-P}j|" + kToPageLength + "66{Esc}",
       [](Session& s, const Screens&) {
         EXPECT_EQ(s.home.Read("lpt1"), "");
         EXPECT_EQ(s.ws().settings.linesPerPage, 66) << "kept after Cancel as well";
         EXPECT_EQ(s.Front(), "Estimate");
       }},
      {"Cancel by its letter", "{A-P}j|{A-C}",
       [](Session& s, const Screens&) { EXPECT_EQ(s.home.Read("lpt1"), ""); }},
      {"Ok by its letter", "{A-P}j|{Down}{A-O}",
       [](Session& s, const Screens&) { EXPECT_TRUE(Printed(s, "lpt2")); }},
  };
  // The cases count on an untouched start: the second expects lpt1 to be empty although the first
  // printed to it. Prepare therefore has to set up the files before a case's keys are played.
  testing::RunCases(cases, Prepare);
}

}  // namespace
}  // namespace korva
