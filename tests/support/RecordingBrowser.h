/*
 * Stands in for the browser in tests: nothing is opened, and pages and mail links are kept in call
 * order for later checks.
 */
#pragma once

#include "platform/browser/WebBrowser.h"

#include <string>
#include <vector>

namespace tavik::testing {

class RecordingBrowser final : public WebBrowser {
public:
    void OpenPage(const BrowserPage& page) override { pages.push_back(page); }
    void OpenMailLink(const std::string& link) override { mails.push_back(link); }

    std::vector<BrowserPage> pages;
    std::vector<std::string> mails;
};

} // namespace tavik::testing
