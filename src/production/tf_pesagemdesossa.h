/*
 * Declares a dialog whose title is set at construction and again on LanguageChange.
 */
#pragma once

#include <QDialog>

// The production-entry board.
class TF_PesagemDesossa : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void traduz();
};
