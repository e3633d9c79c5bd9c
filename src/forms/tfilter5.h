#pragma once

#include "formbase.h"

#include <QDialog>

class QFrame;
class QKeyEvent;
class QToolBar;
class QToolButton;

// A modal dialog with "&OK" and "&Cancela" on its tool bar. Descendants call the button
// handlers first and then validate or act. Esc answers like "&Cancela".
class TFilter5 : public QDialog {
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Bevel_Panel;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;

    QWidget *areaCliente() const { return m_areaCliente; }

    void reject() override;

public slots:
    // Takes the focus from the current field (its exit handler runs) and closes with OK.
    virtual void SpeedButton2Click();
    // Takes the focus from the current field and closes with Cancel.
    virtual void SpeedButton1Click();

protected:
    virtual bool FormKeyPress(QKeyEvent *tecla);
    virtual void traduz();
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    static constexpr QSize TamanhoBotao{67, 25};

private:
    void tiraFoco();

    QWidget *m_areaCliente;
    bool m_centralizado = false;
};
