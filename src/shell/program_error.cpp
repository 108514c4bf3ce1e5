/*
 * Turns an exception into an error number with its text and puts it before the user as a Retry or
 * Cancel choice. The overloads for exceptions end in the one taking number, description and
 * device, which builds the box. Cancel leads to a second question, and Yes there to ExitAtOnce, so
 * the call may end by ProgramEnd instead of returning.
 */
#include "shell/program_error.h"

#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/dialogs.h"
#include "core/numtext.h"
#include "platform/error_map.h"
#include "shell/program_exit.h"

namespace korva {

namespace {

constexpr int kInternalError = 51;

template <typename T>
bool Is(const std::exception& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

}  // namespace

int ErrorNumberOf(const std::exception& e) {
  if (const auto* korva = dynamic_cast<const KorvaError*>(&e)) return korva->number();
  if (const auto* os = dynamic_cast<const std::system_error*>(&e)) {
    const auto& category = os->code().category();
    // The value is an errno only in these two categories. An std::ios_base::failure, for example,
    // carries codes of its own category, which would be misread, so it gets 51.
    if (category == std::generic_category() || category == std::system_category())
      return ErrorNumberFromErrno(os->code().value());
    return kInternalError;
  }
  if (Is<std::bad_alloc>(e) || Is<std::length_error>(e)) return err::kOutOfMemory;
  if (Is<std::out_of_range>(e)) return err::kSubscriptOutOfRange;
  if (Is<std::overflow_error>(e) || Is<std::underflow_error>(e)) return err::kOverflow;
  if (Is<std::invalid_argument>(e) || Is<std::domain_error>(e)) return err::kIllegalFunctionCall;
  return kInternalError;
}

int ShowProgramError(Dialogs& ui, ScreenControl& screen, int errorNumber,
                     std::string_view description, std::string_view device) {
  const std::string text = "Description : " + std::string(description) + std::string(lineBreak) +
                           "Error Type  :" + DecimalText(errorNumber) + std::string(lineBreak) +
                           "Device      : " + std::string(device);
  if (ui.MsgBox(text, vbRetryCancel, "Program Error") == vbRetry) return vbRetry;
  const std::string question =
      "Close down the program ? any unsaved" + std::string(lineBreak) + "data will be lost";
  if (ui.MsgBox(question, vbYesNo, "Program Error") == vbYes) ExitAtOnce(ui, screen);
  // Also reached after Yes when the user answers No in ExitAtOnce, which then returns instead of
  // throwing.
  return vbCancel;
}

int ShowProgramError(Dialogs& ui, ScreenControl& screen, const KorvaError& error) {
  return ShowProgramError(ui, screen, error.number(), ErrorDescription(error.number()),
                          error.device());
}

// A fault of no known kind shows its own message, which says more than "Internal error".
int ShowProgramError(Dialogs& ui, ScreenControl& screen, const std::exception& error) {
  // A KorvaError caught by its base type must take its own overload, because the path below passes
  // an empty device name.
  if (const auto* korva = dynamic_cast<const KorvaError*>(&error))
    return ShowProgramError(ui, screen, *korva);
  const int number = ErrorNumberOf(error);
  const std::string what = error.what();
  const std::string description =
      number == kInternalError && !what.empty() ? what : ErrorDescription(number);
  return ShowProgramError(ui, screen, number, description, "");
}

}  // namespace korva
