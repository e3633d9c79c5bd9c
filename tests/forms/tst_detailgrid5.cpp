// The record life cycle of TF_DetailGrid5 on a real table: save, failing save, delete, close
// questions, consult, read-only mode and exit handlers.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/tf_detailgrid5.h"
#include "forms/tf_erro.h"
#include "host/biblioteca.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/peso.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The Q_OBJECT macro gives this class its own meta-object, so it is a QToolButton to qobject_cast
// but carries a different class name. modoSomenteLeitura uses that difference: the read-only mode
// must disable plain tool buttons and leave this one enabled.
class BotaoDerivado : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// A detail screen as the plant's screens build one: fields whose exit handlers write into the
// record, a grid, an extra button and an extra grid-menu item.
class TF_TesteDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_TesteDetalhe()
    {
        // The widgets go under areaCliente() and get object names because estados() keys its
        // snapshot by name and skips unnamed objects.
        auto *layout = new QVBoxLayout(areaCliente());
        Edit_Id = new QLineEdit(areaCliente());
        Edit_Id->setObjectName(QStringLiteral("Edit_Id"));
        Edit_Nome = new QLineEdit(areaCliente());
        Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
        Grade = new QTableView(areaCliente());
        Grade->setObjectName(QStringLiteral("Grade"));
        Grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        Derivado = new BotaoDerivado(areaCliente());
        Derivado->setObjectName(QStringLiteral("Derivado"));
        layout->addWidget(Edit_Id);
        layout->addWidget(Edit_Nome);
        layout->addWidget(Grade);
        layout->addWidget(Derivado);
        // Parented to the form's own toolbar, B_Extra stands for a button a screen adds itself;
        // the form has to find it at run time to disable and restore it.
        B_Extra = new QToolButton(ToolBar1);
        B_Extra->setObjectName(QStringLiteral("B_Extra"));
        ToolBar1->addWidget(B_Extra);
        Extra1 = PopupMenu2->addAction(QStringLiteral("Extra"));
        Extra1->setObjectName(QStringLiteral("Extra1"));
        // An empty edit becomes a null QVariant, because toInt() on empty text would give 0 and
        // store a real key. "40" is written as the integer 40.
        DefineOnExit(Edit_Id, [this](QWidget *) {
            MainTable->setFieldValue(QStringLiteral("id"), Edit_Id->text().isEmpty() ? QVariant() : QVariant(Edit_Id->text().toInt()));
        });
        // The counter rises before the possible throw, so a failing run counts too. executaOnExit
        // depends on this to read 1, then 2 after the failure, then 3.
        DefineOnExit(Edit_Nome, [this](QWidget *) {
            ++saidasNome;
            if (falharSaida)
                throw Erro(QStringLiteral("Nome inválido"));
            MainTable->setFieldValue(QStringLiteral("nome"), Edit_Nome->text().isEmpty() ? QVariant() : QVariant(Edit_Nome->text()));
        });
        // The field that gets the focus when the form opens and again when a new record starts;
        // executaOnExit waits for both.
        FirstTabField = Edit_Id;
    }

    QLineEdit *Edit_Id;
    QLineEdit *Edit_Nome;
    QTableView *Grade;
    QToolButton *B_Extra;
    BotaoDerivado *Derivado;
    QAction *Extra1;
    // Number of times the exit handler of Edit_Nome was entered, failed runs included.
    int saidasNome = 0;
    int exibicoes = 0;
    // While true, the exit handler of Edit_Nome throws before it touches the record.
    bool falharSaida = false;

protected:
    // The edits are emptied before the base class does its part, and the count rises after it, so
    // exibicoes counts the runs of this handler that finished without an exception.
    void FormShow() override
    {
        Edit_Id->clear();
        Edit_Nome->clear();
        TF_DetailGrid5::FormShow();
        ++exibicoes;
    }
};

// Returns false if the window does not become active within Qt Test's default timeout. Focus
// checks and simulated typing need an active window, so callers wrap this in QVERIFY.
bool ativa(QWidget *janela)
{
    janela->show();
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}

