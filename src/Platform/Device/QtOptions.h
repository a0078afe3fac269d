#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// Qt's own options on the program's command line, read as the application object reads them when it is made and
/// takes them out: `-platform xcb` and `--platform xcb` alike, and `-style=Fusion` where Qt takes that form. A program
/// that parses its command line before that must leave them to Qt.
namespace Velmora::Device::QtOptions {

/// The command line less Qt's options and their values, for the program's own parser.
QStringList WithoutQtOptions(int argc, char* argv[]);

/// The value of Qt's option `name`, as Qt takes it: from the last `-name value` on the command line.
std::optional<QString> Value(int argc, char* argv[], const QByteArray& name);

/// Takes each of Qt's option `name` out of the command line, with its value.
void Remove(int& argc, char* argv[], const QByteArray& name);

} // namespace Velmora::Device::QtOptions
