#pragma once

#include "session/peso.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>

// The label of one produced box, printed on a thread of its own so that the screen that asked
// for it goes on at once.

// What a label needs: the caller fills a record and hands a copy to the worker.
struct TEtiqueta {
    int iteracaoEtiquetas = 0;          // the label being printed (written by the worker)
    bool seta2ViaImpressa = false;      // a second copy: the box's second-copy mark is set
    QVariant idMotivoSegundaVia;        // reason of the second copy
    bool usaSpoolImpressora = false;    // false: the run holds the process-wide printing lock
    bool imprimeTesteira = true;        // print the label at all
    int qtdEtiquetas = 1;               // labels to print; 0 or less counts as 1
    QString codigoProduto;
    double sequencialProduto = 0;
    QString portaImpressora;            // printer port name (saidaimpressora.h)
    int qtdPC = 0;                      // pieces
    Peso taraEmbalagem;
    Peso taraCaixa;
    Peso pesoLiquido;
    Peso pesoBruto;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    QDateTime dataValidade;
    QVariant dataAbate;
    QString numeroCaixa;                // "ISENTO" (any case): no numbering; empty: a new number
    double numeroLote = 0;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    int banda = 0;
    double idLinhaProducao = 0;         // 0: no line, the company comes from codigoEmpresa
    QVariant codigoEmpresa;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0; // below 1: no second layout
    QString codigoFabricaCodBar;        // factory code (read from the line with a new number)
    QString sqlFixaImpressao;           // data query replacing the layout's own (blank: the layout's)
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    QString nomeTerminal;               // station name
    QString rastreabilidade;
    // Extra values of template layouts (internal labels): name and text.
    QList<QPair<QString, QString>> parametrosAdicionais;
    bool etiquetaInterna = false;
    // The connection whose login the worker's own session copies; empty = the module's.
    QString dataBaseName;
    bool retornoValidacaoTesteira = false; // outcome of the last label (written by the worker)
};

// The process-wide printing lock: one worker prints at a time, for its whole run.
class TFixCriticalSection {
public:
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    bool TryEnter(int esperaMs = 0) { return m_mutex.tryLock(esperaMs); }

private:
    QMutex m_mutex;
};
TFixCriticalSection &SecaoCriticaEtiquetas();

// A box number: n by the pattern (digit placeholders "0" mandatory, "#" optional, text in
// quotes and any other character written as it is; digits beyond the placeholders go before the
// first one; zero has no significant digit), "00000000" when the pattern is blank; with imprimeEmpresa the factory code read as
// a number and formatted "000" is appended. Empty text when the factory code is not a whole
// number from 0 to 999.
QString FormataNumeroCaixa(qint64 n, const QString &padrao, bool imprimeEmpresa, const QString &codigoFabrica);

// The worker. CriarEtq starts it; it frees itself when its run ends. It works on a database
// session of its own (never the screens' connection), opened from the connection named by the
// record's dataBaseName with the credentials kept in memory; messages reach the operator on the
// user-interface thread while the worker waits for them to be closed.
class TGeraEtiquetaTesteira : public QThread {
    Q_OBJECT
public:
    // Copies the record and starts the run. The caller's connection must have committed what
    // the label reads: a transaction still open on it is refused (Erro) and nothing starts.
    static TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etiqueta, bool etqInterna);

    // True once the run has ended, in any way.
    bool processoTerminado() const { return m_processoTerminado.load(); }
    // The worker's copy (read it after processoTerminado).
    const TEtiqueta &etiquetaAtual() const { return etiqueta; }
    // The name of the worker's own connection while it runs.
    QString nomeConexao() const { return m_nomeConexao; }

    // The company to use when the record names no line nor company (read on the caller's thread).
    QVariant empresaConectada;

    // The end of the module (LibExit, on the user-interface thread): every worker is asked to
    // stop, those still waiting for the printing lock end without printing, the one printing
    // ends its current label; messages they would show are not shown. Waits at most limiteMs
    // for them all. Returns what was not printed or not shown, one text per worker; a worker
    // that did not end in time is said so, and the module's code stays loaded for it.
    static QStringList EncerraTodos(int limiteMs);

protected:
    void run() override;

private:
    TGeraEtiquetaTesteira(const TEtiqueta &etiqueta, bool etqInterna);

    void executaEtiquetas();
    // The printing lock, waited for until the worker is asked to stop (then false).
    bool aguardaSecao();
    // What of this worker's run was not printed or shown; empty when nothing.
    QString relatoEncerramento(bool emAndamento) const;
    bool imprimeEtiqueta();
    bool ImprimeEtiquetaLayout(bool secundaria);
    bool imprimeRegistro(double idLayout, const QString &descricao, const QString &sqlLayout, bool ativo);
    bool imprimeModelo(double idLayout);
    QString GeraNumeroCaixa();
    void marcaSegundaVia();
    // Sends the label text to the port; true on failure (the message has been shown).
    bool EnviaArquivoPorta(const QByteArray &texto, const QString &porta);
    void ExibeMensagemSincronizada();
    void mensagem(const QString &texto, int tamanho, bool som);
    void mostraMensagensAdiadas();
    // Marks the layout's last use; inside a second copy's transaction the mark waits for the
    // transaction to end, so that a label that failed after it was printed keeps it.
    void marcaUso(double idLayout);
    void marcaUsosAdiados();
    struct ParametroEtiqueta {
        QString nome;
        QVariant valor;  // typed: a null value carries its type
        int tipoDados;   // 1 text, 3 integer, 6 number, 11 date-time (as template parameters)
        bool soModelo;   // offered to template layouts only
    };
    QList<ParametroEtiqueta> parametrosLayout();

public:
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;

private:
    std::atomic<bool> m_processoTerminado{false};
    QString m_resumo;             // the box, product and layout, as the record came
    int m_quantidade = 1;         // labels asked for
    QStringList m_naoMostradas;   // messages left unshown at the end of the module
    QString m_nomeConexao;
    QSqlDatabase m_banco;
    bool m_interrompeExecucao = false; // a layout without its row ends the whole run
    struct MensagemAdiada {
        QString texto;
        int tamanho;
        bool som;
    };
    bool m_adiaMensagens = false;
    QList<MensagemAdiada> m_mensagensAdiadas;
    QList<double> m_usosAdiados;
    // Read once per run: the station's scale parameter row, the company, the connected company.
    bool m_valoresLidos = false;
    QVariant m_maquina;
    QVariant m_empresa;
    QVariant m_empresaConectada;
};
