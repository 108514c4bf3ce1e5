/*
 * Checks the box that reports a program error and the way out of the program that it offers. An
 * error comes in as a number with its text and device, or as an exception that is first mapped to
 * a number; the box then returns Retry or Cancel to the caller, or the program ends through a
 * ProgramEnd exception. The scripted answers are used up in order, one for each box, so they must
 * be queued before the call.
 */
#include "shell/program_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>

#include "support/shell_fixture.h"

namespace korva {
namespace {

using ProgramErrorTest = testing::ShellTest;

// The lone CR is the line break inside a box, and the texts are compared with it.
const char* const kCloseQuestion = "Close down the program ? any unsaved\rdata will be lost";

TEST_F(ProgramErrorTest, TheBoxNamesDescriptionNumberAndDevice) {
  ui.Answer(vbRetry);
  EXPECT_EQ(ShowProgramError(ui, screen, 57, "Device I/O error", "LPT1"), vbRetry);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Description : Device I/O error\rError Type  : 57\rDevice      : LPT1");
  EXPECT_EQ(ui.shown[0].style, vbRetryCancel);
  EXPECT_EQ(ui.shown[0].title, "Program Error");
}

TEST_F(ProgramErrorTest, WithoutADeviceTheDeviceLineIsEmpty) {
  ui.Answer(vbRetry);
  EXPECT_EQ(ShowProgramError(ui, screen, KorvaError(err::kFileNotFound)), vbRetry);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Description : File not found\rError Type  : 53\rDevice      : ");
}

// Cancel leads to the question about closing, and Yes there to a second one titled "Quit". A No at
// either point gives vbCancel to the caller, and the screen must not have been hidden.
TEST_F(ProgramErrorTest, CancelOffersToCloseTheProgram) {
  struct Case {
    const char* name;
    std::vector<int> answers;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"keep running", {vbCancel, vbNo}, {"Program Error", "Program Error"}},
      {"exit declined", {vbCancel, vbYes, vbNo}, {"Program Error", "Program Error", "Quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.shown.clear();
    for (int a : c.answers) ui.Answer(a);
    EXPECT_EQ(ShowProgramError(ui, screen, 5, "Illegal function call", ""), vbCancel);
    EXPECT_EQ(ui.Titles(), c.titles);
    EXPECT_EQ(ui.shown[1].text, kCloseQuestion);
    EXPECT_EQ(ui.shown[1].style, vbYesNo);
    EXPECT_FALSE(screen.hidden);
  }
}

// It takes Cancel and two times Yes to get here. The call does not return then: the exception
// unwinds to whoever ends the program, with the screen already hidden.
TEST_F(ProgramErrorTest, ClosingDownEndsAtOnceWithoutSavingTheSettings) {
  ui.Answer(vbCancel).Answer(vbYes).Answer(vbYes);
  EXPECT_THROW(ShowProgramError(ui, screen, 5, "Illegal function call", ""), ProgramEnd);
  EXPECT_TRUE(screen.hidden);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KORVA.INI"));
}

TEST_F(ProgramErrorTest, ExceptionsMapToErrorNumbers) {
  struct Case {
    const char* name;
    std::shared_ptr<std::exception> error;
    int number;
  };
  // The pointers hold the base class, so the mapping has to go by the real type of the object.
  // overflow_error and system_error are both runtime_errors, so they must be recognised before the
  // general case, which gives 51.
  const Case cases[] = {
      {"KorvaError", std::make_shared<KorvaError>(err::kPermissionDenied), 70},
      {"bad_alloc", std::make_shared<std::bad_alloc>(), err::kOutOfMemory},
      {"out_of_range", std::make_shared<std::out_of_range>("at"), err::kSubscriptOutOfRange},
      {"overflow_error", std::make_shared<std::overflow_error>("big"), err::kOverflow},
      {"invalid_argument", std::make_shared<std::invalid_argument>("x"), err::kIllegalFunctionCall},
      {"system_error ENOSPC",
       std::make_shared<std::system_error>(std::make_error_code(std::errc::no_space_on_device)),
       err::kDiskFull},
      {"anything else", std::make_shared<std::runtime_error>("boom"), 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorNumberOf(*c.error), c.number);
  }
}

// Number 51 alone would say little about the cause, so the exception's own text takes the place of
// a standard description.
TEST_F(ProgramErrorTest, AnUnknownFaultShowsItsOwnMessage) {
  ui.Answer(vbRetry);
  ShowProgramError(ui, screen, std::runtime_error("table damaged"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Description : table damaged\rError Type  : 51\rDevice      : ");
}

}  // namespace
}  // namespace korva
