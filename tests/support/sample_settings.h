// Settings with every field off its default, each within the range kept at load.
#pragma once

#include "settings/app_settings.h"

namespace korva::testing {

inline AppSettings ChosenSettings() {
  AppSettings s;
  s.reservedText = "kept, as it was";
  s.companyName = "Smith, Jones & Co, Builders";
  s.taxDescription = " + VAT, @ 17.5%";
  s.linesPerPage = 66;
  s.letterQuality = 1;
  s.condensed = 1;
  s.pica10 = 1;
  s.elite12 = 1;
  s.separatorChar = 205;
  s.printDate = 0;
  s.printCompanyName = 1;
  s.minWordMatches = 5;
  s.wallpaperChar = 177;
  s.screenLines = 43;
  s.windowsResized = 0;
  s.keyboardAccelerator = 0;
  return s;
}

}  // namespace korva::testing
