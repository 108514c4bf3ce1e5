// Writes the sample files delivered in data/ with the program's own writers:
//   korva_make_samples data
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "sample_dbases.h"
#include "sample_estimate.h"

namespace {

// Replaces an existing file. Binary mode keeps the bytes as built, with no newline translation.
bool WriteSample(const std::string& dir, std::string_view name, const std::string& bytes) {
  const std::string path = dir + "/" + std::string(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may fail only when flushed, so the stream is tested after closing; a failed
  // open shows up there too.
  out.close();
  if (!out) std::cerr << "korva_make_samples: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korva_make_samples DIR   (the samples are in data/)\n";
    return 2;
  }
  const std::string dir = argv[1];
  namespace samples = korva::samples;
  bool written = WriteSample(dir, samples::kHouseExtensionFile, samples::HouseExtensionBytes());
  // WriteSample stands left of && so that the remaining books are still written after a failure,
  // while written stays false once one has failed.
  for (const samples::SampleBook& book : samples::kSampleBooks)
    written = WriteSample(dir, book.fileName, samples::SampleBookBytes(book)) && written;
  return written ? 0 : 1;
}
