#pragma once

#include "Common/Model/Rank/RankLevels.h"
#include "Platform/Async/Task.h"

#include <QObject>

#include <functional>

namespace Velmora::Common::Util {

/// What the CMS gave, or the messages of its errors.
template <typename T>
struct CmsResult {
    T value{};
    QStringList errors;
};

/// Reads the chain of ranks and levels from the headless CMS. A request that gets no reply fails its task.
class RanksRetriever : public QObject {
public:
    /// Gives the text of a remote-config key.
    using ConfigReader = std::function<QString(const QString& key)>;

    explicit RanksRetriever(ConfigReader readConfig);

    /// No ranks and no errors: the chain has no start.
    Task<CmsResult<std::optional<Model::RankList>>> GetRanks();
    Task<CmsResult<std::optional<Model::RankLevelSet>>> GetActiveRankLevelSet();
    /// The errors are those of a page that failed every try.
    Task<CmsResult<std::vector<Model::RankLevel>>> GetAllRankLevels();
    Task<CmsResult<std::vector<Model::RankLevel>>> RequestRankLevelPage(std::optional<QString> lastId);

    static QString GetRanksQueryString(bool withFromVar);
    QString GetHygraphEndpoint() const;
    QString GetActiveRankLevelSetId() const;

private:
    Task<CmsResult<std::vector<Model::RankLevel>>> RequestPageWithRetries(std::optional<QString> lastId);

    ConfigReader m_readConfig;
};

} // namespace Velmora::Common::Util
