#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik::contenttool {

// The words of a French text, in order, each upper-cased with its accents taken off (Œ as OE):
// "L'Œuvre d'été" gives "L", "OEUVRE", "D", "ETE". Apostrophes, hyphens, digits and punctuation
// separate words.
std::vector<std::string> FoldedWords(std::string_view utf8);

// The whole text folded the same way, without its separators ("Ça va !" gives "CAVA").
std::string FoldedLetters(std::string_view utf8);

} // namespace tavik::contenttool
