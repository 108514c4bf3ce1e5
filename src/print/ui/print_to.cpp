/*
 * Lays out the print destination dialog and opens the print job the user picks. The constructor
 * creates and places the controls, Form_Load fills them from the settings and resets the print
 * channel, and OK hands the choice to one of the three opening functions. The dialog closes unless
 * that function asks it to stay open, and Form_Unload then stores the page length and the options.
 * The workspace carries what passes between these steps and the caller: the settings, the channel
 * and the destination's name.
 */
#include "print/ui/print_to.h"

#include <array>
#include <string>

#include "core/cp437.h"
#include "core/numtext.h"
#include "platform/print_output.h"

namespace korva {

namespace {

// The dialog's size and where its controls sit in the client area.
constexpr int kWidth = 64;
constexpr int kHeight = 15;
constexpr int kFrameTop = 0;
// Two border rows around five rows of controls: three ports, the file and the PDF file on the
// left, five check boxes on the right.
constexpr int kFrameRows = 7;
constexpr int kPrintToCol = 1;
constexpr int kPrintToWidth = 33;
// One blank column after the frame beside it, which ends at 1 + 33 = 34. This frame ends at 35 +
// 26 = 61, level with the one below (1 + 60).
constexpr int kEnhancedCol = 35;
constexpr int kEnhancedWidth = 26;
constexpr int kInsideCol = 2;  // from a frame's left edge to its controls
constexpr int kNameCol = 12;
constexpr int kNameWidth = 20;
constexpr int kPdfRow = 5;
constexpr int kPdfNameCol = 16;
constexpr int kPdfNameWidth = 16;
constexpr int kMiscTop = 7;
constexpr int kMiscWidth = 60;
constexpr int kMiscRows = 4;
constexpr int kLinesCol = 32;
constexpr int kLinesWidth = 5;
constexpr int kButtonRow = 12;
constexpr int kOkCol = 14;
constexpr int kOkWidth = 10;
constexpr int kCancelCol = 36;
constexpr int kCancelWidth = 12;

constexpr const char* kDefaultFileName = "OUT.DOC";
constexpr const char* kDefaultPdfName = "OUT.PDF";
constexpr std::array kPortCaptions = {"Printer on LPT1", "Printer on LPT2", "Printer on LPT3"};
// The order must match the Option enum, the fields of PrinterOptions and the `shown` array in
// Form_Load, since all are paired by position.
constexpr std::array kOptionCaptions = {"Letter Quality", "Condensed On", "Condensed Off",
                                        "Elite 12 cpi", "Pica 10 cpi"};

// Counts bytes as screen columns, which holds for the plain ASCII captions used here.
int Width(std::string_view caption) {
  return static_cast<int>(caption.size());
}

}  // namespace

PrintTo::PrintTo(tk::Application& app, Workspace& ws)
    : Form(app, "PrintTo"),
      Frame1(Add<tk::Frame>("Frame1")),
      Option1(Add<tk::OptionButton>("Option1")),
      Option2(Add<tk::OptionButton>("Option2")),
      Option3(Add<tk::OptionButton>("Option3")),
      Option4(Add<tk::OptionButton>("Option4")),
      Text1(Add<tk::TextBox>("Text1")),
      Option5(Add<tk::OptionButton>("Option5")),
      Text3(Add<tk::TextBox>("Text3")),
      Frame3(Add<tk::Frame>("Frame3")),
      Frame2(Add<tk::Frame>("Frame2")),
      Label1(Add<tk::Label>("Label1")),
      Text2(Add<tk::TextBox>("Text2")),
      Label2(Add<tk::Label>("Label2")),
      Command1(Add<tk::CommandButton>("Command1")),
      Command2(Add<tk::CommandButton>("Command2")),
      ws_(ws) {
  caption = "Printer";
  borderStyle = tk::BorderStyle::Double;
  Move(0, 0, kWidth, kHeight);
  // The controls must exist before the tab order below is built: AddOptionControls fills Check1,
  // and an empty Check1 would leave the check boxes without a tab index.
  AddDestinationControls();
  AddOptionControls();
  AddButtons();
  // Tab runs down each frame in turn, then to the buttons; the PDF file comes last, so that
  // the keys of the other fields stay as they were (Down from "File" still reaches it).
  std::vector<tk::Control*> order = {&Option1, &Option2, &Option3, &Option4, &Text1};
  order.insert(order.end(), Check1.begin(), Check1.end());
  order.insert(order.end(), {&Text2, &Command1, &Command2, &Option5, &Text3});
  // Gives 0 to 4 to the first frame, 5 to 9 to the check boxes, 10 to the page length, 11 and 12
  // to the buttons, and 13 and 14 to the PDF file.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabIndex = static_cast<int>(i);
}

void PrintTo::AddDestinationControls() {
  Frame1.caption = "Print To";
  Frame1.Move(kPrintToCol, kFrameTop, kPrintToWidth, kFrameRows);
  tk::OptionButton* ports[] = {&Option1, &Option2, &Option3};
  for (std::size_t i = 0; i < kPortCaptions.size(); ++i) {
    ports[i]->caption = kPortCaptions[i];
    ports[i]->Move(kPrintToCol + kInsideCol, kFrameTop + 1 + static_cast<int>(i),
                   Width(kPortCaptions[i]) + 4, 1);
  }
  Option4.caption = "File";
  // Runs from column 3 to one blank column before the name box: 12 - 1 - 2 - 1 = 8 columns, the
  // caption's four plus four, as for the ports. The PDF row works the same way with 12.
  Option4.Move(kPrintToCol + kInsideCol, kFrameTop + 4, kNameCol - kPrintToCol - kInsideCol - 1, 1);
  Text1.Move(kNameCol, kFrameTop + 4, kNameWidth, 1);
  Text1.selectOnFocus = true;  // a name typed replaces the one shown
  Option5.caption = "PDF file";
  Option5.Move(kPrintToCol + kInsideCol, kFrameTop + kPdfRow,
               kPdfNameCol - kPrintToCol - kInsideCol - 1, 1);
  Text3.Move(kPdfNameCol, kFrameTop + kPdfRow, kPdfNameWidth, 1);
  Text3.selectOnFocus = true;
}

void PrintTo::AddOptionControls() {
  Frame3.caption = "Enhanced Options";
  Frame3.Move(kEnhancedCol, kFrameTop, kEnhancedWidth, kFrameRows);
  for (std::size_t i = 0; i < kOptionCaptions.size(); ++i) {
    auto& box = Add<tk::CheckBox>("Check1", static_cast<int>(i));
    box.caption = kOptionCaptions[i];
    box.Move(kEnhancedCol + kInsideCol, kFrameTop + 1 + static_cast<int>(i),
             Width(kOptionCaptions[i]) + 4, 1);
    // The position in Check1 equals the box's index, which CheckedOptions relies on.
    Check1.push_back(&box);
  }
  Frame2.caption = "Miscellany";
  Frame2.Move(kPrintToCol, kMiscTop, kMiscWidth, kMiscRows);
  Label1.caption = "Lines to print on each page";
  Label1.Move(kPrintToCol + kInsideCol, kMiscTop + 1, Width(Label1.caption), 1);
  Text2.Move(kLinesCol, kMiscTop + 1, kLinesWidth, 1);
  Text2.selectOnFocus = true;
  Label2.caption = "10 to 199 or 0=continuous feed";
  Label2.Move(kPrintToCol + kInsideCol, kMiscTop + 2, Width(Label2.caption), 1);
}

void PrintTo::AddButtons() {
  Command1.caption = "&Ok";
  Command1.Move(kOkCol, kButtonRow, kOkWidth, 1);
  Command1.isDefault = true;
  // The handlers capture this, so they hold good as long as the form stays at its address.
  Command1.onClick = [this] { Command1_Click(); };
  Command2.caption = "&Cancel";
  Command2.Move(kCancelCol, kButtonRow, kCancelWidth, 1);
  Command2.isCancel = true;
  Command2.onClick = [this] { Command2_Click(); };
}

void PrintTo::Form_Load() {
  // Clears what an earlier job left, so that the caller does not take an old name or channel for
  // this dialog's answer.
  ws_.selectedFileName.clear();
  ws_.printChannel.Reset();
  // The first port and the two default file names come back at each load; the page length and the
  // options come from the settings.
  Option1.SetValue(true);
  Text1.SetText(kDefaultFileName);
  Text3.SetText(kDefaultPdfName);
  Text2.SetText(DecimalText(static_cast<int>(ws_.settings.linesPerPage)));
  const PrinterOptions options = PrinterOptionsFromSettings(ws_.settings);
  const bool shown[] = {options.letterQuality, options.condensedOn, options.condensedOff,
                        options.elite12, options.pica10};
  for (std::size_t i = 0; i < Check1.size(); ++i)
    Check1[i]->SetValue(shown[i] ? tk::CheckBox::kChecked : tk::CheckBox::kUnchecked);
  Centre();
  FocusControl(&Option1);
}

// After OK and after Cancel alike, the page length and the options are kept.
void PrintTo::Form_Unload(int& /*cancel*/) {
  // Text outside the accepted range is stored as 0: "66" keeps 66, while "250" becomes continuous
  // paper.
  ws_.settings.linesPerPage = LinesPerPageFromText(Text2.text());
  StorePrinterOptions(CheckedOptions(), ws_.settings);
}

PrinterOptions PrintTo::CheckedOptions() const {
  const auto checked = [this](Option box) {
    return Check1[static_cast<std::size_t>(box)]->value() == tk::CheckBox::kChecked;
  };
  // The values fill the fields by position, so a field added or moved in PrinterOptions must be
  // matched here.
  return PrinterOptions{checked(kLetterQuality), checked(kCondensedOn), checked(kCondensedOff),
                        checked(kElite12), checked(kPica10)};
}

// Gives 1 when neither the second nor the third port is chosen, which includes "File".
// Command1_Click counts on this when no file name was typed.
int PrintTo::SelectedPort() const {
  if (Option2.value()) return 2;
  if (Option3.value()) return 3;
  return 1;
}

void PrintTo::Command1_Click() {
  // Handled first and apart: an empty PDF name is passed on as it is and does not fall back to a
  // port as "File" does.
  if (Option5.value()) {
    // The page length typed now is the one the PDF's pages take.
    const PdfTarget target{"", LinesPerPageFromText(Text2.text()), PdfPaper(ws_.system)};
    if (OpenPdfDestination(ws_.ui, ws_.screen, ws_.files, ws_.printChannel,
                           Cp437ToUtf8(Text3.text()), target,
                           ws_.selectedFileName) != DestinationOutcome::kStayOpen)
      Unload();
    return;
  }
  const int port = SelectedPort();
  // Set before the job opens. OpenFileDestination replaces it with the file's name; for a printer
  // it stays, such as "LPT2".
  ws_.selectedFileName = "LPT" + std::to_string(port);
  // "File" without a name (or with spaces only) prints to the first port.
  const bool toFile = Option4.value() && !Trim(Text1.text()).empty();
  // The check boxes are read as they stand now, since the settings are not updated until the form
  // unloads. They go to a printer port alone; a report file gets no printer codes from here.
  const DestinationOutcome outcome =
      toFile ? OpenFileDestination(ws_.ui, ws_.screen, ws_.files, ws_.printChannel,
                                   Cp437ToUtf8(Text1.text()), ws_.selectedFileName)
             : OpenPrinterDestination(ws_.ui, ws_.printChannel, PrinterPortTarget(ws_.system, port),
                                      CheckedOptions());
  // A job opened and a job given up both close the dialog; the caller tells them apart by whether
  // the channel is open.
  if (outcome != DestinationOutcome::kStayOpen) Unload();
}

void PrintTo::Command2_Click() {
  // Drops any job before closing, so that the caller finds nothing to print. Unload still leads to
  // Form_Unload, which keeps the edited settings.
  ws_.printChannel.Abandon();
  Unload();
}

}  // namespace korva
