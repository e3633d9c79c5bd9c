// desossa-host: plays the plant's desktop program. It opens the plant database, prepares the
// session as the plant's program does (role, formats, company), writes the connection
// parameters into the session table, loads the production-entry module and calls its exports.
#include "estornocaptura.h"
#include "retornocaptura.h"
#include "hostconfig.h"
#include "janelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, bool);
using LibExitFn = void (*)();

int falha(const QString &mensagem)
{
    std::fprintf(stderr, "desossa-host: %s\n", qPrintable(mensagem));
    return 1;
}

bool executa(QSqlDatabase &banco, const QString &sql, const QVariantList &valores, QString &erro)
{
    QSqlQuery q(banco);
    bool ok;
    if (valores.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < valores.size(); ++i)
            q.bindValue(i, valores.at(i));
        ok = ok && q.exec();
    }
    if (!ok) {
        erro = q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText();
        return false;
    }
    return true;
}

// The module's role is taken inside one transaction: the server checks its password and lets
// this session set the role; the membership ends with the transaction, the role stays set.
bool habilitaPapel(QSqlDatabase &banco, const ConfiguracaoHost &config, QString &erro)
{
    if (!banco.transaction()) {
        erro = banco.lastError().text();
        return false;
    }
    if (executa(banco, QStringLiteral("select varno.habilita_papel('varno_user', ?)"), {config.senhaPapel}, erro)
        && executa(banco, QStringLiteral("set role varno_user"), {}, erro) && banco.commit())
        return true;
    if (erro.isEmpty())
        erro = banco.lastError().text();
    banco.rollback();
    return false;
}

// What the plant's program does after its login: enable the module's role, set the session
// formats and the company, and hand the connection parameters over through the session table.
bool preparaSessao(QSqlDatabase &banco, const ConfiguracaoHost &config, QString &erro)
{
    return habilitaPapel(banco, config, erro)
           && executa(banco, QStringLiteral("select varno.set_nls_parameters()"), {}, erro)
           && executa(banco, QStringLiteral("select varno.pkg_varno__set_empresa(?)"), {config.empresa}, erro)
           && executa(banco, QStringLiteral("delete from varno.varno_session where name like '*BDE*%'"), {}, erro)
           && executa(banco,
                      QStringLiteral("insert into varno.varno_session (name, c_value, n_value) values "
                                     "('*BDE*DEFAULT COMPANY', ?, 1), ('*BDE*LANGUAGE', ?, 2), "
                                     "('*BDE*USER NAME', ?, 3), ('*BDE*DATABASE NAME', ?, 4)"),
                      {QString::number(config.empresa), QString::number(config.idioma), config.usuario,
                       config.banco},
                      erro);
}

// The window in front: the active modal one, else the first visible top-level window.
QWidget *janelaDaFrente()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return w;
    return nullptr;
}

bool salvaJanela(QWidget *janela, const QString &arquivo)
{
    if (!janela) {
        std::fprintf(stderr, "desossa-host: no window to capture\n");
        return false;
    }
    if (!janela->grab().save(arquivo)) {
        std::fprintf(stderr, "desossa-host: could not write %s\n", qPrintable(arquivo));
        return false;
    }
    std::printf("desossa-host: window \"%s\" saved to %s\n", qPrintable(janela->windowTitle()), qPrintable(arquivo));
    std::fflush(stdout);
    return true;
}

// The verdict of a scripted run (a capture, the labels read): the modal board ends its own event
// loop, whose result is the board's, so the run's is kept here for the host's exit status.
int resultadoRoteiro = 0;

