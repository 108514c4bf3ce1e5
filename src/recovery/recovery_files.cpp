/*
 * Turns a document's unsaved state into a pair of files and back, and judges whether a pair found
 * later is worth offering. WriteRecoveryFiles puts down the state and then a five-line text about
 * it, under names made from a hash of the document's path. The way back starts at
 * ListRecoveryFiles, which recognises such names, joins the two files of a pair and fills in an
 * entry's info only if both can be parsed. StandingOf then weighs that info against the running
 * processes and the document's own file. The functions share no state, and the file operations
 * report failure as an error number.
 */
#include "recovery/recovery_files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/dialogs.h"
#include "core/errors.h"
#include "estimate/estimate_formats.h"
#include "estimate/password.h"
#include "materials/dbase_formats.h"

namespace korva {

namespace {

// First line of the text file, compared whole by ParseRecoveryInfo, so a changed heading makes the
// files already on disk unreadable.
constexpr std::string_view kInfoHeading = "KORVA unsaved work";
constexpr std::string_view kInfoExtension = ".txt";
// Enough for any file the program writes: its readers cut nothing when they validate.
constexpr int kMaxEstimateItems = 1000;
constexpr int kMaxDbaseItems = 500;

std::string_view ExtensionOf(RecoveryKind kind) {
  return kind == RecoveryKind::kEstimate ? ".EST" : ".DBE";
}

std::string_view KindWord(RecoveryKind kind) {
  return kind == RecoveryKind::kEstimate ? "estimate" : "database";
}

std::string Join(const std::string& folder, std::string_view name) {
  return (std::filesystem::path(folder) / std::string(name)).string();
}

// A path holding a line end or a backslash is written with them escaped, so that each value
// stays one line.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == '\\') {
      out += '\\';
    } else if (text[i] == 'n') {
      out += '\n';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// from_chars takes no leading space or plus sign and reports overflow in ec; the comparison of the
// end refuses trailing text such as "12x". A minus sign passes for a signed T.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Seconds and nanoseconds since 1970, "1766498709.123456789".
std::string TimeStamp(std::chrono::system_clock::time_point when) {
  // The remainder is padded to nine digits, so 5 nanoseconds past second 7 become "7.000000005";
  // without the zeros ParseTimeStamp would refuse the text.
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
  char text[40];
  std::snprintf(text, sizeof text, "%lld.%09lld", static_cast<long long>(ns / 1000000000),
                static_cast<long long>(ns % 1000000000));
  return text;
}

std::optional<std::chrono::system_clock::time_point> ParseTimeStamp(std::string_view text) {
  const auto dot = text.find('.');
  // Exactly nine characters must follow the dot, as the fraction is read as a plain count of
  // nanoseconds: "7.5" would otherwise mean 5 nanoseconds, not half a second.
  if (dot == std::string_view::npos || text.size() - dot - 1 != 9) return std::nullopt;
  const auto seconds = WholeNumber<std::int64_t>(text.substr(0, dot));
  const auto nanos = WholeNumber<std::int64_t>(text.substr(dot + 1));
  // The bound of 2^33 seconds, 8589934592, keeps the sum below within a 64-bit count of
  // nanoseconds: about 8.59e18 against a limit of about 9.22e18.
  if (!seconds || !nanos || *seconds < 0 || *seconds > (std::int64_t{1} << 33)) return std::nullopt;
  const auto since = std::chrono::seconds(*seconds) + std::chrono::nanoseconds(*nanos);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

// Whether the state's bytes are a file the document's reader takes.
bool StateReadable(std::string_view bytes, RecoveryKind kind) {
  if (kind == RecoveryKind::kDbase) return ParseDbaseFile(bytes, kMaxDbaseItems).has_value();
  const auto data = ParseEstimateFile(bytes, kMaxEstimateItems);
  return data && (data->verifier.empty() || IsWellFormedVerifier(data->verifier));
}

// Accepts the forms RecoveryStem gives for choices 1 to 9: 16 lower-case hexadecimal digits,
// padded with zeros, alone or followed by "-2" to "-9". "-1" is refused because the first choice
// carries no suffix.
bool IsHexStem(std::string_view stem) {
  if (stem.size() != 16 && !(stem.size() == 18 && stem[16] == '-' && stem[17] >= '2' &&
                             stem[17] <= '0' + kRecoveryChoices))
    return false;
  return stem.substr(0, 16).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The stem and kind of a name of ours; nothing for any other file.
std::optional<std::pair<std::string, RecoveryKind>> OurName(std::string_view name) {
  // Taking off ".txt" first lets both files of a pair yield the same result: "STEM.EST.txt" and
  // "STEM.EST" both end as STEM and kEstimate.
  if (name.ends_with(kInfoExtension)) name.remove_suffix(kInfoExtension.size());
  for (const RecoveryKind kind : {RecoveryKind::kEstimate, RecoveryKind::kDbase}) {
    if (!name.ends_with(ExtensionOf(kind))) continue;
    const auto stem = name.substr(0, name.size() - ExtensionOf(kind).size());
    if (IsHexStem(stem)) return std::pair{std::string(stem), kind};
  }
  return std::nullopt;
}

// The state is parsed only to prove it readable and its content is then dropped, so an entry with
// info had two readable files when it was listed.
std::optional<RecoveryInfo> ReadEntry(FileLayer& files, const RecoveryEntry& entry) {
  std::string text;
  std::string state;
  if (files.ReadWhole(entry.infoPath, text) != 0 || files.ReadWhole(entry.dataPath, state) != 0)
    return std::nullopt;
  auto info = ParseRecoveryInfo(text, entry.kind);
  if (!info || !StateReadable(state, entry.kind)) return std::nullopt;
  return info;
}

}  // namespace

std::string RecoveryFolder(const std::string& home) {
  return Join(home, "recovery");
}

std::string AbsoluteDocumentPath(const std::string& name, const std::string& currentDirectory) {
  if (name.empty()) return name;
  std::filesystem::path path(name);
  if (path.is_relative()) path = std::filesystem::path(currentDirectory) / path;
  // Purely textual, without a look at the disk: "/a/b/../c.est" becomes "/a/c.est". Symbolic links
  // are not followed, so two routes to one file can give two stems.
  return path.lexically_normal().string();
}

std::string RecoveryStem(std::string_view absolutePath, int choice) {
  // FNV-1a: the same path gives the same name in every run and on every machine.
  std::uint64_t hash = 14695981039346656037ull;
  // The bytes are taken as unsigned, since a negative char would flip the upper bits of the hash.
  // The multiplication wraps modulo 2^64, which the algorithm relies on.
  for (const unsigned char c : absolutePath) hash = (hash ^ c) * 1099511628211ull;
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  std::string stem = text;
  if (choice > 1) stem += "-" + std::to_string(choice);
  return stem;
}

std::string RecoveryDataName(std::string_view stem, RecoveryKind kind) {
  return std::string(stem) + std::string(ExtensionOf(kind));
}

std::string RecoveryInfoName(std::string_view stem, RecoveryKind kind) {
  return RecoveryDataName(stem, kind) + std::string(kInfoExtension);
}

// ParseRecoveryInfo finds the values by line number and wants exactly five lines, so the two
// functions must change together. Of the values only the path can hold a line end, hence only it
// is escaped.
std::string RecoveryInfoText(const RecoveryInfo& info) {
  return std::string(kInfoHeading) + "\n" + std::string(KindWord(info.kind)) + " " +
         Escaped(info.documentPath) + "\n" + "saved " + (info.saved ? "yes" : "never") + "\n" +
         "changed " + TimeStamp(info.changed) + "\n" + "process " + std::to_string(info.processId) +
         "\n";
}

std::optional<RecoveryInfo> ParseRecoveryInfo(std::string_view text, RecoveryKind kind) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a file cut short
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() != 5 || lines[0] != kInfoHeading) return std::nullopt;
  // Gives what follows the key and one space. The index is in range only because the count of
  // lines was checked above.
  const auto value = [&](std::size_t line,
                         std::string_view key) -> std::optional<std::string_view> {
    const std::string prefix = std::string(key) + " ";
    if (!lines[line].starts_with(prefix)) return std::nullopt;
    return lines[line].substr(prefix.size());
  };
  const auto path = value(1, KindWord(kind));
  const auto saved = value(2, "saved");
  const auto changed = value(3, "changed");
  const auto process = value(4, "process");
  if (!path || !saved || !changed || !process || (*saved != "yes" && *saved != "never"))
    return std::nullopt;
  RecoveryInfo info;
  info.kind = kind;
  const auto documentPath = Unescaped(*path);
  const auto when = ParseTimeStamp(*changed);
  const auto pid = WholeNumber<int>(*process);
  if (!documentPath || documentPath->empty() || !when || !pid || *pid <= 0) return std::nullopt;
  info.documentPath = *documentPath;
  info.saved = *saved == "yes";
  info.changed = *when;
  info.processId = *pid;
  return info;
}

// Stops at the first failing step. If the text cannot be written, the new state stays beside the
// former text, or beside none, in which case the entry has no info until a later write succeeds.
int WriteRecoveryFiles(FileLayer& files, const std::string& folder, std::string_view stem,
                       std::string_view state, const RecoveryInfo& info) {
  if (const int e = files.MakePrivateDirectory(folder)) return e;
  // The state first: a text file always describes a whole state of its document.
  if (const int e =
          files.WriteAtomicPrivate(Join(folder, RecoveryDataName(stem, info.kind)), state))
    return e;
  return files.WriteAtomicPrivate(Join(folder, RecoveryInfoName(stem, info.kind)),
                                  RecoveryInfoText(info));
}

int RemoveRecoveryFiles(FileLayer& files, const std::string& folder, std::string_view stem,
                        RecoveryKind kind) {
  // Text first, and a return at the first file that will not go: a removal stopped half way leaves
  // a state without a text, which is listed without info, rather than a text without its state.
  for (const std::string& name : {RecoveryInfoName(stem, kind), RecoveryDataName(stem, kind)}) {
    const std::string path = Join(folder, name);
    const int e = files.Remove(path);
    if (e != 0 && files.Exists(path) == 0) return e;
  }
  return 0;
}

bool RecoveryFilesExist(FileLayer& files, const std::string& folder, std::string_view stem,
                        RecoveryKind kind) {
  return files.Exists(Join(folder, RecoveryDataName(stem, kind))) == 0 ||
         files.Exists(Join(folder, RecoveryInfoName(stem, kind))) == 0;
}

int ListRecoveryFiles(FileLayer& files, const std::string& folder,
                      std::vector<RecoveryEntry>& entries) {
  entries.clear();
  std::vector<DirEntry> names;
  if (files.Exists(folder) != 0) return 0;
  if (const int e = files.ListDirectory(folder, names)) return e;
  for (const DirEntry& name : names) {
    const auto ours = OurName(name.name);
    if (!ours) continue;
    const auto same = [&](const RecoveryEntry& e) {
      return e.stem == ours->first && e.kind == ours->second;
    };
    // The other file of the pair has already made this entry; each stem and kind is listed once,
    // whichever of its files the folder names first.
    if (std::any_of(entries.begin(), entries.end(), same)) continue;
    RecoveryEntry entry;
    entry.stem = ours->first;
    entry.kind = ours->second;
    entry.dataPath = Join(folder, RecoveryDataName(entry.stem, entry.kind));
    entry.infoPath = Join(folder, RecoveryInfoName(entry.stem, entry.kind));
    entries.push_back(std::move(entry));
  }
  for (RecoveryEntry& entry : entries) entry.info = ReadEntry(files, entry);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RecoveryEntry& a, const RecoveryEntry& b) {
                     if (a.kind != b.kind) return a.kind == RecoveryKind::kEstimate;
                     // Readable entries go by time, older first, and those without info follow
                     // them; the stable sort leaves the latter in the order the folder gave.
                     if (a.info && b.info) return a.info->changed < b.info->changed;
                     return a.info.has_value() && !b.info.has_value();
                   });
  return 0;
}

