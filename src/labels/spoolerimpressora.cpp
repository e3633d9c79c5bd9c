/*
 * Delivers a label as a raw CUPS job and returns only when the spooler reports the job completed.
 * EnviaTrabalhoSpooler opens one connection with one deadline, lists the queues, picks one, checks
 * it, creates the job, sends the bytes and then polls the job's state. A job that fails on the way
 * or is not delivered in time is cancelled in a short extra time, and the error tells whether the
 * label may still come out. The printer last chosen by a word is shared by the whole process and
 * serves later sends that give no word.
 */
#include "spoolerimpressora.h"

#include "saidaimpressora.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>

namespace {

// Guards impressoraAtual, which any thread that prints may read or replace. It is held only to
// copy the name, not during a request to the spooler, so a slow spooler does not block other
// threads here.
QMutex mutexImpressora;
QString impressoraAtual; // chosen by a word; empty = the spooler's default

const char Documento[] = "Spooler Document Name";

// Describes the last CUPS error of the calling thread, so it must run before another CUPS call
// replaces that error. The status is padded to four hexadecimal digits, as in "0x0406" for not
// found.
QString textoCups()
{
    return QStringLiteral("%1 (IPP status 0x%2)")
        .arg(QString::fromUtf8(cupsLastErrorString()))
        .arg(uint(cupsLastError()), 4, 16, QLatin1Char('0'));
}

// The IPP success codes are the lowest ones and end at this constant, so an answer such as "ok,
// some attributes ignored" is not a failure.
bool falhou(ipp_status_t status)
{
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// CUPS calls this when a wait on the connection times out: 1 keeps waiting, 0 gives up. The
// deadline is read through the pointer on each call, so a deadline renewed by prorroga counts at
// once.
int continua(http_t *, void *prazo)
{
    return static_cast<const QDeadlineTimer *>(prazo)->hasExpired() ? 0 : 1;
}

// One connection to the spooler; every wait on it (connecting, sending, each answer) ends at the
// deadline.
class ConexaoSpooler {
public:
    explicit ConexaoSpooler(int limiteMs) : m_limite(limiteMs), m_prazo(limiteMs)
    {
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, limiteMs, nullptr);
        // When this throws, the destructor does not run, so httpClose is not reached with a null
        // connection.
        if (!m_http)
            throw ErroImpressora(QStringLiteral("O spooler de impressão não está acessível; a etiqueta não foi enviada. "
                                                "Verifique se o serviço de impressão está ativo e envie a etiqueta de novo."),
                                 QStringLiteral("httpConnect2(%1): %2").arg(QString::fromUtf8(cupsServer()), textoCups()),
                                 ErroImpressora::Abertura);
        // The wait is cut into slices of 50 ms, and the callback looks at the deadline after each;
        // a silent spooler is thus given up on about 50 ms after the deadline at the latest. CUPS
        // keeps the address of m_prazo, so this object must stay where it is while the connection
        // is open.
        httpSetTimeout(m_http, 0.05, continua, &m_prazo);
    }
    ~ConexaoSpooler() { httpClose(m_http); }
    // A copy would close the same connection twice, and the callback would still read the deadline
    // of the first object.
    ConexaoSpooler(const ConexaoSpooler &) = delete;
    ConexaoSpooler &operator=(const ConexaoSpooler &) = delete;

    http_t *http() const { return m_http; }
    int limite() const { return m_limite; }
    const QDeadlineTimer &prazo() const { return m_prazo; }
    // A short time of its own, after the deadline, to cancel the job given up on.
    void prorroga() { m_prazo = QDeadlineTimer(std::clamp(m_limite / 4, 100, 1000)); }

    // The error for a request that failed: the time limit when it ran out, else the message.
    ErroImpressora falha(bool podeSair, const QString &mensagem) const
    {
        // Call this before prorroga: with a renewed deadline, a request that ran out of time would
        // be reported with the plain message. podeSair says whether the spooler may already hold a
        // job, which decides if the operator is told to look at the printer before sending again.
        if (!m_prazo.hasExpired())
            return ErroImpressora(mensagem, textoCups());
        return ErroImpressora(podeSair ? QStringLiteral("O spooler de impressão não respondeu em %1 ms. A etiqueta pode "
                                                        "ainda sair quando ele voltar: confira a impressora antes de "
                                                        "enviá-la de novo.").arg(m_limite)
                                       : QStringLiteral("O spooler de impressão não respondeu em %1 ms; a etiqueta não "
                                                        "foi enviada. Verifique se o serviço de impressão está ativo e "
                                                        "envie a etiqueta de novo.").arg(m_limite),
                              textoCups());
    }

private:
    // Kept apart from the deadline because prorroga replaces m_prazo, while the messages must
    // still quote the limit the caller gave.
    int m_limite;
    QDeadlineTimer m_prazo;
    http_t *m_http = nullptr;
};

// Owns the list that CUPS allocates. The pointers and references taken from it by porNome, padrao
// and escolheFila are valid only while this object lives.
struct Destinos {
    cups_dest_t *lista = nullptr;
    int quantidade = 0;
    explicit Destinos(const ConexaoSpooler &conexao)
    {
        quantidade = cupsGetDests2(conexao.http(), &lista);
        // No queues together with "not found" means a spooler without printers, which is left to
        // escolheFila to report; another error status with no queues is a failed request.
        if (quantidade == 0 && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND && falhou(cupsLastError()))
            throw conexao.falha(false, QStringLiteral("O spooler de impressão não informou suas impressoras; a etiqueta "
                                                      "não foi enviada. Verifique o serviço de impressão e envie a "
                                                      "etiqueta de novo."));
    }
    ~Destinos() { cupsFreeDests(quantidade, lista); }
    Destinos(const Destinos &) = delete;
    Destinos &operator=(const Destinos &) = delete;

