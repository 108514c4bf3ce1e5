// Writes the sample estimate delivered in data/ with the program's own writer:
//   korva_make_samples data/HOUSEEXT.EST
#include <fstream>
#include <iostream>
#include <string>

#include "sample_estimate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korva_make_samples PATH   (the sample is data/"
              << korva::samples::kHouseExtensionFile << ")\n";
    return 2;
  }
  const std::string bytes = korva::samples::HouseExtensionBytes();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "korva_make_samples: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
