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
  // Blanks and empty lines before a field belong to no field.
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
  if (pos_ >= text_.size()) throw KorvaError(err::kInputPastEndOfFile);

  std::string field;
  if (text_[pos_] == '"') {
    const std::size_t close = text_.find('"', pos_ + 1);
    const std::size_t end = close == std::string_view::npos ? text_.size() : close;
    field = text_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end == text_.size() ? end : end + 1;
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
  }
  return field;
}

double FieldReader::ReadNumber() {
  return LeadingNumber(ReadText());
}

bool FieldReader::AtEnd() const {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return false;
  }
  return true;
}

}  // namespace korva
