#include "platform/program_home.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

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

bool SeedDirectory(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  fs::create_directories(to, ec);
  if (ec) return false;
  bool ok = true;
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path target = fs::path(to) / fs::relative(it->path(), from);
    std::error_code step;
    if (it->is_directory(step)) {
      fs::create_directories(target, step);
    } else if (!fs::exists(target, step)) {
      fs::copy_file(it->path(), target, step);
    }
    if (step) ok = false;
  }
  return ok && !ec;
}

bool DirectoryWritable(const std::string& dir) {
  std::string probe = (fs::path(dir) / ".korva-probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string PrepareProgramHome(const System& system) {
  const auto korvaHome = system.GetEnv("KORVA_HOME");
  const std::string executableDir = fs::path(system.ExecutablePath()).parent_path().string();
  const bool writable = !NonEmpty(korvaHome) && DirectoryWritable(executableDir);
  const std::string home =
      ChooseProgramHome(korvaHome, executableDir, writable, system.GetEnv("HOME"));
  // Whichever home it is, it gets the delivered files it lacks (the help text is opened from
  // home by its plain name); what the user has there is kept.
  std::error_code ec;
  fs::create_directories(home, ec);
  SeedDirectory((fs::path(executableDir) / "data").string(), home);
  return home;
}

}  // namespace korva
