#include "Platform/Environment/Environment.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"

#include <QFile>

namespace Velmora::Environment {
namespace {

AppStatic<Value> current;

} // namespace

void Load(const QString& filePath)
{
    const auto failure = [&](const QString& reason) {
        return DataError(Format("Cannot use the environment file {0}: {1}", filePath, reason));
    };
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(file.errorString());

    Value settings;
    try {
        settings = ParseJson(file.readAll());
    } catch (const DataError& error) {
        throw failure(error.what());
    }
    if (!settings.IsMap())
        throw failure("it must hold a JSON object");
    if (!QStringList{"Local", "Dev", "Live"}.contains(settings["environment"].AsString()))
        throw failure(R"("environment" must be "Local", "Dev" or "Live")");
    Set(settings);
}

void Set(Value settings)
{
    *current = std::move(settings);
}

bool IsLoaded()
{
    return current->IsMap();
}

Value Settings()
{
    return *current;
}

Value Get(const QString& setting)
{
    Value value = *current;
    for (const QString& key : setting.split('.'))
        value = value[key];
    return value;
}

QString Text(const QString& setting)
{
    return Get(setting).AsString();
}

QUrl Url(const QString& setting, const QString& suffix)
{
    QString base = Text(setting);
    if (base.endsWith('/') && suffix.startsWith('/'))
        base.chop(1);
    return base.isEmpty() ? QUrl() : QUrl(base + suffix);
}

} // namespace Velmora::Environment
