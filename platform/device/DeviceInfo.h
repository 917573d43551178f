#pragma once

#include <string>

namespace tavik {

enum class DevicePlatform { Desktop, Android, IOS, Editor };

// Facts about the device the game runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual DevicePlatform Platform() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // A stable random identifier of this installation.
    virtual std::string UniqueIdentifier() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    virtual int ScreenWidthPixels() const = 0;
    virtual int ScreenHeightPixels() const = 0;
    virtual float DotsPerInch() const = 0;
    // Keeps the display from dimming or sleeping while the game runs.
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

} // namespace tavik
