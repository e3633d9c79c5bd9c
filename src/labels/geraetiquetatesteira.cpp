/*
 * Prints box labels on background threads, one worker per request, each with a database session of
 * its own. CriarEtq checks the request on the caller's thread and starts the worker; run then
 * takes the shared printing lock, unless the label uses the spool, opens the session and goes
 * through the requested quantity label by label. Messages travel to the user-interface thread and
 * hold the worker until they are closed. EncerraTodos is the shutdown path: it asks the workers to
 * stop, waits within one time limit and returns what was not printed or not shown.
 */
#include "geraetiquetaproducao.h"

#include "forms/mensagens.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/plataforma.h"
#include "session/rotinas.h"
#include "session/transacao.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSemaphore>

#include <atomic>
#include <memory>
#include <utility>

TFixCriticalSection &SecaoCriticaEtiquetas()
{
    static TFixCriticalSection secao;
    return secao;
}

namespace {

// Only ever incremented, so the number it gives a worker's connection name is not reused.
std::atomic<int> g_trabalhadores{0};

// The workers started and not yet freed; touched on the user-interface thread only.
QList<QPointer<TGeraEtiquetaTesteira>> &trabalhadoresVivos()
{
    // A worker freed by deleteLater leaves a null QPointer here, so readers must test each entry.
    static QList<QPointer<TGeraEtiquetaTesteira>> lista;
    return lista;
}

// Releases the printing lock that a run holds and marks the run ended on every way out.
class FimExecucao {
public:
    explicit FimExecucao(std::atomic<bool> &terminado) : m_terminado(terminado) {}
    ~FimExecucao()
    {
        m_terminado.store(true);
        if (trava)
            SecaoCriticaEtiquetas().Leave();
    }
    // Stays false until the lock is really held; leaving a lock that was never entered would break
    // its count.
    bool trava = false;

private:
    std::atomic<bool> &m_terminado;
};

} // namespace

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &registro, bool etqInterna) : etiqueta(registro)
{
    // An internal label runs the loop once and carries its quantity apart: 5 requested gives
    // quantidadeEtiquetasInternas 5 and qtdEtiquetas 1.
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.parametrosAdicionais.clear();
        etiqueta.etiquetaInterna = false;
    }
    dataBaseNameThread = etiqueta.dataBaseName.trimmed();
    if (dataBaseNameThread.isEmpty())
        dataBaseNameThread = QStringLiteral("data_base");
    // Qt finds connections by name, so two workers sharing one would replace each other's session.
    m_nomeConexao = QStringLiteral("desossa_etiqueta_%1").arg(++g_trabalhadores);
    m_quantidade = qMax(etiqueta.qtdEtiquetas, 1);
    // Fixed before the thread starts, because the box number changes during the run and the
    // closing report may be built while the worker is still printing.
    m_resumo = QStringLiteral("Caixa %1, produto %2, layout %3")
                   .arg(etiqueta.numeroCaixa.isEmpty() ? QStringLiteral("(a numerar)") : etiqueta.numeroCaixa,
                        etiqueta.codigoProduto, TextoValor(etiqueta.idLayoutImpressao));
}

TGeraEtiquetaTesteira *TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta &etiqueta, bool etqInterna)
{
    auto *trabalhador = new TGeraEtiquetaTesteira(etiqueta, etqInterna);
    try {
        const QSqlDatabase origem = TDataModule_Library::banco(trabalhador->dataBaseNameThread);
        // The worker reads on a session of its own: what the caller has not committed yet, it
        // would not see.
        if (emTransacao(origem))
            throw Erro(QStringLiteral("A etiqueta só pode ser impressa depois de gravados os seus dados: "
                                      "há uma transação aberta na conexão %1.").arg(trabalhador->dataBaseNameThread));
        trabalhador->empresaConectada = Consulta::valorUnico(
            origem, QStringLiteral("select varno.pkg_varno__get_empresa() as empresa"));
        trabalhador->dataBaseNameThread = origem.connectionName();
    } catch (...) {
        // The thread has not started yet, so a plain delete is enough here.
        delete trabalhador;
        throw;
    }
    // Connected before start, so that even a very short run is freed. From then on the caller does
    // not own the pointer: it dies after the run, or in EncerraTodos.
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    trabalhadoresVivos().append(trabalhador);
    trabalhador->start();
    return trabalhador;
}

