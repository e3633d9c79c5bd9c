// The module's connection when the server ends it: the operator reads why, once, and the next
// action reconnects with the same parameters (role, formats, company) without a restart. The
// server is reached through a TCP relay on 127.0.0.1, so that the test can take the server away
// from this station (and give it back) without stopping the cluster the other tests share.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/plataforma.h"
#include "session/rotinas.h"
#include "session/transacao.h"

#include <QApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <libpq-fe.h>

class TstConexao : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;
    QProcess *rele = nullptr;
    quint16 portaRele = 0;
    QStringList mensagens;

    void ligaRele()
    {
        rele = new QProcess(this);
        rele->start(QStringLiteral("socat"),
                    {QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(portaRele),
                     QStringLiteral("TCP:127.0.0.1:%1").arg(BancoTeste::porta())});
        QVERIFY(rele->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QTcpSocket s;
                s.connectToHost(QStringLiteral("127.0.0.1"), portaRele);
                return s.waitForConnected(200);
            }(),
            20000);
    }

    // The relay stops taking connections (its open connections end with their sessions).
    void desligaRele()
    {
        rele->kill();
        rele->waitForFinished();
        delete rele;
        rele = nullptr;
    }

    int pidSessao() { return Consulta::valorUnico(modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt(); }

    // Ends the station's session from the server, as an administrator or a server stop does,
    // and waits until its server process is gone.
    void terminaSessao(int pid)
    {
        BancoTeste::executaSuperusuario(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        QTRY_VERIFY_WITH_TIMEOUT(banco->valor(QStringLiteral("select count(*) from pg_stat_activity where pid = %1")
                                                  .arg(pid))
                                         .toInt()
                                     == 0,
                                 20000);
    }

    // An action of the station, through the error handler as a screen runs it.
    void acao(const std::function<void()> &f) { protegido(f)(); }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        QTcpServer livre;
        QVERIFY(livre.listen(QHostAddress::LocalHost));
        portaRele = livre.serverPort();
        livre.close();
        ligaRele();
        instalaManipuladorErro([this](const std::exception &e) { mensagens << mensagemDe(e); });
    }

    void init()
    {
        mensagens.clear();
        if (!rele)
            ligaRele();
        delete modulo;
        modulo = new TDataModule_Library;
        modulo->setParams(QStringLiteral("HOST NAME=127.0.0.1\nPORT=%1\nDATABASE NAME=%2\nUSER NAME=%3\nPASSWORD=%4")
                              .arg(portaRele)
                              .arg(banco->nome(), BancoTeste::operador(), BancoTeste::senhaOperador()));
        modulo->conecta();
        modulo->SetEmpresa(2);
    }

    void cleanupTestCase()
    {
        instalaManipuladorErro({});
        delete modulo;
        if (rele)
            desligaRele();
        delete banco;
    }

    // The session ends in the middle of a unit of work (as in "Encerrar Ordem"): the operator
    // reads that the connection is lost, once, not an empty box; nothing of the unit stays, and
    // the next action runs on a new session prepared as the first.
    void sessaoTerminadaNaTransacao()
    {
        const int pid = pidSessao();
        acao([&] {
            Transacao transacao(modulo->Database1);
            InsereClausulaIn(90, 1);
            terminaSessao(pid);
            InsereClausulaIn(90, 2);
            transacao.commit();
        });
        QCOMPARE(mensagens, QStringList{ErroConexao::texto()});

        acao([&] {
            QVERIFY(pidSessao() != pid);
            QCOMPARE(UsuarioBanco(), BancoTeste::operador());
            QCOMPARE(EmpresaAtual(), 2);
            QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select current_user")).toString(),
                     QStringLiteral("varno_user"));
            QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select current_setting('datestyle')"))
                         .toString(),
                     QStringLiteral("ISO, DMY"));
        });
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(banco->valor(QStringLiteral("select count(*) from varno.clausula_in_dados where chave = 90")).toInt(), 0);
    }

    // Ended while idle: the next action notices before it runs and reconnects, with no error.
    void sessaoTerminadaOcioso()
    {
        const int pid = pidSessao();
        terminaSessao(pid);
        // An idle station hears the server's goodbye long before its next action; through the
        // relay it may arrive a moment after the server process is gone.
        QTRY_VERIFY_WITH_TIMEOUT(plataforma::socketLegivel(PQsocket(conexaoPg(modulo->Database1))), 20000);
        acao([&] {
            InsereClausulaIn(91, 7);
            QCOMPARE(Consulta::valorUnico(modulo->Database1,
                                          QStringLiteral("select count(*) from varno.clausula_in where chave = 91"))
                         .toInt(),
                     1);
            LimpaClausulaIn(91);
        });
        QCOMPARE(mensagens, QStringList{});
        QVERIFY(pidSessao() != pid);
    }

    // The server is away: every action says so in words (never a raw or empty message) and
    // none of them hangs; when it is back, the next action works.
    void servidorForaEDeVolta()
    {
        const int pid = pidSessao();
        desligaRele();
        terminaSessao(pid);
        acao([&] { InsereClausulaIn(92, 1); });
        acao([&] { Transacao transacao(modulo->Database1); });
        QCOMPARE(mensagens, (QStringList{ErroConexao::texto(), ErroConexao::texto()}));

        ligaRele();
        mensagens.clear();
        acao([&] {
            InsereClausulaIn(92, 1);
            QCOMPARE(EmpresaAtual(), 2);
            QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select current_user")).toString(),
                     QStringLiteral("varno_user"));
            LimpaClausulaIn(92);
        });
        QCOMPARE(mensagens, QStringList{});
    }
};

QTEST_MAIN(TstConexao)
#include "tst_conexao.moc"
