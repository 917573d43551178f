#pragma once

#include <string>

namespace tavik {

struct BrowserPage {
    std::string url;
    std::string title;
    std::string backButtonText;
    std::string barColour;  // "#RRGGBB"
    std::string textColour; // "#RRGGBB"
    bool showUrlAsTitle = false;
};

// Web pages and mail links, opened outside the game's screens.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual void OpenPage(const BrowserPage& page) = 0;
    // A whole "mailto:" link, its fields escaped by the game, for the system's mail program.
    virtual void OpenMailLink(const std::string& link) = 0;
};

} // namespace tavik
