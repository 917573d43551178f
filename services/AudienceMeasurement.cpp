/*
 * Start turns the running platform into one of two configured addresses and hands a single GET to
 * the HTTP client, returning without a request as soon as something it needs is absent.
 */
#include "services/AudienceMeasurement.h"

#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"

#include <utility>

namespace tavik {

AudienceMeasurement::AudienceMeasurement(std::string androidUrl, std::string iosUrl)
    : androidUrl(std::move(androidUrl)), iosUrl(std::move(iosUrl)) {}

void AudienceMeasurement::Start() {
    const Services& services = Services::Get();
    // Both services are held as pointers and may be unset, so they are tested before the platform
    // is read.
    if (services.device == nullptr || services.http == nullptr) {
        return;
    }
    const std::string* url = nullptr;
    switch (services.device->Platform()) {
    case DevicePlatform::Android:
        url = &androidUrl;
        break;
    case DevicePlatform::IOS:
        url = &iosUrl;
        break;
    case DevicePlatform::Desktop:
    case DevicePlatform::Editor:
        break;
    }
    if (url == nullptr || url->empty()) {
        return;
    }
    services.http->Send({HttpMethod::Get, *url, {{"Content-type", "TEXT/PLAIN"}}, {}}, {});
}

} // namespace tavik
