#include "Platform/Device/QtOptions.h"

#include <array>
#include <vector>

namespace Velmora::Device::QtOptions {
namespace {

struct Option {
    const char* name;
    bool takesValue;
    /// Also as `-name=value`.
    bool takesJoinedValue = false;
};

// Those of Qt 6.4's core, of its GUI, and of its X11 plugin. The X11 plugin's own, and X11's names for the window's
// geometry, title and icon, are taken only where X11 is the platform; elsewhere Qt leaves them unused, as it leaves
// -display in a Wayland session, so they are Qt's whatever the platform.
constexpr std::array Options{
    Option{"qmljsdebugger", true, true},
    Option{"platform", true},
    Option{"platformpluginpath", true},
    Option{"platformtheme", true},
    Option{"plugin", true},
    Option{"qwindowgeometry", true},
    Option{"qwindowicon", true},
    Option{"qwindowtitle", true},
    Option{"reverse", false},
    Option{"session", true},
    Option{"style", true, true},
    Option{"testability", false},
    Option{"display", true},
    Option{"geometry", true},
    Option{"icon", true},
    Option{"title", true},
    Option{"name", true},
    Option{"visual", true},
    Option{"nograb", false},
    Option{"dograb", false},
};

/// An argument of the command line, or one of Qt's options there with its value.
struct Part {
    int index = 0;
    /// How many arguments it spans.
    int length = 1;
    /// The option's name; empty for an argument that is not Qt's.
    QByteArray option;
    std::optional<QByteArray> value;
};

/// What `argv[index]` starts: one of Qt's options, where it names one. One whose value is missing at the end does
/// nothing, and is Qt's all the same.
Part PartAt(int argc, char* argv[], int index)
{
    const QByteArray argument(argv[index]);
    if (index == 0 || !argument.startsWith('-'))
        return {index};
    // Qt reads "--name" as "-name".
    const QByteArray word = argument.mid(argument.startsWith("--") ? 2 : 1);
    for (const Option& option : Options) {
        const QByteArray name(option.name);
        if (word == name && option.takesValue && index + 1 < argc)
            return {index, 2, name, QByteArray(argv[index + 1])};
        if (word == name)
            return {index, 1, name};
        if (option.takesJoinedValue && word.startsWith(name + '='))
            return {index, 1, name, word.mid(name.size() + 1)};
    }
    return {index};
}

std::vector<Part> Parts(int argc, char* argv[])
{
    std::vector<Part> parts;
    for (int index = 0; index < argc; index += parts.back().length)
        parts.push_back(PartAt(argc, argv, index));
    return parts;
}

} // namespace

QStringList WithoutQtOptions(int argc, char* argv[])
{
    QStringList arguments;
    for (const Part& part : Parts(argc, argv)) {
        if (part.option.isEmpty())
            arguments << QString::fromLocal8Bit(argv[part.index]);
    }
    return arguments;
}

std::optional<QString> Value(int argc, char* argv[], const QByteArray& name)
{
    std::optional<QString> value;
    for (const Part& part : Parts(argc, argv)) {
        if (part.option == name && part.value)
            value = QString::fromLocal8Bit(*part.value);
    }
    return value;
}

void Remove(int& argc, char* argv[], const QByteArray& name)
{
    int kept = 0;
    for (const Part& part : Parts(argc, argv)) {
        for (int index = part.index; part.option != name && index < part.index + part.length; ++index)
            argv[kept++] = argv[index];
    }
    // As Qt ends a command line that it has taken options out of.
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
}

} // namespace Velmora::Device::QtOptions
