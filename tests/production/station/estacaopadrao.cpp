/*
 * Prepares the test plant once, gives the operator a production line and an employee record, and
 * puts back before each test the settings that tests change. Qt Test calls the four slots itself:
 * initTestCase first, then init and cleanup around each test. The error list m_erros links those
 * two, since init empties it and cleanup fails the test if it has entries.
 */
#include "estacaopadrao.h"

#include "support/bancoteste.h"

#include "labels/arquivoini.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/peso.h"

#include <QFile>
#include <QTest>

void EstacaoPadrao::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_ESTACAO_SQL));
    // A failed check inside preparaEstacao returns only from that function, so the failure has to
    // be asked for here before the database is used.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (61, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username) "
                                    "values (61, 'OPERADOR DE TESTE', '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void EstacaoPadrao::cleanupTestCase()
{
    encerraEstacao();
}

void EstacaoPadrao::init()
{
    permissoes(1, 1, 1, 1);
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'B' where id_linha_producao = 61;"
        "update varno_pcp.parametros set tara_fixa_desossa = 0 where codigo_empresa = 1;"
        "update varno_pcp.parametro_balanca_item set porta = 'COM1', comunicacao = 'S' where id_parametro_balanca_item = 11;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S' "
        "where id_parametro_balanca = 1;"
        "delete from varno_pec.pesagem_desossa where id_pesagem_desossa > 6102;"
        "delete from varno_pcp.controle_parada_producao;"));
    QFile::remove(QStringLiteral("PORTIMPRESSORA.INI"));
    QFile::remove(QStringLiteral("PORT.INI"));
    QFile::remove(ArquivoPortaImpressora());
    m_erros.clear();
}

void EstacaoPadrao::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // This runs after the test function has returned, so a Cenario held in a local variable is
    // already gone.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

EstacaoPadrao::Cenario EstacaoPadrao::abre(int ordem)
{
    return abreEstacao(QStringLiteral("LINHA ESTACAO"), ordem);
}

void EstacaoPadrao::permissoes(int manual, int automatica, int manualDesossa, int leitor)
{
    m_banco->executa(QStringLiteral("update varno_rh.funcionario set permite_pesagem_desossa_manual = %1, "
                                    "permitir_pesagem_desossa_aut = %2, pesagem_desossa_manual = %3, "
                                    "pesagem_desossa_leitor = %4 where id_funcionario = 61")
                         .arg(manual)
                         .arg(automatica)
                         .arg(manualDesossa)
                         .arg(leitor));
}

void EstacaoPadrao::tecla(TF_PesagemDesossaDetalhe &e, Qt::Key k, Qt::KeyboardModifiers mod)
{
    QWidget *alvo = e.focusWidget();
    // A failed check leaves only this helper; the calling test goes on.
    QVERIFY(alvo);
    QTest::keyClick(alvo, k, mod);
}

QByteArray EstacaoPadrao::quadroEstavel(const QString &quilos)
{
    const Peso p = *Peso::deTexto(quilos);
    // The literal is split after \x02 because "\x02E" would be read as the single character 0x2E.
    // For 12500 grams the digits are "0012500"; a number longer than seven digits would not be
    // cut.
    return "\x02" "E" + QByteArray::number(p.gramas()).rightJustified(7, '0') + "kg\r\n";
}
