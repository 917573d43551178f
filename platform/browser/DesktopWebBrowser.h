#pragma once

#include "platform/browser/WebBrowser.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace tavik {

// Pages and mail links handed to the system's opener (xdg-open), started directly with an
// argument vector, never through a shell. Only http and https pages are opened. An opener that
// cannot start or that fails is reported with an error line and the game goes on.
class DesktopWebBrowser final : public WebBrowser {
public:
    // opener: the program, looked up on PATH, and any first arguments; the link comes last.
    explicit DesktopWebBrowser(std::vector<std::string> opener = {"xdg-open"});
    // Reports the openers that have finished; never waits for the others.
    ~DesktopWebBrowser() override;
    DesktopWebBrowser(const DesktopWebBrowser&) = delete;
    DesktopWebBrowser& operator=(const DesktopWebBrowser&) = delete;

    // The page's title, back-button text and colours belong to an in-game browser; the system
    // browser shows the page its own way.
    void OpenPage(const BrowserPage& page) override;
    // Only mailto links with an address are opened.
    void OpenMailLink(const std::string& link) override;

    // Reports the openers that have finished since the last call, without waiting. Called once per
    // frame.
    void Update();
    // Waits for every opener started so far, then reports them.
    void WaitForOpeners();

private:
    struct Running {
        pid_t pid;
        std::string what;
    };

    void Launch(const std::string& link, const std::string& what);
    void Reap(bool wait);

    std::vector<std::string> opener;
    std::vector<Running> running;
};

} // namespace tavik
