/*
 * Rows for choosing a kid or a jersey size. Each holds its model object and a selected flag that
 * is set from outside; a tap is only reported by signal, and the listener then reads the model
 * back from the row.
 */
#pragma once

#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

namespace Velmora::QEV::UI::Widget {

/// One row of the kid switcher.
class ProfileChildEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    VIEW_STATE(QString, firstName)
    VIEW_STATE(QString, studioName)
    VIEW_STATE(bool, activeTag)

public:
    using Component::Component;

    void Init(std::shared_ptr<Model::Kid> kid, bool isSelected);
    // Null until Init has run.
    std::shared_ptr<Model::Kid> Kid() const { return m_kid; }
    void SetSelected(bool selected) { m_activeTag = selected; }

    Q_INVOKABLE void Button_OnSelected() { emit selected(); }
    Q_INVOKABLE void ButtonLoadChildProfile() { emit profileRequested(); }

signals:
    void selected();
    void profileRequested();

private:
    std::shared_ptr<Model::Kid> m_kid;
};

/// One size on the jersey page.
class JerseySizeEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, jerseySizeTxt)
    VIEW_STATE(bool, isOn)

public:
    using Component::Component;

    void Init(Model::JerseySize size, bool startSelected);
    // Emits nothing, so a listener of `tapped` can switch rows on and off without being called
    // again.
    void OnToggleSelected(bool value) { m_isOn = value; }
    // The reference lives as long as the row, and another Init changes what it refers to.
    const Model::JerseySize& GetToggleValue() const { return m_jerseySize; }

signals:
    void tapped();

private:
    Model::JerseySize m_jerseySize;
};

} // namespace Velmora::QEV::UI::Widget
