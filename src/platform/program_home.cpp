#include "platform/program_home.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/errors.h"

namespace korva {

namespace fs = std::filesystem;

namespace {

bool NonEmpty(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

std::string ChooseProgramHome(const std::optional<std::string>& korvaHome,
                              const std::string& executableDir, bool executableDirWritable,
                              const std::optional<std::string>& userHome) {
  if (NonEmpty(korvaHome)) return *korvaHome;
  if (executableDirWritable || !NonEmpty(userHome)) return executableDir;
  return (fs::path(*userHome) / ".local" / "share" / "korva").string();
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

std::string FindProgramHome(const System& system, FileLayer& files) {
  const auto korvaHome = system.GetEnv("KORVA_HOME");
  const std::string executableDir = fs::path(system.ExecutablePath()).parent_path().string();
  const bool writable = !NonEmpty(korvaHome) && files.CanCreateIn(executableDir) == 0;
  return ChooseProgramHome(korvaHome, executableDir, writable, system.GetEnv("HOME"));
}

std::string PrepareProgramHome(const System& system, FileLayer& files) {
  const std::string executableDir = fs::path(system.ExecutablePath()).parent_path().string();
  const std::string home = FindProgramHome(system, files);
  // Whichever home it is, it gets the delivered files it lacks; what the user has there is
  // kept. The help text, opened from home by its plain name, describes the program that runs:
  // it follows the delivery. A home that cannot be made or filled shows itself at the first
  // file the program opens there.
  files.MakeDirectories(home);
  SeedDirectory(files, (fs::path(executableDir) / "data").string(), home, {kDeliveredHelpFile});
  return home;
}

}  // namespace korva
