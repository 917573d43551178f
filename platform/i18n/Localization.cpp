/*
 * Turns a term into finished text in two steps: Build looks the term up in the table, then Resolve
 * fills its parameters from the local map or, failing that, from the providers in order. Gaps do
 * not stop the text: a missing term shows its own name and a parameter without a value stays
 * visible. The mutable sets remember which gaps were already logged, so const look-ups can still
 * record them.
 */
#include "platform/i18n/Localization.h"

#include "platform/Log.h"
#include "platform/i18n/ParameterSyntax.h"

#include <algorithm>

namespace tavik {

Localization::Localization(TextTable table) : table(std::move(table)) {}

void Localization::SetTable(TextTable newTable) {
    table = std::move(newTable);
    // The warnings so far concerned the old table; a term that the new one lacks too is logged
    // again.
    warnedTerms.clear();
}

std::string Localization::Translate(std::string_view term) const {
    if (const auto* text = table.Find(term)) {
        return *text;
    }
    if (warnedTerms.insert(std::string(term)).second) {
        Log::Warning("[Localization] Missing term: " + std::string(term));
    }
    return std::string(term);
}

std::string Localization::Build(std::string_view term, const LocalParameters& local) const {
    // An empty term skips the look-up, so it causes no missing-term warning.
    if (term.empty()) {
        return {};
    }
    return Resolve(Translate(term), local);
}

std::string Localization::Resolve(std::string_view text, const LocalParameters& local) const {
    return parameters::Expand(text, [&](const std::string& name) {
        auto value = ParameterValue(name, local);
        // The insert runs only when there is no value, so a name that was resolved before still
        // warns at its first gap.
        if (!value && warnedParameters.insert(name).second) {
            Log::Warning("[Localization] No value for parameter " + parameters::Placeholder(name));
        }
        return value;
    });
}

std::optional<std::string> Localization::ParameterValue(const std::string& name,
                                                        const LocalParameters& local) const {
    if (const auto found = local.find(name); found != local.end()) {
        return found->second;
    }
    for (auto* provider : providers) {
        if (auto value = provider->GetParameterValue(name)) {
            return value;
        }
    }
    return std::nullopt;
}

void Localization::AddProvider(TranslationParameterProvider& provider) {
    if (!HasProvider(provider)) {
        providers.push_back(&provider);
    }
}

void Localization::RemoveProvider(const TranslationParameterProvider& provider) {
    std::erase(providers, &provider);
}

bool Localization::HasProvider(const TranslationParameterProvider& provider) const {
    return std::find(providers.begin(), providers.end(), &provider) != providers.end();
}

} // namespace tavik
