#pragma once

#include "support/bancoteste.h"

#include <QFile>
#include <QTest>

// The board's plant (quadro.sql) loaded into a test database, with the test operator linked to
// its lines. It lives in the tests' own database, not in the shared template.
inline void carregaPlantaQuadro(const BancoTeste &banco)
{
    QFile arquivo(QStringLiteral(PLANTA_QUADRO_SQL));
    QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(arquivo.fileName()));
    banco.executa(QString::fromUtf8(arquivo.readAll()));
    banco.executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                 "select id_linha_producao, '%1' from varno_pcp.linha_producao "
                                 "where id_linha_producao between 51 and 56")
                      .arg(BancoTeste::operador()));
}
