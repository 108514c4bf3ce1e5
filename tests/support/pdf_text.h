// What poppler's tools read from a PDF file: its text (pdftotext) page by page, and its
// page count and size (pdfinfo).
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

namespace korva::testing {

// The output of a command, "" when it could not run.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

inline std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// pdftotext's text (UTF-8) of each page; `options` such as "-layout".
inline std::vector<std::string> PdfPagesText(const std::string& path, const std::string& options) {
  const std::string text = CommandOutput("pdftotext " + options + " " + Quoted(path) + " - 2>&1");
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
    pages.push_back(text.substr(start, ff - start));
  return pages;  // what follows the last form feed is no page
}

// A line of pdfinfo's report ("Pages:", "Page size:"), the value without its spaces before.
inline std::string PdfInfo(const std::string& path, const std::string& field) {
  const std::string info = CommandOutput("pdfinfo " + Quoted(path) + " 2>&1");
  const std::size_t at = info.find(field);
  if (at == std::string::npos) return "";
  std::size_t from = at + field.size();
  while (from < info.size() && info[from] == ' ') ++from;
  return info.substr(from, info.find('\n', from) - from);
}

}  // namespace korva::testing