    const cups_dest_t *porNome(const QString &nome) const
    {
        // Entries with an instance are saved option sets of a queue under the same name; they are
        // skipped so that the queue itself is found.
        for (int i = 0; i < quantidade; ++i)
            if (!lista[i].instance && QString::fromUtf8(lista[i].name) == nome)
                return &lista[i];
        return nullptr;
    }
    const cups_dest_t *padrao() const
    {
        for (int i = 0; i < quantidade; ++i)
            if (lista[i].is_default && !lista[i].instance)
                return &lista[i];
        return nullptr;
    }
    QString opcao(const cups_dest_t &d, const char *nome) const
    {
        // An option the queue does not report gives an empty text, since CUPS returns null for it
        // and fromUtf8 turns null into an empty string.
        return QString::fromUtf8(cupsGetOption(nome, d.num_options, d.options));
    }
};

// The queue that the word (or, without one, the current printer) names.
const cups_dest_t &escolheFila(const Destinos &destinos, const QString &palavra)
{
    if (!palavra.isEmpty()) {
        const QString procurada = palavra.toUpper();
        // The first match in the spooler's order wins: with queues "Label_A" and "Label_B", the
        // word "label" picks "Label_A". The choice is stored here, before verificaFila runs, so it
        // stays even when that queue is then refused.
        for (int i = 0; i < destinos.quantidade; ++i)
            if (QString::fromUtf8(destinos.lista[i].name).toUpper().contains(procurada)) {
                QMutexLocker trava(&mutexImpressora);
                impressoraAtual = QString::fromUtf8(destinos.lista[i].name);
                return destinos.lista[i];
            }
        throw ErroImpressora(QStringLiteral("Nenhuma impressora do spooler corresponde a \"%1\".").arg(palavra),
                             QStringLiteral("%1 queues, none named like \"%2\"").arg(destinos.quantidade).arg(palavra),
                             ErroImpressora::Abertura);
    }
    QString atual;
    {
        QMutexLocker trava(&mutexImpressora);
        atual = impressoraAtual;
    }
    // A chosen printer that is gone raises an error and does not fall back to the default, so the
    // label cannot come out at a printer nobody picked.
    if (!atual.isEmpty()) {
        if (const cups_dest_t *d = destinos.porNome(atual))
            return *d;
        throw ErroImpressora(QStringLiteral("A impressora %1 não existe mais no spooler. Escolha outra impressora.").arg(atual),
                             QStringLiteral("queue \"%1\" not among the spooler's %2 queues").arg(atual).arg(destinos.quantidade),
                             ErroImpressora::Abertura);
    }
    if (const cups_dest_t *d = destinos.padrao())
        return *d;
    throw ErroImpressora(QStringLiteral("Não há impressora padrão no spooler."),
                         QStringLiteral("%1 queues, none is the default").arg(destinos.quantidade), ErroImpressora::Abertura);
}

// Shared by the check made before the job and by the refusal at its creation, since a queue can
// stop accepting jobs between the two.
ErroImpressora naoAceita(const QString &fila, const QString &detalhes)
{
    return ErroImpressora(QStringLiteral("A fila %1 do spooler não está aceitando etiquetas; a etiqueta não foi enviada. "
                                         "Avise o responsável pelas impressoras para liberá-la e envie a etiqueta de novo.")
                              .arg(fila),
                          detalhes);
}

// A queue that is stopped or refuses jobs is refused before any job is made.
void verificaFila(const Destinos &destinos, const cups_dest_t &fila)
{
    const QString nome = QString::fromUtf8(fila.name);
    const QString situacao = QStringLiteral("printer-state=%1 printer-is-accepting-jobs=%2 printer-state-reasons=%3 "
                                            "printer-state-message=\"%4\"")
                                 .arg(destinos.opcao(fila, "printer-state"), destinos.opcao(fila, "printer-is-accepting-jobs"),
                                      destinos.opcao(fila, "printer-state-reasons"),
                                      destinos.opcao(fila, "printer-state-message"));
    // A queue that reports no state reads as 0, which is not the stopped state, so it passes. In
    // the same way, only the literal "false" below refuses a queue.
    if (destinos.opcao(fila, "printer-state").toInt() == IPP_PSTATE_STOPPED)
        throw ErroImpressora(QStringLiteral("A fila %1 do spooler está parada; a etiqueta não foi enviada. Avise o "
                                            "responsável pelas impressoras para liberá-la e envie a etiqueta de novo.").arg(nome),
                             situacao + QStringLiteral("; cupsenable releases it"));
    if (destinos.opcao(fila, "printer-is-accepting-jobs") == QLatin1String("false"))
        throw naoAceita(nome, situacao + QStringLiteral("; cupsaccept releases it"));
}

struct EstadoTrabalho {
    int estado = 0; // 0: no answer
    QString motivos;
};

// Asks for the state of one job. A failed request or an answer without a state leaves estado at 0,
// which aguardaEntrega treats as no answer.
EstadoTrabalho estadoTrabalho(const ConexaoSpooler &conexao, int trabalho)
{
    ipp_t *pedido = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", trabalho);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char *const atributos[] = {"job-state", "job-state-reasons"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atributos);
    // cupsDoRequest frees the request itself, so only the answer is deleted below; ippDelete
    // accepts a null answer.
    ipp_t *resposta = cupsDoRequest(conexao.http(), pedido, "/");
    EstadoTrabalho e;
    if (resposta && !falhou(cupsLastError())) {
        if (ipp_attribute_t *estado = ippFindAttribute(resposta, "job-state", IPP_TAG_ENUM))
            e.estado = ippGetInteger(estado, 0);
        if (ipp_attribute_t *motivos = ippFindAttribute(resposta, "job-state-reasons", IPP_TAG_KEYWORD)) {
            // A job can have several reasons at once. They are joined into one text, as in
            // "job-incoming,printer-stopped", in which aguardaEntrega searches for a single
            // reason.
            QStringList lista;
            for (int i = 0; i < ippGetCount(motivos); ++i)
                lista.append(QString::fromUtf8(ippGetString(motivos, i, nullptr)));
            e.motivos = lista.join(u',');
        }
    }
    ippDelete(resposta);
    return e;
}

// What the queue says about its printer, for the details.
QString estadoImpressora(const ConexaoSpooler &conexao, const QString &fila)
{
    ipp_t *pedido = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     fila.toUtf8().constData());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const atributos[] = {"printer-state-message", "printer-state-reasons"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, atributos);
    ipp_t *resposta = cupsDoRequest(conexao.http(), pedido, "/");
    QString texto;
    // The status is not checked: without an answer the search finds nothing and the text stays
    // empty, so a failure here does not hide the error being reported.
    if (ipp_attribute_t *mensagem = ippFindAttribute(resposta, "printer-state-message", IPP_TAG_TEXT))
        texto = QStringLiteral("printer-state-message=\"%1\"").arg(QString::fromUtf8(ippGetString(mensagem, 0, nullptr)));
    if (ipp_attribute_t *motivos = ippFindAttribute(resposta, "printer-state-reasons", IPP_TAG_KEYWORD))
        texto += QStringLiteral(" printer-state-reasons=%1").arg(QString::fromUtf8(ippGetString(motivos, 0, nullptr)));
    ippDelete(resposta);
    return texto;
}

