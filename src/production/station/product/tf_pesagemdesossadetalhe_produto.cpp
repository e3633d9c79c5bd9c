// The product, lot and species fields of the weighing station: the product check against the
// order (or its family) with the product's tares and weight limits, the product and lot
// searches, the lot check and the species selector.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/station/reading/materiaprimaop.h"
#include "production/board/tf_pesagemdesossa.h"

#include "forms/caixamensagem.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/tf_pesquisaglobal5.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "host/biblioteca.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSqlRecord>
#include <QToolButton>

#include <memory>
#include <optional>

namespace {

// The module's search dialog, or one of the station's own when the module has none.
QVariant pesquisa(const ConsultaSql &consulta, int resultado, int coluna, int operador)
{
    // propria owns the fallback dialog until the function returns, so it has to be declared
    // outside the if. When the module's dialog exists, propria stays null and nothing is freed
    // here.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5 *dialogo = F_PesquisaGlobal5;
    if (!dialogo) {
        propria = std::make_unique<TF_PesquisaGlobal5>();
        dialogo = propria.get();
    }
    return dialogo->Open(consulta.texto(), consulta.valores, resultado, coluna, operador, pgWordSearch);
}

} // namespace

// Entries nest, and the count kept on the station tells which one is outermost. Only that one
// clears erroUSB on the way in; an entry opened while another is alive leaves the flag as it found
// it, so an error marked earlier in the same outer entry can still be seen.
TF_PesagemDesossaDetalhe::EntradaEstacao::EntradaEstacao(TF_PesagemDesossaDetalhe &estacao) : m_estacao(estacao)
{
    if (m_estacao.m_entradasAbertas++ == 0)
        m_estacao.erroUSB = false;
}

// The last entry to close clears the flag again, so an error mark does not carry over into the
// next outermost entry. An entry holds a reference to the station and must not outlive it.
TF_PesagemDesossaDetalhe::EntradaEstacao::~EntradaEstacao()
{
    if (--m_estacao.m_entradasAbertas == 0)
        m_estacao.erroUSB = false;
}

// Each call adds new connections, because lambdas cannot be recognised as duplicates: calling this
// twice would run every click handler twice. The F3 handlers Edit3KeyDown and Edit4KeyDown are not
// hooked here.
void TF_PesagemDesossaDetalhe::conectaProduto()
{
    connect(SpeedButton1, &QToolButton::clicked, this, protegido([this](bool) { SpeedButton1Click(); }));
    connect(SpeedButton12, &QToolButton::clicked, this, protegido([this](bool) { SpeedButton12Click(); }));
    connect(DBLookupComboBox1, &QComboBox::activated, this, protegido([this](int) { DBLookupComboBox1CloseUp(); }));
    DefineOnExit(Edit3, [this](QWidget *) { Edit3Exit(); });
    DefineOnExit(Edit4, [this](QWidget *) { Edit4Exit(); });
    DefineOnExit(DBLookupComboBox1, [this](QWidget *) { DBLookupComboBox1Exit(); });
}

// Gathers the settings that decide which products the station takes. The check in Edit3Exit and
// the search opened by SpeedButton1Click both start from it, so a new setting added here reaches
// both. A null number reads as 0 through toInt.
ParametrosBuscaProduto TF_PesagemDesossaDetalhe::parametrosBuscaProduto() const
{
    ParametrosBuscaProduto p;
    p.versaoControleEstoque = versaoControleEstoque;
    p.utilizaRendimento = utiliza_rendimento;
    p.idFamilia = ordem(QStringLiteral("ID_FAMILIA"));
    p.exigeMateriaPrimaOP = exigeMateriaPrimaOP;
    p.reclassificaProdutos = parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt();
    p.permiteSubstituicao = linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD")).toInt();
    p.idTabelaPcp = ordemEstacao(QStringLiteral("ID_TABELA_PCP"));
    p.sequencialProduto = ordemEstacao(QStringLiteral("SEQUENCIAL_PRODUTO"));
    return p;
}

