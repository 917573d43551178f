#pragma once

#include "platform/device/DeviceInfo.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tavik {

// Facts about the desktop machine. The screen is whatever the window backend reports; the device
// identifier is made once and kept in "device-id" in the data directory.
class DesktopDeviceInfo final : public DeviceInfo {
public:
    static constexpr const char* ID_FILE_NAME = "device-id";
    static constexpr const char* PRODUCT_NAME_FILE = "/sys/class/dmi/id/product_name";

    // Reads the machine's facts and the device identifier, making a new identifier when the file
    // is missing or unreadable. With an empty dataDir, or one where the file cannot be written,
    // the identifier lasts for this run only (with an error line).
    explicit DesktopDeviceInfo(const std::filesystem::path& dataDir,
                               const std::filesystem::path& productNameFile = PRODUCT_NAME_FILE);

    DevicePlatform Platform() const override { return DevicePlatform::Desktop; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }
    int ScreenWidthPixels() const override { return widthPixels; }
    int ScreenHeightPixels() const override { return heightPixels; }
    float DotsPerInch() const override { return dotsPerInch; }
    void SetKeepAwake(bool keepAwake) override;

    // Set by the window backend when its window opens or changes size or display.
    void SetScreen(int widthPixels, int heightPixels, float dotsPerInch);
    // The density of the device a window of that shape stands for, since the game's layouts
    // follow the device's size in inches: a 5.5-inch phone for a tall window, a 9.7-inch tablet
    // for a squarer one (3:4 and wider than 2:3).
    static float DotsPerInchAsDevice(int widthPixels, int heightPixels);
    // How the window backend keeps the display awake. Called at once with the current wish, so
    // that a wish made before the window existed is not lost.
    void SetKeepAwakeHook(std::function<void(bool)> hook);
    bool KeepAwake() const { return keepAwake; }

private:
    std::string model;
    std::string operatingSystem;
    std::string uniqueIdentifier;
    int memoryMegabytes = 0;
    int widthPixels = 1080;
    int heightPixels = 1920;
    float dotsPerInch = 160;
    bool keepAwake = false;
    std::function<void(bool)> keepAwakeHook;
};

} // namespace tavik
