/*
 * Carries a command from its input files to its written result. Loading refuses oversized files
 * first, then sizes and empties the document's table and runs the loader, which may ask the
 * dialogs for a password; the password source must therefore be set before a load. Failures gather
 * in the dialogs, and Fail or ThrowIfFailed turns them into a BatchError. Results go through
 * Deliver, which picks a standard stream, a device or a file and converts printed text when the
 * receiver is a terminal.
 */
#include "batch/batch_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "core/cp437.h"
#include "core/messages.h"
#include "estimate/estimate_file.h"
#include "materials/dbase_file.h"
#include "platform/file_access.h"
#include "platform/program_home.h"
#include "settings/settings_file.h"

namespace korva {

namespace {

// A password is one line; a pipe is read no further than this.
constexpr std::size_t kPasswordFileBytes = 4096;

// The descriptor of a standard stream that `name` stands for, or -1: /dev/stdin, /dev/stdout,
// /dev/stderr, or its number under /dev/fd, /proc/self/fd or this process's /proc entry.
int StandardStreamOf(const std::string& name) {
  std::error_code error;
  // The path is tidied as text only and its links are not followed: "/dev/../dev/fd/1" becomes
  // "/dev/fd/1" and gives 1. Resolving links would turn /dev/stdout into whatever file it is
  // redirected to, and the stream would no longer be recognised.
  const std::string path = std::filesystem::absolute(name, error).lexically_normal().string();
  if (error) return -1;
  const std::array<std::string, 3> devices{"/dev/stdin", "/dev/stdout", "/dev/stderr"};
  const std::array<std::string, 4> folders{"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                           "/proc/" + std::to_string(::getpid()) + "/fd/"};
  for (int fd = 0; fd < 3; ++fd) {
    if (path == devices[static_cast<std::size_t>(fd)]) return fd;
    for (const std::string& folder : folders)
      if (path == folder + std::to_string(fd)) return fd;
  }
  return -1;
}

// stat follows links, so hard and symbolic links to one file count as the same. When either stat
// fails, as for an output not yet created, the resolved paths are compared instead; a path that
// cannot be resolved counts as different.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea;
  std::error_code eb;
  const auto ra = std::filesystem::weakly_canonical(a, ea);
  const auto rb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ra == rb;
}

// What a terminal is given of printed bytes; none: the bytes as they are.
using TerminalForm = std::function<std::string(std::string_view)>;

std::string Shown(std::string_view bytes, const TerminalForm& forTerminal, bool terminal) {
  return terminal && forTerminal ? forTerminal(bytes) : std::string(bytes);
}

void WriteToStream(std::ostream& stream, std::string_view bytes, const std::string& what) {
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.flush();
  if (!stream) throw BatchError{"unable to write to " + what};
}

// A pipe or terminal may take only part of the bytes: if 4096 of 10000 are written, the loop goes
// on with the remaining 5904. An interrupted write is tried again, and a return of 0 counts as
// failure so that the loop cannot spin forever.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A device, a pipe or a terminal named as the output (/dev/tty, a FIFO) takes the bytes as
// they come: it cannot be replaced, and it holds no old content to keep whole.
void WriteToDevice(const std::string& out, std::string_view bytes,
                   const TerminalForm& forTerminal) {
  // There is no O_CREAT, so a device that has vanished since the check is not replaced by a new
  // file. O_NOCTTY keeps a terminal opened here from becoming the controlling one.
  const int fd = ::open(out.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
  bool written = fd >= 0 && WriteAll(fd, Shown(bytes, forTerminal, ::isatty(fd) == 1));
  // close can report an error that the writes did not, so its failure counts as a failed write.
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written) throw BatchError{"unable to write to " + out};
}

bool IsDanglingLink(const std::string& path) {
  struct stat st {};
  // stat follows the link and lstat looks at the link itself, so failing the first and passing the
  // second means that the link leads nowhere that can be reached.
  return ::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A path that does not exist gives false, and so does a directory; both go on to the ordinary file
// write in Deliver.
bool IsDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// Writes `bytes`, or what a terminal is given of them, to where `out` says.
void Deliver(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view bytes,
             const TerminalForm& forTerminal) {
  // Standard streams are matched by name first, before a test looks at the file system. A name
  // that stands for none gives -1 and falls through to the checks below.
  switch (out.empty() || out == "-" ? STDOUT_FILENO : StandardStreamOf(out)) {
    case STDOUT_FILENO:
      return WriteToStream(io.out, Shown(bytes, forTerminal, io.outIsTerminal), "standard output");
    case STDERR_FILENO:
      return WriteToStream(io.err, Shown(bytes, forTerminal, io.errIsTerminal), "standard error");
    case STDIN_FILENO:
      // Descriptor 0 has no output stream in io, so the bytes go to it directly; this works only
      // where it was opened for writing, as a terminal often is.
      if (!WriteAll(STDIN_FILENO, Shown(bytes, forTerminal, ::isatty(STDIN_FILENO) == 1)))
        throw BatchError{"unable to write to " + out};
      return;
    default:
      break;
  }
  if (IsDanglingLink(out))
    throw BatchError{"not writing through the dangling symbolic link " + out +
                     " (the file it names is not there)"};
  if (IsDevice(out)) return WriteToDevice(out, bytes, forTerminal);
  if (!WriteFileRetrying(ui, io.files, "save", out, bytes)) Fail(ui, "unable to save file " + out);
}

}  // namespace

std::optional<std::string> ReadPasswordFile(BatchDialogs& ui, BatchIo& io,
                                            const std::string& path) {
  std::string line;
  if (!RetryFileAccess(ui, "read password", path,
                       [&] { return io.files.ReadFirstLine(path, kPasswordFileBytes, line); }))
    return std::nullopt;
  // The terminal's answer gets the same conversion in SetPasswordSource, so a password gives the
  // same bytes from either source.
  return Utf8ToCp437(line);
}

void RefuseOutputOverInput(const std::string& out, const std::string& input) {
  if (!SameFile(out, input)) return;
  throw RefusedOutput{out == input
                          ? "the output " + out + " is the command's input: nothing written"
                          : "the output " + out + " is the same file as the input " + input +
                                ": nothing written"};
}

bool IsStandardOutput(const std::string& out) {
  return out.empty() || out == "-" || StandardStreamOf(out) == STDOUT_FILENO;
}

std::optional<std::string> TooLargeToRead(BatchIo& io, const std::string& path,
                                          std::string_view what) {
  struct stat st {};
  // A size equal to the limit still passes. A missing file or a pipe gives nothing here, which
  // leaves it to the code that opens the path.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uintmax_t>(st.st_size) <= io.files.maxReadBytes())
    return std::nullopt;
  return "too large to be " + std::string(what) + " (" + std::to_string(st.st_size) + " bytes)";
}

void RefuseOversized(BatchIo& io, const std::string& path, std::string_view what) {
  if (const auto tooLarge = TooLargeToRead(io, path, what))
    throw BatchError{path + " is " + *tooLarge};
}

// Nothing is read here: the source runs when the dialogs need a password. It holds ui and io by
// reference, so both must outlive its use and ui must stay in place. A password file wins over the
// terminal, and with neither no source is set.
void SetPasswordSource(BatchDialogs& ui, BatchIo& io, const std::string& passwordFile,
                       std::string prompt) {
  if (!passwordFile.empty()) {
    ui.SetPasswordSource(
        [&ui, &io, passwordFile] { return ReadPasswordFile(ui, io, passwordFile); });
    return;
  }
  if (!io.askPassword) return;
  ui.SetPasswordSource([&ui, &io, prompt = std::move(prompt)]() -> std::optional<std::string> {
    auto answer = io.askPassword(prompt);
    if (!answer) {
      ui.Fail(
          "File is password protected and no password could be read from the terminal (give "
          "--password-file)");
      return std::nullopt;
    }
    return Utf8ToCp437(*answer);
  });
}

// The dialogs' own message wins because it was recorded where the trouble arose; otherwise is the
// fallback for a failure that left none.
void Fail(const BatchDialogs& ui, std::string otherwise) {
  throw BatchError{ui.failure().value_or(std::move(otherwise))};
}

void ThrowIfFailed(const BatchDialogs& ui) {
  if (ui.failure()) throw BatchError{*ui.failure()};
}

void LoadEstimateFile(BatchDialogs& ui, BatchIo& io, const std::string& path, EstimateDoc& doc) {
  RefuseOversized(io, path, "an estimate");
  SizeEstimateTable(doc, io.estimateItemLimit);
  ResetToEmptyEstimate(doc);
  // A recorded failure counts even when the loader returns true, so a document loaded with a
  // complaint is not used.
  if (!LoadEstimate(ui, io.files, doc, path) || ui.failure())
    Fail(ui, "unable to load Estimate file " + path);
}

bool LoadDbaseFile(BatchDialogs& ui, BatchIo& io, const std::string& path, DbaseDoc& doc) {
  RefuseOversized(io, path, "a materials database");
  SizeDbaseTable(doc, io.dbaseItemLimit);
  ResetToEmptyDbase(doc);
  bool cut = false;
  if (!LoadDbase(ui, io.files, doc, path, &cut) || ui.failure())
    Fail(ui, "unable to load Dbase file " + path);
  return cut;
}

AppSettings HomeSettings(BatchIo& io) {
  const std::string home = FindProgramHome(io.system, io.files);
  std::string name;
  // A missing settings file is no error and loads as no text at all, while one that is found but
  // cannot be read ends the command instead of quietly running with other settings.
  if (io.files.FindNoCase(home, kSettingsFileName, name) != 0 || name.empty())
    return LoadedSettings(std::nullopt);
  std::string text;
  const std::string path = home + "/" + name;
  if (io.files.ReadWhole(path, text) != 0)
    throw BatchError{"unable to read the settings file " + path};
  return LoadedSettings(text);
}

void WriteResult(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view bytes) {
  Deliver(ui, io, out, bytes, {});
}

void WriteText(BatchDialogs& ui, BatchIo& io, const std::string& out, std::string_view cp437,
               bool utf8) {
  // The text is already converted here, so no terminal form is passed; with one, a terminal would
  // get it converted twice.
  if (utf8) return Deliver(ui, io, out, ReportTextToUtf8(cp437), {});
  Deliver(ui, io, out, cp437, ReportTextToUtf8);
}

std::string ReportTextToUtf8(std::string_view cp437) {
  std::string text;
  std::size_t start = 0;
  // The loop runs one step past the end to flush the last run. For "ab\ncd", i = 2 adds "ab" and
  // the line feed and sets start to 3, and i = 5 adds "cd".
  for (std::size_t i = 0; i <= cp437.size(); ++i) {
    // The line ends and the page break stay what they are; every other code is a glyph.
    if (i < cp437.size() && cp437[i] != '\r' && cp437[i] != '\n' && cp437[i] != kFormFeed) continue;
    text += Cp437ToUtf8(cp437.substr(start, i - start));
    if (i < cp437.size()) text += cp437[i];
    start = i + 1;
  }
  return text;
}

}  // namespace korva
