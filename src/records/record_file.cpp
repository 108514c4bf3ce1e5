/*
 * Holds the checks that stand between raw file bytes and the parsers of both file kinds. Bytes are
 * classified by their first line, cut into records and turned into range-checked numbers. Whatever
 * cannot be valid throws DamagedFile, which ParseByFormat turns into an empty result.
 */
#include "records/record_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "core/errors.h"
#include "core/messages.h"
#include "core/numtext.h"

namespace korva {

int DetectFormat(std::string_view bytes) {
  const auto cr = bytes.find('\r');
  const auto firstLine = cr == std::string_view::npos ? bytes.size() : cr;
  // Length is tested before the mark, so a short first line means the text format even if it
  // begins with "96.".
  if (firstLine < 50) return kOlderTextFormat;
  return bytes.starts_with("96.") ? kCurrentFormat : kOlderBinaryFormat;
}

std::string TextRecord(std::string_view text) {
  std::string record(kFileRecordSize, ' ');
  std::copy_n(text.begin(), std::min(text.size(), kFileRecordSize), record.begin());
  return record;
}

std::string_view RecordReader::Text(std::size_t n) const {
  // Testing for 0 first keeps n - 1 from wrapping around. Record 21 starts at byte 20 × 64 = 1280.
  if (n < 1 || n > Count()) throw DamagedFile{};
  return bytes_.substr((n - 1) * kFileRecordSize, kFileRecordSize);
}

RecordReader::Record RecordReader::Bytes(std::size_t n) const {
  const auto text = Text(n);
  Record record{};
  std::memcpy(record.data(), text.data(), kFileRecordSize);
  return record;
}

float CheckedSingle(double value) {
  // The range is checked while the value is still a double, because converting one beyond the
  // float range is undefined.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw DamagedFile{};
  return static_cast<float>(value);
}

float CheckedSingle(float value) {
  if (!std::isfinite(value)) throw DamagedFile{};
  return value;
}

std::int16_t CheckedInt16(double value) {
  if (!std::isfinite(value) || value < -32768.5 || value > 32767.5) throw DamagedFile{};
  return RoundToInt16(value);
}

ItemCount CheckItemCount(double value, int maxItems) {
  if (!std::isfinite(value)) throw DamagedFile{};
  // A count beyond the 16-bit range is cut like any other too large count.
  const auto rounded = RoundToInt16(std::clamp(value, -32768.0, 32767.0));
  // The sign is tested after rounding, so -0.4 counts as 0 and is raised to 1, while -1 is damage.
  if (rounded < 0) throw DamagedFile{};
  ItemCount result{rounded};
  if (result.count > maxItems) {
    result.count = static_cast<std::int16_t>(maxItems);
    result.cut = true;
  }
  if (result.count < 1) {
    result.count = 1;
    result.raised = true;
  }
  return result;
}

void ShowDamagedFile(Dialogs& ui, std::string_view what, std::string_view fileName) {
  ui.MsgBox("File is damaged or is not " + std::string(what) + " file" + std::string(lineBreak) +
                ShownFileName(fileName),
            vbOKOnly, "File Error");
}

}  // namespace korva
