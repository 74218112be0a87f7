/*
 * Converts Qt text and URLs into the core's byte strings.
 */
#include "qt/qt_text.h"

#include <QByteArray>
#include <QUrl>

#include <QList>

#include "base/text_encoding.h"

namespace qm {

std::string DocumentBytesFromQString(const QString& text) {
  const auto ucs4 = text.toUcs4();
  return EncodeTypedText(
      std::u32string_view(reinterpret_cast<const char32_t*>(ucs4.data()), static_cast<size_t>(ucs4.size())));
}

// FullyEncoded keeps the percent escapes, so %E9 becomes the single byte 0xE9.
std::string LocalFileBytes(const QUrl& url) {
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace qm
