#include "services/TranslationManager.h"

namespace tavik {

void TranslationManager::TranslationParamUpdated(const std::string& name) {
    OnTranslationParamUpdated.Invoke(name);
}

} // namespace tavik
