/*
 * Runs the production-entry board: it picks the line, process step and date, lists the matching
 * orders and starts, closes, finishes or prints the selected one. A change of line passes through
 * Q_Linha's registroMudou signal to linhaMudou(), which adapts the controls, and B_LocalizaClick()
 * then reads the orders again. Lines and steps sit in their combo boxes in record order, so a
 * combo index is also a record number. The first show must select the line before it reads the
 * production location and searches, because both depend on the line's company.
 */
#include "production/board/tf_pesagemdesossa.h"

#include "production/board/gradebandas.h"
#include "production/board/quadropesagem.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "production/board/tf_pesagemdesossaimpressao.h"

#include "forms/caixaerro.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/tf_loginliberacaopesagemdesossa.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>

#include <memory>

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent) : TCF_PesagemDesossa(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    // Created before the signals are connected, since linhaMudou() may call it.
    F_ControleParadaProducao = new TF_ControleParadaProducao(this);

    // The base class's connection goes first. Left in place, the base part of the search would run
    // twice per click, because the handler connected here calls it as well.
    disconnect(B_Localiza, &QToolButton::clicked, this, &TF_Consult_Form5::B_LocalizaClick);
    connect(B_Localiza, &QToolButton::clicked, this, protegido([this](bool) { B_LocalizaClick(); }));

    connect(btnIniciar, &QToolButton::clicked, this, protegido([this](bool) { b_detalheClick(); }));
    connect(b_detalhe, &QToolButton::clicked, this, protegido([this](bool) { b_detalheClick(); }));
    connect(btnParar, &QToolButton::clicked, this, protegido([this](bool) { btnPararClick(); }));
    connect(B_Encerra, &QToolButton::clicked, this, protegido([this](bool) { B_EncerraClick(); }));
    connect(b_imprime, &QToolButton::clicked, this, protegido([this](bool) { b_imprimeClick(); }));
    connect(B_EncerrarOP, &QToolButton::clicked, this, protegido([this](bool) { B_EncerrarOPClick(); }));
    connect(cxGrid1, &TGradeBandas::registroDuploClique, this, protegido([this](int) { b_detalheClick(); }));

    // Moving the record is what reconfigures the board, so code that changes the line only has to
    // move Q_Linha.
    connect(Q_Linha, &TQuery::registroMudou, this, protegido([this] { linhaMudou(); }));
    connect(Q_PesagemDesossa, &TQuery::registroMudou, this, protegido([this] { registroMudou(); }));
    // Qt emits activated for a choice by the user and not for setCurrentIndex(), so filling the
    // list starts no search. The line moves first because the search reads its values from
    // Q_Linha.
    connect(DBLookupComboBox2, &QComboBox::activated, this, protegido([this](int indice) {
                selecionaLinha(indice);
                B_LocalizaClick();
            }));
    connect(cmbProcessos, &QComboBox::activated, this, protegido([this](int indice) {
                Q_Processo->moveTo(indice);
                B_LocalizaClick();
            }));
    connect(DateEdit1, &QDateEdit::dateChanged, this, protegido([this](QDate) {
                // The search takes the focus off the current control; an operator stepping
                // through the dates with the arrows keeps the date selector and its section.
                const bool comFoco = DateEdit1->hasFocus();
                // Read before the search, while the selector still has its focus, and put back
                // once the focus returns.
                const QDateTimeEdit::Section secao = DateEdit1->currentSection();
                B_LocalizaClick();
                if (comFoco && !DateEdit1->hasFocus() && isActiveWindow()) {
                    DateEdit1->setFocus(Qt::OtherFocusReason);
                    DateEdit1->setCurrentSection(secao);
                }
            }));
    // Leaving the date checks it, unless a search (which checks it too) follows the change.
    DefineOnExit(DateEdit1, [this](QWidget *) {
        // During a search the base step itself takes the focus away, and m_pesquisando keeps that
        // from counting as leaving. A date that differs from m_dataVerificada has its own search
        // to come: with the 10th checked and the 12th typed, nothing happens here; leaving the
        // 10th untouched checks it again.
        if (!m_pesquisando && DateEdit1->date() == m_dataVerificada)
            verificaData();
    });
    for (QCheckBox *caixa : {chkProgramada, chkIniciado, chkEncerrada})
        connect(caixa, &QCheckBox::clicked, this, protegido([this](bool) { B_LocalizaClick(); }));

    DS_PesagemDesossa->estiloRegistro = [this](int registro, int papel) -> QVariant {
        // Only the text colour is decided here; an invalid value leaves the other roles to the
        // grid.
        if (papel != Qt::ForegroundRole)
            return {};
        // The grid asks about the row it is painting, so values are read by row number and not
        // from the current record.
        const QSqlRecord campos = Q_PesagemDesossa->fields();
        const QString situacao = Q_PesagemDesossa->rowValue(registro, campos.indexOf(QStringLiteral("SITUACAO"))).toString();
        const QString situacaoTabela =
            Q_PesagemDesossa->rowValue(registro, campos.indexOf(QStringLiteral("SITUACAO_TABELA_PCP"))).toString();
        const std::optional<QColor> cor = CorTextoOrdem(situacao, situacaoTabela, utilizaRendimento());
        return cor ? QVariant(*cor) : QVariant();
    };
    // Start stays disabled until a search finds orders, and print until the current order has
    // situation 'A'.
    btnIniciar->setEnabled(false);
    b_imprime->setEnabled(false);
    TF_PesagemDesossa::traduz();
}

