#pragma once
// The self test's test page: "<**printer-test**>" and the maker's address,
// placed in the printer's own device units.
#include <QString>
#include <QStringList>

class QPrinter;

namespace brelvox {

// The six lines of the maker's name and contact data.
QStringList makerContactLines();
// Prints the page on an already set up printer; false when it failed.
bool printTestPageTo(QPrinter& printer);

} // namespace brelvox
