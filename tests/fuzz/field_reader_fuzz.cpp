// Any text read field by field, as the older text formats are read.
#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/field_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  using fuzz::Require;
  const std::string_view text = fuzz::Bytes(data, size);

  FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.AtEnd()) {
    Require(fields.size() <= text.size(), "every field uses up some of the text");
    fields.push_back(reader.ReadText());
    Require(fields.back().find('\x1A') == std::string::npos, "nothing after a Ctrl-Z is read");
  }
  try {
    reader.ReadText();
    Require(false, "reading at the end is an error");
  } catch (const KorvaError& e) {
    Require(e.number() == err::kInputPastEndOfFile, "reading at the end is input past end");
  }

  // Numbers read the same fields, and none is infinite or NaN.
  FieldReader numbers(text);
  std::size_t count = 0;
  for (; !numbers.AtEnd(); ++count)
    Require(std::isfinite(numbers.ReadNumber()), "a field's number is finite");
  Require(count == fields.size(), "numbers and texts read the same fields");

  // Quoted and joined by commas and line ends, fields without a quote read back as they were.
  for (const auto& field : fields)
    if (field.find('"') != std::string::npos) return 0;
  std::string quoted;
  for (std::size_t i = 0; i < fields.size(); ++i)
    quoted += (i == 0 ? "" : i % 3 == 0 ? "\r\n" : ",") + ("\"" + fields[i] + "\"");
  FieldReader again(quoted);
  for (const auto& field : fields)
    Require(!again.AtEnd() && again.ReadText() == field, "a quoted field reads back as it was");
  Require(again.AtEnd(), "quoted fields read back no more fields");
  return 0;
}
