#pragma once

#include <QString>

class QUrl;

#include <string>
#include <string_view>

namespace qm {

// Document text is bytes, shown as Latin-1: one character per byte.
inline QString QStringFromDocumentBytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
// Characters above 255 become numeric character references (&#8364;).
std::string DocumentBytesFromQString(const QString& text);

// Captions, messages and paths are UTF-8 in the core.
inline QString Ui(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }

// The path of a local file's address as the file system's own bytes, so that
// a name in another encoding than UTF-8 comes through unchanged.
std::string LocalFileBytes(const QUrl& url);

}  // namespace qm
