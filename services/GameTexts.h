#pragma once

#include "platform/i18n/Localization.h"
#include "platform/i18n/TextTable.h"
#include "services/TranslationManager.h"

#include <string>
#include <string_view>

namespace tavik {

// The screens' French texts: the translation kit over the game's text table, with
// TranslationManager as its game-wide parameter provider. One per main scene (or test); the
// texts of screens built while none exists show their term names.
class GameTexts {
public:
    // The texts in use; set by the constructor, cleared by the destructor.
    static inline GameTexts* instance = nullptr;

    explicit GameTexts(TextTable table);
    ~GameTexts();
    GameTexts(const GameTexts&) = delete;
    GameTexts& operator=(const GameTexts&) = delete;

    Localization& Kit() { return kit; }

    // The kit of the instance, or an empty one (every text then reads as its term).
    static Localization& CurrentKit();
    // The finished text of a term with its parameters resolved.
    static std::string Text(std::string_view term, const LocalParameters& local = {});

private:
    Localization kit;
    TranslationManager manager;
};

} // namespace tavik
