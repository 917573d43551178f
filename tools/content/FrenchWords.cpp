/*
 * Reduces text to the plain letters A to Z so that spellings can be compared without case, accents
 * or separators. The text is upper-cased first, then each code point is mapped to plain letters or
 * ends the current word. Joining the resulting words gives the form without separators.
 */
#include "tools/content/FrenchWords.h"

#include "platform/Text.h"

namespace tavik::contenttool {

namespace {

// The plain letters of an upper-case letter, or nothing when the code point is no letter.
std::string_view PlainLetters(char32_t letter) {
    switch (letter) {
    case U'À':
    case U'Â':
    case U'Ä':
    case U'Á':
        return "A";
    case U'Ç':
        return "C";
    case U'É':
    case U'È':
    case U'Ê':
    case U'Ë':
        return "E";
    case U'Î':
    case U'Ï':
    case U'Í':
        return "I";
    case U'Ô':
    case U'Ö':
    case U'Ó':
        return "O";
    case U'Ù':
    case U'Û':
    case U'Ü':
    case U'Ú':
        return "U";
    case U'Ÿ':
        return "Y";
    case U'Ñ':
        return "N";
    case U'Œ':
        return "OE";
    case U'Æ':
        return "AE";
    default:
        break;
    }
    static constexpr std::string_view LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (letter >= U'A' && letter <= U'Z') {
        return LATIN.substr(static_cast<std::size_t>(letter - U'A'), 1);
    }
    return {};
}

} // namespace

std::vector<std::string> FoldedWords(std::string_view utf8) {
    std::vector<std::string> words;
    std::string word;
    for (char32_t letter : text::CodePoints(text::ToUpper(utf8))) {
        const std::string_view plain = PlainLetters(letter);
        if (plain.empty()) {
            // Several separators in a row, or one at the start, find the word empty and add
            // nothing.
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it must be cleared before the
                // next word is built in it.
                word.clear();
            }
            continue;
        }
        word += plain;
    }
    // A text that ends in a letter has no separator left to store its last word.
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string FoldedLetters(std::string_view utf8) {
    std::string letters;
    for (const std::string& word : FoldedWords(utf8)) {
        letters += word;
    }
    return letters;
}

} // namespace tavik::contenttool
