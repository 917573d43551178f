#pragma once

#include <string>
#include <vector>

namespace tavik {

// The titles drawn at random for the end screens: "WIN TITLE" and "LOOSE TITLE".
class StringInfos {
public:
    static inline StringInfos* instance = nullptr;

    std::vector<std::string> LooseLabelDictionary;
    std::vector<std::string> WinLabelDictionary;

    // Holds the game's own titles.
    StringInfos();
    ~StringInfos();
    StringInfos(const StringInfos&) = delete;
    StringInfos& operator=(const StringInfos&) = delete;

    // Becomes the game-wide instance.
    void Start();

    static const std::vector<std::string>& DefaultWinTitles();
    static const std::vector<std::string>& DefaultLooseTitles();
};

} // namespace tavik
