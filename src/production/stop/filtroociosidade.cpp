/*
 * Turns the application's event stream into two signals: entrada() for an event that eEntrada()
 * accepts, seen through a filter on the application object, and ocioso() when the event dispatcher
 * of the object's thread is about to wait.
 */
#include "production/stop/filtroociosidade.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

TFiltroOciosidade::TFiltroOciosidade(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FiltroOciosidade"));
    QCoreApplication::instance()->installEventFilter(this);
    if (QAbstractEventDispatcher *despachante = QAbstractEventDispatcher::instance(thread()))
        connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, &TFiltroOciosidade::ocioso);
}

TFiltroOciosidade::~TFiltroOciosidade()
{
    // The application object may be gone before this one, so its instance is checked first.
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        aplicacao->removeEventFilter(this);
}

bool TFiltroOciosidade::eEntrada(const QObject *alvo, const QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton botao = static_cast<const QMouseEvent *>(evento)->button();
        return botao == Qt::LeftButton || botao == Qt::RightButton;
    }
    case QEvent::MouseButtonRelease:
        // Releasing the button over an open menu chooses its item.
        return qobject_cast<const QMenu *>(alvo) != nullptr;
    default:
        return false;
    }
}

bool TFiltroOciosidade::eventFilter(QObject *alvo, QEvent *evento)
{
    if (eEntrada(alvo, evento))
        emit entrada();
    // False lets the event go on to its target; true would swallow the operator's input in the
    // whole application.
    return false;
}
