/*
 * Supplies the values behind the display parameters in texts. While enabled, a manager is
 * registered with its kit as a provider, and GetParameterValue turns a name into a count, a time,
 * an answer or a title, mostly read from its sources. TranslationParamUpdated carries the name
 * alone; the value is read afresh whenever it is asked for.
 */
#include "services/TranslationManager.h"

#include "platform/Random.h"
#include "platform/Services.h"
#include "services/StringInfos.h"
#include "services/TranslationManagerGameSources.h"

#include <algorithm>
#include <cstdio>

namespace tavik {
namespace {

std::optional<std::string> Decimal(std::optional<int> value) {
    if (!value) {
        return std::nullopt;
    }
    return std::to_string(*value);
}

// Stateless: every read goes to the game's own objects.
const TranslationManagerSources& GameSources() {
    // Managers keep a reference to this object, so it is static and not a temporary.
    static const TranslationManagerGameSources sources;
    return sources;
}

} // namespace

void TranslationManager::TranslationParamUpdated(const std::string& name) {
    if (OnTranslationParamUpdated.HasHandlers()) {
        OnTranslationParamUpdated.Invoke(name);
    }
}

std::string TranslationManager::FormatRemainingTime(std::chrono::seconds remaining) {
    // A negative span would print as "00:-01:-05"; the countdown runs below zero once lives are
    // full, and nothing is left to wait for then.
    const long long total = std::max<long long>(remaining.count(), 0);
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05". Hours are not
    // wrapped into days, so 100 hours print as "100:00:00".
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

TranslationManager::TranslationManager(Localization& kit) : TranslationManager(kit, GameSources()) {
    // The pointer is followed at each request, so the value tracks the gauge, and there is none
    // while no gauge is set.
    xpLeftPoints = []() -> std::optional<int> {
        if (gaugeLeftPoints == nullptr) {
            return std::nullopt;
        }
        return *gaugeLeftPoints;
    };
}

TranslationManager::TranslationManager(Localization& kit, const TranslationManagerSources& sources)
    : kit(kit), sources(sources) {
    SetEnabled(true);
}

TranslationManager::~TranslationManager() {
    SetEnabled(false);
}

// The manager enabled last is the instance, and switching off an older one leaves it in place. The
// provider is removed in either case, since the kit holds each manager separately.
void TranslationManager::SetEnabled(bool on) {
    enabled = on;
    if (on) {
        instance = this;
        kit.AddProvider(*this);
        return;
    }
    if (instance == this) {
        instance = nullptr;
    }
    kit.RemoveProvider(*this);
}

std::optional<std::string> TranslationManager::GetParameterValue(const std::string& name) {
    if (name == NB_LIFES) {
        return Decimal(sources.RemainingLife());
    }
    if (name == REMAINING_TIME) {
        const auto remaining = sources.RemainingTimeBeforeEarningLife();
        if (!remaining) {
            return std::nullopt;
        }
        return FormatRemainingTime(*remaining);
    }
    if (name == NUM_LEVEL) {
        const auto level = sources.CurrentLevelNumSequence();
        // Levels are numbered from 0 inside and from 1 on screen. Without a level the value is an
        // empty string, which still counts as an answer, unlike nullopt.
        return level ? std::to_string(*level + 1) : std::string();
    }
    if (name == NB_KEYS) {
        return Decimal(sources.RemainingKey());
    }
    // Each bonus name is itself a parameter name, standing for the amount owned of that bonus.
    if (std::find(BONUS_NAMES.begin(), BONUS_NAMES.end(), name) != BONUS_NAMES.end()) {
        return Decimal(sources.BonusOwnedAmount(name));
    }
    if (name == ANSWER) {
        return sources.CurrentAnswer();
    }
    if (name == LOOSE_TITLE) {
        return DrawTitle(StringInfos::instance ? &StringInfos::instance->LooseLabelDictionary
                                               : nullptr);
    }
    if (name == WIN_TITLE) {
        return DrawTitle(StringInfos::instance ? &StringInfos::instance->WinLabelDictionary
                                               : nullptr);
    }
    if (name == XP_POINTS) {
        return xpLeftPoints ? Decimal(xpLeftPoints()) : std::nullopt;
    }
    if (name == NB_BONUS) {
        return Decimal(sources.BonusesTotalCount());
    }
    return std::nullopt;
}

std::optional<std::string> TranslationManager::DrawTitle(const std::vector<std::string>* titles) {
    if (titles == nullptr || titles->empty()) {
        return std::nullopt;
    }
    // The index is used as drawn, so the upper bound has to be exclusive: ten titles need 0 to 9.
    // Each request draws again, so two reads may differ.
    const int index = Services::Get().Rng().Range(0, static_cast<int>(titles->size()));
    return (*titles)[static_cast<std::size_t>(index)];
}

} // namespace tavik
