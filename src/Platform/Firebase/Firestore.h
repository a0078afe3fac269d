#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QObject>
#include <QStringList>

#include <vector>

namespace Velmora::Firebase {

class App;

struct DocumentSnapshot {
    /// The last segment of the path.
    QString Id() const { return path.section('/', -1); }

    /// Such as "accounts/42/account_info/profile".
    QString path;
    bool exists = false;
    /// A map, with timestamps and document references as such; empty when the document does not exist.
    Value fields;
};

/// The documents of one collection whose fields equal the given values.
struct Query {
    struct Filter {
        /// Dots lead into nested maps.
        QString fieldPath;
        Value value;
    };

    static Query Collection(const QString& path) { return {path, {}}; }
    Query WhereEqualTo(const QString& fieldPath, const Value& value) const;

    QString collectionPath;
    std::vector<Filter> filters;
};

/// Reads and writes documents as the signed-in user. Tasks fail with `FirebaseException`.
class Firestore : public QObject {
public:
    explicit Firestore(App* app);

    /// Joins ids into a path; throws `std::invalid_argument` for one that is not a single segment.
    static QString Path(const QStringList& segments);

    Task<std::vector<DocumentSnapshot>> GetDocuments(Query query);
    Task<DocumentSnapshot> GetDocument(QString path);
    /// Creates the document or replaces its content.
    Task<> SetDocument(QString path, Value fields);

private:
    QString Root() const;
    QUrl UrlOf(const QString& path, const QString& action = {}) const;

    App* m_app;
};

} // namespace Velmora::Firebase
