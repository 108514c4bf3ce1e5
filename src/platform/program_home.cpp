#include "platform/program_home.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace fs = std::filesystem;

namespace {

bool NonEmpty(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

std::string ChooseProgramHome(const std::optional<std::string>& korvaHome,
                              const std::optional<std::string>& xdgDataHome,
                              const std::optional<std::string>& userHome,
                              const std::string& currentDir) {
  if (NonEmpty(korvaHome)) return *korvaHome;
  if (NonEmpty(xdgDataHome) && fs::path(*xdgDataHome).is_absolute())
    return (fs::path(*xdgDataHome) / "korva").string();
  if (NonEmpty(userHome)) return (fs::path(*userHome) / ".local" / "share" / "korva").string();
  return currentDir;
}

std::string DeliveredDataFolder(FileLayer& files, const std::string& executableDir) {
  const fs::path installed = fs::path(executableDir).parent_path() / "share" / "korva";
  std::vector<DirEntry> entries;
  if (files.ListDirectory(installed.string(), entries) == 0) return installed.string();
  return (fs::path(executableDir) / "data").string();
}

namespace {

// Adds to `copies` the files of `from` (and its folders) that `to` should get, making the
// folders on the way; false on a failure to look.
bool PlanCopies(FileLayer& files, const std::string& from, const std::string& to,
                const std::vector<std::string>& followDelivery,
                std::vector<FileLayer::NewFile>& copies) {
  std::vector<DirEntry> entries;
  const int e = files.ListDirectory(from, entries);
  if (e == err::kFileNotFound || e == err::kPathNotFound) return true;  // nothing delivered
  if (e != 0 || files.MakeDirectories(to) != 0) return false;
  bool ok = true;
  for (const DirEntry& entry : entries) {
    const std::string source = (fs::path(from) / entry.name).string();
    const std::string target = (fs::path(to) / entry.name).string();
    if (entry.isDirectory) {
      ok = PlanCopies(files, source, target, {}, copies) && ok;
      continue;
    }
    if (!entry.isFile) continue;
    const bool follows =
        std::find(followDelivery.begin(), followDelivery.end(), entry.name) != followDelivery.end();
    const int there = files.Exists(target);
    if (there == 0 && !follows) continue;  // the user's own is kept
    if (there != 0 && there != err::kFileNotFound) {
      ok = false;
      continue;
    }
    std::string bytes;
    if (files.ReadWhole(source, bytes) != 0) {
      ok = false;
      continue;
    }
    std::string held;
    if (there == 0 && files.ReadWhole(target, held) == 0 && held == bytes) continue;
    copies.push_back({target, std::move(bytes)});
  }
  return ok;
}

}  // namespace

bool SeedDirectory(FileLayer& files, const std::string& from, const std::string& to,
                   const std::vector<std::string>& followDelivery) {
  std::vector<FileLayer::NewFile> copies;
  const bool looked = PlanCopies(files, from, to, followDelivery, copies);
  // All the copies reach the disk with one flush, rather than one (and one of their folder)
  // each: a first start copies every delivered file.
  return files.WriteAtomicAll(copies) == 0 && looked;
}

std::string FindProgramHome(const System& system, FileLayer&) {
  return ChooseProgramHome(system.GetEnv("KORVA_HOME"), system.GetEnv("XDG_DATA_HOME"),
                           system.GetEnv("HOME"), system.CurrentDirectory());
}

std::string PrepareProgramHome(const System& system, FileLayer& files) {
  const std::string executableDir = fs::path(system.ExecutablePath()).parent_path().string();
  const std::string home = FindProgramHome(system, files);
  // Whichever home it is, it gets the delivered files it lacks; what the user has there is
  // kept. The help text, opened from home by its plain name, describes the program that runs:
  // it follows the delivery. A home that cannot be made or filled shows itself at the first
  // file the program opens there.
  files.MakeDirectories(home);
  SeedDirectory(files, DeliveredDataFolder(files, executableDir), home, {kDeliveredHelpFile});
  return home;
}

std::optional<std::string> FormerHomeToName(const System& system, FileLayer& files) {
  if (NonEmpty(system.GetEnv("KORVA_HOME"))) return std::nullopt;
  const std::string home = FindProgramHome(system, files);
  if (files.Exists(home) == 0) return std::nullopt;  // named at the start that made it
  const std::string executableDir = fs::path(system.ExecutablePath()).parent_path().string();
  if (fs::path(executableDir).lexically_normal() == fs::path(home).lexically_normal())
    return std::nullopt;
  std::vector<DirEntry> entries;
  if (files.ListDirectory(executableDir, entries) != 0) return std::nullopt;
  const bool holdsFiles = std::any_of(entries.begin(), entries.end(), [](const DirEntry& e) {
    const std::string name = ToUpperAscii(e.name);
    return e.isFile && (name == "KORVA.INI" || fs::path(name).extension() == ".EST");
  });
  if (!holdsFiles) return std::nullopt;
  return executableDir;
}

}  // namespace korva
