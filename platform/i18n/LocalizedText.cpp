/*
 * Keeps one label's text current: changes of term, parameter or enabled state go through Rebuild,
 * which asks the kit for the finished text, stores it and passes it to the listener. Provider
 * values are read only during a rebuild, so a change in them shows at the next one. While switched
 * off or without a term, the last text stays.
 */
#include "platform/i18n/LocalizedText.h"

namespace tavik {

LocalizedText::LocalizedText(const Localization& kit, std::string term)
    : kit(kit), term(std::move(term)) {
    Rebuild();
}

void LocalizedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    Rebuild();
}

std::string LocalizedText::CurrentTranslation() const {
    return term.empty() ? std::string() : kit.Translate(term);
}

void LocalizedText::SetParameter(const std::string& name, std::string value) {
    local.insert_or_assign(name, std::move(value));
    Rebuild();
}

void LocalizedText::RemoveParameter(const std::string& name) {
    if (local.erase(name) > 0) {
        Rebuild();
    }
}

void LocalizedText::SetEnabled(bool on) {
    enabled = on;
    Rebuild();
}

void LocalizedText::SetListener(Listener newListener) {
    listener = std::move(newListener);
    // Before the first build the text is still empty, so the listener is not called with it.
    if (listener && built && enabled) {
        listener(text);
    }
}

void LocalizedText::Rebuild() {
    if (!enabled || term.empty()) {
        return;
    }
    text = kit.Build(term, local);
    built = true;
    if (listener) {
        listener(text);
    }
}

} // namespace tavik
