#include "platform/error_map.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/errors.h"

namespace korva {

namespace {

struct ErrnoMapping {
  int errnoValue;
  int number;
};

// One row per situation the file-access box gives advice on.
constexpr ErrnoMapping kMappings[] = {
    {ENOENT, err::kFileNotFound},            // no such file
    {EACCES, err::kPermissionDenied},        // permission
    {EPERM, err::kPermissionDenied},         //
    {EROFS, err::kPermissionDenied},         // read-only file system: write protected
    {ETXTBSY, err::kPermissionDenied},       // in use by another program
    {EBUSY, err::kFileAlreadyOpen},          //
    {ENOSPC, err::kDiskFull},                // disk full
    {EDQUOT, err::kDiskFull},                // quota is the user's share of the disk
    {EFBIG, err::kDiskFull},                 //
    {EMFILE, err::kTooManyFiles},            // too many open files
    {ENFILE, err::kTooManyFiles},            //
    {ENAMETOOLONG, err::kBadFileName},       // bad name
    {EINVAL, err::kBadFileName},             //
    {EILSEQ, err::kBadFileName},             //
    {ENOTDIR, err::kPathNotFound},           // a directory of the path is missing or a file
    {EISDIR, err::kPathFileAccessError},     // a directory where a file was expected
    {ELOOP, err::kPathFileAccessError},      //
    {EXDEV, err::kRenameAcrossDisks},        // across file systems
    {EIO, err::kDeviceIOError},              // I/O error
    {ENXIO, err::kDeviceUnavailable},        // device missing
    {ENODEV, err::kDeviceUnavailable},       //
    {ENOMEDIUM, err::kDiskNotReady},         // no medium in the drive
    {EEXIST, err::kFileAlreadyExists},       //
    {ENOTEMPTY, err::kPathFileAccessError},  //
    {ENOMEM, err::kOutOfMemory},             //
};

}  // namespace

int ErrorNumberFromErrno(int errnoValue) {
  for (const auto& m : kMappings)
    if (m.errnoValue == errnoValue) return m.number;
  return err::kDeviceIOError;
}

int ErrorNumberForPath(int errnoValue, const std::string& path) {
  if (errnoValue == ENOENT) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat st {};
      if (::stat(path.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return err::kPathNotFound;
    }
  }
  return ErrorNumberFromErrno(errnoValue);
}

}  // namespace korva
