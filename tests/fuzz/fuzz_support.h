// What the fuzz targets share: the promise check, boxes that answer themselves and an input
// held as a file for the loaders.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"

namespace korva::fuzz {

// Stops the run when a promise of a reader breaks; libFuzzer keeps the input that broke it.
inline void Require(bool holds, std::string_view promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
  std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// OK to every message, nothing typed into an input box (so a password is never hashed);
// the titles are kept in order.
class AnsweringDialogs : public Dialogs {
 public:
  int MsgBox(std::string_view, int, std::string_view title) override {
    titles.emplace_back(title);
    return vbOK;
  }
  std::string InputBox(std::string_view, std::string_view title, std::string_view) override {
    titles.emplace_back(title);
    return "";
  }
  std::vector<std::string> titles;
};

// The bytes as a file in memory, named by path() while the object lives: the loaders read
// it through the file layer as they read any file, without touching the disk.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("korva-fuzz", MFD_CLOEXEC)) {
    Require(fd_ >= 0, "a file in memory can be made");
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      Require(n > 0, "the input can be written to its file");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

}  // namespace korva::fuzz