// Cancels a job given up on; true when it will not print. A job that completed meanwhile was
// delivered, and is reported through its state.
bool cancela(ConexaoSpooler &conexao, const QString &fila, int trabalho)
{
    // By now the deadline has often passed, and without new time the cancel request would be given
    // up at once. The extra time is a quarter of the limit, kept between 100 and 1000 ms: a limit
    // of 2000 gives 500, 10000 gives 1000 and 200 gives 100.
    conexao.prorroga();
    return !falhou(cupsCancelJob2(conexao.http(), fila.toUtf8().constData(), trabalho, 0));
}

QString fraseCancelamento(bool cancelado, int trabalho)
{
    return cancelado ? QStringLiteral("O trabalho %1 foi cancelado: a etiqueta não sairá depois.").arg(trabalho)
                     : QStringLiteral("Não foi possível cancelar o trabalho %1: a etiqueta pode ainda sair quando a fila "
                                      "voltar; confira a impressora antes de enviá-la de novo.").arg(trabalho);
}

QString nomeEstado(int estado)
{
    switch (estado) {
    case IPP_JSTATE_PENDING:
        return QStringLiteral("aguardando");
    case IPP_JSTATE_HELD:
        return QStringLiteral("retido");
    case IPP_JSTATE_PROCESSING:
        return QStringLiteral("em impressão");
    case IPP_JSTATE_STOPPED:
        return QStringLiteral("parado");
    case IPP_JSTATE_CANCELED:
        return QStringLiteral("cancelado");
    case IPP_JSTATE_ABORTED:
        return QStringLiteral("abortado");
    default:
        return QString::number(estado);
    }
}

