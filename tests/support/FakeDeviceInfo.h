/*
 * Stands in for the real device so that tests can choose what it reports. The getters return the
 * public fields as they are at the time of the call, so a test may change a field at any point.
 */
#pragma once

#include "platform/device/DeviceInfo.h"

namespace tavik::testing {

// A phone by default: 1080 x 1920 pixels at 480 dpi, 4 GB of memory.
class FakeDeviceInfo final : public DeviceInfo {
public:
    DevicePlatform Platform() const override { return platform; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }
    int ScreenWidthPixels() const override { return widthPixels; }
    int ScreenHeightPixels() const override { return heightPixels; }
    float DotsPerInch() const override { return dpi; }
    // Touches no real screen; the last value is kept for a test to read back.
    void SetKeepAwake(bool value) override { keepAwake = value; }

    DevicePlatform platform = DevicePlatform::Desktop;
    std::string model = "Test Device";
    std::string operatingSystem = "Linux Test";
    std::string uniqueIdentifier = "test-device-id";
    int memoryMegabytes = 4096;
    int widthPixels = 1080;
    int heightPixels = 1920;
    // With the default sizes this makes a screen 2.25 inches wide (1080 / 480) and 4 inches tall
    // (1920 / 480).
    float dpi = 480;
    bool keepAwake = false;
};

} // namespace tavik::testing
