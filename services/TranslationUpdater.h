#pragma once

#include "platform/i18n/LocalizedText.h"

#include <functional>
#include <string>

namespace tavik {

// Keeps one translated label up to date: when a display parameter is announced and the label's
// translation names it, the label's term is set again, which rebuilds its text with the fresh
// value. Listens from creation to destruction.
class TranslationUpdater {
public:
    // Finds the label's translation component; asked on first use until it answers, then kept.
    using LocalizerFinder = std::function<LocalizedText*()>;

    explicit TranslationUpdater(LocalizerFinder findLocalizer);
    explicit TranslationUpdater(LocalizedText& localizer);
    ~TranslationUpdater();
    TranslationUpdater(const TranslationUpdater&) = delete;
    TranslationUpdater& operator=(const TranslationUpdater&) = delete;

    void OnTranslationParamUpdated(const std::string& paramUpdated);

private:
    LocalizedText* Localizer();

    LocalizerFinder findLocalizer;
    LocalizedText* localizer = nullptr;
};

} // namespace tavik
