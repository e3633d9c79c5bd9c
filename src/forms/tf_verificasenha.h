#pragma once

#include "conexaologin.h"
#include "tfilter5.h"

class QLabel;
class QLineEdit;

// "Login": asks for a user and password until they open a connection or the user cancels (the
// return screen's second-copy print). Use: create, Executa(), read Conectou (and the typed
// Usuario), release. Esc in the fields tries the login instead of cancelling.
class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Usuario; // typed text forced to upper case
    QLineEdit *Senha;   // shown as "*", typed text forced to lower case
    TConexaoLogin Database_Login;

    bool Conectou = false;
    bool encerra_item = false;

    // Shows the dialog modally through the presenter; returns its result.
    int Executa();

public slots:
    // Usuario := the current database user, Conectou := false, focus on Senha (once per showing).
    void FormShow();
    // Tries the login: closes when the connection opens, otherwise says so and stays.
    void SpeedButton2Click() override;

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *event) override;
    void traduz() override;

private:
    void tentaLogin();

    bool m_mostrado = false;
};
