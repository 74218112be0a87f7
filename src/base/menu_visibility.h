#pragma once

#include <string_view>

namespace qm {

// Whatever holds a document window's menu items, found by item name.
class MenuVisibility {
 public:
  virtual ~MenuVisibility() = default;
  virtual void SetVisible(std::string_view itemName, bool visible) = 0;
};

}  // namespace qm
