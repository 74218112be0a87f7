#pragma once

#include <string>
#include <vector>

#include "base/version.h"

namespace qm {

struct CommandLine {
  enum class Action { Run, Help, Version } action = Action::Run;
  // The document to open at the end of start-up; empty for none. The
  // arguments are joined with single blanks, so an unquoted path with blanks
  // still names one file.
  std::string document;
};

// Reads the arguments after the program name. "--help"/"-h" and
// "--version"/"-V" as the first argument ask for those texts; "--" ends the
// options so a document named "--help" can still be opened.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The document path as the program keeps it: a relative one is taken from
// `startFolder`, the folder the program was started in, since start-up
// enters the working folder before it opens the document. The bytes of the
// path are kept as they are.
std::string ResolveDocumentPath(const std::string& document, const std::string& startFolder);

std::string UsageText();

}  // namespace qm
