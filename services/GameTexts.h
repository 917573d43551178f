#pragma once

#include "platform/i18n/Localization.h"

#include <string>
#include <string_view>

namespace tavik {

// The French texts the screens show: the translation kit of the main scene, reached game-wide
// while this object lives. Texts of screens built while there is none read as their terms.
class GameTexts {
public:
    // The texts in use; set by the constructor, cleared by the destructor.
    static inline GameTexts* instance = nullptr;

    // The kit must outlive this object.
    explicit GameTexts(Localization& kit);
    ~GameTexts();
    GameTexts(const GameTexts&) = delete;
    GameTexts& operator=(const GameTexts&) = delete;

    // The kit of the instance, or an empty one (every text then reads as its term).
    static Localization& CurrentKit();
    // The finished text of a term with its parameters resolved.
    static std::string Text(std::string_view term, const LocalParameters& local = {});

private:
    Localization& kit;
};

} // namespace tavik
