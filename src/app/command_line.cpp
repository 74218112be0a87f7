#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "base/atomic_write.h"
#include "files/document_file.h"
#include "tools/html_checker.h"
#include "tools/html_stripper.h"

namespace qm {
namespace {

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
    if (options && args[i] == "--") {
      options = false;
      continue;
    }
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
      cl.output = args[++i];
      haveOutput = true;
      if (cl.output.empty()) return Invalid("-o needs a file name");
    } else {
      cl.files.push_back(a);
    }
  }
  if (cl.files.size() != 1) return Invalid("--strip takes exactly one file");
  return cl;
}

std::string ReadFailure(FileReadStatus status) {
  return status == FileReadStatus::ReadError ? "read error" : "cannot open it";
}

}  // namespace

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
  if (document.empty() || document.front() == '/') return document;
  if (startFolder.empty() || startFolder.front() != '/') return std::nullopt;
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
    errno = 0;
    out.flush();
    if (out) return code;
  }
  const int reason = errno ? errno : EIO;
  err << "quillmark: write error: " << std::generic_category().message(reason) << "\n";
  err.flush();
  return 2;
}

std::string UsageText() {
  return "Usage: quillmark [DOCUMENT]\n"
         "       quillmark --check FILE...\n"
         "       quillmark --strip FILE [-o OUT]\n"
         "Quillmark, an editor for writing web pages as HTML source text.\n"
         "\n"
         "  DOCUMENT        an HTML page, text file or template to open at start-up\n"
         "  --check FILE... check the tags of each file without opening a window;\n"
         "                  prints FILE:LINE:COLUMN: message for each error and exits\n"
         "                  0 when all are clean, 1 when errors were found, 2 when a\n"
         "                  file cannot be read\n"
         "  --strip FILE    write FILE's text without its HTML tags to standard output,\n"
         "  -o OUT          or to the file OUT (never FILE itself); exits 0, or 2 on failure\n"
         "  -h, --help      show this help and exit\n"
         "  -V, --version   show the version and exit\n"
         "  --              take everything after it as the document's name\n"
         "\n"
         "Settings are kept in $XDG_CONFIG_HOME/Quillmark/Quillmark.ini\n"
         "(~/.config/Quillmark/Quillmark.ini when XDG_CONFIG_HOME is not set).\n";
}

int RunCheckCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  int result = 0;
  for (const std::string& file : files) {
    const FileRead read = ReadWholeFile(file);
    if (read.status != FileReadStatus::Ok) {
      err << "quillmark: " << file << ": " << ReadFailure(read.status) << "\n";
      result = 2;
      continue;
    }
    const TagCheck check = CheckHtmlTags(read.bytes);
    // Where each line starts, for the errors' line and column.
    std::vector<long> lineStarts{0};
    for (size_t i = 0; i < read.bytes.size(); ++i)
      if (read.bytes[i] == '\n') lineStarts.push_back(static_cast<long>(i) + 1);
    for (const TagError& error : check.errors) {
      const long at = error.position - 1;
      const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - lineStarts.begin();
      out << file << ':' << line << ':' << (at - lineStarts[static_cast<size_t>(line - 1)] + 1) << ": "
          << TagErrorDescription(error.kind) << '\n';
    }
    if (!check.errors.empty() && result == 0) result = 1;
  }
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
