// Builders of file bytes for the tests, written from the record layouts independently of the
// code under test.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace korva::testing {

// A text left-aligned in a 64-byte record.
inline std::string Rec(std::string_view text) {
  std::string r(text.substr(0, 64));
  r.resize(64, ' ');
  return r;
}

inline void PutSingleAt(std::string& record, std::size_t offset, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

inline void PutTextAt(std::string& record, std::size_t offset, std::string_view text,
                      std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  record.replace(offset, width, field);
}

// An estimate item record: description 0-29, filler 30-38, quantity 39, units 43-47, unit
// cost 48, total hours 52, hourly rate 56, actual cost 60.
struct EstRec {
  EstRec(std::string description, float quantity = 0, std::string units = "", float unitCost = 0,
         float totalHours = 0, float hourlyRate = 0, float actualCost = 0,
         std::string filler = std::string(9, '\0'))
      : description(std::move(description)),
        quantity(quantity),
        units(std::move(units)),
        unitCost(unitCost),
        totalHours(totalHours),
        hourlyRate(hourlyRate),
        actualCost(actualCost),
        filler(std::move(filler)) {}

  std::string description;
  float quantity;
  std::string units;
  float unitCost, totalHours, hourlyRate, actualCost;
  std::string filler;

  std::string Bytes() const {
    std::string r(64, '\0');
    PutTextAt(r, 0, description, 30);
    r.replace(30, 9, filler.substr(0, 9));
    PutSingleAt(r, 39, quantity);
    PutTextAt(r, 43, units, 5);
    PutSingleAt(r, 48, unitCost);
    PutSingleAt(r, 52, totalHours);
    PutSingleAt(r, 56, hourlyRate);
    PutSingleAt(r, 60, actualCost);
    return r;
  }
};

// A materials item record: code 0-11, description 12-41, filler 42-46, units 47-51, unit
// cost 52, hours per unit 56, hourly rate 60.
struct MatRec {
  MatRec(std::string itemCode, std::string description, std::string units = "", float unitCost = 0,
         float hoursPerUnit = 0, float hourlyRate = 0, std::string filler = std::string(5, '\0'))
      : itemCode(std::move(itemCode)),
        description(std::move(description)),
        units(std::move(units)),
        unitCost(unitCost),
        hoursPerUnit(hoursPerUnit),
        hourlyRate(hourlyRate),
        filler(std::move(filler)) {}

  std::string itemCode;
  std::string description;
  std::string units;
  float unitCost, hoursPerUnit, hourlyRate;
  std::string filler;

  std::string Bytes() const {
    std::string r(64, '\0');
    PutTextAt(r, 0, itemCode, 12);
    PutTextAt(r, 12, description, 30);
    r.replace(42, 5, filler.substr(0, 5));
    PutTextAt(r, 47, units, 5);
    PutSingleAt(r, 52, unitCost);
    PutSingleAt(r, 56, hoursPerUnit);
    PutSingleAt(r, 60, hourlyRate);
    return r;
  }
};

// Record n (from 1) of a file.
inline std::string RecordOf(const std::string& file, std::size_t n) {
  return file.substr((n - 1) * 64, 64);
}

}  // namespace korva::testing
