// A fixed-width, space-padded text field of a file record (code-page-437 bytes).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korva {

template <std::size_t N>
class FixedText {
 public:
  FixedText() { chars_.fill(' '); }
  FixedText(std::string_view text) { Set(text); }  // NOLINT: cut or padded, like any assignment

  // Cuts or pads with spaces to the width.
  void Set(std::string_view text) {
    chars_.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), N), chars_.begin());
  }
  FixedText& operator=(std::string_view text) {
    Set(text);
    return *this;
  }

  std::string str() const { return std::string(chars_.begin(), chars_.end()); }
  std::string_view view() const { return std::string_view(chars_.data(), N); }
  char& operator[](std::size_t i) { return chars_[i]; }
  char operator[](std::size_t i) const { return chars_[i]; }
  char* data() { return chars_.data(); }
  const char* data() const { return chars_.data(); }
  static constexpr std::size_t size() { return N; }

  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, N> chars_;
};

}  // namespace korva
