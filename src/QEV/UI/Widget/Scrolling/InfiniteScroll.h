#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "Platform/Scene/Templates.h"
#include "QEV/UI/Widget/Scrolling/RowRecycler.h"

namespace Velmora::QEV::UI::Widget {

/// Shows a long list in a scroll view with a fixed number of row objects, which are bound anew as they scroll away.
/// There must be enough rows to cover the view with two to spare.
class InfiniteScroll : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::ScrollView*, scrollRect)

public:
    template <class TData, class TPrefab>
    struct InitInfo {
        std::vector<TData> dataList;
        QQmlComponent* entryPrefab = nullptr;
        /// A column in the scroll view. The children that it has already stay above the rows.
        QQuickItem* entryContainer = nullptr;
        std::function<void(const TData&, TPrefab*)> initCallback;
        int mutableEntryCount = 0;
    };

    template <class TData, class TPrefab>
    struct DynamicInitInfo : InitInfo<TData, TPrefab> {
        /// From a page token to that page and the next token, which is blank after the last page.
        std::function<Task<std::pair<std::vector<TData>, QString>>(QString)> fetchDataCallback;
        int fetchBatchSize = 0;
        QString pageToken;
    };

    template <class TData, class TPrefab>
    class InfiniteScrollInstance;
    template <class TData, class TPrefab>
    class DynamicInfiniteScrollInstance;

    using Behaviour::Behaviour;

    /// The list works for as long as the caller keeps the instance.
    template <class TData, class TPrefab>
    std::unique_ptr<InfiniteScrollInstance<TData, TPrefab>> Init(InitInfo<TData, TPrefab> initInfo)
    {
        return Start<InfiniteScrollInstance<TData, TPrefab>>(std::move(initInfo));
    }

    /// The same for a list that fetches further pages as its end comes near.
    template <class TData, class TPrefab>
    std::unique_ptr<DynamicInfiniteScrollInstance<TData, TPrefab>> InitDynamic(DynamicInitInfo<TData, TPrefab> info)
    {
        return Start<DynamicInfiniteScrollInstance<TData, TPrefab>>(std::move(info));
    }

private:
    template <class Instance, class Info>
    std::unique_ptr<Instance> Start(Info info)
    {
        const int rowCount = info.mutableEntryCount;
        auto instance = std::make_unique<Instance>(m_scrollRect, std::move(info));
        instance->Init(rowCount);
        return instance;
    }
};

template <class TData, class TPrefab>
class InfiniteScroll::InfiniteScrollInstance : public RowRecycler {
public:
    InfiniteScrollInstance(ScrollView* scrollRect, InitInfo<TData, TPrefab> initInfo)
        : RowRecycler(scrollRect, initInfo.entryContainer)
        , m_initInfo(std::move(initInfo))
    {
    }

protected:
    int DataCount() const override { return int(m_initInfo.dataList.size()); }
    QQuickItem* CreateRow() override { return Instantiate<TPrefab>(m_initInfo.entryPrefab, m_initInfo.entryContainer); }

    void BindRow(QQuickItem* row, int dataIndex) override
    {
        if (m_initInfo.initCallback)
            m_initInfo.initCallback(m_initInfo.dataList[dataIndex], static_cast<TPrefab*>(row));
    }

    InitInfo<TData, TPrefab> m_initInfo;
};

template <class TData, class TPrefab>
class InfiniteScroll::DynamicInfiniteScrollInstance : public InfiniteScrollInstance<TData, TPrefab> {
public:
    DynamicInfiniteScrollInstance(ScrollView* scrollRect, DynamicInitInfo<TData, TPrefab> info)
        : InfiniteScrollInstance<TData, TPrefab>(scrollRect, info)
        , m_fetchDataCallback(std::move(info.fetchDataCallback))
        , m_fetchBatchSize(info.fetchBatchSize)
        , m_pageToken(std::move(info.pageToken))
    {
    }

    void Refresh() override
    {
        RowRecycler::Refresh();
        const bool due = !m_fetchingEndData && !m_allDataFetched && this->IsNearEnd()
                         && this->LastIndex() >= this->DataCount() - 1 - m_fetchBatchSize / 2;
        if (due && m_fetchDataCallback)
            FetchEndData();
    }

private:
    Task<> FetchEndData()
    {
        m_fetchingEndData = true;
        const auto done = qScopeGuard([self = QPointer(this)] {
            if (self)
                self->m_fetchingEndData = false;
        });
        const auto page = co_await m_fetchDataCallback(m_pageToken);
        std::ranges::copy(page.first, std::back_inserter(this->m_initInfo.dataList));
        m_pageToken = page.second;
        m_allDataFetched = m_pageToken.trimmed().isEmpty();
        this->ReserveRoom();
    }

    std::function<Task<std::pair<std::vector<TData>, QString>>(QString)> m_fetchDataCallback;
    int m_fetchBatchSize;
    QString m_pageToken;
    bool m_fetchingEndData = false;
    bool m_allDataFetched = false;
};

} // namespace Velmora::QEV::UI::Widget
