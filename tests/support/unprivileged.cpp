/*
 * Forks a child that gives up root if it has it, runs the probe and sends one fixed-size report
 * through a pipe. The parent reads the report, reaps the child and turns the outcome into a result
 * or an error text. Both sides are the same program, so the struct can travel as raw bytes.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qm {
namespace {

// The child's one message: a status byte, then the result or errno.
struct Report {
  bool ran;
  int value;
};

// Write may take part of the bytes or be interrupted by a signal; the loop resumes from where it
// stopped.
void Send(int fd, Report report) {
  const char* p = reinterpret_cast<const char*>(&report);
  size_t left = sizeof report;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

bool DropRights() {
  if (::geteuid() != 0) return true;
  // The order matters: once setuid has given up root, the process may no longer change its groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 && ::setuid(kUnprivilegedId) == 0 &&
         ::geteuid() == kUnprivilegedId;
}

}  // namespace

UnprivilegedRun RunUnprivileged(const std::function<int()>& probe) {
  UnprivilegedRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.error = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    run.error = std::string("fork: ") + std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  if (pid == 0) {
    ::close(fds[0]);
    if (!DropRights()) {
      // The errno is the one left by the call that failed in DropRights.
      Send(fds[1], {false, errno});
      ::_exit(1);
    }
    Send(fds[1], {true, probe()});
    ::_exit(0);
  }

  ::close(fds[1]);
  // The parent's copy of the write end is closed by now, so a child that dies early gives end of
  // file instead of a read that waits forever.
  Report report{};
  size_t got = 0;
  while (got < sizeof report) {
    const ssize_t n = ::read(fds[0], reinterpret_cast<char*>(&report) + got, sizeof report - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  // A short report means the child ended before sending it, so the exit status supplies the
  // reason.
  if (got != sizeof report) {
    run.error = WIFSIGNALED(status) ? "the child died of signal " + std::to_string(WTERMSIG(status))
                                    : std::string("the child reported nothing");
  } else if (!report.ran) {
    run.error =
        "could not become user and group " + std::to_string(kUnprivilegedId) + ": " + std::strerror(report.value);
  } else {
    run.ran = true;
    run.result = report.value;
  }
  return run;
}

void LetOthersReach(const std::filesystem::path& folder) {
  std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
}

}  // namespace qm
