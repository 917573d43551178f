/*
 * Subscribes to the static parameter event under its own address and answers each announcement
 * with a text search in the label's current translation.
 */
#include "services/TranslationUpdater.h"

#include "services/TranslationManager.h"

namespace tavik {

TranslationUpdater::TranslationUpdater(LocalizerFinder find) : findLocalizer(std::move(find)) {
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    TranslationManager::OnTranslationParamUpdated.Add(
        this, [this](const std::string& name) { OnTranslationParamUpdated(name); });
}

// Keeps only a reference: the label must still be alive whenever a parameter is announced.
TranslationUpdater::TranslationUpdater(LocalizedText& text)
    : TranslationUpdater([&text] { return &text; }) {}

TranslationUpdater::~TranslationUpdater() {
    TranslationManager::OnTranslationParamUpdated.Remove(this);
}

void TranslationUpdater::OnTranslationParamUpdated(const std::string& paramUpdated) {
    auto* text = Localizer();
    if (text == nullptr) {
        return;
    }
    // A plain substring test: "LIFE" also matches a translation naming "LIFE_MAX", which costs
    // just one extra rebuild.
    if (text->CurrentTranslation().find(paramUpdated) != std::string::npos) {
        text->SetTerm(text->Term());
    }
}

LocalizedText* TranslationUpdater::Localizer() {
    if (localizer == nullptr && findLocalizer) {
        localizer = findLocalizer();
    }
    return localizer;
}

} // namespace tavik