ConsultaSql TF_PesagemDesossaDetalhe::sqlBuscaProduto(bool filtroPesquisa) const
{
    return SqlBuscaProduto(parametrosBuscaProduto(), filtroPesquisa);
}

// ---- the product ----

void TF_PesagemDesossaDetalhe::Edit3Exit()
{
    // A refused field takes the focus back; the field it leaves is not checked meanwhile.
    if (m_verificandoCampo)
        return;
    // The rollback restores the flag on every way out, early returns and exceptions included. A
    // plain assignment forgotten on one return would leave the product and lot checks switched
    // off.
    const QScopedValueRollback verificando(m_verificandoCampo, true);
    const EntradaEstacao entrada(*this);
    const QString texto = Edit3->text().trimmed();
    const std::optional<qint64> codigo = NumeroDigitado(texto);
    if (!texto.isEmpty() && !codigo) {
        MostraMensagem(tr("Produto \"%1\" inválido! Informe o código do produto (somente números).").arg(texto), 20);
        focaSePossivel(Edit3);
        return;
    }
    // The empty test must come first, since codigo may hold no value then; text that is not a
    // number has already returned above. An empty or 0 product is no error: it skips the lookup
    // but still goes through concluiProduto.
    if (texto.isEmpty() || *codigo == 0) {
        concluiProduto();
        return;
    }
    // Reset before the lookup so that a refused product does not leave the previous product's tare
    // behind; aplicaProduto may fill it again.
    vTaraBalancim = Peso();
    v_erro = false;
    const QString loteOrdem = ordem(QStringLiteral("NUMERO_LOTE")).toString().trimmed();
    // The order's lot is proposed only when the product changes, so that leaving the field with
    // the same code keeps a lot put in Edit4 meanwhile. With codigoProdutoOld at 100, another exit
    // with 100 leaves Edit4 alone, while 200 writes the order's lot over it. An order without a
    // lot changes neither.
    if ((codigoProdutoOld.isNull() || codigoProdutoOld.toLongLong() != *codigo) && !loteOrdem.isEmpty()) {
        codigoProdutoOld = *codigo;
        Edit4->setText(ordem(QStringLiteral("NUMERO_LOTE")).toString());
        Label16->setText(ordem(QStringLiteral("DESCRICAO_LOTE")).toString());
    }
    habilitaPaineisTara(texto);
    SugereRecipiente();
    setTaraRecipiente();

    // Must run before the lookup: it can change the current order, and both the search parameters
    // and the table number in the messages below are read from that order.
    if (versaoControleEstoque == 2)
        moveParaOrdemDoProduto(*codigo);
    const BuscaProduto busca = ExecutaBuscaProduto(parametrosBuscaProduto(), *codigo);
    const QString tabela = ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString();
    // Two refusals are told apart: here rows came back but none gave a product, further down there
    // were no rows at all. The message has just been shown, so recusaProdutoDaOrdem gets an empty
    // text and does not show a second one.
    if (busca.haLinhas && !busca.produto) {
        MostraMensagem(tr("O Produto ") + texto + tr(" não está cadastrado como Matéria-Prima na OP ") + tabela
                           + tr("! Verifique!"),
                       20);
        recusaProdutoDaOrdem(QString());
        ValidandoPallet = false;
        Nova_Pesagem = true;
        return;
    }
    if (!busca.produto) {
        SpeedButton10->setEnabled(false);
        if (versaoControleEstoque == 2) {
            // Without its message when the reading in progress already told why; the refusal
            // itself always stands.
            recusaProdutoDaOrdem(erroUSB ? QString()
                                         : tr("Este Produto não está cadastrado como Matéria-Prima na OP ") + tabela
                                     + tr("! Verifique!"));
            // Has to follow recusaProdutoDaOrdem, which clears this label.
            if (erroUSB)
                Label13->setText(QStringLiteral("-"));
        } else {
            // Outside version 2 the typed code stays in Edit3 and the focus returns to it for
            // correction, without the wider clearing that recusaProdutoDaOrdem does.
            Label13->clear();
            MostraMensagem(tr("Este Produto não pertence à Família ") + ordem(QStringLiteral("DESC_FAMILIA")).toString()
                               + tr(" ou não é o produto selecionado na Ordem de Produção!"),
                           20);
            focaSePossivel(Edit3);
            v_erro = true;
        }
        return;
    }
    // Comes before ConfiguraFormaEntradaOP, which reads the vFormaMovimentacao set here, as does
    // the test for the btnOp button.
    aplicaProduto(*busca.produto);
    if (versaoControleEstoque == 2)
        ConfiguraFormaEntradaOP();
    const bool pallet = vFormaMovimentacao == QLatin1String("L");
    btnOp->setVisible(pallet);
    if (Edit6->isVisible() && Edit6->isEnabled())
        Edit6->setFocus();
    // Comes last so that the tares it remembers are the ones aplicaProduto has just put in the
    // fields.
    concluiProduto();
}

