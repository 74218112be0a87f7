#include "qt/process_launcher.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

// Started the way a detached process is: the program runs in a grandchild
// that belongs to no one here, so nothing waits for it and it leaves no
// zombie. The path and every argument go to exec as the bytes they are, so a
// file name in any encoding reaches the program exactly; a pipe closed on
// exec tells whether exec succeeded.
bool ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(status[0]);
    ::close(status[1]);
    return false;
  }
  if (child == 0) {
    ::close(status[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild < 0) {
      const int error = errno;
      (void)!::write(status[1], &error, sizeof error);
      ::_exit(1);
    }
    if (grandchild > 0) ::_exit(0);
    ::execvp(program.c_str(), argv.data());
    const int error = errno;
    (void)!::write(status[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(status[1]);
  int error = 0;
  ssize_t got;
  do {
    got = ::read(status[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(status[0]);
  int childStatus = 0;
  while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
  }
  // Nothing read: exec closed the pipe, the program runs.
  return got == 0;
}

}  // namespace qm
