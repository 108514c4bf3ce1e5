// Runs the command-line commands in a temporary directory that is also the program's home,
// with a fake clock, and gives back the exit status and what went to each stream.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "estimate/estimate_formats.h"
#include "platform/files.h"
#include "support/fake_system.h"
#include "support/sample_records.h"
#include "support/temp_dir.h"

namespace korva::testing {

struct BatchRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Standard output on a full device: every write fails.
class FullDevice : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class BatchFixture {
 public:
  BatchFixture() { system.env["KORVA_HOME"] = dir.path().string(); }

  // `terminal` answers the password prompt of the terminal; without it there is none.
  BatchRun Batch(const std::vector<std::string>& args,
                 std::optional<std::string> terminal = std::nullopt) {
    std::ostringstream out;
    std::ostringstream err;
    FullDevice full;
    std::ostream fullOut(&full);
    BatchIo io{files,         system, outputFull ? fullOut : out, err,
               errIsTerminal, {},     estimateItemLimit,          dbaseItemLimit,
               outIsTerminal};
    if (terminal) io.askPassword = [terminal](std::string_view) { return terminal; };
    BatchRun run;
    run.status = RunBatch(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  std::string Path(const std::string& name) const { return dir.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.File(name)); }
  // A small estimate: two sections, items with fractions, one with a negative quantity.
  void WriteSampleEstimate(const std::string& name) { WriteEstimate(name, SampleLines()); }
  void WriteEstimate(const std::string& name, const std::vector<EstimateItem>& lines) {
    JobDetails job;
    job.jobTexts[0] = "J-19";
    job.jobTexts[1] = "Garden wall, with coping";
    job.profitPercent = 12.5f;
    job.estimateItemCount = static_cast<std::int16_t>(lines.size());
    dir.Write(name, SerializeEstimate(job, lines, ""));
  }
  static std::vector<EstimateItem> SampleLines() {
    return {EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
            EstimateLine("face brick wall 102mm", 10.5f, "m2", 5.33f, 2.25f, 15.5f, 70),
            EstimateLine("Coping, \"stone\"", 4, "m", 2.49f, 1, 15, 20),
            EstimateLine("Credit for old bricks", -3, "nr", 1.15f, 0, 0, 0),
            EstimateLine("", 0, "", 0, 0, 0, 0),
            EstimateLine(" Roofing", 0, "", 0, 0, 0, 0),
            EstimateLine("roof tiles concrete", 20, "", 0, 0, 0, 80),
            EstimateLine("Gutters", 0, "m", 0, 0, 0, 0)};
  }

  bool errIsTerminal = false;  // whether standard error stands for a terminal
  bool outIsTerminal = false;  // and standard output
  bool outputFull = false;     // standard output takes nothing
  std::int16_t estimateItemLimit = 1001;
  std::int16_t dbaseItemLimit = 501;
  TempDir dir;
  FakeSystem system;
  FileLayer files;
};

}  // namespace korva::testing
