/*
 * Routes static text look-ups to the kit of the GameTexts object registered last.
 */
#include "services/GameTexts.h"

namespace tavik {

GameTexts::GameTexts(Localization& texts) : kit(texts) {
    instance = this;
}

GameTexts::~GameTexts() {
    // An older object going away must not unregister a newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

Localization& GameTexts::CurrentKit() {
    if (instance != nullptr) {
        return instance->kit;
    }
    static Localization empty;
    return empty;
}

std::string GameTexts::Text(std::string_view term, const LocalParameters& local) {
    return CurrentKit().Build(term, local);
}

} // namespace tavik
