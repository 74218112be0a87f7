#pragma once

#include <string>

#include "base/prompts.h"

namespace qm {

// What the Choose Directory dialog hands back: the path text box as the user
// left it on OK (typed paths are not checked), empty on Cancel.
class ChooseDirectoryResult : public DialogModel {
 public:
  std::string path;
};

inline constexpr std::string_view kChooseDirectoryDialog = "DirForm";
inline constexpr std::string_view kCustomMenuDialog = "CustomMenufrm";

}  // namespace qm
