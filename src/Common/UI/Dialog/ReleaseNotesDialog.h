#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "Platform/Data/Version.h"

#include <QQmlComponent>

namespace Velmora::Common::UI::Dialog {

/// Lists the notes of the versions of the app, new ones first, a page at a time.
class ReleaseNotesDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, entryPrefab)
    TEMPLATE_PART(QQmlComponent*, categoryHeader)
    TEMPLATE_PART(QQuickItem*, notesContainer)
    TEMPLATE_SETTING(int, entryLimit, 10)
    VIEW_STATE(bool, loading, false)
    VIEW_STATE(bool, loadMoreButtonShown, false)
    /// There are no notes to show: they are missing or malformed.
    VIEW_STATE(bool, unavailable, false)

public:
    struct ReleaseNotesDocument {
        struct Entry {
            Version version;
            QString versionText;
            QString note;
        };
        /// In the order of the document, which has the newest first.
        QList<Entry> Entries;
    };

    using AbstractDialog::AbstractDialog;

    /// Throws `DataError` for anything but {Entries: {version: note, ...}}.
    static ReleaseNotesDocument GetNotesDocumentFromText(const QString& rawNotes);

    /// Builds the first page and, if that succeeds, calls `updateLastSeenCallback`. The loading look ends either way.
    void Init(std::optional<Version> current, std::optional<Version> lastSeen,
              const std::optional<QString>& rawNotesText, const std::function<void()>& updateLastSeenCallback = {});
    void SetLoading(bool loading);
    Q_INVOKABLE void Button_LoadMore();

private:
    void InstantiateNotes(Version showUntil);
    void AddHeaderIfNeeded(bool isNew);

    ReleaseNotesDocument m_document;
    Version m_currentVersion;
    Version m_lastSeenVersion;
    /// The first entry that did not fit on the last page.
    std::optional<Version> m_hitLimitOn;
    std::optional<bool> m_sectionIsNew;
};

} // namespace Velmora::Common::UI::Dialog
