// Any bytes as ATYPES.INI: four finite rates, which the rates file written from them gives
// back, and a file that is there is read quietly and left as it was.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "autocost/quick_cost.h"
#include "core/numtext.h"
#include "fuzz_support.h"

namespace korva {
namespace {

using fuzz::Require;

// A directory of the process's own for the rates file, removed when the run ends.
class RatesDir {
 public:
  RatesDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korva-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "a directory for the rates file can be made");
    path_ = pattern;
  }
  ~RatesDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RatesDir(const RatesDir&) = delete;
  RatesDir& operator=(const RatesDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File() const { return path_ + "/" + std::string(kRatesFileName); }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line of four numbers without spaces, separated by commas, ended by CR LF.
bool HasTheFileShape(const std::string& text) {
  if (!text.ends_with("\r\n")) return false;
  const std::string_view line(text.data(), text.size() - 2);
  int commas = 0;
  for (const char c : line) {
    if (c == ',') ++commas;
    if (c == ' ' || c == '\r' || c == '\n') return false;
  }
  return commas == kBuildingTypes - 1;
}

void CheckRates(const BuildingTypeRate& rates) {
  for (const float rate : rates) Require(std::isfinite(rate), "every rate read is finite");

  // A rate keeps its 7 significant digits (the decimal text of a single) through a save.
  const std::string saved = RatesFileText(rates);
  Require(HasTheFileShape(saved), "the rates are saved as one line of four numbers");
  const BuildingTypeRate again = ParseRatesFile(saved);
  for (std::size_t i = 0; i < rates.size(); ++i)
    Require(DecimalText(again[i]) == DecimalText(rates[i]), "every rate read survives a save");
  Require(RatesFileText(again) == saved, "save, read, save gives the same text");
}

}  // namespace
}  // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  const std::string bytes(fuzz::Bytes(data, size));
  const BuildingTypeRate rates = ParseRatesFile(bytes);
  CheckRates(rates);

  // Loaded as the AutoCost window loads it: a file that is there is only read.
  static const RatesDir dir;
  {
    std::ofstream out(dir.File(), std::ios::binary | std::ios::trunc);
    out << bytes;
    Require(out.good(), "the input can be written as the rates file");
  }
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const BuildingTypeRate loaded = LoadBuildingRates(ui, files, dir.path());
  Require(ui.titles.empty(), "a rates file that is there loads without a box");
  Require(loaded == rates, "the rates loaded are the rates the file's text gives");
  Require(ReadAll(dir.File()) == bytes, "loading leaves the rates file as it was");
  return 0;
}
