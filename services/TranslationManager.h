#pragma once

#include "platform/engine/Event.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/TranslationParameterProvider.h"
#include "services/TranslationManagerSources.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// Display parameters of translated labels ("NB LIFES", "NB BONUS", ...): the game-wide provider
// of their values, and the announcement that one has changed. Whoever changes the value behind a
// parameter announces its name, and the labels showing it refresh.
class TranslationManager final : public TranslationParameterProvider {
public:
    static constexpr std::string_view NB_LIFES = "NB LIFES";
    static constexpr std::string_view REMAINING_TIME = "REMAINING TIME";
    static constexpr std::string_view NUM_LEVEL = "NUM LEVEL";
    static constexpr std::string_view NB_KEYS = "NB KEYS";
    static constexpr std::array<std::string_view, 6> BONUS_NAMES{
        "BonusRing", "BonusTime", "RefillGauge", "BonusLetter", "BonusClue", "BonusSyllab"};
    static constexpr std::string_view ANSWER = "ANSWER";
    static constexpr std::string_view LOOSE_TITLE = "LOOSE TITLE";
    static constexpr std::string_view WIN_TITLE = "WIN TITLE";
    static constexpr std::string_view XP_POINTS = "XP POINTS";
    static constexpr std::string_view NB_BONUS = "NB BONUS";

    // Set while enabled.
    static inline TranslationManager* instance = nullptr;
    static inline Event<const std::string&> OnTranslationParamUpdated;

    // Tells the labels that show this parameter to refresh.
    static void TranslationParamUpdated(const std::string& name);

    // The whole total hours, the minutes and the seconds, each on at least two digits
    // ("01:05:09", "27:00:00"). A time already past reads 00:00:00.
    static std::string FormatRemainingTime(std::chrono::seconds remaining);

    // Enabled from the start; reads the game's own state. The kit must outlive it.
    explicit TranslationManager(Localization& kit);
    // Enabled from the start; reads the state from sources, which must outlive it.
    TranslationManager(Localization& kit, const TranslationManagerSources& sources);
    ~TranslationManager() override;
    TranslationManager(const TranslationManager&) = delete;
    TranslationManager& operator=(const TranslationManager&) = delete;

    // Enabled, it is the instance and one of the kit's parameter providers.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled; }

    // The value of one of the parameters above, or none for any other name.
    std::optional<std::string> GetParameterValue(const std::string& name) override;

    // Reads the reward gauge's LeftPoints for "XP POINTS": the gauge driver most recently
    // enabled when reading the game's own state; no value while there is none.
    std::function<std::optional<int>()> xpLeftPoints;
    // The LeftPoints of the reward gauge driver most recently enabled, which registers them here;
    // null while there is none.
    static inline const int* gaugeLeftPoints = nullptr;

private:
    static std::optional<std::string> DrawTitle(const std::vector<std::string>* titles);

    Localization& kit;
    const TranslationManagerSources& sources;
    bool enabled = false;
};

} // namespace tavik
