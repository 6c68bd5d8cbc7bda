#pragma once
#include <QString>
#include <ostream>

// Readable QString values (and so QStringList ones) in failure messages, in
// place of a dump of their bytes. Every test file sees this, through FakeUi.h
// or directly, so that all print a QString the same way.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
