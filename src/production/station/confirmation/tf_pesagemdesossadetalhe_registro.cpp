// The registration of a confirmation's pieces: every piece is registered or none. One piece is
// written by one statement, which commits by itself; several pieces share one unit of work (a
// transaction, or a savepoint inside a reading that owns the transaction).
#include "production/station/confirmation/tf_pesagemdesossadetalhe_confirmacao.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/board/tf_pesagemdesossa.h"

#include "forms/caixaerro.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "session/adiados.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

QVariant chaveSelecionada(const QComboBox *seletor)
{
    return seletor->currentIndex() >= 0 ? seletor->currentData() : QVariant();
}

QVariant semZero(double valor)
{
    return valor != 0 ? QVariant(qint64(valor)) : QVariant();
}

} // namespace

// ---- algorithm B ----

bool TF_PesagemDesossaDetalhe::registraPecas(Confirmacao &c)
{
    // The pieces' destination checks and their labels read the order's requirements once.
    m_registrando = true;
    m_destinoLido = false;
    const auto fimRegistro = qScopeGuard([this] { m_registrando = m_destinoLido = false; });
    // Of one piece, everything before its registration statement only reads (a box number is
    // drawn from a sequence, which no unit takes back): without labels that statement alone is
    // the unit, and the server commits it as it runs, with no round trips to open and to end a
    // transaction. Labels are composed from the database inside the unit, so that a layout that
    // fails undoes the registration; they go to the printer after it.
    // The unit's begin travels with its first statement, and the last piece's registration with
    // the label's read: with one piece, the press costs the facts' trip, that one and the commit.
    const EtiquetasPedidas pedidas = etiquetasPedidas();
    const QSqlDatabase banco = TDataModule_Library::banco();
    std::optional<Transacao> unidade;
    if (c.pecas > 1 || emTransacao(banco) || pedidas.destino || pedidas.linha)
        unidade.emplace(banco, Transacao::Adiado);
    c.adiaUltimaPeca = pedidas.destino || pedidas.linha;
    // No message waits on the operator while the unit holds the transaction (and the order's
    // numbering lock): what the pieces' checks say is shown once the unit has ended.
    std::optional<MensagensRetidas> mensagens;
    if (unidade)
        mensagens.emplace();
    const auto desfaz = [&unidade, &mensagens, &c] {
        c.etiquetas.clear();
        c.registroAdiado.reset();
        if (unidade)
            unidade->rollback();
        if (mensagens)
            mensagens->libera();
    };
    Nova_Pesagem = false;
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || protocoloPedido());
    try {
        if (c.sequencialProduto.isNull())
            throw Erro(tr("Produto %1 não cadastrado!").arg(c.codigoProduto));
        const QList<Peso> pesos = DividePeso(c.peso, c.pecas);
        // The keys are known before the pieces go: a connection lost on the way leaves them to
        // look for.
        if (c.idPesagem != 0)
            c.idsPesagem << qint64(c.idPesagem);
        while (c.idsPesagem.size() < pesos.size() && !c.idsSorteados.isEmpty())
            c.idsPesagem << c.idsSorteados.takeFirst();
        if (c.idsPesagem.size() < pesos.size())
            c.idsPesagem << SorteiaIdsPesagem(int(pesos.size() - c.idsPesagem.size()));
        for (int i = 0; i < pesos.size(); ++i)
            registraPeca(c, i + 1, pesos.at(i));
        try {
            comporEtiquetas(c, pedidas);
        } catch (const FalhaAdiada &falha) {
            // The registration that travelled with the label's read failed: its own failure is
            // the confirmation's.
            if (c.registroAdiado)
                concluiRegistroAdiado(c);
            falha.relanca();
        }
        if (c.registroAdiado)
            concluiRegistroAdiado(c);
        if (unidade)
            unidade->commit();
        if (mensagens)
            mensagens->libera();
        c.registrou = true;
    } catch (const RecusaRegistro &) {
        // All or nothing: the pieces already registered by this confirmation go as well.
        desfaz();
        v_erro = true;
    } catch (const UnidadeJaConsumida &e) {
        desfaz();
        MostraMensagem(e.texto(), 20);
        regraErroUsb();
        v_erro = true;
    } catch (const ErroConexao &) {
        desfaz();
        throw;
    } catch (const std::exception &e) {
        desfaz();
        const QString texto = TextoOperador(e) + u'\n' + tr("Problemas ao confirmar processo. Processo cancelado!");
        const QString detalhes = DetalhesTecnicos(e);
        const auto mostra = [this, texto, detalhes] {
            ExibeFalhaProcesso(texto, detalhes, tr(".:: Erro ::."), QStringLiteral("ErroConfirmacao"), this);
        };
        // Inside a reading that owns the transaction, the box waits for the reading's end.
        if (!MensagensRetidas::retem(mostra))
            mostra();
        TocarSom(1);
        finalSucesso(c);
        return false;
    }
    if (!c.registrou) {
        finalErro(c);
        return false;
    }
    if (m_etiquetasRetidas.retendo())
        m_pesagensDaLeitura << c.idsPesagem;
    // A box of a hook trolley is not told as confirmed: the trolley is, once it stands whole.
    if (!lendo_gancheira)
        mostraPesoConfirmado();
    if (pnlMensagem->isVisible())
        pnlMensagem->hide();
    entregaEtiquetas(c);
    return true;
}

