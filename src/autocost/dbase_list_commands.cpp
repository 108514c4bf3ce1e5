/*
 * Runs the commands of an open database list against its file. A command that changes the list
 * works on a copy of the file image, alters the records and the header there and hands the copy to
 * WriteImage. Only after that write succeeds does it bring `lines` and `recordCount` into step, so
 * a failed write leaves both as they were. The two checking commands walk the entries and pass
 * each doubtful one to OfferRemoval, which removes it through RemoveDbaseFromList.
 */
#include "autocost/dbase_list_commands.h"

#include <algorithm>

#include "core/messages.h"
#include "core/numtext.h"
#include "filemgr/file_exists.h"
#include "filemgr/new_file_name.h"
#include "materials/dbase_formats.h"

namespace korva {

namespace {

// Pads only the line shown for a new list; the header record is made from the unpadded
// description.
constexpr std::size_t kShownLineChars = 78;

const std::string kBr(lineBreak);
const std::string kBlank = kBr + kBr;

// Writes the image over the list's file; `shownName` is the name the file-access box gives.
bool WriteImage(Dialogs& ui, FileLayer& files, DbaseList& list, const DbaseListFile& image,
                std::string_view shownName) {
  return WriteDbaseList(ui, files, list.file, image, shownName);
}

// The name an entry is compared by when looking for entries listed twice.
std::string DuplicateKeyOf(const DbaseList& list, int line) {
  return DuplicateKey(DecodeEntry(list.file.Record(static_cast<std::size_t>(line + 1))));
}

// Asks `question` and, on Yes, removes the entry of `line`, the window following; whether
// the list still holds the line (so that the next one is asked about next).
bool OfferRemoval(Dialogs& ui, FileLayer& files, DbaseList& list, int line,
                  const ListFollower& follower, const std::string& question,
                  std::string_view title) {
  // True means the line is still there, and the caller's loop steps past it. A removal that fails
  // counts the same as No; otherwise the same question would come up again.
  if (ui.MsgBox(question, vbYesNo + vbQuestion, title) != vbYes) return true;
  follower.select(line);
  if (!RemoveDbaseFromList(ui, files, list, line)) return true;
  follower.removed(line - 1);
  return false;
}

}  // namespace

std::optional<DbaseList> LoadDbaseList(Dialogs& ui, FileLayer& files, const std::string& path) {
  auto opened = OpenDbaseList(ui, files, path);
  if (!opened) return std::nullopt;
  // Parsed before the next statement moves the file out of `opened`.
  const auto data = ParseDbaseList(opened->bytes());
  DbaseList list{std::move(*opened), {data->header.listDescription.str()}, data->recordCount};
  for (const auto& entry : data->entries) list.lines.push_back(ListEntryText(entry));
  return list;
}

std::optional<DbaseList> CreateDbaseList(Dialogs& ui, FileLayer& files, std::string& chosenName) {
  // Set before the prompt, so the caller's string is changed even when no list comes back.
  chosenName = ".LIS";
  if (PromptNewFileName(ui, files, chosenName) == 0) return std::nullopt;
  DbaseList list{
      DbaseListFile(chosenName, ""), {PadRight(kNewListDescription, kShownLineChars)}, 1};
  // The count is 1 here, the header alone; the first database added becomes record 2.
  DbaseListFile image = list.file;
  PutListHeader(image, kNewListDescription, list.recordCount);
  if (!WriteImage(ui, files, list, image, chosenName)) return std::nullopt;
  return list;
}

bool SaveListHeader(Dialogs& ui, FileLayer& files, DbaseList& list) {
  DbaseListFile image = list.file;
  PutListHeader(image, list.lines[0], list.recordCount);
  return WriteImage(ui, files, list, image, "");
}

bool HasRoomForDbase(Dialogs& ui, const DbaseList& list) {
  // The description takes up a line too, so a list holds at most MaxListLines - 1 databases.
  // AddDbaseToList does not ask this itself.
  if (list.lines.size() < static_cast<std::size_t>(MaxListLines)) return true;
  ui.MsgBox("Unable to add Material Dbase as will exceed Limit", vbOKOnly + vbExclamation, "Error");
  return false;
}

bool AddDbaseToList(Dialogs& ui, FileLayer& files, DbaseList& list, const std::string& dbaseName,
                    int maxItems) {
  std::string bytes;
  // A file that can't be read and one that doesn't parse both end as nullopt and share the box
  // below.
  const auto data =
      files.ReadWhole(dbaseName, bytes) == 0 ? ParseDbaseFile(bytes, maxItems) : std::nullopt;
  if (!data) {
    ui.MsgBox("Unable to add Materials Dbase to List," + kBr + "may be old or invalid file type",
              vbOKOnly + vbExclamation, "File Error");
    return false;
  }
  std::string why;
  const auto entry = EntryForName(dbaseName, data->details.description.view(), why);
  if (!entry) {
    ui.MsgBox("Unable to add Materials Dbase to List:" + kBr + ShownFileName(dbaseName) + kBr +
                  why + " and would not fit the list file",
              vbOKOnly + vbExclamation, "File Error");
    return false;
  }
  DbaseListFile image = list.file;
  const int count = list.recordCount + 1;
  image.SetRecord(static_cast<std::size_t>(count), EncodeEntry(*entry));
  PutListHeader(image, list.lines[0], count);
  // The entry and the count go to the file together.
  if (!WriteImage(ui, files, list, image, list.file.path())) return false;
  list.recordCount = count;
  list.lines.push_back(ListEntryText(*entry));
  return true;
}

bool RemoveDbaseFromList(Dialogs& ui, FileLayer& files, DbaseList& list, int line) {
  if (line == 0) {
    ui.MsgBox("Description can not be erased !", vbOKOnly + vbExclamation, "Erase Dbase");
    return false;
  }
  if (list.lines.size() <= 1) {
    ui.MsgBox("No Material Dbases in List !", vbOKOnly + vbExclamation, "Erase Dbase");
    return false;
  }
  if (line < 0) return false;  // nothing chosen
  DbaseListFile image = list.file;
  auto lines = list.lines;
  int count = list.recordCount;
  // Image, lines and count are changed together, all three as copies, so a cancelled write needs
  // nothing undone.
  RemoveListEntry(image, lines, count, line);
  PutListHeader(image, lines[0], count);
  // The entries moved up and the count go to the file together.
  if (!WriteImage(ui, files, list, image, list.file.path())) return false;
  list.recordCount = count;
  list.lines = std::move(lines);
  return true;
}

std::optional<std::string> AskListDescription(Dialogs& ui, const DbaseList& list) {
  const std::string answer = ui.InputBox("Enter new List Description, 50 characters maximum",
                                         "Edit Description", TrimRight(list.lines[0]));
  // An empty answer means no change, so a description can't be cleared this way. One that is too
  // long is cut, not refused.
  if (answer.empty()) return std::nullopt;
  return answer.substr(0, std::min(answer.size(), kListDescriptionChars));
}

bool WriteListDescription(Dialogs& ui, FileLayer& files, DbaseList& list,
                          const std::string& description) {
  DbaseListFile image = list.file;
  PutListHeader(image, description, list.recordCount);
  if (!WriteImage(ui, files, list, image, "")) return false;
  list.lines[0] = description;
  return true;
}

bool SortDbaseList(Dialogs& ui, FileLayer& files, DbaseList& list, bool byDescription) {
  DbaseListFile image = list.file;
  auto lines = list.lines;
  // Sorted in memory and written once: the file holds the old order or the new, never half.
  if (!SortDbaseLines(image, lines, byDescription)) return false;
  if (!WriteImage(ui, files, list, image, list.file.path())) return false;
  list.lines = std::move(lines);
  return true;
}

void CheckDbaseList(Dialogs& ui, FileLayer& files, DbaseList& list, const ListFollower& follower) {
  for (int k = 1; k < static_cast<int>(list.lines.size());) {
    const std::string name = ListedDbaseName(list, k);
    if (FileExists(ui, files, name) == FileLookup::kFound ||
        OfferRemoval(ui, files, list, k, follower,
                     "Unable to find the file" + kBlank + " " + ShownFileName(name) + kBlank +
                         "Remove this file from the List",
                     "File not Found"))
      ++k;
  }
  ui.MsgBox("Finished List File Validation", vbOKOnly + vbInformation, "List Check");
}

void FindDuplicateDbases(Dialogs& ui, FileLayer& files, DbaseList& list,
                         const ListFollower& follower) {
  // Counted afresh at each test, as removals shorten the list during both loops.
  const auto lineCount = [&] { return static_cast<int>(list.lines.size()); };
  for (int a = 1; a < lineCount(); ++a) {
    for (int b = a + 1; b < lineCount();) {
      const std::string first = DuplicateKeyOf(list, a);
      const std::string second = DuplicateKeyOf(list, b);
      if (!EqualNoCase(first, second) ||
          OfferRemoval(ui, files, list, b, follower,
                       "Found Duplicate entry - " + kBr + " " + ShownFileName(first) + kBr + " " +
                           ShownFileName(second) + kBlank + "Erase second entry from list ?",
                       "Find Duplicate"))
        ++b;
    }
  }
  ui.MsgBox("Finished Duplicate Entry Check", vbOKOnly + vbInformation, "Find Duplicate");
}

std::string ListedDbaseName(const DbaseList& list, int line) {
  return FullName(DecodeEntry(list.file.Record(static_cast<std::size_t>(line + 1))));
}

}  // namespace korva
