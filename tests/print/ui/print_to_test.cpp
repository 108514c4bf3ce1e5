// The print destination dialog through the toolkit on the headless backend: its face and
// what it shows of the settings, the ports pointed at files of the test, the report file
// refused, a port that fails, and the settings kept after Cancel.
#include "print/ui/print_to.h"

#include <gtest/gtest.h>

#include <functional>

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
            "║ │                               │ │ [X] Pica 10 cpi        │ ║\n"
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

}  // namespace
}  // namespace korva
