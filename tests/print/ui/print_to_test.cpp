// The print destination dialog through the toolkit on the headless backend: its face and
// what it shows of the settings, the ports pointed at files of the test, the report file
// refused, a port that fails, and the settings kept after Cancel.
#include "print/ui/print_to.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/pdf_text.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using tk::key::kEscape;
using tk::key::kReturn;

class PrintToTest : public testing::WindowTest {
 protected:
  PrintToTest() {
    for (const char* port : {"1", "2", "3"})
      system.env[std::string("KORVA_LPT") + port] = dir.File(std::string("LPT") + port);
  }

  // Shows the dialog as a report does, running the queued input and steps until it closes.
  void Open() {
    PrintTo dialog{app, ws};
    form = &dialog;
    dialog.Show(tk::ShowMode::Modal);
    form = nullptr;
    EXPECT_FALSE(dialog.visible());
  }
  void Tick(PrintTo::Option box) { form->Check1[static_cast<std::size_t>(box)]->Toggle(); }
  void Ok() { QueueKey('O', tk::kAltMask); }
  void Type(tk::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.SetText(text);
  }
  // Ends the job opened, so that the port's file holds all that went to it.
  void EndJob() { EndPrintJob(ws.printChannel, boxes, '-', 3); }

  PrintTo* form = nullptr;  // while it is open
};

TEST_F(PrintToTest, TheDialogShowsTheSettings) {
  ws.settings.linesPerPage = 60;
  ws.settings.condensed = 1;
  ws.settings.elite12 = 1;
  std::string face;
  Then([&] {
    face = tk::ScreenText(app.screen(), form->Bounds());
    QueueKey(kEscape);
  });
  Open();
  // "Pica 10 cpi" shows elite12.
  EXPECT_EQ(face,
            "╔══════════════════════════ Printer ═══════════════════════════╗\n"
            "║ ┌─ Print To ────────────────────┐ ┌─ Enhanced Options ─────┐ ║\n"
            "║ │ (•) Printer on LPT1           │ │ [ ] Letter Quality     │ ║\n"
            "║ │ ( ) Printer on LPT2           │ │ [X] Condensed On       │ ║\n"
            "║ │ ( ) Printer on LPT3           │ │ [ ] Condensed Off      │ ║\n"
            "║ │ ( ) File OUT.DOC              │ │ [ ] Elite 12 cpi       │ ║\n"
            "║ │ ( ) PDF file OUT.PDF          │ │ [X] Pica 10 cpi        │ ║\n"
            "║ └───────────────────────────────┘ └────────────────────────┘ ║\n"
            "║ ┌─ Miscellany ─────────────────────────────────────────────┐ ║\n"
            "║ │ Lines to print on each page   60                         │ ║\n"
            "║ │ 10 to 199 or 0=continuous feed                           │ ║\n"
            "║ └──────────────────────────────────────────────────────────┘ ║\n"
            "║                                                              ║\n"
            "║                < Ok >               < Cancel >               ║\n"
            "╚══════════════════════════════════════════════════════════════╝");
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_EQ(ws.settings.linesPerPage, 60);
}

// "File" with no name, or spaces only, prints to the first port, with the enhanced codes.
TEST_F(PrintToTest, FileWithoutANamePrintsToTheFirstPortWithTheCodes) {
  for (const std::string name : {"", "   "}) {
    SCOPED_TRACE("name \"" + name + "\"");
    dir.Write("LPT1", "");
    ws.settings.linesPerPage = 60;
    ws.settings.condensed = 0;  // OK stored the first round's
    Then([&] {
      form->Option4.SetValue(true);
      Type(form->Text1, name);
      Tick(PrintTo::kCondensedOn);
      Tick(PrintTo::kCondensedOff);
      Ok();
    });
    Open();
    ASSERT_TRUE(ws.printChannel.isOpen());
    EXPECT_EQ(ws.printChannel.printDestination(), kPrinterDestination);
    EXPECT_EQ(ws.selectedFileName, "LPT1");
    EndJob();
    EXPECT_EQ(dir.Read("LPT1"), "\x0f\x12---\r\n\f");
  }
}

