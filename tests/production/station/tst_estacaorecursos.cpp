// What the station holds while it is open, offscreen against a real plant database and a
// simulated serial scale: the quartering printer's port, the serial ports closed with the
// station, and a server session ended under the open station.
#include "estacaopadrao.h"

#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "devices/dispositivosestacao.h"
#include "forms/tnumedit.h"
#include "labels/arquivoini.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSerialPort>
#include <QSettings>
#include <QTest>
#include <QToolButton>

class TstEstacaoRecursos : public EstacaoPadrao {
    Q_OBJECT

private slots:
    void impressora();
    void portasFechadas();
    void sessaoTerminada();
};

void TstEstacaoRecursos::impressora()
{
    ApresentadorGravador apresentador;
    {
        QSettings porta(ArquivoPortaImpressora(), QSettings::IniFormat);
        porta.setValue(QStringLiteral("F_PesagemQuarteioImpressora/PORT"), QStringLiteral("LPT2"));
    }
    {
        const Cenario c = abre(6102);
        // Without an entry of the station in PORTIMPRESSORA.INI the labels go to "PRN".
        QVERIFY(F_PesagemQuarteioImpressora);
        QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("PRN"));
        apresentador.aoApresentar = [](QDialog &dialogo) {
            auto *impressora = qobject_cast<TF_PesagemQuarteioImpressora *>(&dialogo);
            QVERIFY(impressora);
            impressora->ComboBox1->setEditText(QStringLiteral("TSPRN"));
            impressora->done(ResultadoModal::Ok);
        };
        c.estacao->b_Impressora->click();
        QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("TSPRN"));
    }
    QVERIFY(!F_PesagemQuarteioImpressora);
    {
        QSettings estacao(QStringLiteral("PORTIMPRESSORA.INI"), QSettings::IniFormat);
        estacao.setValue(QStringLiteral("F_PesagemDesossaDetalhe/PORTIMPRESSORA"), QStringLiteral("/tmp/etiquetas.prn"));
    }
    const Cenario c = abre(6102);
    QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("/tmp/etiquetas.prn"));
}

void TstEstacaoRecursos::portasFechadas()
{
    ApresentadorGravador apresentador;
    {
        const Cenario c = abre(6102);
        QSerialPort *balanca = c.estacao->dispositivos()->ComPortBalanca;
        QVERIFY(balanca);
        QVERIFY(balanca->isOpen());
        QSerialPort outra;
        outra.setPortName(m_balanca->b());
        QVERIFY(!outra.open(QIODevice::ReadWrite)); // held by the station
    }
    QSerialPort outra;
    outra.setPortName(m_balanca->b());
    QVERIFY(outra.open(QIODevice::ReadWrite));
}

// The server ends the open station's session (restarted, or the session terminated): the next
// action (another order, its weighings and totals) reconnects with the same parameters and works,
// and the operator weighs on, with nothing to read and no restart.
void TstEstacaoRecursos::sessaoTerminada()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The operator confirms by hand: the weight below is only shown.
    e.CheckBox1->setChecked(false);
    const auto pidSessao = [this] {
        return Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt();
    };
    const auto terminaSessao = [&](int pid) {
        BancoTeste::executaSuperusuario(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid)).toInt(), 0,
            20000);
    };

    // The weighings and totals of the order come back from a new session.
    int pid = pidSessao();
    terminaSessao(pid);
    e.AtualizaGrids();
    QCOMPARE(e.Q_Principal->recordCount(), 0);
    QCOMPARE(e.Edit1->text(), QStringLiteral("1"));
    QVERIFY(pidSessao() != pid);
    QCOMPARE(Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select current_user")).toString(),
             QStringLiteral("varno_user"));

    // Ended again: the operator weighs on, and the next order is read from another new session.
    pid = pidSessao();
    terminaSessao(pid);
    QVERIFY(e.SpeedButton10->isEnabled());
    e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    m_balanca->envia(quadroEstavel(QStringLiteral("12.5")));
    QTRY_COMPARE_WITH_TIMEOUT(e.Label8->text(), QStringLiteral("12.500"), 20000);
    e.SpeedButton10->click();
    QVERIFY(!e.Pesando);
    const int outra = e.cmbOrdemProducao->findData(6101);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.txtKgRegistradoOP->text(), QStringLiteral("40.75"));
    QVERIFY(pidSessao() != pid);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

QTEST_MAIN(TstEstacaoRecursos)
#include "tst_estacaorecursos.moc"
