#pragma once

#include "tcf_login.h"

// "Login para Liberação": a supervisor proves who he is before the board closes an order by
// hand or the station accepts a weight that breaks a rule. Use: create, Executa(), read
// Conected (and Username, UserCode), release.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);

    // True when the typed credentials opened a connection.
    bool Conected = false;
    // The user name typed, set only on success.
    QString Username;
    // The database's id of that user (ALL_USERS.USER_ID), set only on success.
    qint32 UserCode = 0;

    // Shows the dialog modally through the presenter; returns its result.
    int Executa();

public slots:
    // Puts the current database user into Edit1 and focuses Edit2 (once per showing).
    void FormActivate();
    void B_OkClick();
    void B_CancelClick();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    void showEvent(QShowEvent *event) override;
    void traduz() override;

private:
    bool m_ativado = false;
};
