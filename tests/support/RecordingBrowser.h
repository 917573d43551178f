#pragma once

#include "platform/browser/WebBrowser.h"

#include <string>
#include <vector>

namespace tavik::testing {

class RecordingBrowser final : public WebBrowser {
public:
    void OpenPage(const BrowserPage& page) override { pages.push_back(page); }
    void OpenMail(const std::string& address, const std::string& subject,
                  const std::string& body) override {
        mails.push_back(address + "|" + subject + "|" + body);
    }

    std::vector<BrowserPage> pages;
    std::vector<std::string> mails;
};

} // namespace tavik::testing
