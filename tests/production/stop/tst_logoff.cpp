// "&Logoff" of the stop panel ends this application through its orderly shutdown: every event
// loop returns (the board's modal loop included), later ones return at once, the process goes
// on to its normal end, and the stop stays open for the next start.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/mensagens.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "session/datamodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TstLogoff : public QObject {
    Q_OBJECT

private slots:
    void logoffEncerraOsLacosDaAplicacao()
    {
        qputenv("ClientName", "ESTACAO_TESTE");
        BancoTeste banco;
        TDataModule_Library modulo;
        modulo.adotaConexao(banco.conectaOperador(QStringLiteral("host")));
        banco.executa(QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                     "nome_terminal, data_movimento) values (1, 600, 'ESTACAO_TESTE', localtimestamp(0))"));
        {
            TF_ControleParadaProducao form;
            form.gerenciarParada(TPrograma::EntradaProducao, 1);
            ApresentadorGravador apresentador;
            apresentador.respostas = {ResultadoModal::Yes};
            apresentador.aoApresentar = [&](QDialog &d) {
                if (&d == &form)
                    QTest::mouseClick(form.B_Logoff, Qt::LeftButton);
            };
            // The board's modal loop, in which the operator asks for a stop and logs off.
            QEventLoop quadro;
            QTimer::singleShot(0, &form, [&] { form.ativaParadaProducao(); });
            QTimer::singleShot(5000, &quadro, [&] { quadro.exit(99); });
            QCOMPARE(quadro.exec(), 0);
            QCOMPARE(apresentador.textos().last(), QStringLiteral("Confirma o Logoff da Aplicação?"));

            // What the shutdown runs afterwards does not wait for the operator.
            QEventLoop depois;
            QTimer::singleShot(3000, &depois, [&] { depois.exit(5); });
            QElapsedTimer relogio;
            relogio.start();
            QCOMPARE(depois.exec(), -1);
            QVERIFY(relogio.elapsed() < 1000);
        }
        QCOMPARE(banco.valor(QStringLiteral("select count(*) from varno_pcp.controle_parada_producao "
                                            "where data_hora_final is null")).toInt(), 1);
        modulo.desanexaConexao();
        BancoTeste::fecha(QStringLiteral("host"));
    }
};

QTEST_MAIN(TstLogoff)
#include "tst_logoff.moc"
