/*
 * Opens links by starting an external opener program with the link as its last argument, without
 * waiting for it to finish. Links are checked first, then Launch starts the child process and
 * records it in the running list. Reap later collects finished children and logs those that
 * failed, which happens on each Update and before each launch. Without these calls, finished
 * children would stay as zombies.
 */
#include "platform/browser/DesktopWebBrowser.h"

#include "platform/Log.h"
#include "platform/browser/BrowserLinks.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tavik {

DesktopWebBrowser::DesktopWebBrowser(std::vector<std::string> opener) : opener(std::move(opener)) {}

DesktopWebBrowser::~DesktopWebBrowser() {
    // Does not wait: an opener still at work outlives this object.
    Reap(false);
}

void DesktopWebBrowser::OpenPage(const BrowserPage& page) {
    if (!IsWebLink(page.url)) {
        Log::Error("Browser: refused to open \"" + page.url +
                   "\": only http and https links are opened");
        return;
    }
    Launch(page.url, page.url);
}

void DesktopWebBrowser::OpenMailLink(const std::string& link) {
    if (!IsMailLink(link)) {
        Log::Error("Browser: refused to open \"" + link + "\": not a mail link with an address");
        return;
    }
    // Used for the log text only; the opener receives the full link with its fields.
    const std::string address = link.substr(7, link.find('?') - 7);
    Launch(link, "a mail to " + address);
}

void DesktopWebBrowser::Update() {
    Reap(false);
}

void DesktopWebBrowser::WaitForOpeners() {
    Reap(true);
}

void DesktopWebBrowser::Launch(const std::string& link, const std::string& what) {
    Reap(false);
    if (opener.empty()) {
        Log::Error("Browser: cannot open " + what + ": no opener is set");
        return;
    }
    std::vector<char*> argv;
    for (std::string& argument : opener) {
        argv.push_back(argument.data());
    }
    // The argument list needs writable char pointers, so the link is copied. The copy and the
    // opener's strings must stay in place until the spawn call returns.
    std::string linkArgument = link;
    argv.push_back(linkArgument.data());
    argv.push_back(nullptr);

    // The opener gets the signals a fresh program expects, whatever the game blocks or ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The mask and the default signals set above take effect only with these flags.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // The program is looked up on PATH when its name has no slash. Errors come back as the return
    // value, not through errno.
    const int error = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::Error("Browser: cannot start " + opener[0] + " to open " + what + ": " +
                   std::strerror(error));
        return;
    }
    // The description is kept because a failure may only show long after the launch.
    running.push_back({pid, what});
}

// With wait set, blocks on each child in turn; otherwise children still running stay in the list
// for a later call.
void DesktopWebBrowser::Reap(bool wait) {
    for (auto it = running.begin(); it != running.end();) {
        int status = 0;
        pid_t done = 0;
        // A signal can interrupt the call before it has an answer, so it is tried again.
        do {
            done = waitpid(it->pid, &status, wait ? 0 : WNOHANG);
        } while (done < 0 && errno == EINTR);
        // Zero comes only from the call that does not block, and means the child is still running.
        if (done == 0) {
            ++it;
            continue;
        }
        // done < 0: the child was reaped elsewhere (SIGCHLD ignored, say); nothing to report.
        if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Error("Browser: " + opener[0] + " could not open " + it->what + " (exit status " +
                       std::to_string(WEXITSTATUS(status)) + ")");
        } else if (done > 0 && WIFSIGNALED(status)) {
            Log::Error("Browser: " + opener[0] + " could not open " + it->what +
                       " (stopped by signal " + std::to_string(WTERMSIG(status)) + ")");
        }
        it = running.erase(it);
    }
}

} // namespace tavik
