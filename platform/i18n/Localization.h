#pragma once

#include "platform/i18n/TextTable.h"
#include "platform/i18n/TranslationParameterProvider.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// Parameter values set on one localised text; they take precedence over every provider.
using LocalParameters = std::map<std::string, std::string, std::less<>>;

// The localisation kit: the text table, term look-up and the registered parameter providers.
// One per main scene; the providers it holds are not owned and must unregister before they die.
class Localization {
public:
    explicit Localization(TextTable table = {});
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    void SetTable(TextTable table);
    const TextTable& Table() const { return table; }

    bool HasTerm(std::string_view term) const { return table.Contains(term); }

    // The translation of the term as the table holds it, parameters unresolved. A missing term
    // gives the term's own name, and one warning the first time it is asked for.
    std::string Translate(std::string_view term) const;

    // The finished text of the term: its translation with every parameter resolved.
    std::string Build(std::string_view term, const LocalParameters& local = {}) const;

    // Resolves the parameters of any text, as Build does for a term's translation.
    std::string Resolve(std::string_view text, const LocalParameters& local = {}) const;

    // A parameter's value: the local value when set, else the first provider's answer.
    std::optional<std::string> ParameterValue(const std::string& name,
                                              const LocalParameters& local = {}) const;

    // Registers a provider after those already there; a provider already registered stays where
    // it is.
    void AddProvider(TranslationParameterProvider& provider);
    void RemoveProvider(const TranslationParameterProvider& provider);
    bool HasProvider(const TranslationParameterProvider& provider) const;
    std::size_t ProviderCount() const { return providers.size(); }

private:
    TextTable table;
    std::vector<TranslationParameterProvider*> providers;
    // Each gap is told once, or a text rebuilt every second would fill the log.
    mutable std::set<std::string, std::less<>> warnedTerms;
    mutable std::set<std::string, std::less<>> warnedParameters;
};

} // namespace tavik
