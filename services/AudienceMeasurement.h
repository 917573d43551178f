#pragma once

#include "BuildSettings.h"

#include <string>

namespace tavik {

// Counts the app's start with the audience-measurement service of the two mobile platforms: one
// GET to the platform's address, its answer unread and a failure unreported. On the desktop, in
// the editor, or when the platform's address is empty, it does nothing.
class AudienceMeasurement {
public:
    explicit AudienceMeasurement(std::string androidUrl = settings::AUDIENCE_URL_ANDROID,
                                 std::string iosUrl = settings::AUDIENCE_URL_IOS);

    // Sends the request for the platform the game runs on; called once when the object starts.
    void Start();

private:
    std::string androidUrl;
    std::string iosUrl;
};

} // namespace tavik
