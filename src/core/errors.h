// Run-time errors carry the program's error numbers, which the boxes describe to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace korva {

// Error numbers used across the program.
namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIOError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kBadRecordLength = 59;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMediaError = 72;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

// The short description the boxes show for an error number.
std::string ErrorDescription(int number);

// An error raised anywhere in the program; `device` names the device that failed, if any.
class KorvaError : public std::runtime_error {
 public:
  explicit KorvaError(int number, std::string device = {});
  int number() const { return number_; }
  const std::string& device() const { return device_; }

 private:
  int number_;
  std::string device_;
};

// Thrown to end the program (the exit paths); deliberately not a std::exception, so that no
// error handler takes it for a fault. main() catches it and returns `exitCode`.
struct ProgramEnd {
  int exitCode = 0;
};

}  // namespace korva
