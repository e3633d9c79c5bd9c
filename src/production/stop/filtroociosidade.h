#pragma once

#include <QObject>

class QEvent;

// Watches the whole application for the operator's input, to tell when a station has been left
// alone. Key presses, left or right mouse-button presses, shortcuts and menu choices are input;
// timers, repaints and the traffic of serial ports and sockets are not. It also tells every
// moment the application runs out of work (about to wait for events). Installed on creation,
// removed on destruction.
class TFiltroOciosidade : public QObject {
    Q_OBJECT
public:
    explicit TFiltroOciosidade(QObject *parent = nullptr);
    ~TFiltroOciosidade() override;

    static bool eEntrada(const QObject *alvo, const QEvent *evento);

signals:
    // The operator did something.
    void entrada();
    // The application has nothing left to do for now.
    void ocioso();

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
};