// Looks for an order of the same planning table that takes the product and moves the station and
// the board to it together. If none takes it, nothing moves and the lookup that follows in
// Edit3Exit decides on the product.
void TF_PesagemDesossaDetalhe::moveParaOrdemDoProduto(qint64 codigo)
{
    if (!Q_OrdemProducao->active() || Q_OrdemProducao->isEmpty())
        return;
    const QVariant tabela = ordemEstacao(QStringLiteral("ID_TABELA_PCP"));
    const QSqlRecord campos = Q_OrdemProducao->fields();
    const int colTabela = campos.indexOf(QStringLiteral("ID_TABELA_PCP"));
    const int colProduto = campos.indexOf(QStringLiteral("CODIGO_PRODUTO"));
    // Codes are compared as numbers and not as text; a row whose code is not a number does not
    // match.
    const auto tomaProduto = [&](int i) {
        const std::optional<qint64> produto = NumeroDigitado(Q_OrdemProducao->rowValue(i, colProduto).toString());
        return Q_OrdemProducao->rowValue(i, colTabela) == tabela && produto && *produto == codigo;
    };
    // The order the station is on keeps a product it takes (the one its label's slaughter lot
    // chose, or the operator's choice).
    const int atual = Q_OrdemProducao->recNo();
    if (tomaProduto(atual))
        return;
    for (int i = 0; i < Q_OrdemProducao->recordCount(); ++i) {
        if (!tomaProduto(i))
            continue;
        // The list moves first because ordemEstacao reads the row it is on. If the board refuses,
        // the row is put back, and no further order is tried.
        Q_OrdemProducao->moveTo(i);
        // The board's order is the one a confirmation writes against: the station follows it or
        // stays where it was.
        if (!m_quadro->selecionaOrdem(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")))) {
            Q_OrdemProducao->moveTo(atual);
            return;
        }
        // The list moved without the combo, so the combo, the carcass number and its field are
        // brought to the new order before the operator is told.
        mostraLinhaAtual(cmbOrdemProducao, Q_OrdemProducao);
        AtualizaNumeroCarcaca();
        Edit1->setValue(numero_carcaca);
        ExibeAviso(tr("A pesagem passou para a Ordem de Produção \"%1\", que recebe o produto %2 como Matéria-Prima!")
                       .arg(ordemEstacao(QStringLiteral("DESCRICAO_OP")).toString())
                       .arg(codigo));
        return;
    }
}

// Drops the barcode and opens Edit6 for another reading. An empty mensagem means the operator has
// already been told. v_erro is set after LimpaDados, so the refusal stands whatever that call
// resets.
void TF_PesagemDesossaDetalhe::recusaProdutoDaOrdem(const QString &mensagem)
{
    if (!mensagem.isEmpty())
        MostraMensagem(mensagem, 20);
    Edit6->clear();
    CodBarra.clear();
    Edit6->setEnabled(true);
    LimpaDados();
    // A read-only field cannot be corrected by typing, so the refused code is removed here.
    if (Edit3->isReadOnly())
        Edit3->clear();
    Label13->clear();
    v_erro = true;
}

// Puts an accepted product on the station. The steps depend on each other: the tares reach their
// fields first, and only then are they redrawn and the net weight worked out from the gross.
void TF_PesagemDesossaDetalhe::aplicaProduto(const ProdutoEstacao &produto)
{
    Label13->setText(produto.descricao);
    vFormaMovimentacao = produto.formaMovimentacao;
    v_apuracao_quantidade_expedida = produto.apuracaoQuantidadeExpedida;

    // The leading :: picks the free function; without it the name would mean the member being
    // assigned.
    PesoMedioProduto = ::PesoMedioProduto(produto.codigoProduto);
    const QVariant limite = Q_Parametros->active() && !Q_Parametros->isEmpty()
        ? Q_Parametros->fieldValue(QStringLiteral("LIMITE_PESO_MINIMO"))
        : QVariant();
    // Derived from the mean weight, which must therefore be set first. Without a parameter row the
    // limit goes in as a null value.
    PesoMinimo = PercentualPeso(limite, PesoMedioProduto);
    PesoMinimoBalanca = PesoMinimo;

    // While the industrial container panel is showing, the product's own tares are left out
    // entirely.
    if (!pnlRecipienteIndustrial->isVisibleTo(this)) {
        // Reads the fixed tares only on demand, when a product has no tare of its own and
        // tara_fixa is on. A product tare of 12 goes into the field as 12; a tare of 0 takes the
        // fixed one; with tara_fixa off as well, the field keeps what it had.
        const auto taraFixa = [this] { return tara_fixa ? std::optional(LeTarasFixas(codigoEmpresa())) : std::nullopt; };
        if (NumEdit1->isVisibleTo(this)) {
            if (produto.taraCarretilha > Peso())
                NumEdit1->setPeso(produto.taraCarretilha);
            else if (const auto fixas = taraFixa())
                NumEdit1->setPeso(fixas->carretilha);
        }
        // Read back from the field and not from the product, so it holds whichever value won, even
        // when the field is hidden.
        vTaraCarretilha = NumEdit1->peso();
        vTaraBalancim = produto.taraBalancim;
        chkBalancimClick();
        if (edtTaraGancheira->isVisibleTo(this)) {
            if (produto.taraGancheira > Peso())
                edtTaraGancheira->setPeso(produto.taraGancheira);
            else if (const auto fixas = taraFixa())
                edtTaraGancheira->setPeso(fixas->gancheira);
        }
    }
    redesenhaTaras();
    Edit2->setPeso(taras().liquido(pesoBruto()));

    const int forma = cxRadioGroup1->itemIndex();
    // Only weighing by scale or by hand uses this button. A lot parameter of 0, which Edit4Exit
    // sets for a lot outside the family, does not enable it.
    if (forma == FormaBalanca || forma == FormaManual) {
        if (id_parametro_lote.toDouble() > 0)
            SpeedButton10->setEnabled(true);
        if (m_f1Abre && SpeedButton10->isEnabled())
            SpeedButton10Click();
    }
}

// FormaEntradaDaOrdem takes the decision from the order's flags, the product's movement form and
// the protocol; this method carries it over to the controls.
void TF_PesagemDesossaDetalhe::ConfiguraFormaEntradaOP()
{
    using Automatica = FormaEntradaOrdem::PesagemAutomatica;
    const FormaEntradaOrdem f =
        FormaEntradaDaOrdem(LeFlagsOrdemMateriaPrima(ordem(QStringLiteral("ID_TABELA_PCP")), Edit3->text().trimmed()),
                            vFormaMovimentacao, protocoloPedido());
    MostraBotaoBarra(B_ConfLeitor, f.leitorVisivel);
    // When the form is already the right one, cxRadioGroup1Click is not run again. The old index
    // has to be saved before setItemIndex replaces it.
    if (cxRadioGroup1->itemIndex() != f.formaEntrada) {
        // The order's form of entry, with its controls, as if the operator had chosen it.
        indexFormaEntradaAntigo = cxRadioGroup1->itemIndex();
        cxRadioGroup1->setItemIndex(f.formaEntrada);
        cxRadioGroup1Click();
    }
    lblMensagem->setText(f.aguardandoPesagem ? tr("Aguardando Pesagem") : QString());
    if (!CheckBox1->isVisibleTo(this))
        return;
    // Habilita gives the box back without touching its tick, while MarcaEDesabilita ticks it and
    // leaves the operator no way to untick it.
    switch (f.pesagemAutomatica) {
    case Automatica::Mantem: break;
    case Automatica::Habilita: CheckBox1->setEnabled(true); break;
    case Automatica::MarcaEDesabilita:
        CheckBox1->setChecked(true);
        CheckBox1->setEnabled(false);
        break;
    case Automatica::HabilitaEMarca:
        CheckBox1->setEnabled(true);
        CheckBox1->setChecked(true);
        break;
    }
}

bool TF_PesagemDesossaDetalhe::MateriaPrimaEmOPAtiva()
{
    // Without the :: the name would find this method itself, which takes no arguments.
    return ::MateriaPrimaEmOPAtiva(linha(QStringLiteral("ID_LINHA_PRODUCAO")), ordem(QStringLiteral("DATA")).toDate(),
                                   Edit3->text().trimmed());
}

// Shared end of the check for an accepted product and for an empty or 0 one. Refusals return
// before it, so the remembered tares stay those of the last check that was completed.
void TF_PesagemDesossaDetalhe::concluiProduto()
{
    tara_carretilha_produto = NumEdit1->peso();
    tara_gancheira_produto = edtTaraGancheira->peso();
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::Edit3KeyDown(int tecla)
{
    // Goes through click() so that F3 takes the same guarded path as the mouse.
    if (tecla == Qt::Key_F3 && SpeedButton1->isEnabled())
        SpeedButton1->click();
}

void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    // A null result means nothing was chosen. The code already in the field is then kept and
    // checked all the same, unless it is empty or 0.
    const QVariant escolhido = pesquisa(sqlBuscaProduto(true), 1, 2, 3);
    if (!escolhido.isNull())
        Edit3->setText(TextoValor(escolhido).trimmed());
    const QString texto = Edit3->text().trimmed();
    if (texto == QLatin1String("0") || texto.isEmpty())
        return;
    if (const std::optional<qint64> codigo = NumeroDigitado(texto)) {
        const QVariant familia = ordem(QStringLiteral("ID_FAMILIA"));
        // Shown ahead of the check; Edit3Exit then puts the accepted product's own description
        // here or clears it.
        Label13->setText(DescricaoProdutoPesquisa(*codigo, utiliza_rendimento == 1 && !familia.isNull(), familia));
    }
    Edit3Exit();
}

// ---- the lot ----

void TF_PesagemDesossaDetalhe::Edit4Exit()
{
    if (m_verificandoCampo)
        return;
    const QScopedValueRollback verificando(m_verificandoCampo, true);
    const QString texto = Edit4->text().trimmed();
    // In version 2 the lot is not looked up here, so id_parametro_lote and the description stay as
    // they are.
    if (texto.isEmpty() || versaoControleEstoque == 2)
        return;
    const std::optional<qint64> numero = NumeroDigitado(texto);
    if (!numero) {
        MostraMensagem(tr("Lote \"%1\" inválido! Informe o número do lote (somente números).").arg(texto), 20);
        focaSePossivel(Edit4);
        return;
    }
    const QVariant empresa = codigoEmpresa();
    const int forma = cxRadioGroup1->itemIndex();
    // With utiliza_rendimento at 1 the lot must belong to the order's family, and one that does
    // not puts 0 in id_parametro_lote. Otherwise the lookup runs without a family, and an unknown
    // lot sends the focus back.
    if (utiliza_rendimento == 1) {
        const QVariant parametro = ParametroLote(empresa, *numero, true, ordem(QStringLiteral("ID_FAMILIA")));
        if (!parametro.isNull()) {
            id_parametro_lote = parametro;
            if (forma == FormaBalanca || forma == FormaManual)
                SpeedButton10->setEnabled(true);
        } else {
            id_parametro_lote = 0;
            SpeedButton10->setEnabled(false);
            CaixaMensagem(QMessageBox::Critical, tr("Erro"),
                          tr("Este Lote não pertence à Família ") + ordem(QStringLiteral("DESC_FAMILIA")).toString()
                              + u'!');
        }
    } else {
        const QVariant parametro = ParametroLote(empresa, *numero, false, {});
        if (parametro.isNull()) {
            MostraMensagem(tr("Lote %1 não cadastrado!").arg(*numero), 20);
            focaSePossivel(Edit4);
            return;
        }
        id_parametro_lote = parametro;
    }
    Label16->setText(DescricaoLote(empresa, *numero));
}

void TF_PesagemDesossaDetalhe::Edit4KeyDown(int tecla)
{
    if (tecla == Qt::Key_F3 && SpeedButton12->isEnabled())
        SpeedButton12->click();
}

void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
    Edit4->setFocus();
    const QVariant especie = Q_Especie->active() && !Q_Especie->isEmpty()
        ? Q_Especie->fieldValue(QStringLiteral("ID_ESPECIE_GADO"))
        : QVariant();
    const QVariant escolhido = pesquisa(SqlPesquisaLote(codigoEmpresa(), Usuario_conectado, especie,
                                                        utiliza_rendimento == 1, ordem(QStringLiteral("ID_FAMILIA"))),
                                        1, 2, 1);
    // Unlike the product search, a cancelled one stops here. Setting the text does not check the
    // lot by itself, so Edit4Exit is called directly.
    if (escolhido.isNull())
        return;
    Edit4->setText(TextoValor(escolhido).trimmed());
    Edit4Exit();
}