RecoveryStanding StandingOf(const RecoveryInfo& info, FileLayer& files, const System& system) {
  if (info.processId != system.ProcessId() && system.ProcessRunning(info.processId)) {
    // After a restart the id may have gone to another program: one that started after the
    // change cannot have made it (a second's grace for how coarsely start times are known).
    const auto started = system.ProcessStarted(info.processId);
    // With a change at 12:00:00, a program started at 12:00:05 cannot be its writer, while one
    // started at 12:00:01 still counts as such. An unknown start time counts as in use too.
    if (!started || *started <= info.changed + std::chrono::seconds(1))
      return RecoveryStanding::kInUse;
  }
  std::chrono::system_clock::time_point written;
  // Without a modification time, as for a document never saved, there is nothing to compare the
  // change with, so the work is offered.
  if (files.ModificationTime(info.documentPath, written) != 0) return RecoveryStanding::kOffered;
  return info.changed > written ? RecoveryStanding::kOffered : RecoveryStanding::kOlderThanFile;
}

std::string RecoveryTimeText(std::chrono::system_clock::time_point when) {
  static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::seconds>(when));
  std::tm t{};
  localtime_r(&seconds, &t);
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900; the clamp keeps the index inside the twelve names.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d on %02d %s %04d", t.tm_hour, t.tm_min, t.tm_sec,
                t.tm_mday, kMonths[std::clamp(t.tm_mon, 0, 11)], t.tm_year + 1900);
  return text;
}

std::string UnsavedWorkQuestion(const RecoveryInfo& info) {
  const std::string name = std::filesystem::path(info.documentPath).filename().string();
  return "Changes to " + name + " made at " + RecoveryTimeText(info.changed) + " were not saved." +
         std::string(lineBreak) + "Recover them?";
}

// Names the state's file and not the document, whose path is unknown when the entry has no info.
std::string UnreadableRecoveryNotice(const RecoveryEntry& entry) {
  const std::string breakLine(lineBreak);
  return "A recovery file of unsaved work cannot be read:" + breakLine + entry.dataPath +
         breakLine + "It is kept, and nothing was recovered from it.";
}

}  // namespace korva
