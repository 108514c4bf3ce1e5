/*
 * Both functions scan left to right and treat "&" and the character after it as a pair.
 */
#include "tk/caption.h"

#include <cctype>

namespace korva::tk {

char CaptionAccessKey(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') {
      return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    // Without this step "&&B" would yield B, its second "&" being read as a marker.
    ++i;
  }
  return 0;
}

std::string CaptionText(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A trailing "&" has no partner and stays in the text.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text.push_back(caption[i]);
  }
  return text;
}

}  // namespace korva::tk
