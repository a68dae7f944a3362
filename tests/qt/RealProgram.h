#pragma once
// Helpers of the tests that start the real program from a folder of their
// own.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace qlb::realprogram {

// An installation: the program, its ballparks and teams.
inline void install(const std::filesystem::path& folder, bool withProgram) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy(QLB_ASSETS_DIR "/ballparks", folder / "ballparks");
    std::filesystem::copy(QLB_ASSETS_DIR "/teams", folder / "teams");
    if (withProgram) std::filesystem::copy_file(QLB_PROGRAM, folder / "quillembury");
}

// The offscreen platform's description of a screen as wide as the game
// needs: a narrower one has start-up wait on a warning first.
inline void describeWideScreen(const std::filesystem::path& file) {
    std::ofstream(file) << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
            "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
}

// Follows the started program `pid`, handing each event of the inotify
// `watch` to `seen`, until `settle` has passed since the first event of its
// watch `trigger` (the program has come that far and shows what follows),
// or until it ends, or 30 s pass; then ends it if it still runs: killed
// outright, or, given `beforeAskedToEnd`, asked to end as the system asks a
// program (SIGTERM) after that is called, and waited for (killed after
// 30 s). False when `trigger` never fired.
inline bool followUntilSettled(pid_t pid, int watch, int trigger, std::chrono::milliseconds settle,
                               const std::function<void(const inotify_event&)>& seen,
                               const std::function<void()>& beforeAskedToEnd = {}) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<std::chrono::steady_clock::time_point> settled;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < (settled ? *settled : until)) {
        ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
        pollfd p{watch, POLLIN, 0};
        ::poll(&p, 1, 50);
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char* at = events; at < events + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                if (e->wd == trigger && !settled) settled = std::chrono::steady_clock::now() + settle;
                seen(*e);
                at += sizeof(inotify_event) + e->len;
            }
    }
    if (ended) return settled.has_value();
    if (beforeAskedToEnd) {
        beforeAskedToEnd();
        ::kill(pid, SIGTERM);
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; std::chrono::steady_clock::now() < patience; ::poll(nullptr, 0, 10))
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return settled.has_value();
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return settled.has_value();
}

}  // namespace qlb::realprogram
