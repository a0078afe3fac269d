#pragma once

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QStringList>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Velmora {

/// The window, the QML engine and the scene in them, for one run of the app.
/// Its destruction ends the run: quit hooks, the scene, every waiting task and every `AppStatic`.
class Stage : public QObject {
    Q_OBJECT

public:
    /// `modules` are the QML modules that hold templates, such as "Velmora.Common"; the first match wins.
    Stage(QStringList modules, QSize size);
    ~Stage() override;

    /// Null outside a run.
    static Stage* Instance();

    QQuickWindow* Window() const { return m_window.get(); }
    QQmlEngine* Engine() const { return m_engine.get(); }
    /// Fills the window; the scene is instantiated under it.
    QQuickItem* Root() const { return m_root; }

    /// The template with this file name, compiled once. Null when no module has it.
    QQmlComponent* FindTemplate(const QString& fileName);
    /// Puts a template in place of the modules' own.
    void AddTemplate(const QString& fileName, QQmlComponent* prefab) { m_templates[fileName] = prefab; }
    /// The live object with this `objectName`, or null.
    QObject* FindByTag(const QString& tag) const;

    /// Shows the window for the first time: at its size where the free area of its screen holds it, else shrunk to
    /// that area, down to `smallest` or the whole area where even that does not fit. It opens inside the area, with
    /// the title bar that Qt draws for it where the compositor draws none. The window manager may still place it, and
    /// Qt's -qwindowgeometry overrides both size and place.
    void ShowFitted(QSize smallest);

    /// Runs the pause hooks. Minimising the window does this.
    void SetPaused(bool paused);

signals:
    /// The system's back key: Escape on a desktop.
    void backKeyReleased();
    /// The primary touch or the left mouse button, wherever it was and whoever handles it.
    void pointerReleased(QPointF scenePosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void Destroy(QObject* object);
    static void Discard(QObject* object);

    QStringList m_modules;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root;
    QHash<QString, QQmlComponent*> m_templates;
    bool m_paused = false;
};

} // namespace Velmora