void TF_PesagemDesossaDetalhe::mostraPesoConfirmado()
{
    Label28->setText(tr("Peso Confirmado!"));
    Label28->show();
    Timer1->start(3000);
}

void TF_PesagemDesossaDetalhe::finalErro(Confirmacao &c)
{
    // Error finish: nothing of this confirmation stays; the station is cleared for the next
    // reading. A typed weight was not registered, so it may be confirmed again.
    const int forma = cxRadioGroup1->itemIndex();
    if (forma == FormaManual || forma == FormaLeitor) {
        B_Confirma->setEnabled(true);
        Nova_Pesagem = true;
    }
    limpaAposRegistro();
    etapasFinais(c);
}

void TF_PesagemDesossaDetalhe::registraPeca(Confirmacao &c, int i, Peso peso)
{
    const int forma = cxRadioGroup1->itemIndex();
    const bool leitura = forma == FormaLeitor || forma == FormaLeitorBalanca;

    // The unit the piece consumes: the read label's, or an open box of its quarter.
    // Without a carcass or a box read, no quarter is open for the piece. A piece of a hook
    // trolley whose labels were read one by one is the piece of its own label.
    const std::optional<EtiquetaAcumulada> acumulada = etiquetaAcumulada(i);
    if (acumulada)
        id_lote_entrada = 0;
    const QList<QuarteioAberto> quarteios = acumulada
        ? QuarteiosAbertos(acumulada->idRegistroAbate, acumulada->tipoPeca, acumulada->banda, acumulada->etiqueta)
        : id_registro_abate == 0 && CodBarra.isEmpty()
        ? QList<QuarteioAberto>()
        : QuarteiosAbertos(id_registro_abate, tipo_peca, banda, CodBarra);
    if (id_lote_entrada == 0 && !quarteios.isEmpty())
        id_lote_entrada = quarteios.first().idLoteEntrada;
    if (id_lote_entrada == 0 && temLoteEntrada())
        id_lote_entrada = Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong();

    PecaPesagem p;
    p.insereQuarteio = quarteios.isEmpty() && c.quarteioAutomatico && vFormaMovimentacao != QLatin1String("S");
    if (p.insereQuarteio) {
        p.numeroCaixa = GeraNumeroCaixa(codigoEmpresa(), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        p.tipoMovimento = parametroEstacao(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA"));
        p.especieMovimento = parametroEstacao(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO"));
        const int dias = BuscaCampo(QStringLiteral("VARNO_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                    QStringLiteral("SEQUENCIAL_PRODUTO"), c.sequencialProduto)
                             .toInt();
        p.dataValidade = m_quadro->dataDesossa().addDays(dias);
        const TaraEmbalagem tara = LeTaraEmbalagem(c.sequencialProduto, c.pecas);
        if (tara.total < Peso()) {
            caixaPainel(tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as "
                           "embalagens cadastradas, embalagem individual e coletiva!"),
                        20);
            throw RecusaRegistro{};
        }
        p.taraTotal = tara.total.paraBanco();
        p.taraEmbalagem = tara.embalagem.paraBanco();
        p.taraCaixa = tara.caixa.paraBanco();
        p.codigoSif = Q_ParametroNumeroEtiqueta->isEmpty() ? QVariant()
                                                           : Q_ParametroNumeroEtiqueta->fieldValue(QStringLiteral("SIF"));
        p.codigoAlmoxarifado = linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
        p.idLinhaProducao = linha(QStringLiteral("ID_LINHA_PRODUCAO"));
        p.idCarcacaPesagem = semZero(id_carcaca_pesagem);
        p.taraQuarteio = Peso::deTexto(Label19->text()).value_or(Peso()).paraBanco();
        p.tipoPeca = tipo_peca;
        p.idTabelaPcp = semZero(id_tabela_pcp_tendal);
        // The composite supplier's box read for the piece is cancelled and booked once, by the
        // first piece of the confirmation.
        if (LeuProdutoCompostoBalanca && temLoteEntrada()
            && !c.lotesConsumidos.contains(Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong())) {
            const auto lido = [this](const char *campo) { return Q_LoteEntrada->fieldValue(QLatin1String(campo)); };
            p.caixaComposta = PecaPesagem::CaixaComposta{
                lido("ID_LOTE_ENTRADA"), lido("ESPECIE_MOVIMENTO"), lido("PESO"),
                lido("TIPO_MOVIMENTO"), lido("NUMERO_CAIXA"), lido("ID_PARAMETRO_LOTE"),
                lido("QUANTIDADE"), lido("ID_LINHA_PRODUCAO"), lido("CODIGO_ALMOXARIFADO")};
        }
    }

    p.sequencialProduto = c.sequencialProduto;
    p.idPesagemDesossa = c.idsPesagem.at(i - 1);
    p.idOrdemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    p.formaEntrada = forma >= 0 ? QString(ValorFormaEntrada(forma)) : QString();

    if (edtTaraGancheira->peso() < Peso()) {
        caixaPainel(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
        focaSePossivel(edtTaraGancheira);
        throw RecusaRegistro{};
    }
    if (NumEdit1->peso() < Peso()) {
        caixaPainel(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
        focaSePossivel(NumEdit1);
        throw RecusaRegistro{};
    }
    if (c.pecas == 1)
        p.taraGancheira = edtTaraGancheira->peso().paraBanco();
    p.taraCarretilha = NumEdit1->peso().paraBanco();
    p.taraGancheiraProduto = tara_gancheira_produto.paraBanco();
    p.taraCarretilhaProduto = tara_carretilha_produto.paraBanco();
    p.taraBalancim = edtTaraBalancim->peso().paraBanco();
    if (leitura)
        p.idRegistroAbate = semZero(id_registro_abate);
    p.peso = peso;
    if (banda == 1 || banda == 2)
        p.banda = int(banda);

    if (pnlDadosEspecie->isVisible()) {
        p.idQualidadeCarcaca = chaveSelecionada(DBLookupComboBox3);
        p.idTipificacaoGado = chaveSelecionada(DBLookupComboBox2);
        p.idEspecieGado = chaveSelecionada(DBLookupComboBox1);
    }
    if (leitura)
        p.etiquetaRastreabilidade = Edit6->text();

    if ((forma == FormaBalanca || forma == FormaManual) && DBLookupComboBox4->currentIndex() >= 0)
        p.idEnderecoAlmoxarifado = chaveSelecionada(DBLookupComboBox4);
    else if (leitura && id_endereco_almoxarifado != 0)
        p.idEnderecoAlmoxarifado = qint64(id_endereco_almoxarifado);
    else
        p.idEnderecoAlmoxarifado = chaveSelecionada(DBLookupComboBox4);

    if (forma == FormaBalanca)
        id_lote_entrada = 0;
    // In the reading forms the unit read is the one the piece takes in, also when automatic
    // quartering makes a quarter for it; otherwise the quarter's own lot entry is.
    if (id_lote_entrada != 0 && (leitura || !p.insereQuarteio))
        p.idLoteEntrada = qint64(id_lote_entrada);
    if (m_quadro->UsandoLocalProducao)
        p.idLocalProducao = m_quadro->LocalProducao;

    if (utiliza_rendimento == 1) {
        if (forma == FormaLeitorBalanca && tipo_peca != 0) {
            if (!ProdutoNoRendimento(tipo_peca, c.codigoProduto)) {
                const QString fim = tipo_peca == 1 ? tr(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!")
                    : tipo_peca == 3              ? tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!")
                                                  : tr(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!");
                if (leitorUsbManual()) {
                    erroUSB = true;
                    Edit6->setEnabled(true);
                    focaSePossivel(Edit6);
                }
                avisoPesagem(tr("O produto %1 - %2").arg(c.codigoProduto, Label13->text()) + fim, 14,
                             TextoLog(c.idPesagem, numero_carcaca, peso));
                throw RecusaRegistro{};
            }
        } else if (!ordem(QStringLiteral("ID_FAMILIA")).isNull() && ordem(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
                   && vFormaMovimentacao != QLatin1String("S")
                   && (!temLoteEntrada() || Q_LoteEntrada->fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull())
                   && !ProdutoDaFamilia(c.codigoProduto, ordem(QStringLiteral("ID_FAMILIA")))) {
            if (!m_f1Abre)
                pressionaF1();
            focaSePossivel(Edit4);
            avisoPesagem(tr("Produto não permitido porque não pertence à Família %1!").arg(ordem(QStringLiteral("DESC_FAMILIA")).toString()),
                         12, TextoLog(c.idPesagem, numero_carcaca, peso));
            if (lendo_gancheira)
                erroEtqGancheira = true;
            throw RecusaRegistro{};
        }
        const QString inicioDia = parametroEstacao(QStringLiteral("HORA_INICIO_DIA")).toString();
        p.diaAnterior = !inicioDia.isEmpty() && parametroEstacao(QStringLiteral("HORA_TRANSACAO")).toString() < inicioDia;
        p.idParametroLote = id_parametro_lote;
    }
    p.nomeTerminal = nomeTerminal;

    if (id_registro_abate != 0
        && EtiquetaJaExpedida(id_registro_abate, banda, tipo_peca,
                              leitura && temLoteEntrada() ? Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA"))
                                                           : QVariant(0),
                              codigoEmpresa())) {
        caixaPainel(tr("Esta etiqueta ja foi expedida no sistema!!"), 20);
        regraErroUsb();
        if (lendo_gancheira)
            erroEtqGancheira = true;
        if (CheckBox2->isChecked())
            rearmaEtiqueta();
        throw RecusaRegistro{};
    }

    if (!Q_RecipienteIndustrial->isEmpty() && pnlRecipienteIndustrial->isVisible()) {
        p.idRecipienteIndustrial = Q_RecipienteIndustrial->fieldValue(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"));
        p.pesoRecipiente = Q_RecipienteIndustrial->fieldValue(QStringLiteral("PESO"));
    }
    p.qtdeVara = int(edtVaras->Value());
    p.taraTotalVara = vTaraTotalVara.paraBanco();
    if (c.quarteioAutomatico)
        p.idEnderecoAlmoxarifado = linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));

    if (acumulada)
        aplicaEtiquetaAcumulada(p, *acumulada, c.pecas);
    if (!p.idLoteEntrada.isNull()) {
        const qint64 lote = p.idLoteEntrada.toLongLong();
        p.consomeLoteEntrada = !c.lotesConsumidos.contains(lote);
        c.lotesConsumidos.insert(lote);
    }
    if (p.caixaComposta)
        c.lotesConsumidos.insert(p.caixaComposta->idLoteEntrada.toLongLong());
    GravaPesagemDesossa(p, c.adiaUltimaPeca && i == c.pecas ? &c : nullptr);
}

void TF_PesagemDesossaDetalhe::GravaPesagemDesossa(const PecaPesagem &peca, Confirmacao *adia)
{
    // A piece refused by its label's destination markets ends the whole confirmation (the check
    // told the operator why).
    if (!ValidaMercadoDestinoEtiqueta(peca.etiquetaRastreabilidade, peca.idRegistroAbate.toLongLong(),
                                      peca.banda.isNull() ? QString() : peca.banda.toString(), id_carcaca_pesagem))
        throw RecusaRegistro{};
    if (adia) {
        adia->registroAdiado.emplace(TDataModule_Library::banco(), peca);
        return;
    }
    const PesagemRegistrada r = RegistraPeca(peca);
    numero_carcaca = r.numero + 1;
}

void TF_PesagemDesossaDetalhe::concluiRegistroAdiado(Confirmacao &c)
{
    const PesagemRegistrada r = std::exchange(c.registroAdiado, std::nullopt)->resultado();
    numero_carcaca = r.numero + 1;
}
