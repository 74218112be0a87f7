#include "app/command_line.h"

namespace qm {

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
    if (a == "--") first = 1;
  }
  for (size_t i = first; i < args.size(); ++i) {
    if (i > first) cl.document += ' ';
    cl.document += args[i];
  }
  return cl;
}

std::string ResolveDocumentPath(const std::string& document, const std::string& startFolder) {
  if (document.empty() || document.front() == '/' || startFolder.empty()) return document;
  return startFolder.back() == '/' ? startFolder + document : startFolder + "/" + document;
}

std::string UsageText() {
  return "Usage: quillmark [DOCUMENT]\n"
         "Quillmark, an editor for writing web pages as HTML source text.\n"
         "\n"
         "  DOCUMENT        an HTML page, text file or template to open at start-up\n"
         "  -h, --help      show this help and exit\n"
         "  -V, --version   show the version and exit\n"
         "  --              take everything after it as the document's name\n"
         "\n"
         "Settings are kept in $XDG_CONFIG_HOME/Quillmark/Quillmark.ini\n"
         "(~/.config/Quillmark/Quillmark.ini when XDG_CONFIG_HOME is not set).\n";
}


}  // namespace qm