// Waits until the job is delivered to the printer; a job held, stopped or not delivered in time
// is cancelled.
void aguardaEntrega(ConexaoSpooler &conexao, const QString &fila, int trabalho)
{
    for (;;) {
        const EstadoTrabalho e = estadoTrabalho(conexao, trabalho);
        // Tested before the deadline, so a job found completed just after the time ran out still
        // counts as delivered.
        if (e.estado == IPP_JSTATE_COMPLETED)
            return;
        if (e.estado == 0)
            throw conexao.falha(true, QStringLiteral("O spooler de impressão não informou a situação do trabalho %1. "
                                                     "Confira a impressora antes de enviar a etiqueta de novo.")
                                          .arg(trabalho));
        const QString detalhes = QStringLiteral("queue %1 job %2: job-state=%3 job-state-reasons=%4")
                                     .arg(fila).arg(trabalho).arg(e.estado).arg(e.motivos);
        if (e.estado == IPP_JSTATE_CANCELED || e.estado == IPP_JSTATE_ABORTED)
            throw ErroImpressora(QStringLiteral("A fila %1 do spooler abandonou a etiqueta (trabalho %2 %3): ela não "
                                                "será impressa. Verifique a impressora e envie a etiqueta de novo.")
                                     .arg(fila).arg(trabalho).arg(nomeEstado(e.estado)),
                                 detalhes + u' ' + estadoImpressora(conexao, fila));
        // A pending job is normally just waiting its turn, so it counts as retained only when its
        // reasons say that the printer is stopped. Retained jobs are given up on at once, without
        // using the rest of the time limit.
        const bool retido = e.estado == IPP_JSTATE_HELD || e.estado == IPP_JSTATE_STOPPED
                            || (e.estado == IPP_JSTATE_PENDING && e.motivos.contains(QLatin1String("printer-stopped")));
        if (!retido && !conexao.prazo().hasExpired()) {
            // Polls about every 20 ms, but does not sleep past the deadline: with 7 ms left it
            // sleeps 7.
            QThread::msleep(ulong(std::min<qint64>(20, conexao.prazo().remainingTime())));
            continue;
        }
        const bool cancelado = cancela(conexao, fila, trabalho);
        // The job may have completed between the last poll and the cancel request, which then
        // fails. Asking again turns that case into success; otherwise the operator would print the
        // label twice.
        if (!cancelado && estadoTrabalho(conexao, trabalho).estado == IPP_JSTATE_COMPLETED)
            return;
        const QString impressora = estadoImpressora(conexao, fila);
        const QString tecnico = detalhes + u' ' + impressora
                                + (cancelado ? QString() : QStringLiteral("; cancel failed: ") + textoCups());
        // The two errors send the operator to different places: a retained job to whoever runs the
        // queues, a late one to the printer's power and cable.
        if (retido)
            throw ErroImpressora(QStringLiteral("A fila %1 do spooler reteve a etiqueta (trabalho %2 %3). %4 Avise o "
                                                "responsável pelas impressoras e envie a etiqueta de novo.")
                                     .arg(fila).arg(trabalho).arg(nomeEstado(e.estado), fraseCancelamento(cancelado, trabalho)),
                                 tecnico);
        throw ErroImpressora(QStringLiteral("A fila %1 do spooler não entregou a etiqueta à impressora em %2 ms "
                                            "(trabalho %3 %4): a impressora não responde ao spooler. %5 Verifique se a "
                                            "impressora está ligada e conectada e envie a etiqueta de novo.")
                                 .arg(fila).arg(conexao.limite()).arg(trabalho)
                                 .arg(nomeEstado(e.estado), fraseCancelamento(cancelado, trabalho)),
                             tecnico);
    }
}

} // namespace

