#pragma once

#include <QString>

namespace pseudolocale {

// The pseudo-locale's text for SOURCE: "[" accented letters, padding "]", 140 % as long,
// with the place markers (%1, %n, %L1) and the line breaks kept.
QString pseudoText(const QString& source);

} // namespace pseudolocale
