#pragma once

#include "support/estacaoteste.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <Qt>

class TF_PesagemDesossaDetalhe;

// The ground of the station's own test programs (opening, tares, orders, resources): the test
// plant with the line's operator allowed every form of entry, the line on the scale, no fixed
// tares, the station's devices on COM1 and COM2, and at each test no weighing, stop or printer
// file left by the one before. A test program's class derives from it and declares its tests;
// the set-up and the checks after each test run from here.
class EstacaoPadrao : public QObject, protected EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // No error reported and no station left open.
    void cleanup();
    void cleanupTestCase();

protected:
    using Cenario = CenarioEstacao;

    // The board on "LINHA ESTACAO" with the order selected, and the order's station on screen.
    Cenario abre(int ordem);
    void permissoes(int manual, int automatica, int manualDesossa, int leitor);
    // A key as the operator presses it: to the focused control of the station.
    static void tecla(TF_PesagemDesossaDetalhe &e, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier);
    // A stable generic frame of the test station's default scale: STX, "E", 7 digits of grams.
    static QByteArray quadroEstavel(const QString &quilos);
};