void fechaTudo(int resultado)
{
    resultadoRoteiro = std::max(resultadoRoteiro, resultado);
    QTimer::singleShot(0, qApp, [resultado] {
        if (resultado != 0)
            QApplication::exit(resultado);
        // Only the windows on screen: a hidden dialog of the module may ask before it closes.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    });
}

// The confirmations the headless run makes at the station before it renders it.
constexpr int ConfirmacoesCaptura = 2;

// The station window of the module (its objectName).
const QString NomeEstacao = QStringLiteral("F_PesagemDesossaDetalhe");

// Ctrl+F10 while the weighing station is in front: the second copy of the label of the grid's
// current weighing (the station's own keys leave Ctrl+F10 to the host).
class AtalhoSegundaVia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            QWidget *estacao = QApplication::activeModalWidget();
            if (tecla->key() == Qt::Key_F10 && tecla->modifiers() == Qt::ControlModifier && estacao
                && estacao->objectName() == NomeEstacao) {
                QMetaObject::invokeMethod(estacao, "SegundaViaEtiqueta", Qt::QueuedConnection);
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

// The second copy of the headless run: who asks for it and the answers given to its dialogs.
struct SegundaViaCaptura {
    QString usuario;
    QString senha;
    QString motivo;
    QString caixa;             // the box, as the reason dialog shows it
    QString captura;           // PNG of the reason dialog as answered
    QSet<QString> respondidos; // each dialog is answered once; shown again, it is closed
    bool ativa = true;
    bool falhou = false;
};

// Answers the dialogs of the second copy as the supervisor at the station does: the login, then
// the reason; any other dialog of the module (a refusal, a printing problem) is reported and
// closed, and the run fails.
void respondeSegundaVia(const std::shared_ptr<SegundaViaCaptura> &via)
{
    if (!via->ativa)
        return;
    QWidget *janela = QApplication::activeModalWidget();
    if (janela && janela->objectName() != NomeEstacao) {
        const QString nome = janela->objectName();
        auto *ok = janela->findChild<QAbstractButton *>(QStringLiteral("SpeedButton2"));
        if (nome == u"F_VerificaSenha" && ok && !via->respondidos.contains(nome)) {
            via->respondidos.insert(nome);
            janela->findChild<QLineEdit *>(QStringLiteral("Usuario"))->setText(via->usuario);
            janela->findChild<QLineEdit *>(QStringLiteral("Senha"))->setText(via->senha);
            ok->click();
        } else if (nome == u"F_Impressao2Via" && ok && !via->respondidos.contains(nome)) {
            via->respondidos.insert(nome);
            if (auto *caixa = janela->findChild<QLabel *>(QStringLiteral("NUMERO_CAIXA")))
                via->caixa = caixa->text();
            auto *motivo = janela->findChild<QLineEdit *>(QStringLiteral("edtMotivo"));
            motivo->setText(via->motivo);
            // Enter in the field shows the reason's description, as the operator sees it.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(motivo, &enter);
            if (!via->captura.isEmpty())
                salvaJanela(janela, via->captura);
            ok->click();
        } else if (auto *dialogo = qobject_cast<QDialog *>(janela)) {
            std::fprintf(stderr, "desossa-host: second copy: %s\n", qPrintable(TextoDaJanela(janela)));
            via->falhou = true;
            dialogo->reject();
        }
    }
    QTimer::singleShot(50, qApp, [via] { respondeSegundaVia(via); });
}

// The second copy of the label of the station grid's last weighing (the order's first of the
// day) through the label worker; everything is closed once the worker has ended.
void segundaViaNaEstacao(QWidget *estacao, const std::shared_ptr<SegundaViaCaptura> &via)
{
    auto *grade = estacao->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    if (!grade || !grade->model() || grade->model()->rowCount() == 0) {
        std::fprintf(stderr, "desossa-host: the station has no weighing to copy the label of\n");
        fechaTudo(1);
        return;
    }
    grade->setCurrentIndex(grade->model()->index(grade->model()->rowCount() - 1, 0));
    QTimer::singleShot(0, qApp, [via] { respondeSegundaVia(via); });
    QThread *trabalhador = nullptr;
    QMetaObject::invokeMethod(estacao, "SegundaViaEtiqueta", Qt::DirectConnection,
                              Q_RETURN_ARG(QThread *, trabalhador));
    if (!trabalhador) {
        via->ativa = false;
        std::fprintf(stderr, "desossa-host: the second copy was not printed\n");
        fechaTudo(1);
        return;
    }
    QObject::connect(trabalhador, &QObject::destroyed, qApp, [via] {
        via->ativa = false;
        if (!via->falhou)
            std::printf("desossa-host: second copy of box %s (reason %s) printed through the label worker\n",
                        qPrintable(via->caixa), qPrintable(via->motivo));
        std::fflush(stdout);
        fechaTudo(via->falhou ? 1 : 0);
    });
}

// Polls the station: each time the scale's stable weight is offered for confirmation ("F5 -
// &Confirma" enabled on a new weight) it presses F5, as the operator does; once the pieces are
// registered ("Peso Confirmado!" shown after the last one) it renders the station; gives up after a
// while.
void capturaEstacaoComPeso(const QString &arquivoEstacao, const std::shared_ptr<SegundaViaCaptura> &via,
                           int tentativas, int confirmadas = 0)
{
    QWidget *estacao = QApplication::activeModalWidget();
    auto *confirma = estacao ? estacao->findChild<QAbstractButton *>(QStringLiteral("B_Confirma")) : nullptr;
    auto *confirmado = estacao ? estacao->findChild<QLabel *>(QStringLiteral("Label28")) : nullptr;
    if (confirmadas == ConfirmacoesCaptura && confirmado && confirmado->isVisible()) {
        if (!salvaJanela(estacao, arquivoEstacao))
            fechaTudo(1);
        else if (via) {
            const QFileInfo arquivo(arquivoEstacao);
            via->captura = arquivo.dir().filePath(arquivo.completeBaseName() + QStringLiteral("-segunda-via.png"));
            segundaViaNaEstacao(estacao, via);
        }
        else
            fechaTudo(0);
        return;
    }
    if (confirmadas < ConfirmacoesCaptura && confirma && confirma->isEnabled()) {
        confirma->click();
        ++confirmadas;
        std::printf("desossa-host: weighing %d confirmed at the station\n", confirmadas);
        std::fflush(stdout);
    }
    if (tentativas == 0) {
        std::fprintf(stderr, "desossa-host: the station registered %d of %d weighings of the scale\n", confirmadas,
                     ConfirmacoesCaptura);
        fechaTudo(1);
        return;
    }
    QTimer::singleShot(50, qApp, [arquivoEstacao, via, tentativas, confirmadas] {
        capturaEstacaoComPeso(arquivoEstacao, via, tentativas - 1, confirmadas);
    });
}

// Renders the window in front to a PNG. With a station file, then presses "I&niciar" on the
// board (the station of the selected order), chooses the scale as the form of entry, leaves the
// confirmation to the operator (automatic weighing off), opens the weighing with F1, names the
// product when one is given (the product field, then leaving it), confirms the scale's stable
// weights with F5 and renders the station once they are registered; with a second copy asked
// for, prints it from the station. Everything is closed afterwards.
void agendaCaptura(const QString &arquivo, const QString &arquivoEstacao, const QString &produto, int atrasoMs,
                   const std::shared_ptr<SegundaViaCaptura> &via)
{
    QTimer::singleShot(atrasoMs, qApp, [arquivo, arquivoEstacao, produto, atrasoMs, via] {
        QWidget *quadro = janelaDaFrente();
        if (!arquivo.isEmpty() && !salvaJanela(quadro, arquivo)) {
            fechaTudo(1);
            return;
        }
        if (arquivoEstacao.isEmpty()) {
            fechaTudo(0);
            return;
        }
        auto *iniciar = quadro ? quadro->findChild<QAbstractButton *>(QStringLiteral("btnIniciar")) : nullptr;
        if (!iniciar || !iniciar->isEnabled()) {
            std::fprintf(stderr, "desossa-host: the board has no order to start\n");
            fechaTudo(1);
            return;
        }
        // Runs inside the station's modal loop.
        QTimer::singleShot(0, qApp, [arquivoEstacao, produto, atrasoMs, via] {
            QWidget *estacao = QApplication::activeModalWidget();
            if (!estacao) {
                std::fprintf(stderr, "desossa-host: the station did not open\n");
                fechaTudo(1);
                return;
            }
            auto *balanca = estacao->findChild<QAbstractButton *>(QStringLiteral("cxRadioGroup10"));
            if (balanca && balanca->isEnabled() && !balanca->isChecked())
                balanca->click();
            auto *automatica = estacao->findChild<QAbstractButton *>(QStringLiteral("CheckBox1"));
            if (automatica && automatica->isEnabled() && automatica->isChecked())
                automatica->click();
            auto *f1 = estacao->findChild<QAbstractButton *>(QStringLiteral("SpeedButton10"));
            if (f1 && f1->isEnabled())
                f1->click();
            auto *campoProduto = estacao->findChild<QLineEdit *>(QStringLiteral("Edit3"));
            if (!produto.isEmpty() && campoProduto && !campoProduto->isReadOnly()) {
                campoProduto->setText(produto);
                QMetaObject::invokeMethod(estacao, "Edit3Exit");
            }
            const int tentativas = qMax(1, 60 * atrasoMs / 50);
            capturaEstacaoComPeso(arquivoEstacao, via, tentativas);
        });
        iniciar->click(); // the station runs its own modal loop until it is closed
    });
}

// ---- labels read at a line's station ----

struct Leituras {
    QStringList passos;  // "FORM:LABEL"
    QString arquivo;
    int passo = 0;       // the reading under way
    bool lida = false;   // its label was handed to the station
    int tentativas = 0;  // polls left
    QPointer<QWidget> estacao;
    bool terminou = false;
    QString estorno;         // a label to reverse afterwards, then the last weighing
    QString capturaEstorno;
    QString retorno;         // a consumed box to weigh a return from afterwards, with its tare
    QString taraRetorno;
    QString capturaRetorno;
};

// What the headless run does at the station after its readings: a reversal, then a return.
void depoisDasLeituras(QWidget *estacao, const std::shared_ptr<Leituras> &l)
{
    const auto retorno = [estacao, l](bool ok) {
        if (!ok || l->retorno.isEmpty()) {
            fechaTudo(ok ? 0 : 1);
            return;
        }
        retornaNaEstacao(estacao, l->retorno, l->taraRetorno, l->capturaRetorno,
                         [](bool feito) { fechaTudo(feito ? 0 : 1); });
    };
    if (l->estorno.isEmpty())
        retorno(true);
    else
        estornaNaEstacao(estacao, l->estorno, l->capturaEstorno, retorno);
}

// A message of the module in front of the station: it is told and closed, and the run fails.
void fechaMensagem(QWidget *frente)
{
    std::fprintf(stderr, "desossa-host: the station said: %s\n", qPrintable(TextoDaJanela(frente)));
    frente->close();
}

// Reads each label as the operator does (the form of entry chosen, the label typed in the label
// field), presses F5 on the scale's stable weight for a piece weighed at the station, waits for
// "Peso Confirmado!" and goes on; renders the station after the last one.
void executaLeituras(const std::shared_ptr<Leituras> &l)
{
    if (l->terminou)
        return;
    const auto proxima = [l] { QTimer::singleShot(50, qApp, [l] { executaLeituras(l); }); };
    QWidget *frente = QApplication::activeModalWidget();
    if (!l->estacao && frente && frente->findChild<QLabel *>(QStringLiteral("Label28")))
        l->estacao = frente;
    QWidget *estacao = l->estacao;
    if (estacao && frente && frente != estacao) {
        fechaMensagem(frente);
        l->terminou = true;
        fechaTudo(1);
        return;
    }
    if (l->tentativas-- == 0 || (!estacao && l->lida)) {
        std::fprintf(stderr, "desossa-host: the station registered %d of %d labels\n", int(l->passo),
                     int(l->passos.size()));
        l->terminou = true;
        fechaTudo(1);
        return;
    }
    if (!estacao)
        return proxima(); // the station is not in front yet
    auto *confirmado = estacao->findChild<QLabel *>(QStringLiteral("Label28"));
    const QString passo = l->passos.value(l->passo);
    const QChar forma = passo.at(0);
    const QString etiqueta = passo.mid(2);
    // The next poll is set before the station acts: a message it shows meanwhile is seen.
    proxima();
    if (!l->lida) {
        auto *radio = estacao->findChild<QAbstractButton *>(
            QStringLiteral("cxRadioGroup1%1").arg(forma == u'A' ? 3 : 2));
        if (radio && !radio->isChecked())
            radio->click();
        auto *automatica = estacao->findChild<QAbstractButton *>(QStringLiteral("CheckBox1"));
        if (automatica && automatica->isEnabled() && automatica->isChecked())
            automatica->click();
        auto *manual = estacao->findChild<QAbstractButton *>(QStringLiteral("CheckBox2"));
        if (manual && manual->isVisible() && !manual->isChecked())
            manual->click();
        confirmado->hide();
        l->lida = true;
        std::printf("desossa-host: label %s read at the station\n", qPrintable(etiqueta));
        std::fflush(stdout);
        if (auto *campo = estacao->findChild<QLineEdit *>(QStringLiteral("Edit6"))) {
            campo->setText(etiqueta);
            QMetaObject::invokeMethod(estacao, "Edit6Exit");
        }
    } else if (confirmado->isVisible()) {
        std::printf("desossa-host: label %s registered\n", qPrintable(etiqueta));
        std::fflush(stdout);
        l->lida = false;
        if (++l->passo == l->passos.size()) {
            l->terminou = true;
            if (!salvaJanela(estacao, l->arquivo))
                fechaTudo(1);
            else
                depoisDasLeituras(estacao, l);
        }
    } else if (forma == u'A') {
        auto *confirma = estacao->findChild<QAbstractButton *>(QStringLiteral("B_Confirma"));
        if (confirma && confirma->isEnabled())
            confirma->click();
    }
}

// Chooses the line on the board, presses "I&niciar" for its order and reads the labels.
void agendaLeituras(const ConfiguracaoHost &config)
{
    auto l = std::make_shared<Leituras>();
    l->passos = config.leituras;
    l->arquivo = config.capturaLeituras;
    l->estorno = config.etiquetaEstorno;
    l->capturaEstorno = config.capturaEstorno;
    l->retorno = config.etiquetaRetorno;
    l->taraRetorno = config.taraRetorno;
    l->capturaRetorno = config.capturaRetorno;
    l->tentativas = qMax(1, 90 * config.atrasoCapturaMs / 50);
    const QString linha = config.linhaLeituras;
    QTimer::singleShot(config.atrasoCapturaMs, qApp, [l, linha] {
        QWidget *quadro = janelaDaFrente();
        auto *linhas = quadro ? quadro->findChild<QComboBox *>(QStringLiteral("DBLookupComboBox2")) : nullptr;
        const int indice = linhas ? linhas->findText(linha) : -1;
        if (indice < 0) {
            std::fprintf(stderr, "desossa-host: the board has no line %s\n", qPrintable(linha));
            fechaTudo(1);
            return;
        }
        linhas->setCurrentIndex(indice);
        emit linhas->activated(indice);
        auto *iniciar = quadro->findChild<QAbstractButton *>(QStringLiteral("btnIniciar"));
        if (!iniciar || !iniciar->isEnabled()) {
            std::fprintf(stderr, "desossa-host: the line %s has no order to start\n", qPrintable(linha));
            fechaTudo(1);
            return;
        }
        QTimer::singleShot(0, qApp, [l] { executaLeituras(l); });
        iniciar->click();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("desossa-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("Entrada Produção"));

    ConfiguracaoHost config;
    QString erro;
    if (!leConfiguracao(QApplication::arguments(), config, erro))
        return falha(erro);
    if (!config.arquivoConfiguracao.isEmpty())
        qputenv("DESOSSA_SETTINGS", QFileInfo(config.arquivoConfiguracao).absoluteFilePath().toLocal8Bit());

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("host"));
    banco.setHostName(config.host);
    banco.setPort(config.porta);
    banco.setDatabaseName(config.banco);
    banco.setUserName(config.usuario);
    banco.setPassword(config.senha);
    if (!banco.open())
        return falha(QStringLiteral("cannot open the plant database %1 as %2: %3")
                         .arg(config.banco, config.usuario, banco.lastError().text()));
    if (!preparaSessao(banco, config, erro))
        return falha(QStringLiteral("cannot prepare the database session: %1").arg(erro));

    QLibrary modulo(config.modulo);
    if (!modulo.load())
        return falha(QStringLiteral("cannot load the module: %1").arg(modulo.errorString()));
    auto dbSync = reinterpret_cast<DBSyncFn>(modulo.resolve("DBSync"));
    auto exF = reinterpret_cast<ExFn>(modulo.resolve("Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(modulo.resolve("LibExit"));
    if (!dbSync || !exF || !libExit)
        return falha(QStringLiteral("the module %1 lacks its exports").arg(config.modulo));

    AtalhoSegundaVia atalho;
    app.installEventFilter(&atalho);
    int resultado = 0;
    try {
        dbSync(nullptr, &banco, nullptr);
        if (!config.leituras.isEmpty()) {
            agendaLeituras(config);
        } else if (!config.captura.isEmpty() || !config.capturaEstacao.isEmpty()) {
            std::shared_ptr<SegundaViaCaptura> via;
            if (!config.usuarioSegundaVia.isEmpty()) {
                via = std::make_shared<SegundaViaCaptura>();
                via->usuario = config.usuarioSegundaVia;
                via->senha = config.senhaSegundaVia;
                via->motivo = config.motivoSegundaVia;
            }
            agendaCaptura(config.captura, config.capturaEstacao, config.produtoEstacao, config.atrasoCapturaMs, via);
        } else {
            std::printf("desossa-host: Ctrl+F10 at the weighing station prints a second copy of the label of the "
                        "grid's current weighing\n");
            std::fflush(stdout);
        }
        exF(nullptr, config.modal);
        if (!config.modal)
            resultado = QApplication::exec();
        libExit();
    } catch (const std::exception &e) {
        resultado = falha(QString::fromUtf8(e.what()));
    }
    modulo.unload();
    banco.close();
    return resultado != 0 ? resultado : resultadoRoteiro;
}
