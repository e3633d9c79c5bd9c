#pragma once

#include "conexaologin.h"
#include "tfilter5.h"

class QLabel;
class QLineEdit;

// The layout of the supervisor login: the key picture, the user name (Edit1) and the password
// (Edit2, shown as "*", typed text forced to lower case), and the second connection
// Database_Login that proves them.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    TConexaoLogin Database_Login;

protected:
    void traduz() override;
};
