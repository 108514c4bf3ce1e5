// Any bytes as STOPWORD.TXT: each word is a line of the file, trimmed and in lower case, never
// empty and never holding a line end; the file loads quietly with the same words, and left as
// it was; trade wording with those words looks for words that are not empty, at most nine.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "autocost/autocost_match.h"
#include "autocost/trade_wording.h"
#include "core/numtext.h"
#include "fuzz_support.h"

namespace korva {
namespace {

using fuzz::Require;

// A directory of the process's own for the file, removed when the run ends.
class WordsDir {
 public:
  WordsDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korva-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "a directory for the file can be made");
    path_ = pattern;
  }
  ~WordsDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  WordsDir(const WordsDir&) = delete;
  WordsDir& operator=(const WordsDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File() const { return path_ + "/" + std::string(kStopWordFile); }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckWords(const StopWords& words, const std::string& bytes) {
  const std::string lowered = "\n" + ToLowerAscii(bytes) + "\n";
  for (const std::string& word : words) {
    Require(!word.empty(), "no word is empty");
    Require(word.find('\n') == std::string::npos, "no word holds a line end");
    Require(word == ToLowerAscii(word), "every word is in lower case");
    Require(word.front() != ' ' && word.back() != ' ' && word.back() != '\r',
            "every word is trimmed");
    Require(lowered.find(word) != std::string::npos, "every word is in the file");
  }
}

void CheckMatching(const StopWords& words, const std::string& bytes) {
  EstimateDoc doc;
  SizeEstimateTable(doc, 4);
  doc.job.estimateItemCount = 2;
  doc.items[1].description = std::string_view(bytes).substr(0, 30);
  doc.items[2].description = "fix cables to the boxes";
  const LineWordIndex index(doc.items, {1, 2}, &words);
  for (const std::string_view text : {std::string_view(bytes), std::string_view("Cables of Box")}) {
    std::vector<std::string> keys;
    index.ItemKeys(text.substr(0, 30), keys);
    Require(keys.size() <= kMaxItemWords, "at most nine words are looked for");
    for (const std::string& key : keys) {
      Require(!key.empty() && key.find(' ') == std::string::npos, "a key is one word");
    }
  }
}

}  // namespace
}  // namespace korva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva;
  const std::string bytes(fuzz::Bytes(data, size));
  const StopWords words = ParseStopWords(bytes);
  CheckWords(words, bytes);
  CheckMatching(words, bytes);

  static const WordsDir dir;
  {
    std::ofstream out(dir.File(), std::ios::binary | std::ios::trunc);
    out << bytes;
    Require(out.good(), "the input can be written as the file");
  }
  fuzz::AnsweringDialogs ui;
  FileLayer files;
  const auto loaded = LoadStopWords(ui, files, dir.path());
  Require(ui.titles.empty(), "a file that is there loads without a box");
  Require(loaded && *loaded == words, "the words loaded are the words the file's text gives");
  Require(ReadAll(dir.File()) == bytes, "loading leaves the file as it was");
  return 0;
}
