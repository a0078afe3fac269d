/*
 * Loads a kid's picture, by kid or by id, and sets the texts that go with it at once. Both ways
 * end in Load, which numbers its runs so that a late answer cannot replace a newer one.
 */
#include "QEV/UI/Widget/Standard/AvatarImage.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Platform/Async/Waits.h"
#include "QEV/Util/KidUtils.h"

namespace Velmora::QEV::UI::Widget {

namespace {

constexpr int NoSizeLimit = -1;

// Not a member, so it can still answer false when the avatar and its load are gone.
Task<bool> FalseIfAbandoned(Task<bool> load)
{
    co_return (co_await Outlive(load)).value_or(false);
}

} // namespace

Task<bool> AvatarImage::SetImageFromKid(std::shared_ptr<Model::Kid> kid)
{
    // Code points keep a first character that takes two UTF-16 units, such as an emoji, in one
    // piece.
    const QList<uint> letters = kid ? kid->FirstName.trimmed().toUpper().toUcs4() : QList<uint>();
    m_initial = letters.isEmpty() ? QString() : QStringView(QChar::fromUcs4(letters.first())).toString();
    m_kidName = kid ? kid->FirstName.trimmed() : QString();
    return FalseIfAbandoned(Load([kid] { return Util::KidUtils::GetKidAvatarImageFromKid(kid, NoSizeLimit); }));
}

Task<bool> AvatarImage::SetImageFromKidId(const QString& docId)
{
    m_initial = QString();
    m_kidName = QString();
    // Captures a copy, since the fetch starts a frame later, when the caller's string may be gone.
    return FalseIfAbandoned(Load([docId] {
        auto* backend = Common::Manager::CommonNetworkManager::CommonInstance();
        return backend ? backend->GetChildAvatarImage(docId, NoSizeLimit) : Task<QImage>();
    }));
}

Task<bool> AvatarImage::Load(std::function<Task<QImage>()> fetch)
{
    const int load = ++m_newestLoad;
    m_loading = m_animator != nullptr;
    co_await NextFrame();
    const QImage texture = (co_await Outlive(fetch())).value_or(QImage());
    // The newer load now owns the picture and the `loading` flag, so neither is touched.
    if (load != m_newestLoad)
        co_return false;
    if (!texture.isNull() || m_imageNotFoundTexture)
        m_image = texture;
    m_loading = false;
    co_return !texture.isNull();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AvatarImage.cpp"
