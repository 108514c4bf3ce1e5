/*
 * Asks for a new file's name until one is acceptable and unused, or the user gives up. On entry
 * selectedFileName holds the extension to add; it receives the full name only when the result is
 * -1 and stays unchanged when it is 0. Each answer goes through Refusal first and is looked up on
 * disk only when its form is right.
 */
#include "filemgr/new_file_name.h"

#include <string>

#include "core/numtext.h"
#include "filemgr/file_exists.h"

namespace korva {

namespace {

// The texts show DOS names to the user, as the program always has.
constexpr std::string_view kExample = "Valid example is C:\\NEWFILE1";
constexpr std::size_t kMaxNameLength = 8;

// The refusal of a typed name, or "" (and its title) when the name itself is acceptable.
std::string Refusal(const std::string& answer, std::string& title) {
  const std::string lb(lineBreak);
  // The whole answer is searched, path included, so a dot in a directory name is refused as well.
  if (answer.find('.') != std::string::npos) {
    title = "File Extension";
    return "A '.' dot file extension was used, do NOT use" + lb +
           "an extension as this is added automatically" + lb + std::string(kExample);
  }
  title = "File Name Error";
  const auto slash = answer.find_last_of('/');
  if (answer.find(':') != std::string::npos && slash == std::string::npos)
    return "Drive name used but no directory slash !" + lb + std::string(kExample);
  // Only the part after the last slash counts: "/jobs/NEWFILE1" has 14 characters and its slash at
  // 5, so 14 - 5 - 1 = 8, which just fits.
  const std::size_t nameLength =
      slash == std::string::npos ? answer.size() : answer.size() - slash - 1;
  if (nameLength > kMaxNameLength)
    return "File name has more than 8 characters !" + lb + std::string(kExample);
  return "";
}

}  // namespace

std::int16_t PromptNewFileName(Dialogs& ui, FileLayer& files, std::string& selectedFileName) {
  const std::string lb(lineBreak);
  const std::string prompt =
      "Enter new File Name (path is optional), do NOT include a file extension." + lb +
      "File name may be a maximum 8 characters long." + lb + lb + std::string(kExample);
  // The extension is copied now because the parameter is later overwritten: "JOB1" with ".EST"
  // becomes "JOB1.EST".
  const std::string extension = selectedFileName;
  std::string answer = "FileName";
  for (;;) {
    // The last answer is offered again, so a refused name can be corrected instead of retyped. One
    // that is empty after trimming ends the prompt.
    answer = Trim(ui.InputBox(prompt, "File Name", answer));
    if (answer.empty()) return 0;
    std::string title;
    const std::string refusal = Refusal(answer, title);
    if (!refusal.empty()) {
      ui.MsgBox(refusal, vbOKOnly, title);
      continue;
    }
    const std::string name = answer + extension;
    const auto exists = FileExists(ui, files, name);
    if (exists == FileLookup::kCancelled) return 0;
    if (exists == FileLookup::kFound) {
      ui.MsgBox("File already exists ! use File Manager to" + lb +
                    "Rename/Erase file or use another name",
                vbOKOnly, "File Exists");
      continue;
    }
    selectedFileName = name;
    ui.MsgBox("New file has been created", vbOKOnly, "New File");
    return -1;
  }
}

}  // namespace korva
