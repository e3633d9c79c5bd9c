/*
 * Issues a second copy of a lot entry's label. A caller first reads the entry through one of the
 * two lookup functions, then passes it to ImprimeSegundaVia, which asks for a login, checks that
 * user's permission, asks for the reason and hands a filled TEtiqueta to the label generator.
 * Stopping at any of those questions or at the permission check returns a null pointer before a
 * label is created.
 */
#include "segundaviaetiqueta.h"

#include "forms/mensagens.h"
#include "forms/tf_verificasenha.h"
#include "session/consulta.h"
#include "session/rotinas.h"
#include "tf_impressao2via.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// The filter becomes part of the SQL text, so it must be one of this file's fixed conditions and
// contain :CHAVE; the key itself is bound. A null key or no matching row gives an empty optional.
std::optional<LinhaSegundaVia> leLinha(const QString &filtro, const QVariant &chave)
{
    if (chave.isNull())
        return std::nullopt;
    // The left joins keep an entry whose product or material is missing; its layout is then 0.
    Consulta q(QStringLiteral("select le.id_lote_entrada, le.numero_caixa, le.sequencial_produto,"
                              "       coalesce(m.id_layout_exp, 0)"
                              "  from varno_pcp.lote_entrada le"
                              "  left join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto"
                              "  left join varno_mat.material m on m.codigo_material = p.codigo_material"
                              " where %1")
                   .arg(filtro));
    q.bind(QStringLiteral(":CHAVE"), chave);
    if (!q.executa().proximo())
        return std::nullopt;
    LinhaSegundaVia linha;
    linha.idLoteEntrada = q.valor(0);
    linha.numeroCaixa = q.valor(1).toString();
    linha.sequencialProduto = q.valor(2);
    linha.idLayoutExp = q.valor(3).toDouble();
    return linha;
}

} // namespace

std::optional<LinhaSegundaVia> LinhaSegundaViaLoteEntrada(const QVariant &idLoteEntrada)
{
    return leLinha(QStringLiteral("le.id_lote_entrada = cast(:CHAVE as integer)"), idLoteEntrada);
}

std::optional<LinhaSegundaVia> LinhaSegundaViaPesagem(const QVariant &idPesagemDesossa)
{
    // A weighing that is unknown or has no lot entry makes the subquery null, which equals no id,
    // so the result is empty.
    return leLinha(QStringLiteral("le.id_lote_entrada = (select pd.id_lote_entrada from varno_pec.pesagem_desossa pd"
                                  "                       where pd.id_pesagem_desossa = cast(:CHAVE as integer))"),
                   idPesagemDesossa);
}

bool PermiteSegundaVia(const QString &usuario)
{
    // The aggregate returns one row even for an unknown user, whom coalesce turns into 0 and so
    // refuses. If a name occurs twice with 0 and 1, max gives 1 and permission is granted.
    Consulta q(QStringLiteral("select coalesce(max(permite_impressao_2_via), 0)"
                              "  from varno_rh.funcionario"
                              " where lower(trim(username)) = lower(trim(cast(:USUARIO as varchar)))"));
    q.bind(QStringLiteral(":USUARIO"), usuario);
    return q.executa().proximo() && q.valor(0).toInt() == 1;
}

// A missing product and a null flag both count as false, since a null value converts to 0.
bool ImprimirEtiqueta(const QVariant &sequencialProduto)
{
    Consulta q(QStringLiteral("select imprimir_etiqueta_producao from varno_ven.produto"
                              " where sequencial_produto = cast(:PRODUTO as integer)"));
    q.bind(QStringLiteral(":PRODUTO"), sequencialProduto);
    return q.executa().proximo() && q.valor(0).toInt() == 1;
}

// Fills the request without touching the database or the screen. It fixes what makes this a
// reprint: one label, the second-copy mark with its reason, and no spooler use.
TEtiqueta EtiquetaSegundaVia(const LinhaSegundaVia &linha, const QVariant &motivo, const QString &porta,
                             const QVariant &codigoEmpresa, const QString &nomeTerminal, bool imprimeTesteira)
{
    TEtiqueta etiqueta;
    etiqueta.idLoteEntrada = linha.idLoteEntrada;
    etiqueta.imprimeTesteira = imprimeTesteira;
    etiqueta.seta2ViaImpressa = true;
    etiqueta.idMotivoSegundaVia = motivo;
    etiqueta.qtdEtiquetas = 1;
    etiqueta.usaSpoolImpressora = false;
    etiqueta.idLinhaProducao = 0;
    etiqueta.codigoEmpresa = codigoEmpresa;
    etiqueta.numeroCaixa = linha.numeroCaixa.trimmed();
    etiqueta.portaImpressora = porta.trimmed();
    etiqueta.idLayoutImpressao = linha.idLayoutExp;
    etiqueta.idIdioma = linha.idIdioma;
    etiqueta.nomeTerminal = nomeTerminal;
    return etiqueta;
}

TGeraEtiquetaTesteira *ImprimeSegundaVia(QWidget *pai, const LinhaSegundaVia &linha, const QString &porta,
                                          const QVariant &codigoEmpresa)
{
    QString usuario;
    {
        // The inner scope destroys the login dialog before the next window opens, so the user name
        // must be copied out inside it.
        TF_VerificaSenha senha(pai);
        if (senha.Executa() != ResultadoModal::Ok || !senha.Conectou)
            return nullptr;
        usuario = senha.Usuario->text();
    }
    // The permission checked is that of the person who logged in to the dialog just now.
    if (!PermiteSegundaVia(usuario)) {
        ExibeMensagemPadrao(QCoreApplication::translate("SegundaViaEtiqueta",
                                                        "Usuário sem permissão para emitir segunda via de etiqueta! "
                                                        "Verifique as permissões no cadastro de funcionário!"),
                            27, true);
        return nullptr;
    }
    QVariant motivo;
    {
        TF_Impressao2Via dialogo(pai);
        dialogo.idLoteEntrada = linha.idLoteEntrada;
        if (dialogo.Executa() != ResultadoModal::Ok)
            return nullptr;
        // Text that is not a whole number converts to 0.
        motivo = dialogo.edtMotivo->text().trimmed().toLongLong();
    }
    // The product's own print flag decides imprimeTesteira, the last argument.
    const TEtiqueta etiqueta = EtiquetaSegundaVia(linha, motivo, porta, codigoEmpresa, NomeEstacao(),
                                                  ImprimirEtiqueta(linha.sequencialProduto));
    return TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
}
