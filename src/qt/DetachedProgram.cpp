#include "qt/DetachedProgram.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qlb::qt {

// Qt's own way to start a program takes its path as text, and a path that
// is not UTF-8 has no text that leads to it. So the program is started
// here: a first child starts it and ends at once, which leaves it to the
// system rather than to this program to wait for. It tells through a pipe,
// closed by a successful start, why it could not be started.
bool startDetached(const std::filesystem::path& program) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t first = ::fork();
    if (first == 0) {
        // Only calls safe in the child of a program with threads, up to exec.
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0) {
            char* const args[] = {const_cast<char*>(program.c_str()), nullptr};
            ::execv(program.c_str(), args);
            const int error = errno;
            [[maybe_unused]] const ssize_t told = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(started < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (first > 0 && ::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t told;
    while ((told = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return first > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && told == 0;
}

}  // namespace qlb::qt
