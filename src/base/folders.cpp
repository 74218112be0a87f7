/*
 * Chooses per-user folders from environment variables, with the home folder as the fallback. It
 * only builds paths and creates nothing.
 */
#include "base/folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace qm {
namespace {

std::string HomeFolder() {
  // An empty HOME counts as unset; the user database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

}  // namespace

std::string UserDataFolder() {
  // A relative value is ignored, as the XDG rules ask.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/Quillmark";
  return HomeFolder() + "/.local/share/Quillmark";
}

std::string UserStateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    return std::string(state) + "/Quillmark";
  return HomeFolder() + "/.local/state/Quillmark";
}

std::string ExistingFolder(const std::string& folder) {
  std::error_code error;
  // With the error_code overload, a folder that cannot be examined counts as missing instead of
  // throwing.
  return !folder.empty() && std::filesystem::is_directory(folder, error) ? folder : HomeFolder();
}

}  // namespace qm