TEST_F(PrintToTest, TheOtherPortsByTheirOptions) {
  for (const char* port : {"2", "3"}) {
    SCOPED_TRACE(port);
    const std::string name = std::string("LPT") + port;
    dir.Write(name, "");
    Then([&] {
      (port[0] == '2' ? form->Option2 : form->Option3).SetValue(true);
      QueueKey(kReturn);  // Enter presses Ok
    });
    Open();
    EXPECT_EQ(ws.selectedFileName, name);
    EndJob();
    EXPECT_EQ(dir.Read(name), "---\r\n\f");
  }
}

TEST_F(PrintToTest, AFileNamedWithLptIsRefusedAndTheDialogStays) {
  std::string refusal;
  Then([&] {
    form->Option4.SetValue(true);
    Type(form->Text1, "mylpt.doc");
    Ok();
  });
  Then([&] {
    refusal = Screen();
    QueueKey(kReturn);
  });
  Then([&] {
    EXPECT_TRUE(form->visible()) << "still open after the refusal";
    QueueKey(kEscape);
  });
  Open();
  EXPECT_NE(refusal.find("LPT must not be used in a file name"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Please select a different name"), std::string::npos);
  EXPECT_NE(refusal.find("Bad File Name"), std::string::npos);
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_FALSE(std::filesystem::exists(dir.File("mylpt.doc")));
}

TEST_F(PrintToTest, AReportFileNamedInTheDialog) {
  Then([&] {
    form->Option4.SetValue(true);
    Type(form->Text1, " " + dir.File("OUT.DOC") + " ");
    Tick(PrintTo::kLetterQuality);  // no codes go to a file
    Ok();
  });
  Open();
  ASSERT_TRUE(ws.printChannel.isOpen());
  EXPECT_EQ(ws.printChannel.printDestination(), kFileDestination);
  EXPECT_EQ(ws.selectedFileName, dir.File("OUT.DOC"));
  EndJob();
  EXPECT_EQ(dir.Read("OUT.DOC"), "---\r\n\f");
}

// The port is missing at first: Retry after it appears opens it; Cancel keeps the dialog.
TEST_F(PrintToTest, APortThatFailsOffersRetryAndCancel) {
  std::string error;
  Then([&] {
    form->Option2.SetValue(true);
    Ok();
  });
  Then([&] {
    error = Screen();
    user.QueueText("r");  // Retry: still missing
  });
  Then([&] {
    dir.Write("LPT2", "");
    user.QueueText("r");
  });
  Open();
  EXPECT_NE(error.find("Printer Error"), std::string::npos) << error;
  EXPECT_NE(error.find("Printer not responding, check it is connected"), std::string::npos);
  EXPECT_TRUE(ws.printChannel.isOpen());
  EndJob();
  EXPECT_EQ(dir.Read("LPT2"), "---\r\n\f");

  std::filesystem::remove(dir.File("LPT2"));
  Then([&] {
    form->Option2.SetValue(true);
    Ok();
  });
  Then([&] { QueueKey(kEscape); });  // Cancel in the error box
  Then([&] {
    EXPECT_TRUE(form->visible()) << "still open after Cancel";
    QueueKey(kEscape);
  });
  Open();
  EXPECT_FALSE(ws.printChannel.isOpen());
}

TEST_F(PrintToTest, CancelStillKeepsThePageLengthAndTheOptions) {
  struct Case {
    const char* typed;
    std::int16_t linesPerPage;
  };
  for (const Case c : {Case{"12.6", 13}, Case{"5", 0}, Case{"250", 0}}) {
    SCOPED_TRACE(c.typed);
    ws.settings.letterQuality = 1;
    ws.settings.pica10 = 0;
    ws.settings.elite12 = 0;
    Then([&] {
      Type(form->Text2, c.typed);
      Tick(PrintTo::kLetterQuality);
      Tick(PrintTo::kElite12);
      Tick(PrintTo::kCondensedOff);
      QueueKey(kEscape);
    });
    Open();
    EXPECT_FALSE(ws.printChannel.isOpen());
    EXPECT_EQ(ws.settings.linesPerPage, c.linesPerPage);
    EXPECT_EQ(ws.settings.letterQuality, 0);
    EXPECT_EQ(ws.settings.pica10, 1) << "the Elite box stores pica10";
    EXPECT_EQ(ws.settings.elite12, 0);
  }
}

// "PDF file": nothing is written until the job ends, and the page length typed is the PDF's.
TEST_F(PrintToTest, APdfFileNamedInTheDialogIsWrittenWhenTheJobEnds) {
  std::string shownName;
  Then([&] {
    shownName = form->Text3.text();
    form->Option5.SetValue(true);
    Type(form->Text3, " " + dir.File("R.PDF") + " ");
    Type(form->Text2, "12");
    Tick(PrintTo::kLetterQuality);  // no codes go to a PDF
    Ok();
  });
  Open();
  EXPECT_EQ(shownName, "OUT.PDF");
  ASSERT_TRUE(ws.printChannel.isPdf());
  EXPECT_EQ(ws.printChannel.printDestination(), kFileDestination) << "no page pauses";
  EXPECT_EQ(ws.selectedFileName, dir.File("R.PDF"));
  for (int i = 1; i <= 25; ++i) ws.printChannel.PrintLine(boxes, "line " + std::to_string(i));
  EXPECT_FALSE(std::filesystem::exists(dir.File("R.PDF")));
  EndJob();
  EXPECT_EQ(dir.Read("R.PDF").substr(0, 5), "%PDF-");
  // 25 lines and the closing bar at 12 a page.
  EXPECT_EQ(testing::PdfInfo(dir.File("R.PDF"), "Pages:"), "3");
  const auto pages = testing::PdfPagesText(dir.File("R.PDF"), "-layout");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[2].find("line 25"), std::string::npos) << pages[2];
  EXPECT_NE(pages[2].find("Page 3"), std::string::npos) << pages[2];
  EXPECT_NE(pages[2].find("R.PDF"), std::string::npos) << "no job reference: the file's name";
}

// An existing PDF is replaced only when the user agrees; a folder that is not there is told
// at once and keeps the dialog open with nothing made.
TEST_F(PrintToTest, APdfFileThatExistsOrCannotBeMade) {
  dir.Write("OLD.PDF", "old");
  struct Case {
    std::string name;
    int key;            // the answer to the box that comes
    const char* title;  // of that box
    bool jobOpen;
  };
  const Case cases[] = {
      {dir.File("OLD.PDF"), 'N', "File Exists", false},
      {dir.File("OLD.PDF"), 'Y', "File Exists", true},
      {dir.File("missing/R.PDF"), kEscape, "File Access Error", false},
      {"  ", kReturn, "Bad File Name", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.title);
    std::string box;
    Then([&] {
      form->Option5.SetValue(true);
      Type(form->Text3, c.name);
      Ok();
    });
    Then([&] {
      box = Screen();
      if (c.key == 'N' || c.key == 'Y')
        user.QueueText(std::string(1, static_cast<char>(c.key)));
      else
        QueueKey(c.key);
    });
    if (!c.jobOpen)
      Then([&] {
        EXPECT_TRUE(form->visible()) << "still open";
        QueueKey(kEscape);
      });
    Open();
    EXPECT_NE(box.find(c.title), std::string::npos) << box;
    EXPECT_EQ(ws.printChannel.isOpen(), c.jobOpen);
    ws.printChannel.Abandon();
    EXPECT_EQ(dir.Read("OLD.PDF"), "old") << "an abandoned job writes nothing";
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
  }
}

}  // namespace
}  // namespace korva
