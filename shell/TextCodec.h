#pragma once
// The one crossing between the controller's Windows-1252 text and Qt.
#include "Cp1252.h"

#include <QString>
#include <string>

namespace brelvox {

inline QString toQt(const std::string& cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}
inline std::string fromQt(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace brelvox
