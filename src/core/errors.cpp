/*
 * Ties each error number of the program to the words shown for it. A KorvaError looks its number
 * up once, when it is constructed, and carries the words as its what() text; code that has only a
 * number calls ErrorDescription directly and gets the same words.
 */
#include "core/errors.h"

#include <string_view>
#include <utility>

namespace korva {

namespace {

struct Description {
  int number;
  std::string_view text;
};

constexpr Description kDescriptions[] = {
    {err::kIllegalFunctionCall, "Illegal function call"},
    {err::kOverflow, "Overflow"},
    {err::kOutOfMemory, "Out of memory"},
    {err::kSubscriptOutOfRange, "Subscript out of range"},
    {err::kDivisionByZero, "Division by zero"},
    {err::kTypeMismatch, "Type mismatch"},
    {err::kDeviceTimeout, "Device timeout"},
    {err::kDeviceFault, "Device fault"},
    {err::kOutOfPaper, "Out of paper"},
    {err::kBadFileNameOrNumber, "Bad file name or number"},
    {err::kFileNotFound, "File not found"},
    {err::kBadFileMode, "Bad file mode"},
    {err::kFileAlreadyOpen, "File already open"},
    {err::kDeviceIOError, "Device I/O error"},
    {err::kFileAlreadyExists, "File already exists"},
    {err::kBadRecordLength, "Bad record length"},
    {err::kDiskFull, "Disk full"},
    {err::kInputPastEndOfFile, "Input past end of file"},
    {err::kBadRecordNumber, "Bad record number"},
    {err::kBadFileName, "Bad file name"},
    {err::kTooManyFiles, "Too many files"},
    {err::kDeviceUnavailable, "Device unavailable"},
    {err::kPermissionDenied, "Permission denied"},
    {err::kDiskNotReady, "Disk not ready"},
    {err::kDiskMediaError, "Disk-media error"},
    {err::kRenameAcrossDisks, "Rename across disks"},
    {err::kPathFileAccessError, "Path/File access error"},
    {err::kPathNotFound, "Path not found"},
};

}  // namespace

// Searches the table from the top, so its order is free but a number entered twice would show only
// its first text. 61 gives "Disk full"; 60 has no entry and gets the general sentence at the end.
std::string ErrorDescription(int number) {
  for (const Description& d : kDescriptions) {
    if (d.number == number) return std::string(d.text);
  }
  return "Application-defined or object-defined error";
}

KorvaError::KorvaError(int number, std::string device)
    : std::runtime_error(ErrorDescription(number)), number_(number), device_(std::move(device)) {}

}  // namespace korva
