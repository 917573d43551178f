#pragma once

#include "platform/engine/Event.h"

#include <string>

namespace tavik {

// Display parameters of translated labels ("NB LIFES", "NB BONUS", ...): whoever changes the
// value behind one announces its name, and the labels showing it refresh.
class TranslationManager {
public:
    static inline Event<const std::string&> OnTranslationParamUpdated;

    static void TranslationParamUpdated(const std::string& name);
};

} // namespace tavik
