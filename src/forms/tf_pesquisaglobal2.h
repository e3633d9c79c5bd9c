#pragma once

#include <QDialog>

// Search dialog, created at load and reused until LibExit.
class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
};
