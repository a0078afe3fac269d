/*
 * Parses the release notes from YAML and builds their rows a page at a time, unseen versions
 * before seen ones. Init clears an earlier list, checks its input and builds the first page;
 * Button_LoadMore goes on from the version at which the last page stopped. The kind of the last
 * heading is kept between pages, so a later page does not repeat it.
 */
#include "Common/UI/Dialog/ReleaseNotesDialog.h"

#include "Common/UI/Widget/Basic/ReleaseNotesRows.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Yaml.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::Common::UI::Dialog {

ReleaseNotesDialog::ReleaseNotesDocument ReleaseNotesDialog::GetNotesDocumentFromText(const QString& rawNotes)
{
    const Value root = ParseYaml(rawNotes);
    if (!root["Entries"].IsMap() || root.AsMap().Size() != 1)
        throw DataError("The release notes must hold just the mapping Entries");
    ReleaseNotesDocument document;
    for (const auto& [version, note] : root["Entries"].AsMap())
        document.Entries.append({Version::Parse(version), version, note.AsString()});
    return document;
}

void ReleaseNotesDialog::Init(std::optional<Version> current, std::optional<Version> lastSeen,
                              const std::optional<QString>& rawNotesText,
                              const std::function<void()>& updateLastSeenCallback)
{
    SetLoading(false);
    Util::TransformExtensions::DestroyAllChildren(m_notesContainer);
    // Forgotten so that the first new row gets a heading, whatever kind the earlier list ended
    // with.
    m_sectionIsNew.reset();
    m_loadMoreButtonShown = false;
    // Assumed until rows exist, so that each early return below leaves the dialog saying there are
    // no notes.
    m_unavailable = true;
    if (!current || !rawNotesText || !lastSeen || *current <= *lastSeen)
        return;
    try {
        m_document = GetNotesDocumentFromText(*rawNotesText);
    } catch (const std::exception& error) {
        return Log::Exception(error);
    }
    m_currentVersion = *current;
    m_lastSeenVersion = *lastSeen;
    InstantiateNotes(m_currentVersion);
    // The section is set only along with a row, so an empty one here means that no row was built.
    m_unavailable = !m_sectionIsNew.has_value();
    if (updateLastSeenCallback)
        updateLastSeenCallback();
}

void ReleaseNotesDialog::SetLoading(bool loading)
{
    m_loading = loading;
}

void ReleaseNotesDialog::Button_LoadMore()
{
    if (m_hitLimitOn)
        InstantiateNotes(*m_hitLimitOn);
}

void ReleaseNotesDialog::InstantiateNotes(Version showUntil)
{
    const auto isNew = [this](const ReleaseNotesDocument::Entry& entry) { return entry.version > m_lastSeenVersion; };
    QList<ReleaseNotesDocument::Entry> entries = m_document.Entries;
    entries.removeIf([showUntil](const auto& entry) { return entry.version > showUntil; });
    std::ranges::stable_partition(entries, isNew);

    // Paging relies on the newest-first order. With a limit of 2 and versions 1.3, 1.2, 1.1 and
    // 1.0, the first page shows 1.3 and 1.2 and stores 1.1; the next call drops everything above
    // 1.1 and shows the other two.
    m_hitLimitOn = entries.size() > m_entryLimit ? std::optional(entries[m_entryLimit].version) : std::nullopt;
    for (const auto& entry : entries.mid(0, m_entryLimit)) {
        AddHeaderIfNeeded(isNew(entry));
        Instantiate<Widget::ReleaseNotesEntry>(m_entryPrefab, m_notesContainer)->Init({entry.versionText, entry.note});
    }
    m_loadMoreButtonShown = m_hitLimitOn.has_value();
}

void ReleaseNotesDialog::AddHeaderIfNeeded(bool isNew)
{
    // The exchange stores the new kind and yields the old one. An empty optional differs from both
    // true and false, so the first row always gets a heading.
    if (std::exchange(m_sectionIsNew, isNew) != isNew)
        Instantiate<Widget::CategoryHeader>(m_categoryHeader, m_notesContainer)->Initialize(isNew ? "New" : "Seen");
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_ReleaseNotesDialog.cpp"