// ---- the species ----

void TF_PesagemDesossaDetalhe::DBLookupComboBox1CloseUp()
{
    // A change of species picks a lot only with yield in use and stock control version 1;
    // otherwise the lot stays as entered.
    if (utiliza_rendimento != 1 || versaoControleEstoque != 1)
        return;
    const QVariant especie = Q_Especie->active() && !Q_Especie->isEmpty()
        ? Q_Especie->fieldValue(QStringLiteral("ID_ESPECIE_GADO"))
        : QVariant();
    const std::optional<QString> lote = PrimeiroLote(codigoEmpresa(), Usuario_conectado, especie, id_parametro_lote,
                                                     ordem(QStringLiteral("ID_FAMILIA")));
    if (!lote) {
        Edit4->clear();
        Label16->clear();
        return;
    }
    // The species' first lot replaces the one in the field, but the same number is not checked
    // again.
    if (lote->trimmed() != Edit4->text().trimmed()) {
        Edit4->setText(lote->trimmed());
        Edit4Exit();
    }
}

void TF_PesagemDesossaDetalhe::DBLookupComboBox1Exit()
{
    // Only a chosen species can lack weight classes.
    if (!DBLookupComboBox1->isEnabled() || !Q_Especie->active() || Q_Especie->isEmpty())
        return;
    // The operator is told first and then put back on the selector, so each later exit repeats the
    // check until a species with a weight class is chosen.
    if (!EspecieTemFaixa(Q_Especie->fieldValue(QStringLiteral("ID_ESPECIE_GADO")))) {
        Informacao(tr("Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar continuidade ao "
                      "processo!"));
        DBLookupComboBox1->setFocus();
    }
}