TF_PesagemDesossa::~TF_PesagemDesossa() = default;

void TF_PesagemDesossa::traduz()
{
    TCF_PesagemDesossa::traduz();
    setWindowTitle(tr("Entrada Produção"));
}

QDate TF_PesagemDesossa::dataDesossa() const
{
    return DateEdit1->date();
}

// Gives a null value while the lines are closed, so callers' comparisons with a type or a flag
// simply fail.
QVariant TF_PesagemDesossa::campoLinha(const QString &campo) const
{
    return Q_Linha->active() ? Q_Linha->fieldValue(campo) : QVariant();
}

// An open list with rows is not enough: there must also be a current record.
bool TF_PesagemDesossa::temOrdem() const
{
    return Q_PesagemDesossa->active() && !Q_PesagemDesossa->isEmpty() && Q_PesagemDesossa->recNo() >= 0;
}

QVariant TF_PesagemDesossa::campoOrdem(const QString &campo) const
{
    return temOrdem() ? Q_PesagemDesossa->fieldValue(campo) : QVariant();
}

// Has no value when the setting is empty or not a number, so a comparison with 1 is then false.
std::optional<int> TF_PesagemDesossa::utilizaRendimento() const
{
    return NumeroConfig(v_utiliza_rendimento);
}

void TF_PesagemDesossa::showEvent(QShowEvent *event)
{
    TCF_PesagemDesossa::showEvent(event);
    // A spontaneous show, such as a return from minimised, must not start the board over and lose
    // the chosen line and date.
    if (!event->spontaneous())
        protegido([this] { FormShow(); })();
}

