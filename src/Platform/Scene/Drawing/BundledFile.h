#pragma once

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>

namespace Velmora {

/// The path of a resource or local file that `item`'s template names; empty for any other kind of address.
inline QString BundledFilePath(const QObject* item, const QUrl& source)
{
    const QQmlContext* context = qmlContext(item);
    return QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(source) : source);
}

} // namespace Velmora
