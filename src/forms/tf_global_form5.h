#pragma once

#include "formbase.h"

#include <QDialog>

class QFrame;
class QVBoxLayout;

// The root of the module's forms: the white tool-bar strip and a client area below it. Every
// base form opens centred on the screen and inside it (shrunk to fit a smaller one); closing
// without a result (Esc, the window's close button) ends with Cancel.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Bevel_Panel;
    QFrame *Panel_Separator_1;

    // Where descendants put their controls (below the tool bar, filling the form).
    QWidget *areaCliente() const { return m_areaCliente; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Sets the captions in the current language; descendants call the base first.
    virtual void traduz();

    static constexpr QSize TamanhoBotao{70, 26};

private:
    QWidget *m_areaCliente;
    bool m_centralizado = false;
};