void TF_PesagemDesossa::FormShow()
{
    NomeTerminal = NomeEstacao().toUpper();

    Q_Linha->close();
    // A missing or non-numeric setting is sent as 0.
    Q_Linha->setParam(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"),
                      NumeroConfig(BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))).value_or(0));
    // Opening moves the record before the combo box is filled; the flag makes linhaMudou() ignore
    // that move.
    m_montandoLinhas = true;
    Q_Linha->open();
    m_montandoLinhas = false;
    preencheLinhas();

    Q_LinhaPadrao->close();
    Q_LinhaPadrao->open();
    if (!Q_LinhaPadrao->isEmpty()) {
        // The comparison relies on the line's id being the first column of Q_Linha. If the default
        // line is not among the user's lines, the record stays where it opened.
        const QVariant padrao = Q_LinhaPadrao->fieldValue(QStringLiteral("ID_LINHA_PRODUCAO"));
        for (int linha = 0; linha < Q_Linha->recordCount(); ++linha)
            if (Q_Linha->rowValue(linha, 0) == padrao)
                selecionaLinha(linha);
    }
    // Called directly because the move on opening was ignored, and selecionaLinha() does not move
    // when the default line is already current.
    linhaMudou();

    UsandoLocalProducao = UsaProducaoPorLocal(campoLinha(QStringLiteral("CODIGO_EMPRESA")));
    // 0 means locations are not in use and -1 that the user has none, which stops the search.
    LocalProducao = UsandoLocalProducao ? LocalProducaoUsuario(campoLinha(QStringLiteral("CODIGO_EMPRESA"))) : 0;

    // The search runs once for the plant's date (the server's), whether or not the date selector
    // changes.
    {
        const QSignalBlocker bloqueio(DateEdit1);
        DateEdit1->setDate(DataHoraServidor().date());
    }
    // Also opens Q_Parametros, which the stop-control test below reads.
    B_LocalizaClick();

    v_utiliza_rendimento = BuscaConfig(QStringLiteral("utiliza_rendimento"));
    const bool rendimento = utilizaRendimento() == 1;
    B_Encerra->setVisible(!rendimento);
    // The search has already arranged the grid, but before v_utiliza_rendimento was read; the
    // planning-table situation column depends on that value.
    ajustaGrade();

    const bool paradas = Q_Parametros->active() && !Q_Parametros->isEmpty()
                         && NumeroConfig(Q_Parametros->fieldValue(QStringLiteral("UTILIZA_CONTROLE_PARADAS"))) == 1;
    // Shown only now, so on the first show the earlier linhaMudou() skipped the stop control;
    // gerenciarParada() below gives it the line.
    mostraPainelParar(paradas);
    // The line the board shows: the default line, or the first of the list when the user may not
    // work on the default line.
    if (paradas)
        F_ControleParadaProducao->gerenciarParada(TPrograma::EntradaProducao,
                                                  campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
}

// Items are added in record order, each with the line's id as its data, so the record number can
// serve as the current index. An empty list has no item to select.
void TF_PesagemDesossa::preencheLinhas()
{
    const QSignalBlocker bloqueio(DBLookupComboBox2);
    DBLookupComboBox2->clear();
    const int descricao = Q_Linha->fields().indexOf(QStringLiteral("DESCRICAO"));
    for (int linha = 0; linha < Q_Linha->recordCount(); ++linha)
        DBLookupComboBox2->addItem(Q_Linha->rowValue(linha, descricao).toString(), Q_Linha->rowValue(linha, 0));
    DBLookupComboBox2->setCurrentIndex(Q_Linha->recNo());
}

void TF_PesagemDesossa::selecionaLinha(int indice)
{
    // Skips -1 and the line already current, so choosing the same line again does not reconfigure
    // the board.
    if (indice >= 0 && indice != Q_Linha->recNo())
        Q_Linha->moveTo(indice);
}

