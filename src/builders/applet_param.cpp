/*
 * Builds a PARAM line from two text fields; the Quoted helper puts the leading space before each
 * attribute, so the parts join without separators.
 */
#include "builders/applet_param.h"

namespace qm {
namespace {

std::string Quoted(std::string_view name, const std::string& value) {
  std::string part = " " + std::string(name) + "=";
  if (!value.empty()) part += "\"" + value + "\"";
  return part;
}

}  // namespace

AppletParamModel::AppletParamModel() {
  SetField(kName, "");
  SetField(kValue, "");
}

std::string AppletParamModel::Generate() const {
  return "<PARAM" + Quoted("NAME", Field(kName)) + Quoted("VALUE", Field(kValue)) + ">\r\n";
}

}  // namespace qm
