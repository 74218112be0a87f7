#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/version.h"

namespace qm {

struct CommandLine {
  // Check and Strip run without a window; Invalid is a misuse of them, told
  // in `error`.
  enum class Action { Run, Help, Version, Check, Strip, Invalid } action = Action::Run;
  // The document to open at the end of start-up; empty for none. The
  // arguments are joined with single blanks, so an unquoted path with blanks
  // still names one file.
  std::string document;
  // The files to check, or the one file to strip.
  std::vector<std::string> files;
  // --check --classic: the checker window's original rules instead of the
  // nesting rules.
  bool classic = false;
  // Where the stripped text goes; empty for standard output.
  std::string output;
  std::string error;
};

// Reads the arguments after the program name. "--help"/"-h" and
// "--version"/"-V" as the first argument ask for those texts; "--check
// [--classic] FILE..." and "--strip FILE [-o OUT]" run those tools; "--" ends the
// options so a document named "--help" can still be opened.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The document path as the program keeps it: a relative one is taken from
// `startFolder`, the folder the program was started in, since start-up
// enters the working folder before it opens the document. The bytes of the
// path are kept as they are. Nothing when the path is relative and the start
// folder is not known (it was removed or cannot be read): the path would
// name a file somewhere else, and one that begins with "-" would reach a
// helper program as an option.
std::optional<std::string> ResolveDocumentPath(const std::string& document, const std::string& startFolder);
std::string UnresolvedDocumentMessage(const std::string& document);

std::string UsageText();

// Ends a text mode: flushes and checks `out`, the program's standard output.
// When anything written to it was lost (a full disk, a closed pipe), says
// "quillmark: write error: " and why on `err` and returns 2; returns `code`
// otherwise.
int FinishOutput(int code, std::ostream& out, std::ostream& err);

enum class CheckRules {
  Nesting,  // the nesting rules of real HTML
  Classic,  // the checker window's original rules
};

// quillmark --check: each error of each file as "FILE:LINE:COLUMN: message"
// on `out` (1-based line and column, lines ending at LF, CR LF or a lone
// CR); a file that cannot be read is told on `err`. The files are checked
// side by side on the machine's cores and reported in the order given.
// Returns 0 when every file is clean, 1 when an error was found, 2 when a
// file could not be read.
int RunCheckCommand(const std::vector<std::string>& files, CheckRules rules, std::ostream& out, std::ostream& err);

// The modes that need no window (help, version, check, strip, a misuse of
// them): runs the one asked for on the standard streams and returns its exit
// code, having made sure its output arrived. Nothing when a window is needed.
std::optional<int> RunWithoutWindow(const CommandLine& cl);

// quillmark --strip: the file's stripped text to `output` (replaced whole or
// not at all), or to `out` when `output` is empty. The input file itself is
// never the output. Returns 0, or 2 after telling `err` what failed.
int RunStripCommand(const std::string& file, const std::string& output, std::ostream& out, std::ostream& err);

}  // namespace qm