QStringList TGeraEtiquetaTesteira::EncerraTodos(int limiteMs)
{
    const QList<QPointer<TGeraEtiquetaTesteira>> lista = std::exchange(trabalhadoresVivos(), {});
    // All are asked to stop before the first wait, so they wind down in parallel.
    for (const QPointer<TGeraEtiquetaTesteira> &t : lista)
        if (t)
            t->requestInterruption();
    // One deadline for the whole list: three workers and a limit of 5000 ms wait 5 seconds at
    // most, not 15.
    const QDeadlineTimer prazo(limiteMs);
    QStringList relatos;
    for (const QPointer<TGeraEtiquetaTesteira> &t : lista) {
        if (!t)
            continue;
        if (!t->wait(prazo)) {
            // A QThread must not be destroyed while it runs, so this worker is reported and left
            // alive.
            relatos << t->relatoEncerramento(true);
            plataforma::fixaModuloNaMemoria();
            continue;
        }
        const QString relato = t->relatoEncerramento(false);
        if (!relato.isEmpty())
            relatos << relato;
        // The thread has ended, so its fields could be read above; deleting it now also drops its
        // queued messages and its pending deleteLater.
        delete t.data();
    }
    return relatos;
}

QString TGeraEtiquetaTesteira::relatoEncerramento(bool emAndamento) const
{
    if (emAndamento)
        return QStringLiteral("%1: a etiqueta ainda estava sendo impressa e pode não ter saído.").arg(m_resumo);
    QString relato;
    // iteracaoEtiquetas counts the labels begun: stopped during the second of 5, the report says 3
    // of 5.
    const int naoImpressas = m_quantidade - etiqueta.iteracaoEtiquetas;
    if (naoImpressas > 0)
        relato = QStringLiteral("%1: %2 de %3 etiquetas não impressas.").arg(m_resumo).arg(naoImpressas).arg(m_quantidade);
    for (const QString &texto : m_naoMostradas)
        relato += (relato.isEmpty() ? m_resumo + QLatin1String(": ") : QStringLiteral("\n  "))
                  + QStringLiteral("mensagem não mostrada: ") + texto;
    return relato;
}

bool TGeraEtiquetaTesteira::aguardaSecao()
{
    // Waits in short slices, since an endless wait for the lock would not notice a request to
    // stop.
    while (!SecaoCriticaEtiquetas().TryEnter(100))
        if (isInterruptionRequested())
            return false;
    return true;
}

void TGeraEtiquetaTesteira::run()
{
    // Declared first so that it is destroyed last: the lock is released only after the session
    // below has been closed.
    FimExecucao fim(m_processoTerminado);
    if (!etiqueta.usaSpoolImpressora) {
        fim.trava = aguardaSecao();
        if (!fim.trava)
            return;
    }
    try {
        // Opened inside run because Qt allows a connection to be used only by the thread that
        // created it.
        m_banco = TDataModule_Library::abreConexaoThread(dataBaseNameThread, m_nomeConexao, empresaConectada);
        executaEtiquetas();
    } catch (const ErroConexao &) {
        mensagem(ErroConexao::texto(), 20, true);
    } catch (const std::exception &e) {
        mensagem(mensagemDe(e), 20, true);
    }
    if (m_banco.isValid()) {
        m_banco.close();
        // The member's handle must be let go first, as removeDatabase expects no QSqlDatabase copy
        // still in use.
        m_banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nomeConexao);
    }
}

void TGeraEtiquetaTesteira::executaEtiquetas()
{
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas < 1)
        etiqueta.qtdEtiquetas = 1;
    for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
        if (isInterruptionRequested())
            return;
        ++etiqueta.iteracaoEtiquetas;
        // A number given by the caller serves the first label only: with "123" and three labels,
        // the first prints 123 and the other two get new numbers. ISENTO is kept for all of them.
        if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
            && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
            etiqueta.numeroCaixa = GeraNumeroCaixa();
        validouEtq = true;
        etiqueta.retornoValidacaoTesteira = true;

        bool impressa = true;
        if (etiqueta.numeroCaixa.isEmpty()) {
            mensagem(QStringLiteral("Não foi possível gerar o número da caixa da etiqueta %1 de %2!")
                         .arg(etiqueta.iteracaoEtiquetas).arg(etiqueta.qtdEtiquetas), 20, true);
            impressa = false;
        } else if (etiqueta.imprimeTesteira) {
            impressa = imprimeEtiqueta();
            // Set when a layout does not exist; the remaining labels would fail the same way, so
            // the whole run ends.
            if (m_interrompeExecucao) {
                etiqueta.retornoValidacaoTesteira = false;
                return;
            }
        }
        etiqueta.retornoValidacaoTesteira = validouEtq;
        if (impressa)
            QThread::msleep(800);
        else
            etiqueta.retornoValidacaoTesteira = false;
    }
}

