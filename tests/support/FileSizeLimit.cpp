/*
 * Runs a function in a forked child under an RLIMIT_FSIZE cap and hands its returned text back to
 * the parent through a pipe. The parent reads until end of file, reaps the child and expects exit
 * status 0; codes 2, 3 and 4 mark a failed setrlimit, a thrown exception and a failed pipe write.
 */
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qlb {

std::string withFileSizeLimit(std::size_t limit, const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        ADD_FAILURE() << "no child process";
        return {};
    }
    if (child == 0) {
        close(channel[0]);
        // A write past the limit then fails with EFBIG instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to `limit`, so the body cannot raise its own cap.
        const rlimit fsize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) _exit(2);
        std::string said;
        try {
            said = body();
        } catch (...) {
            _exit(3);
        }
        // write may take only part of the text, so the loop resumes from `at`.
        for (std::size_t at = 0; at < said.size();) {
            const ssize_t n = write(channel[1], said.data() + at, said.size() - at);
            if (n <= 0) _exit(4);
            at += static_cast<std::size_t>(n);
        }
        // _exit skips destructors and atexit handlers in the forked copy of the test process.
        _exit(0);
    }
    // The parent closes its write end so that read sees end of file once the child exits.
    close(channel[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    // Reaping the child yields the status the expectation checks.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the limited child ended badly: " << status;
    return said;
}

}  // namespace qlb
