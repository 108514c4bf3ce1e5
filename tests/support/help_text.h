// Help texts for tests, written as lines with ◄ and ► (UTF-8 here) and kept as the file holds
// them: code page 437, each line ended by CR LF.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp437.h"
#include "help/help_links.h"
#include "help/help_search.h"
#include "help/help_view.h"

namespace korva {

// Readable values in the messages of failed comparisons.
inline void PrintTo(const HelpLink& l, std::ostream* os) {
  *os << "link line " << l.line << " column " << l.column << " \"" << Cp437ToUtf8(l.text) << "\"";
}
inline void PrintTo(const AreaMark& m, std::ostream* os) {
  *os << "mark row " << m.row << " col " << m.col << " \"" << Cp437ToUtf8(m.text) << "\"";
}
inline void PrintTo(const SearchHit& h, std::ostream* os) {
  *os << "hit topic " << h.topic << " line " << h.line << " column " << h.column;
}
inline void PrintTo(const ViewPlace& p, std::ostream* os) {
  *os << "top " << p.topLine << " left " << p.leftColumn;
}

}  // namespace korva

namespace korva::testing {

inline std::string HelpText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += Utf8ToCp437(line) + "\r\n";
  return text;
}

// A code-page-437 text written with ◄ and ►.
inline std::string Cp(std::string_view utf8) {
  return Utf8ToCp437(utf8);
}

inline std::vector<std::string> CpLines(std::initializer_list<std::string_view> lines) {
  std::vector<std::string> out;
  for (const std::string_view line : lines) out.push_back(Utf8ToCp437(line));
  return out;
}

}  // namespace korva::testing
