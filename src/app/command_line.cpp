/*
 * Turns the program's arguments into a CommandLine and carries out the modes that need no window.
 * ParseCommandLine picks the action, and RunWithoutWindow dispatches on it, giving back an exit
 * code or nothing when the editor has to start. Checking reads files on several threads but prints
 * from the calling thread alone; stripping reads one file and writes to a stream or a file. Both
 * tools write to streams handed to them and end stream output with FinishOutput, while
 * FinishTextMode afterwards also settles the C stream and closes the descriptor, so nothing may be
 * printed after it.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>

#include "base/atomic_write.h"
#include "files/document_file.h"
#include "tools/html_checker.h"
#include "tools/html_stripper.h"
#include "tools/tag_nesting.h"

namespace qm {
namespace {

// Starts from a fresh CommandLine, so files or options gathered before the mistake are not carried
// along with the error.
CommandLine Invalid(std::string error) {
  CommandLine cl;
  cl.action = CommandLine::Action::Invalid;
  cl.error = std::move(error);
  return cl;
}

CommandLine ParseCheck(const std::vector<std::string>& args) {
  CommandLine cl;
  cl.action = CommandLine::Action::Check;
  bool options = true;
  for (size_t i = 1; i < args.size(); ++i) {
    // Only the first "--" is dropped. After it every argument is a file, so "--check -- --classic"
    // checks a file named "--classic".
    if (options && args[i] == "--") {
      options = false;
      continue;
    }
    if (options && args[i] == "--classic") {
      cl.classic = true;
      continue;
    }
    // Any other argument counts as a file, even one beginning with "-", and "--classic" is
    // accepted between or after files too.
    cl.files.push_back(args[i]);
  }
  if (cl.files.empty()) return Invalid("--check needs at least one file");
  return cl;
}

CommandLine ParseStrip(const std::vector<std::string>& args) {
  CommandLine cl;
  cl.action = CommandLine::Action::Strip;
  bool options = true;
  bool haveOutput = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (options && a == "--") {
      options = false;
    } else if (options && a == "-o") {
      if (i + 1 >= args.size()) return Invalid("-o needs a file name");
      if (haveOutput) return Invalid("-o given twice");
      // The next argument is taken whatever it looks like, so "-o --" writes to a file named "--"
      // and does not end the options.
      cl.output = args[++i];
      haveOutput = true;
      // An empty output means standard output to RunStripCommand, so an empty name given
      // explicitly is refused here.
      if (cl.output.empty()) return Invalid("-o needs a file name");
    } else {
      cl.files.push_back(a);
    }
  }
  if (cl.files.size() != 1) return Invalid("--strip takes exactly one file");
  return cl;
}

// Every status but ReadError gets the second wording, so call this only once Ok has been ruled
// out.
std::string ReadFailure(FileReadStatus status) {
  return status == FileReadStatus::ReadError ? "read error" : "cannot open it";
}

// One file's part of a --check run.
struct FileCheck {
  // Set by the worker and awaited by the reporting thread; once in the shared results it is read
  // and written only under the lock.
  bool done = false;
  bool readable = true;
  bool found = false;
  std::string report;  // its lines for standard output, or the read failure for standard error
};

// Gathers the whole report in a local string instead of printing, which lets several files be
// checked at once without mixing their lines.
FileCheck CheckFile(const std::string& file, CheckRules rules) {
  FileCheck check;
  const FileRead read = ReadWholeFile(file);
  if (read.status != FileReadStatus::Ok) {
    check.readable = false;
    check.report = "quillmark: " + file + ": " + ReadFailure(read.status) + "\n";
    return check;
  }
  LineCounter lines(read.bytes);
  const auto add = [&](size_t offset, std::string_view message) {
    const LineCounter::Position at = lines.At(offset);
    check.report.append(file).append(":").append(std::to_string(at.line)).append(":");
    check.report.append(std::to_string(at.column)).append(": ").append(message).append("\n");
    check.found = true;
  };
  if (rules == CheckRules::Classic) {
    // These positions count from 1 and the line counter's offsets from 0, so position 1 becomes
    // offset 0. The nesting problems below already carry offsets.
    for (const TagError& error : CheckHtmlTags(read.bytes).errors)
      add(static_cast<size_t>(error.position - 1), TagErrorDescription(error.kind));
  } else {
    for (const NestingProblem& problem : CheckTagNesting(read.bytes)) add(problem.offset, problem.message);
  }
  return check;
}

// Checks the files on up to as many threads as the machine has cores, and
// hands each result to `report` in the order of `files`.
void CheckFilesInParallel(const std::vector<std::string>& files, CheckRules rules,
                          const std::function<void(const FileCheck&)>& report) {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one. Three
  // files on eight cores give three workers.
  const size_t workers = std::min<size_t>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
  // Sized once and never grown, so the slots stay in place while workers fill them.
  std::vector<FileCheck> results(files.size());
  std::mutex lock;
  std::condition_variable finished;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // The atomic increment gives each index to one worker. Each worker stops on its first index
    // past the end, so two files and two workers leave the counter at 4.
    for (size_t k; (k = next++) < files.size();) {
      FileCheck check = CheckFile(files[k], rules);
      check.done = true;
      // Taken only after the file is checked, so the slow part runs in parallel and just the
      // hand-over is serialized.
      const std::lock_guard<std::mutex> hold(lock);
      results[k] = std::move(check);
      finished.notify_all();
    }
  };
  std::vector<std::thread> threads;
  if (workers > 1) {
    try {
      for (size_t w = 0; w < workers; ++w) threads.emplace_back(work);
    } catch (const std::system_error&) {
      // Fewer threads than cores still get through every file.
    }
  }
  // With one worker, or when not even the first thread could be started, the calling thread does
  // all the work, and the waits below find every result done.
  if (threads.empty()) work();
  for (size_t k = 0; k < files.size(); ++k) {
    FileCheck check;
    {
      std::unique_lock<std::mutex> hold(lock);
      // The predicate is tested before sleeping, so a result finished earlier is not missed, and a
      // wake-up for another file goes back to waiting.
      finished.wait(hold, [&] { return results[k].done; });
      check = std::move(results[k]);
    }
    // Called with the lock released, so slow output does not hold up the workers.
    report(check);
  }
  // A thread must be joined before its object is destroyed, and the workers use this function's
  // locals by reference.
  for (std::thread& t : threads) t.join();
}

// The text modes end here: what they printed must have reached standard
// output, through the C and the C++ streams alike, and closing it must not
// report a late failure (a full disk, a network file system).
int FinishTextMode(int code) {
  if (!std::cout) return 2;  // the command has told already
  const int finished = FinishOutput(code, std::cout, std::cerr);
  if (finished != code) return finished;
  errno = 0;
  bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  // Closing is tried only after a good flush, so errno still belongs to the first failure. EBADF
  // is let pass because a descriptor that is already closed has nothing left to report.
  if (!failed && ::close(STDOUT_FILENO) != 0 && errno != EBADF) failed = true;
  if (!failed) return code;
  std::fprintf(stderr, "quillmark: write error: %s\n", std::strerror(errno ? errno : EIO));
  return 2;
}

}  // namespace

std::optional<int> RunWithoutWindow(const CommandLine& cl) {
  switch (cl.action) {
    case CommandLine::Action::Help: std::fputs(UsageText().c_str(), stdout); return FinishTextMode(0);
    case CommandLine::Action::Version: std::fputs(VersionText().c_str(), stdout); return FinishTextMode(0);
    case CommandLine::Action::Check:
      return FinishTextMode(
          RunCheckCommand(cl.files, cl.classic ? CheckRules::Classic : CheckRules::Nesting, std::cout, std::cerr));
    case CommandLine::Action::Strip:
      return FinishTextMode(RunStripCommand(cl.files.front(), cl.output, std::cout, std::cerr));
    case CommandLine::Action::Invalid:
      // Goes to standard error alone, so there is no standard output to settle before returning.
      std::fprintf(stderr, "quillmark: %s\n%s", cl.error.c_str(), UsageText().c_str());
      return 2;
    case CommandLine::Action::Run: break;
  }
  return std::nullopt;
}

// Options count only as the first argument; otherwise everything is joined into the document's
// name. For "--", "my", "page.htm" the loop starts at 1 and yields "my page.htm", with no leading
// blank.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  size_t first = 0;
  if (!args.empty()) {
    const std::string& a = args.front();
    if (a == "--help" || a == "-h") {
      cl.action = CommandLine::Action::Help;
      return cl;
    }
    if (a == "--version" || a == "-V") {
      cl.action = CommandLine::Action::Version;
      return cl;
    }
    if (a == "--check") return ParseCheck(args);
    if (a == "--strip") return ParseStrip(args);
    if (a == "--") first = 1;
  }
  for (size_t i = first; i < args.size(); ++i) {
    if (i > first) cl.document += ' ';
    cl.document += args[i];
  }
  return cl;
}

std::optional<std::string> ResolveDocumentPath(const std::string& document, const std::string& startFolder) {
  // An empty document means none was named and passes through unchanged, so it is not confused
  // with a path that could not be resolved.
  if (document.empty() || document.front() == '/') return document;
  if (startFolder.empty() || startFolder.front() != '/') return std::nullopt;
  // The separator is added only when missing: "/" and "a.htm" give "/a.htm", "/home" and "a.htm"
  // give "/home/a.htm".
  return startFolder.back() == '/' ? startFolder + document : startFolder + "/" + document;
}

std::string UnresolvedDocumentMessage(const std::string& document) {
  return "The folder Quillmark was started in cannot be read, so the document named by a relative path was not "
         "opened: " +
         document;
}

int FinishOutput(int code, std::ostream& out, std::ostream& err) {
  // A stream that failed earlier keeps the error of the write that failed.
  if (out) {
    // Cleared so that the reason printed comes from this flush and not from an older call; EIO
    // stands in when the stream fails without setting errno.
    errno = 0;
    out.flush();
    if (out) return code;
  }
  const int reason = errno ? errno : EIO;
  err << "quillmark: write error: " << std::generic_category().message(reason) << "\n";
  err.flush();
  return 2;
}

// Printed for help and after a misuse. The exit codes it promises are those of RunCheckCommand and
// RunStripCommand, so change them together.
std::string UsageText() {
  return "Usage: quillmark [DOCUMENT]\n"
         "       quillmark --check [--classic] FILE...\n"
         "       quillmark --strip FILE [-o OUT]\n"
         "Quillmark, an editor for writing web pages as HTML source text.\n"
         "\n"
         "  DOCUMENT        an HTML page, text file or template to open at start-up\n"
         "  --check FILE... check the tags of each file without opening a window;\n"
         "                  prints FILE:LINE:COLUMN: message for each error and exits\n"
         "                  0 when all are clean, 1 when errors were found, 2 when a\n"
         "                  file cannot be read\n"
         "  --classic       with --check: the original rules of the HTML Checker window\n"
         "  --strip FILE    write FILE's text without its HTML tags to standard output,\n"
         "  -o OUT          or to the file OUT (never FILE itself); exits 0, or 2 on failure\n"
         "  -h, --help      show this help and exit\n"
         "  -V, --version   show the version and exit\n"
         "  --              take everything after it as the document's name\n"
         "\n"
         "Settings are kept in $XDG_CONFIG_HOME/Quillmark/Quillmark.ini\n"
         "(~/.config/Quillmark/Quillmark.ini when XDG_CONFIG_HOME is not set).\n";
}

int RunCheckCommand(const std::vector<std::string>& files, CheckRules rules, std::ostream& out, std::ostream& err) {
  int result = 0;
  // Printed in the order given, each as soon as it and those before it are done.
  CheckFilesInParallel(files, rules, [&](const FileCheck& check) {
    // An unreadable file does not stop the run. Code 2 outranks 1 in either order: an unreadable
    // file followed by one with errors still ends in 2.
    if (!check.readable) {
      err << check.report;
      result = 2;
      return;
    }
    out << check.report;
    if (check.found && result == 0) result = 1;
  });
  return FinishOutput(result, out, err);
}

int RunStripCommand(const std::string& file, const std::string& output, std::ostream& out, std::ostream& err) {
  const FileRead read = ReadWholeFile(file);
  if (read.status != FileReadStatus::Ok) {
    err << "quillmark: " << file << ": " << ReadFailure(read.status) << "\n";
    return 2;
  }
  const std::string stripped = StripHtml(read.bytes);
  if (output.empty()) {
    out.write(stripped.data(), static_cast<std::streamsize>(stripped.size()));
    return FinishOutput(0, out, err);
  }
  std::error_code same;
  // Comparing names catches the plain case, and equivalent catches another spelling or a link to
  // the same file. With an error code it returns false instead of throwing when the output does
  // not exist yet.
  if (output == file || std::filesystem::equivalent(file, output, same)) {
    err << "quillmark: " << output << ": the stripped text would replace the page it comes from\n";
    return 2;
  }
  if (const std::error_code failed = WriteFileAtomically(output, stripped)) {
    err << "quillmark: " << output << ": " << failed.message() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace qm
