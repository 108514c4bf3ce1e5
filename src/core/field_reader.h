// Sequential reading of comma-separated text, field by field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korva {

// How quotes and empty cells are read. Sequential is how the program's own files were always
// read; a spreadsheet writes "" for a quote inside a quoted cell and leaves the cells at the
// end of a row empty ("a,,\n" is three cells).
enum class FieldDialect { kSequential, kSpreadsheet };

// Fields end at commas and line ends (CR, LF or CR LF). Double quotes around a field are
// removed and commas inside them kept; spaces around an unquoted field are dropped. A Ctrl-Z
// (code 26), the old end-of-file mark, ends the text.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text, FieldDialect dialect = FieldDialect::kSequential)
      : text_(text.substr(0, text.find('\x1A'))), dialect_(dialect) {}

  // The next field. Reading when AtEnd() raises KorvaError(err::kInputPastEndOfFile).
  std::string ReadText();
  // The next field's leading number (0 when it has none).
  double ReadNumber();
  // The read position has reached the end of the file (only blanks and line ends remain).
  bool AtEnd() const;
  // A spreadsheet's row padded with empty cells (a column left blank at the right): when only
  // empty cells remain on the row, goes past them and the row's end.
  void SkipEmptyCellsToRowEnd();

 private:
  std::string QuotedField();

  std::string_view text_;
  FieldDialect dialect_;
  std::size_t pos_ = 0;
  bool afterComma_ = false;  // the last field ended at a comma: another one follows
};

}  // namespace korva
