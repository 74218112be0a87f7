#include "qt/process_launcher.h"

#include <QProcess>
#include <QStringList>

#include "qt/qt_text.h"

namespace qm {

bool ProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const std::string& a : arguments) args << Ui(a);
  return QProcess::startDetached(Ui(program), args);
}

}  // namespace qm
