#include "services/GameInfo.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace tavik {
namespace {

constexpr double TABLET_DIAGONAL_INCHES = 6.5;

std::string SuspectsText(const Suspects& suspects) {
    if (suspects.empty()) {
        return "";
    }
    std::string text = "Suspect(s) : ";
    for (std::size_t i = 0; i < suspects.size(); ++i) {
        const auto& [name, value] = suspects[i];
        text += name + " : " + value.value_or("null");
        text += i + 1 < suspects.size() ? ", " : ".";
        text += "\n";
    }
    return text;
}

const BonusName* FindBonusName(const std::string& name) {
    if (GameInfo::instance == nullptr) {
        return nullptr;
    }
    for (const auto& entry : GameInfo::instance->bonusName) {
        if (entry.bonusName == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

GameInfo::GameInfo() {
    if (instance == nullptr) {
        instance = this;
    }
    const auto& store = Services::Get().Store();
    isSoundEnable = !store.HasKey(prefs::SOUND_STATE) || store.GetInt(prefs::SOUND_STATE) == 0;
}

GameInfo::~GameInfo() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool GameInfo::IsSoundEnable() {
    return instance == nullptr || instance->isSoundEnable;
}

void GameInfo::IsSoundEnable(bool enabled) {
    if (instance != nullptr) {
        instance->isSoundEnable = enabled;
    }
    Services::Get().Store().SetInt(prefs::SOUND_STATE, enabled ? 0 : 1);
}

bool GameInfo::IsTablet() {
    return DeviceDiagonalSizeInInches() > TABLET_DIAGONAL_INCHES;
}

double GameInfo::DeviceDiagonalSizeInInches() {
    const auto* device = Services::Get().device;
    if (device == nullptr || device->DotsPerInch() <= 0) {
        return 0;
    }
    const double dpi = device->DotsPerInch();
    return std::hypot(device->ScreenWidthPixels() / dpi, device->ScreenHeightPixels() / dpi);
}

std::string GameInfo::GetBonusSpriteName(const std::string& name) {
    const auto* entry = FindBonusName(name);
    return entry == nullptr ? "" : entry->spriteName;
}

std::string GameInfo::GetBonusGameName(const std::string& name) {
    const auto* entry = FindBonusName(name);
    return entry == nullptr ? "" : entry->realName;
}

std::string GameInfo::FailureReport(const std::string& functionName, const std::string& typeName,
                                    const std::string& message, const Suspects& suspects) {
    return functionName + ": " + typeName + " renvoyé (" + typeName + ": " + message +
           ").\nHasEndedTuto : " + (PlayerManager::HasEndedTuto() ? "True" : "False") + "\n" +
           SuspectsText(suspects);
}

std::string GameInfo::FailureTypeName(const std::exception& failure) {
    if (const auto* ours = dynamic_cast<const GameFailure*>(&failure)) {
        return ours->TypeName();
    }
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(failure).name();
}

void GameInfo::ReportFailure(const std::string& functionName, const std::string& typeName,
                             const std::string& message, const Suspects& suspects) {
    const auto report = FailureReport(functionName, typeName, message, suspects);
    Log::Error(report);
    if (auto* analytics = Services::Get().analytics) {
        analytics->ErrorEvent(ErrorSeverity::Info, report);
    }
}

} // namespace tavik