// The enabled/edit state of every tool button, menu item and grid of a form.
QMap<QString, QString> estados(const QDialog &formulario)
{
    // QMap orders by key, so two snapshots compare equal whatever order findChildren returns the
    // objects in.
    QMap<QString, QString> mapa;
    for (QObject *objeto : formulario.findChildren<QObject *>()) {
        const QString nome = objeto->objectName();
        // Unnamed objects would overwrite one another under the empty key, and names starting with
        // qt_ belong to Qt's internal widgets, such as a toolbar's extension button, whose state
        // follows the layout and not the form.
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")))
            continue;
        // Subclasses match too, so Derivado is part of the snapshot. A grid is stored as its edit
        // trigger flags: DoubleClicked (2) with EditKeyPressed (8) gives "10", and a read-only
        // grid gives "0".
        if (auto *botao = qobject_cast<QToolButton *>(objeto))
            mapa[nome] = botao->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *acao = qobject_cast<QAction *>(objeto))
            mapa[nome] = acao->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *grade = qobject_cast<QTableView *>(objeto))
            mapa[nome] = QString::number(int(grade->editTriggers()));
    }
    return mapa;
}

} // namespace

// The slots share one database, created once in initTestCase; init puts back the same three
// records before each test function and each data row, so the tests do not depend on one another's
// data. The tests drive the modal forms from inside aoApresentar, the recorder's callback, where a
// user would otherwise act.
class TstDetailGrid5 : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;

    // The order by id ties row positions to keys: after init, moveTo(0), moveTo(1) and moveTo(2)
    // reach ids 1, 2 and 3. With CachedUpdates a posted change stays pending until the form saves
    // it, which is what lets several changes succeed or fail together.
    std::unique_ptr<TQuery> abreQuery()
    {
        auto q = std::make_unique<TQuery>();
        q->SQL = {QStringLiteral("select id, nome, valor from varno.tst_registro order by id")};
        q->CachedUpdates = true;
        q->TabelaAtualizacao = QStringLiteral("varno.tst_registro");
        q->CamposChave = {QStringLiteral("id")};
        q->open();
        return q;
    }

    // Zero grants and one withholds: after (0, 0, 0) the tests save and delete freely, and (0, 1,
    // 0) makes the form read-only for changes.
    void permissoes(int insercao, int alteracao, int exclusao)
    {
        Consulta(QStringLiteral("select varno.pkg_varno__set_permissoes(:i, :u, :d)"))
            .bind(QStringLiteral(":i"), insercao)
            .bind(QStringLiteral(":u"), alteracao)
            .bind(QStringLiteral(":d"), exclusao)
            .executa();
    }

    // Reads the stored row through the test's own database object and not through the query under
    // test, so pending changes held in the query cannot be mistaken for saved ones.
    QString nomeNoBanco(int id)
    {
        return m_banco->valor(QStringLiteral("select nome from varno.tst_registro where id = %1").arg(id)).toString();
    }

    int linhas() { return m_banco->valor(QStringLiteral("select count(*) from varno.tst_registro")).toInt(); }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        // Three decimals in valor are why 10.5 reads back as "10.500". The foreign key in
        // tst_filho supplies a deletion the server refuses, and the primary key supplies an insert
        // it refuses.
        m_banco->executa(QStringLiteral(
            "create table varno.tst_registro (id integer primary key, nome varchar(40) not null, valor numeric(14,3));"
            "create table varno.tst_filho (id integer primary key, id_registro integer references varno.tst_registro)"));
        TBiblioteca::carrega();
        // The tables are created first; from here on the module works on an operator connection
        // handed to it by the test.
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    void cleanupTestCase()
    {
        // The reverse of initTestCase: the library is shut down while the database object that
        // supplied its connection still exists.
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    void init()
    {
        // The child rows go first, since the foreign key would refuse to delete a record they
        // refer to. The one child points at id 3, so id 3 cannot be deleted while ids 1 and 2 can.
        m_banco->executa(QStringLiteral(
            "delete from varno.tst_filho; delete from varno.tst_registro;"
            "insert into varno.tst_registro values (1, 'Um', 1.5), (2, 'Dois', 2), (3, 'Tres', 3);"
            "insert into varno.tst_filho values (1, 3)"));
        permissoes(0, 0, 0);
    }

    // The whole insert path: NovoRegistro puts the query in insert state and presents the form,
    // the callback fills the record and clicks save, and the checks after the call see what was
    // committed.
    void novoRegistroGrava()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        QList<bool> commits;
        f.OnCommit = [&](bool exclusao) { commits << exclusao; };
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            if (&d != &f)
                return;
            QCOMPARE(q->state(), TQuery::Estado::Insercao);
            q->setFieldValue(QStringLiteral("id"), 10);
            q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Dez"));
            // 10500 grams are 10.5 in the unit of the column, which the numeric(14,3) type shows
            // as "10.500" below.
            q->setFieldValue(QStringLiteral("valor"), Peso::deGramas(10500).paraBanco());
            f.B_Grava->click();
        };
        f.NovoRegistro(*q);
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros[0].classe, QStringLiteral("TF_TesteDetalhe"));
        QCOMPARE(f.result(), ResultadoModal::Cancel);
        // One call with false: OnCommit runs once for the save, and its argument tells a save from
        // a deletion.
        QCOMPARE(commits, QList<bool>{false});
        QCOMPARE(nomeNoBanco(10), QStringLiteral("Dez"));
        QCOMPARE(m_banco->valor(QStringLiteral("select valor from varno.tst_registro where id = 10")).toString(),
                 QStringLiteral("10.500"));
        // After a save the query is back to browsing with nothing pending, and it holds the new
        // row itself: three from init plus one.
        QCOMPARE(q->state(), TQuery::Estado::Navegacao);
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->recordCount(), 4);
        QVERIFY(!emTransacao(TDataModule_Library::banco()));
    }

    // A failing save rolls everything back, leaves the record in edit state with its changes
    // pending and reaches the error dialog; once corrected, the same save goes through.
    void falhaAoGravar()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        // Posts a valid change to id 2 before the form opens. The save then has two changes to
        // send, and the first must not survive the failure of the second.
        q->moveTo(1);
        q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Alterado"));
        q->post();
        ApresentadorGravador gravador;
        bool verificou = false;
        gravador.aoApresentar = [&](QDialog &d) {
            if (&d != &f)
                return;
            // Id 1 already exists, so the insert breaks the primary key after the update of id 2
            // has been sent.
            q->setFieldValue(QStringLiteral("id"), 1);
            q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Duplicado"));
            f.B_Grava->click();
            QCOMPARE(d.result(), ResultadoModal::Nenhum); // still open
            // The new record comes back in edit state, not insert state, with its values kept, so
            // the user can correct it in place.
            QCOMPARE(q->state(), TQuery::Estado::Edicao);
            QCOMPARE(q->fieldValue(QStringLiteral("nome")).toString(), QStringLiteral("Duplicado"));
            QVERIFY(q->updatesPending());
            QVERIFY(!emTransacao(TDataModule_Library::banco()));
            QCOMPARE(nomeNoBanco(2), QStringLiteral("Dois")); // the earlier update was rolled back
            QCOMPARE(linhas(), 3);
            // Id 11 is free. The second click sends both pending changes again, the update of id 2
            // and the insert.
            q->setFieldValue(QStringLiteral("id"), 11);
            f.B_Grava->click();
            // A failing QCOMPARE inside the lambda returns from the lambda alone and the test
            // would run on; this flag shows that the callback reached its end.
            verificou = true;
        };
        f.NovoRegistro(*q);
        QVERIFY(verificou);
        // The form and one error box; the corrected save adds no further dialog.
        QCOMPARE(gravador.registros.size(), 2);
        QCOMPARE(gravador.registros[1].classe, QStringLiteral("TF_Erro"));
        QCOMPARE(gravador.registros[1].mensagem.texto, QStringLiteral("Registro já cadastrado."));
        QVERIFY(F_Erro->mensagemTecnica().contains(QStringLiteral("duplicate key value")));
        QCOMPARE(f.result(), ResultadoModal::Cancel);
        QCOMPARE(nomeNoBanco(2), QStringLiteral("Alterado"));
        QCOMPARE(nomeNoBanco(11), QStringLiteral("Duplicado"));
        QCOMPARE(linhas(), 4);
        QVERIFY(!q->updatesPending());
    }

    // OnCommit runs after the changes are written and before they are committed, so an exception
    // thrown there must undo them. The form is not presented here: MainTable is set by hand, and
    // the error reaches the caller of Grava() instead of a dialog.
    void falhaNoOnCommit()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        f.OnCommit = [](bool) { throw Erro(QStringLiteral("Falha depois de gravar")); };
        q->moveTo(0);
        f.MainTable = q.get();
        f.Altera();
        q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Novo nome"));
        QVERIFY_THROWS_EXCEPTION(Erro, f.Grava());
        // The database keeps the old name while the query still holds the new one as a pending
        // edit, ready for another attempt.
        QCOMPARE(nomeNoBanco(1), QStringLiteral("Um"));
        QCOMPARE(q->state(), TQuery::Estado::Edicao);
        QVERIFY(q->updatesPending());
        QVERIFY(!emTransacao(TDataModule_Library::banco()));
    }

    void excluiRegistro_data()
    {
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("excluiu");

        // Without a question, retorno takes the place of the user's answer, and among the values
        // tried 6 (Yes) alone deletes; 1, the code of OK, does not.
        QTest::newRow("sem pergunta, 6") << false << 6 << 0 << true;
        QTest::newRow("sem pergunta, 7") << false << 7 << 0 << false;
        QTest::newRow("sem pergunta, 1") << false << 1 << 0 << false;
        QTest::newRow("sem pergunta, 2") << false << 2 << 0 << false;
        QTest::newRow("sem pergunta, 0") << false << 0 << 0 << false;
        // With a question, the answer decides and retorno is ignored: retorno 0 with answer 6
        // deletes, and retorno 6 with answer 7 does not.
        QTest::newRow("pergunta, sim") << true << 0 << 6 << true;
        QTest::newRow("pergunta, nao") << true << 6 << 7 << false;
    }

    void excluiRegistro()
    {
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(int, resposta);
        QFETCH(bool, excluiu);
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        QList<bool> commits;
        f.OnCommit = [&](bool exclusao) { commits << exclusao; };
        ApresentadorGravador gravador;
        // The scripted answer for the confirmation. In the rows without a question it is 0 and
        // goes unused, as the count of presented dialogs below confirms.
        gravador.respostas = {resposta};
        q->moveTo(0);
        f.ExcluiRegistro(*q, pergunta, retorno);
        QCOMPARE(gravador.registros.size(), pergunta ? 1 : 0);
        if (pergunta) {
            QCOMPARE(gravador.registros[0].objeto, QStringLiteral("Confirmacao"));
            QCOMPARE(gravador.registros[0].mensagem.texto, QStringLiteral("Deseja excluir registro?"));
            QCOMPARE(gravador.registros[0].mensagem.botoes, (QList<int>{ResultadoModal::Yes, ResultadoModal::No}));
        }
        QCOMPARE(linhas(), excluiu ? 2 : 3);
        QCOMPARE(q->recordCount(), excluiu ? 2 : 3);
        // A deletion reports true to OnCommit; a refused one does not call it at all.
        QCOMPARE(commits, excluiu ? QList<bool>{true} : QList<bool>{});
        QVERIFY(!q->updatesPending());
    }

    void falhaAoExcluir()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        q->moveTo(2); // referenced by tst_filho
        // The form is not running here, so the server's refusal leaves ExcluiRegistro as an
        // exception. The row must also return to the query: three records and nothing pending, or
        // a later save would try the deletion again.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, f.ExcluiRegistro(*q, false, ResultadoModal::Yes));
        QCOMPARE(linhas(), 3);
        QCOMPARE(q->recordCount(), 3);
        QVERIFY(!q->updatesPending());
        QVERIFY(!emTransacao(TDataModule_Library::banco()));
    }

    // Inside a transaction that someone else holds open (a reading that owns it), a save and a
    // deletion are still all or nothing: a failure on the third change leaves none of the three,
    // the owner's own work and transaction go on, and the corrected save goes through.
    void gravaEExcluiEmTransacaoAberta()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        const QSqlDatabase db = TDataModule_Library::banco();
        // Queries through the module's connection, which sees the uncommitted work of the open
        // transaction. The helpers that go through m_banco are used after the rollback at the end.
        const auto naSessao = [&](const QString &sql) { return Consulta::valorUnico(db, sql).toString(); };
        Transacao externa(db);
        // The owner's own work, done before the form's save. It must survive the failed save,
        // which a rollback of the whole transaction would not allow.
        Consulta(db, QStringLiteral("update varno.tst_registro set valor = 9 where id = 3")).executa();
        // Changes one and two: rows 0 and 1 are ids 1 and 2. Both are valid and sit ahead of the
        // failing insert.
        for (const auto &[linha, nome] : {std::pair{0, "Um alterado"}, std::pair{1, "Dois alterado"}}) {
            q->moveTo(linha);
            q->edit();
            q->setFieldValue(QStringLiteral("nome"), QString::fromUtf8(nome));
            q->post();
        }
        q->append();
        // Change three, a duplicate of id 1.
        q->setFieldValue(QStringLiteral("id"), 1);
        q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Duplicado"));
        f.MainTable = q.get();
        QVERIFY_THROWS_EXCEPTION(ErroBanco, f.Grava());
        QVERIFY(emTransacao(db));
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back, at least to a savepoint. That this select answers at all, with the old names,
        // shows the form undid its own part and left the transaction usable.
        QCOMPARE(naSessao(QStringLiteral("select string_agg(nome, ',' order by id) from varno.tst_registro")),
                 QStringLiteral("Um,Dois,Tres"));
        QCOMPARE(naSessao(QStringLiteral("select valor from varno.tst_registro where id = 3")), QStringLiteral("9.000"));
        QVERIFY(q->updatesPending());

        // Only the failing key is corrected; the two updates are still pending and go out with it.
        q->setFieldValue(QStringLiteral("id"), 12);
        f.Grava();
        QCOMPARE(naSessao(QStringLiteral("select string_agg(nome, ',' order by id) from varno.tst_registro")),
                 QStringLiteral("Um alterado,Dois alterado,Tres,Duplicado"));

        // The handler writes a row of its own and then fails. The result "1,2,3,12" shows both
        // halves undone: id 1 is back and id 20 is gone.
        f.OnCommit = [&](bool) {
            Consulta(db, QStringLiteral("insert into varno.tst_registro values (20, 'Vinte', 1)")).executa();
            throw Erro(QStringLiteral("Falha depois de excluir"));
        };
        q->moveTo(0);
        QVERIFY_THROWS_EXCEPTION(Erro, f.ExcluiRegistro(*q, false, ResultadoModal::Yes));
        QVERIFY(emTransacao(db));
        QCOMPARE(naSessao(QStringLiteral("select string_agg(id::text, ',' order by id) from varno.tst_registro")),
                 QStringLiteral("1,2,3,12"));
        // The owner's rollback also discards the save that succeeded, which proves that Grava()
        // did not commit a transaction it had not opened.
        externa.rollback();
        QCOMPARE(nomeNoBanco(1), QStringLiteral("Um"));
        QCOMPARE(linhas(), 3);
    }

    // Closing asks IDS_1 only when something changed; Cancel keeps the form open and the data
    // untouched, No discards, Yes saves.
    void fechamento_data()
    {
        QTest::addColumn<bool>("altera");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<bool>("gravou");

        // A new record that nobody filled in counts as unchanged, so the form closes without
        // asking and the answer 0 is not used.
        QTest::newRow("sem alteracao") << false << 0 << true << false;
        QTest::newRow("cancelar") << true << int(ResultadoModal::Cancel) << false << false;
        QTest::newRow("nao") << true << int(ResultadoModal::No) << true << false;
        QTest::newRow("sim") << true << int(ResultadoModal::Yes) << true << true;
    }

    void fechamento()
    {
        QFETCH(bool, altera);
        QFETCH(int, resposta);
        QFETCH(bool, fechou);
        QFETCH(bool, gravou);
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        ApresentadorGravador gravador;
        gravador.respostas = {resposta};
        bool aberto = false;
        // Called for the form and again for the question that opens on top of it; the question is
        // left to the scripted answer.
        gravador.aoApresentar = [&](QDialog &d) {
            if (&d != &f)
                return;
            if (altera) {
                q->setFieldValue(QStringLiteral("id"), 30);
                q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Trinta"));
            }
            f.B_Sair->click();
            // Read right after the click, because the done() below sets a result and would hide
            // that the form had stayed open.
            aberto = d.result() == ResultadoModal::Nenhum;
            if (aberto) {
                QCOMPARE(q->state(), TQuery::Estado::Insercao);
                QCOMPARE(q->fieldValue(QStringLiteral("nome")).toString(), QStringLiteral("Trinta"));
                // Ends the modal loop in the Cancel case. The checks after NovoRegistro still
                // expect three records and nothing pending, so closing this way drops the unsaved
                // insert.
                d.done(ResultadoModal::Cancel);
            }
        };
        f.NovoRegistro(*q);
        QCOMPARE(aberto, !fechou);
        // One record for the form and a second for the question.
        QCOMPARE(gravador.registros.size(), altera ? 2 : 1);
        if (altera)
            QCOMPARE(gravador.registros[1].mensagem.texto, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(linhas(), gravou ? 4 : 3);
        QCOMPARE(q->state(), TQuery::Estado::Navegacao);
        QCOMPARE(q->recordCount(), gravou ? 4 : 3);
        QVERIFY(!q->updatesPending());
    }

    void consultaRegistro()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        // Disabled before the call, so that a form which simply enabled everything afterwards
        // would fail: Grava1 must come back disabled while the others come back enabled.
        f.Grava1->setEnabled(false);
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &) {
            QVERIFY(!f.B_Grava->isEnabled());
            QVERIFY(!f.B_Novo->isEnabled());
            QVERIFY(!f.Grava1->isEnabled());
            QVERIFY(!f.Novo1->isEnabled());
            QCOMPARE(q->state(), TQuery::Estado::Navegacao);
        };
        f.ConsultaRegistro(*q);
        QCOMPARE(gravador.registros.size(), 1);
        QVERIFY(f.B_Grava->isEnabled());
        QVERIFY(f.B_Novo->isEnabled());
        QVERIFY(!f.Grava1->isEnabled());
        QVERIFY(f.Novo1->isEnabled());
    }

    // Without update permission every button and menu item but the exit ones is disabled and
    // every grid read-only (subclasses left alone); the next insert gives back the exact states.
    void modoSomenteLeitura()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        // One button and one menu item start disabled, so the snapshot can tell restoring the old
        // states from enabling everything.
        f.B_Extra->setEnabled(false);
        f.Extra1->setEnabled(false);
        const QMap<QString, QString> antes = estados(f);
        ApresentadorGravador gravador;
        permissoes(0, 1, 0);
        auto verificaSomenteLeitura = [&](QDialog &d) {
            QVERIFY(ativa(&d));
            // Polled, since the lock need not be in place the moment the window becomes active.
            QTRY_VERIFY(f.SavedObjectsCount > 0);
            QVERIFY(f.NO_Update);
            for (QToolButton *b : {f.B_Novo, f.B_Grava, f.B_Extra})
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            for (QAction *a : {f.Novo1, f.Grava1, f.Adiciona1, f.Modifica1, f.Exclui1, f.Extra1})
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            QVERIFY(f.B_Sair->isEnabled());
            QVERIFY(f.Sair1->isEnabled());
            // The lock leaves the derived button alone although it is also a QToolButton.
            QVERIFY(f.Derivado->isEnabled());
            QCOMPARE(f.Grade->editTriggers(), QAbstractItemView::NoEditTriggers);
            // While locked, the form's OnShow is empty and kept in the first saved entry. The
            // later insert has to put it back, which the rise of exibicoes by one confirms.
            QVERIFY(!f.OnShow);
            QVERIFY(f.SavedObjects.at(0).OnShow);
            // Changes the record in spite of the lock, so that leaving would normally ask. The
            // form must close without a question and drop the value; id 1 still reads "Um" at the
            // end.
            q->setFieldValue(QStringLiteral("nome"), QStringLiteral("Sem permissão"));
            f.B_Sair->click(); // no question for a user without update permission
            QCOMPARE(d.result(), ResultadoModal::Cancel);
        };
        q->moveTo(0);
        gravador.aoApresentar = verificaSomenteLeitura;
        f.AlteraRegistro(*q);
        q->moveTo(1);
        // The form is already locked here. Saving the states a second time would keep "off" for
        // everything and lose the originals.
        f.AlteraRegistro(*q); // read-only twice: the states kept are still the original ones
        QCOMPARE(gravador.registros.size(), 2);
        QCOMPARE(q->state(), TQuery::Estado::Navegacao);
        QVERIFY(!q->updatesPending());

        permissoes(0, 0, 0);
        const int exibicoes = f.exibicoes;
        gravador.aoApresentar = [&](QDialog &d) {
            // The states are back before the window is shown, and they are compared again after
            // ativa() because showing the form runs its handlers.
            QCOMPARE(f.SavedObjectsCount, 0);
            QVERIFY(f.OnShow);
            QCOMPARE(estados(f), antes);
            QVERIFY(ativa(&d));
            QCOMPARE(f.exibicoes, exibicoes + 1);
            QCOMPARE(estados(f), antes);
            d.done(ResultadoModal::Cancel);
        };
        f.NovoRegistro(*q);
        QCOMPARE(nomeNoBanco(1), QStringLiteral("Um"));
    }

    // The focused field's exit handler runs exactly once before a save, and the focus comes back.
    void executaOnExit()
    {
        TF_TesteDetalhe f;
        const auto q = abreQuery();
        // Stays at -1 if OnCommit does not run, which no real count can equal.
        int saidasNoCommit = -1;
        f.OnCommit = [&](bool) { saidasNoCommit = f.saidasNome; };
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            if (&d != &f)
                return;
            QVERIFY(ativa(&d));
            QTRY_VERIFY(f.Edit_Id->hasFocus()); // FirstTabField
            QTest::keyClicks(f.Edit_Id, QStringLiteral("40"));
            // Moving the focus away runs the handler of Edit_Id, which writes 40 to the record;
            // the row stored under id 40 at the end depends on it.
            f.Edit_Nome->setFocus();
            QTRY_VERIFY(f.Edit_Nome->hasFocus());
            QTest::keyClicks(f.Edit_Nome, QStringLiteral("Quarenta"));

            // The text reaches the record although the user has not left the field, and the focus
            // is in the same field afterwards.
            f.ExecutaOnExit();
            QCOMPARE(f.saidasNome, 1);
            QVERIFY(f.Edit_Nome->hasFocus());
            QCOMPARE(q->fieldValue(QStringLiteral("nome")).toString(), QStringLiteral("Quarenta"));

            // A failing handler: the error goes on, the handler stays attached, the focus returns.
            f.falharSaida = true;
            QVERIFY_THROWS_EXCEPTION(Erro, f.ExecutaOnExit());
            QCOMPARE(f.saidasNome, 2);
            QVERIFY(f.Edit_Nome->hasFocus());
            f.falharSaida = false;

            // B_Novo saves the current record and starts another. The handler count seen in
            // OnCommit is 3: one good run, one failed run and this one. A second run caused by
            // moving the focus would make it 4.
            f.B_Novo->click();
            QCOMPARE(saidasNoCommit, 3);
            QCOMPARE(q->state(), TQuery::Estado::Insercao);
            QTRY_VERIFY(f.Edit_Id->hasFocus());
            QCOMPARE(f.Edit_Nome->text(), QString());
            // Abandons the second, empty insert; the record with id 40 was committed by the click
            // above.
            d.done(ResultadoModal::Cancel);
        };
        f.NovoRegistro(*q);
        QCOMPARE(nomeNoBanco(40), QStringLiteral("Quarenta"));
        QCOMPARE(gravador.registros.size(), 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TstDetailGrid5)
#include "tst_detailgrid5.moc"
