// Captions with an access letter: "&" marks the letter, "&&" stands for a plain "&".
#pragma once

#include <string>
#include <string_view>

namespace korva::tk {

// The capital of the caption's "&" letter, 0 when none.
char CaptionAccessKey(std::string_view caption);
// The caption as shown: "&" markers removed, "&&" as "&".
std::string CaptionText(std::string_view caption);

}  // namespace korva::tk
