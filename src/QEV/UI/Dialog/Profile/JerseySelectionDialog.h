#pragma once

#include "Common/UI/Widget/Basic/ToggleGroup.h"
#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"

namespace Velmora::QEV::UI::Dialog {

/// A dialog that can bring back the one it replaced.
class ReturningDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using OnClosed = std::function<Task<>()>;

    using QevAbstractDialog::QevAbstractDialog;

    Q_INVOKABLE Velmora::Task<> Close();
    void OnBackPressed() override { Close(); }

protected:
    OnClosed m_onClosed;
};

/// One size to choose. It is on while it is its group's active toggle.
class JerseySizeEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, jerseySizeTxt)
    VIEW_STATE(bool, isOn)

public:
    using Component::Component;

    void Init(const Model::JerseySize& size, Common::UI::Widget::ToggleGroup* group, bool startSelected);
    void OnToggleSelected(bool value) { m_isOn = value; }
    const Model::JerseySize& GetToggleValue() const { return m_jerseySize; }

signals:
    void tapped();

private:
    Model::JerseySize m_jerseySize;
};

/// Lets the parent choose and save the jersey size of the kid who was current when it opened.
class JerseySelectionDialog : public ReturningDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, jerseySizeEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    TEMPLATE_PART(Velmora::Common::UI::Widget::ToggleGroup*, toggleGroup)
    VIEW_STATE(QString, kidName)
    VIEW_STATE(bool, loading)
    VIEW_STATE(bool, failed)
    VIEW_STATE(bool, saving)

public:
    using ReturningDialog::ReturningDialog;

    void Init(OnClosed onClosedCallback = {});
    Q_INVOKABLE Velmora::Task<> FillList();
    Q_INVOKABLE Velmora::Task<> SaveJerseySize();

private:
    std::shared_ptr<Model::Kid> m_kid;
};

} // namespace Velmora::QEV::UI::Dialog
