#include "core/field_reader.h"

#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::string FieldReader::ReadText() {
  // Blanks and empty lines before a field belong to no field; a spreadsheet's empty last cell
  // of a row is a field, ended by the line end.
  const bool emptyCellMayFollow = dialect_ == FieldDialect::kSpreadsheet && afterComma_;
  while (pos_ < text_.size() &&
         (IsBlank(text_[pos_]) || (!emptyCellMayFollow && IsLineEnd(text_[pos_]))))
    ++pos_;
  afterComma_ = false;
  if (pos_ >= text_.size()) {
    if (emptyCellMayFollow) return {};
    throw KorvaError(err::kInputPastEndOfFile);
  }

  std::string field;
  if (text_[pos_] == '"') {
    field = QuotedField();
    // Whatever stands between the closing quote and the delimiter is not part of the field.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    field = text_.substr(start, pos_ - start);
    while (!field.empty() && IsBlank(field.back())) field.pop_back();
  }

  if (pos_ < text_.size()) {
    const char delimiter = text_[pos_++];
    if (delimiter == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    afterComma_ = delimiter == ',';
  }
  return field;
}

// Reads from the opening quote past the closing one; an unclosed quote runs to the end.
std::string FieldReader::QuotedField() {
  std::string field;
  ++pos_;
  for (;;) {
    const std::size_t close = text_.find('"', pos_);
    const std::size_t end = close == std::string_view::npos ? text_.size() : close;
    field += text_.substr(pos_, end - pos_);
    pos_ = end == text_.size() ? end : end + 1;
    const bool doubled = dialect_ == FieldDialect::kSpreadsheet && pos_ < text_.size() &&
                         end != text_.size() && text_[pos_] == '"';
    if (!doubled) return field;
    field += '"';
    ++pos_;
  }
}

double FieldReader::ReadNumber() {
  return LeadingNumber(ReadText());
}

void FieldReader::SkipEmptyCellsToRowEnd() {
  if (dialect_ != FieldDialect::kSpreadsheet || !afterComma_) return;
  std::size_t i = pos_;
  while (i < text_.size() && (IsBlank(text_[i]) || text_[i] == ',')) ++i;
  if (i < text_.size() && !IsLineEnd(text_[i])) return;
  if (i < text_.size() && text_[i++] == '\r' && i < text_.size() && text_[i] == '\n') ++i;
  pos_ = i;
  afterComma_ = false;
}

bool FieldReader::AtEnd() const {
  if (dialect_ == FieldDialect::kSpreadsheet && afterComma_) return false;
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return false;
  }
  return true;
}

}  // namespace korva