void EnviaTrabalhoSpooler(const QString &palavra, const QByteArray &dados, int limiteMs)
{
    // The connection is declared before the list and so outlives it. escolhida refers into
    // destinos, which must stay alive while it is used.
    ConexaoSpooler conexao(limiteMs);
    const Destinos destinos(conexao);
    const cups_dest_t &escolhida = escolheFila(destinos, palavra);
    verificaFila(destinos, escolhida);
    const QString fila = QString::fromUtf8(escolhida.name);
    const QByteArray nome = fila.toUtf8();

    cups_option_t *opcoes = nullptr;
    // "raw" makes CUPS pass the bytes on without its filters, so the printer gets its own label
    // language unchanged.
    const int quantidade = cupsAddOption("raw", "true", 0, &opcoes);
    const int trabalho = cupsCreateJob(conexao.http(), nome.constData(), Documento, quantidade, opcoes);
    cupsFreeOptions(quantidade, opcoes);
    if (trabalho == 0) {
        // The queue was accepting when verificaFila looked, but may have closed since; this gives
        // the same message as that check.
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            throw naoAceita(fila, textoCups());
        // Uses the "may still come out" wording on a timeout, because the spooler may have created
        // the job although its number did not arrive.
        throw conexao.falha(true, QStringLiteral("O spooler recusou a etiqueta para a fila %1. Avise o responsável pelas "
                                                 "impressoras e envie a etiqueta de novo.").arg(fila));
    }
    // The steps run in order and stop at the first failure. The final 1 marks this as the job's
    // last document, without which the job would stay open for more.
    if (cupsStartDocument(conexao.http(), nome.constData(), trabalho, Documento, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(conexao.http(), dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE
        || falhou(cupsFinishDocument(conexao.http(), nome.constData()))) {
        // Built before cancela, which renews the deadline and replaces the last CUPS error; built
        // later, it would describe the cancellation and not the failed transfer.
        const ErroImpressora erro = conexao.falha(true, QStringLiteral("O spooler não recebeu a etiqueta inteira para a "
                                                                       "fila %1. Envie a etiqueta de novo.").arg(fila));
        const bool cancelado = cancela(conexao, fila, trabalho);
        throw ErroImpressora(erro.mensagem() + u' ' + fraseCancelamento(cancelado, trabalho), erro.causa());
    }
    // The spooler having the whole document does not mean that the printer got it, so success is
    // decided here.
    aguardaEntrega(conexao, fila, trabalho);
}

QString ImpressoraAtualSpooler(int limiteMs)
{
    {
        // A printer already chosen is returned without contacting the spooler, so its name may be
        // of a queue removed since. The inner block releases the lock before the connection below
        // is opened.
        QMutexLocker trava(&mutexImpressora);
        if (!impressoraAtual.isEmpty())
            return impressoraAtual;
    }
    ConexaoSpooler conexao(limiteMs);
    const Destinos destinos(conexao);
    const cups_dest_t *padrao = destinos.padrao();
    return padrao ? QString::fromUtf8(padrao->name) : QString();
}
