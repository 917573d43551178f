#pragma once

#include <string>

namespace tavik {

// Finds a font file through fontconfig: the best match for the family that holds every letter
// French text needs. Empty when fontconfig knows no such font.
std::string FindFontFile(const std::string& family = "DejaVu Sans");

// The letters (beyond ASCII) that French text uses, in UTF-8.
extern const char* const FRENCH_LETTERS;

} // namespace tavik
