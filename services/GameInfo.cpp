/*
 * Answers game-wide questions through static calls: the sound setting, the physical screen size
 * and how a bonus is shown. The first object built becomes the shared instance and later ones
 * leave it in place. Without an instance, sound reads as on and bonus look-ups give empty strings.
 */
#include "services/GameInfo.h"

#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PreferenceKeys.h"

#include <cmath>

namespace tavik {
namespace {

constexpr double TABLET_DIAGONAL_INCHES = 6.5;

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
    // The store holds 0 for on and 1 for off, and a missing key counts as on.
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
    // An unknown density gives size 0, which IsTablet takes as not a tablet, and keeps the
    // division below from dividing by zero.
    if (device == nullptr || device->DotsPerInch() <= 0) {
        return 0;
    }
    const double dpi = device->DotsPerInch();
    // Pixels over dots per inch give inches: 1600 x 2560 at 320 dpi is 5 x 8 inches, a diagonal of
    // about 9.43, so a tablet.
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

} // namespace tavik