void TF_PesagemDesossa::linhaMudou()
{
    // Ignores the moves made while the lines are being opened, when the combo box does not match
    // them yet.
    if (m_montandoLinhas || !Q_Linha->active())
        return;
    {
        const QSignalBlocker bloqueio(DBLookupComboBox2);
        DBLookupComboBox2->setCurrentIndex(Q_Linha->recNo());
    }
    ConfiguraLinha();
    if (painelPararVisivel())
        F_ControleParadaProducao->atualizaLinhaProducao(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
}

// Adapts the filter row and the unit column to the current line. The search looks at which of
// these controls are hidden, so this must run before it.
void TF_PesagemDesossa::ConfiguraLinha()
{
    const bool etapas = NumeroConfig(campoLinha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))) == 1;
    lblProcesso->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    // Without steps Q_Processo is left as it was; its combo box is hidden and the search sends 0,
    // meaning every step.
    if (etapas)
        abreProcessos();
    cxGrid1->mostraColuna(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                          NumeroConfig(campoLinha(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO"))) == 1);
    pnlFiltraSituacao->setVisible(campoLinha(QStringLiteral("TIPO_PROCESSO")).toString() == u"I");
}

// Reopens the steps for the current line. The combo box holds ID_PROCESSO as data, which the
// search reads, and starts at the first step, or at none when the line has no steps.
void TF_PesagemDesossa::abreProcessos()
{
    Q_Processo->close();
    Q_Processo->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_Processo->open();
    const QSignalBlocker bloqueio(cmbProcessos);
    cmbProcessos->clear();
    const int descricao = Q_Processo->fields().indexOf(QStringLiteral("DESCRICAO_PROCESSO"));
    const int processo = Q_Processo->fields().indexOf(QStringLiteral("ID_PROCESSO"));
    for (int linha = 0; linha < Q_Processo->recordCount(); ++linha)
        cmbProcessos->addItem(Q_Processo->rowValue(linha, descricao).toString(), Q_Processo->rowValue(linha, processo));
    cmbProcessos->setCurrentIndex(Q_Processo->isEmpty() ? -1 : 0);
}

// Returns false when the chosen date is later than the server's. The list is then emptied, an
// error is shown and the focus goes back to the date.
bool TF_PesagemDesossa::verificaData()
{
    // Recorded before the test, so a refused date counts as checked too, and leaving it unchanged
    // runs the check again.
    m_dataVerificada = DateEdit1->date();
    if (!DataPosteriorAoServidor(DateEdit1->date()))
        return true;
    // The station reads the board's date: no order of another date stays to be started.
    Q_PesagemDesossa->close();
    btnIniciar->setEnabled(false);
    // Called directly so that the remark and the print button no longer reflect the closed list.
    registroMudou();
    ExibeErro(tr("Data ordem não pode ser maior que a atual !"));
    DateEdit1->setFocus();
    return false;
}

// Shared by the search and by starting an order, which both need a location when the company works
// with them.
void TF_PesagemDesossa::avisoSemLocalProducao()
{
    ExibeErro(tr("Nenhum \"Local de Produção\" cadastrado para o usuário ") + UsuarioBanco() + u'.' + u'\n'
              + tr(" Informe o Local de Produção nos Parâmetros para continuar !"));
}

void TF_PesagemDesossa::B_LocalizaClick()
{
    // Covers only the base step, the one that takes the focus off the current control.
    m_pesquisando = true;
    TCF_PesagemDesossa::B_LocalizaClick();
    m_pesquisando = false;
    if (!verificaData())
        return;
    // Closed before the location test, so a user without a location is left with an empty list and
    // a disabled start button, not with the rows of the previous search.
    Q_PesagemDesossa->close();
    btnIniciar->setEnabled(false);
    if (UsandoLocalProducao && LocalProducao == -1) {
        avisoSemLocalProducao();
        return;
    }

    FiltroPesagemDesossa filtro;
    filtro.idLinhaProducao = campoLinha(QStringLiteral("ID_LINHA_PRODUCAO"));
    filtro.data = DateEdit1->date();
    filtro.idLocalProducao = LocalProducao;
    filtro.terminal = NomeTerminal;
    // isVisibleTo() asks whether the control itself has been hidden, whatever the state of the
    // window. A line without steps thus sends 0, and a leftover choice in the hidden combo box has
    // no effect.
    filtro.idProcesso = cmbProcessos->isVisibleTo(this) ? cmbProcessos->currentData() : QVariant(0);
    filtro.filtraSituacao = pnlFiltraSituacao->isVisibleTo(this);
    filtro.programada = chkProgramada->isChecked();
    filtro.ativa = chkIniciado->isChecked();
    filtro.desativada = chkEncerrada->isChecked();
    // The value returned is kept for the next search, which can then ask for the rows in the same
    // round trip as the parameters.
    m_controleTerminal = PesquisaPesagemDesossa(*Q_Parametros, *Q_PesagemDesossa, *Q_Parametro_Balanca, filtro,
                                                campoLinha(QStringLiteral("CODIGO_EMPRESA")), m_controleTerminal);
    const bool terminal = NumeroConfig(m_controleTerminal) != 0;
    lblTerminal->setVisible(terminal);
    txtTerminal->setVisible(terminal);
    btnIniciar->setEnabled(!Q_PesagemDesossa->isEmpty());
    ajustaGrade();

    // A workstation without a default scale row shows an empty name.
    AliasTerminal = Q_Parametro_Balanca->isEmpty() ? QString()
                                                   : Q_Parametro_Balanca->fieldValue(QStringLiteral("NOME_ALIAS")).toString();
    txtTerminal->setText(AliasTerminal);

    // The programmed quantity appears only when the line's setting is 1; otherwise the grid shows
    // just the quantity made.
    cxGrid1->mostraColuna(QStringLiteral("QUANTIDADE"),
                          NumeroConfig(campoLinha(QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD"))) == 1);
}

// The grid as the line's process type asks: lines of type 'I' are grouped by planning table with
// the order's situation and "Finalizar"; the others list the planning table's number and
// description with its situation when yield control is in use.
void TF_PesagemDesossa::ajustaGrade()
{
    const QString tipo = campoLinha(QStringLiteral("TIPO_PROCESSO")).toString();
    const bool industrializado = tipo == u"I";
    const bool desossa = tipo == u"D";
    cxGrid1->mostraColuna(QStringLiteral("DATA_ABATE"), desossa);
    cxGrid1->mostraColuna(QStringLiteral("PLACA"), desossa);
    cxGrid1->mostraColuna(QStringLiteral("ID_TABELA_PCP"), !industrializado);
    cxGrid1->mostraColuna(QStringLiteral("DESCRICAO_TABELA_PCP"), !industrializado);
    cxGrid1->mostraColuna(QStringLiteral("SITUACAO_OP"), industrializado);
    // Both conditions must hold. Type 'I' lines show SITUACAO_OP instead, so the two situation
    // columns are never visible together.
    cxGrid1->mostraColuna(QStringLiteral("SITUACAO_TABELA_PCP"), !industrializado && utilizaRendimento() == 1);
    B_EncerrarOP->setVisible(industrializado);
    const QString grupo = industrializado ? QStringLiteral("DESC_QUEBRA") : QString();
    // This runs at each search, so the grouping is touched only when it really changes.
    if (DS_PesagemDesossa->campoGrupo() != grupo)
        DS_PesagemDesossa->agrupaPor(grupo);
}

// Follows the current order: only one with situation 'A', closed, can be printed. With no order,
// campoOrdem() gives null, which disables printing and clears the remark.
void TF_PesagemDesossa::registroMudou()
{
    b_imprime->setEnabled(campoOrdem(QStringLiteral("SITUACAO")).toString() == u"A");
    DBMemo1->setPlainText(campoOrdem(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).toString());
}

// False when the list is closed or does not hold the order.
bool TF_PesagemDesossa::selecionaOrdem(const QVariant &idOrdemProducao)
{
    return Q_PesagemDesossa->active() && Q_PesagemDesossa->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
}

void TF_PesagemDesossa::b_detalheClick()
{
    if (!temOrdem())
        return;
    // In every case the station is released and then the list read again, so that "Realizada"
    // shows the new weighings.
    struct Atualiza {
        TF_PesagemDesossa *quadro;
        // An exception that leaves a destructor ends the program, so the search runs inside
        // protegido.
        ~Atualiza() { protegido([q = quadro] { q->B_LocalizaClick(); })(); }
    } atualiza{this};
    // Declared after "atualiza" and so destroyed before it: the station is gone when the list is
    // read again. This holds for the refusals below as well.
    const std::unique_ptr<TF_PesagemDesossaDetalhe> estacao(new TF_PesagemDesossaDetalhe(this));
    if (campoOrdem(QStringLiteral("SITUACAO_TABELA_PCP")).toString() != QLatin1String(SituacaoIniciada)) {
        ExibeAviso(tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "));
        return;
    }
    // Stricter than the search, which stops only at -1: a location of 0 is refused here too.
    if (UsandoLocalProducao && LocalProducao <= 0) {
        avisoSemLocalProducao();
        return;
    }
    ApresentaDialogo(*estacao, {QStringLiteral("TF_PesagemDesossaDetalhe"), estacao->windowTitle(), 0, {}, false});
}

// Closes the selected order by hand once a login allows it. An order already closed is refused,
// but only after the login.
void TF_PesagemDesossa::B_EncerraClick()
{
    if (!temOrdem())
        return;
    // Read before the row changes: the same value serves the test below and the log entry.
    const QString situacao = campoOrdem(QStringLiteral("SITUACAO")).toString();
    bool liberado = false;
    {
        TF_LoginLiberacaoPesagemDesossa login(this);
        login.Executa();
        liberado = login.Conected;
    }
    if (!liberado)
        return;
    if (situacao == u"A") {
        ExibeAviso(tr("Ordem Já Encerrada ou Finalizada Automaticamente!"));
        return;
    }
    EncerraOrdemProducao(campoOrdem(QStringLiteral("ID_ORDEM_PRODUCAO")), situacao);
    // The list is not read again; the row shows its new situation.
    Q_PesagemDesossa->setFieldValue(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    // The database already holds the closing, so post() and commitUpdates() only settle the new
    // value in the cached list.
    Q_PesagemDesossa->post();
    Q_PesagemDesossa->commitUpdates();
    // The current record has not moved, so the print button, now allowed for this order, is
    // refreshed directly.
    registroMudou();
}

// Compares the situation on the screen with the one the server gives now. If the list says
// "Iniciada" and the table has since been stopped or no longer exists, the texts differ; the user
// is told, the list is read again and false stops the caller.
bool TF_PesagemDesossa::VerificaSituacaoOP()
{
    const QVariant idTabela = campoOrdem(QStringLiteral("ID_TABELA_PCP"));
    if (SituacaoAtualTabelaPcp(idTabela).toString() == campoOrdem(QStringLiteral("SITUACAO_TABELA_PCP")).toString())
        return true;
    ExibeAviso(tr("Atenção!") + tr("A OP ") + TextoValor(idTabela)
               + tr(" pode ter sido alterada por outro programa e não está com a situação correta! "
                    "Para prosseguir é necessário atualizar a tela."));
    B_LocalizaClick();
    return false;
}

void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (!temOrdem())
        return;
    const QVariant idTabela = campoOrdem(QStringLiteral("ID_TABELA_PCP"));
    const QString numero = TextoValor(idTabela);
    if (Pergunta(tr("Deseja desativar a Entrada da Produção da O.P. ") + numero + tr(" ? "),
                 {ResultadoModal::Yes, ResultadoModal::No})
        != ResultadoModal::Yes)
        return;
    // Comes after the question, as the situation may change while the user is deciding. Once it
    // passes, the value in the list equals the server's and the test below can rely on it.
    if (!VerificaSituacaoOP())
        return;
    if (campoOrdem(QStringLiteral("SITUACAO_TABELA_PCP")).toString() != QLatin1String(SituacaoIniciada)) {
        ExibeErro(tr("Atenção! A O. P. ") + numero + tr(" não esta iniciada. Por favor, verifique!"));
        return;
    }
    FinalizaEntradaProducao(idTabela);
    // The finished table has a new situation, so the whole list is read again rather than one row
    // changed.
    B_LocalizaClick();
}

void TF_PesagemDesossa::b_imprimeClick()
{
    if (!temOrdem())
        return;
    // The company and the order come from the selected row, the date from the selector.
    TF_PesagemDesossaImpressao impressao(campoOrdem(QStringLiteral("CODIGO_EMPRESA")), dataDesossa(),
                                         campoOrdem(QStringLiteral("ID_ORDEM_PRODUCAO")), this);
    ApresentaDialogo(impressao, {QStringLiteral("TF_PesagemDesossaImpressao"), impressao.windowTitle(), 0, {}, false});
}

void TF_PesagemDesossa::btnPararClick()
{
    // The panel is visible only when the company's parameters turn stop control on, so the handler
    // does nothing without it.
    if (!painelPararVisivel())
        return;
    // Without a selected order the null value becomes 0, so a stop can be opened with an empty
    // list.
    F_ControleParadaProducao->setIdTabelaPCP(campoOrdem(QStringLiteral("ID_TABELA_PCP")).toDouble());
    F_ControleParadaProducao->ativaParadaProducao();
}