// The label's layout, then its second layout when the first printed. A second copy marks the
// box in a transaction of the worker's session that commits only when the label printed:
// a failure (or a session ended on the way) leaves no mark. Messages wait until the transaction
// has ended, so no row stays locked while the operator reads them.
bool TGeraEtiquetaTesteira::imprimeEtiqueta()
{
    if (!etiqueta.seta2ViaImpressa)
        return ImprimeEtiquetaLayout(false) && ImprimeEtiquetaLayout(true);

    // Executed before the transaction opens, so undoing the box's mark does not undo this row.
    Consulta(m_banco, QStringLiteral("insert into varno_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)"
                                     " values (:id_lote_entrada, :id_motivo, :estacao)"))
        .bind(QStringLiteral("id_lote_entrada"), etiqueta.idLoteEntrada)
        .bind(QStringLiteral("id_motivo"), etiqueta.idMotivoSegundaVia)
        .bind(QStringLiteral("estacao"), etiqueta.nomeTerminal)
        .executa();
    bool impressa = false;
    m_adiaMensagens = true;
    try {
        Transacao transacao(m_banco);
        Consulta(m_banco, QStringLiteral("update varno_pcp.lote_entrada set segunda_via = 1"
                                         " where numero_caixa = :numero_caixa"))
            .bind(QStringLiteral("numero_caixa"), etiqueta.numeroCaixa)
            .executa();
        impressa = ImprimeEtiquetaLayout(false) && ImprimeEtiquetaLayout(true);
        if (impressa)
            transacao.commit();
    } catch (...) {
        // The failure that ended the label is what the operator reads; a mark that cannot be
        // written after it does not hide it.
        try {
            marcaUsosAdiados();
        } catch (const std::exception &) {
        }
        mostraMensagensAdiadas();
        throw;
    }
    marcaUsosAdiados();
    mostraMensagensAdiadas();
    return impressa;
}

void TGeraEtiquetaTesteira::marcaUso(double idLayout)
{
    // While the second-copy transaction is open the use is only noted, and marcaUsosAdiados writes
    // it after the end.
    if (m_adiaMensagens)
        m_usosAdiados.append(idLayout);
    else
        MarcaUsoLayout(m_nomeConexao, idLayout);
}

void TGeraEtiquetaTesteira::marcaUsosAdiados()
{
    const QList<double> usos = std::exchange(m_usosAdiados, {});
    for (double idLayout : usos)
        MarcaUsoLayout(m_nomeConexao, idLayout);
}

void TGeraEtiquetaTesteira::mensagem(const QString &texto, int tamanho, bool som)
{
    if (m_adiaMensagens) {
        m_mensagensAdiadas.append({texto, tamanho, som});
        return;
    }
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanho;
    disparaSomErro = som;
    ExibeMensagemSincronizada();
}

void TGeraEtiquetaTesteira::mostraMensagensAdiadas()
{
    // Must be cleared before the loop, or mensagem would queue the same texts again.
    m_adiaMensagens = false;
    const QList<MensagemAdiada> mensagens = std::exchange(m_mensagensAdiadas, {});
    for (const MensagemAdiada &m : mensagens)
        mensagem(m.texto, m.tamanho, m.som);
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada()
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return;
    // Copied to locals because the lambda may run on another thread, after these members have
    // changed.
    const QString texto = mensagemSincronizada;
    const int tamanho = tamanhoFonteMsg;
    const bool som = disparaSomErro;
    auto mostra = [texto, tamanho, som] { protegido([&] { ExibeMensagemPadrao(texto, tamanho, som); })(); };
    // Queueing and then waiting on this same thread would block forever, so the message is shown
    // directly.
    if (QThread::currentThread() == aplicacao->thread()) {
        mostra();
        return;
    }
    // Shown on the user-interface thread through this object, which lives there: a message not
    // shown yet when the module ends goes with it. The worker waits until the operator closed it,
    // or until it is asked to stop.
    const auto fechada = std::make_shared<QSemaphore>();
    // The semaphore is shared, so it outlives a worker that stopped waiting before the message was
    // closed.
    QMetaObject::invokeMethod(this, [mostra, fechada] {
        mostra();
        fechada->release();
    }, Qt::QueuedConnection);
    while (!fechada->tryAcquire(1, 100))
        if (isInterruptionRequested()) {
            // Kept for relatoEncerramento, which adds it to the closing report.
            m_naoMostradas << texto;
            return;
        }
}
