/*
 * Turns scale packets into weights on a station's displays and offers a stable new weight for
 * confirmation. Serial and socket packets meet in agenda(), which keeps the newest until a
 * single-shot timer runs decodificaPendente(); that picks LeituraGenerica() or LeituraFixa() by
 * routine type. Both share the station's state: Nova_Pesagem marks the next stable weight as a new
 * piece, Peso_Gravar holds the net weight to record, and m_confirmavel tells whether the last
 * packet may be confirmed. Parameters, decoder layout and fixed layout are set separately and must
 * be in place before packets arrive. A second timer treats silence as a disconnection.
 */
#include "leiturabalanca.h"

#include "avisos.h"
#include "estacaobalanca.h"
#include "rotinasdispositivos.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "session/plataforma.h"

#include <QSqlRecord>
#include <QVarLengthArray>

namespace {

// Serves two rules: a net weight up to this counts as an empty scale in armaSeVazia(), and a
// stable gross weight below it restarts the pair in LeituraFixa().
const Peso UmQuilo = Peso::deGramas(1000);

// A text cut as the plant's programs cut it: from a 1-based position (below 1 counts as 1),
// at most the given number of characters.
QStringView copia(QStringView texto, qsizetype posicao, qsizetype quantidade)
{
    const qsizetype inicio = qMax<qsizetype>(posicao, 1) - 1;
    if (quantidade <= 0 || inicio >= texto.size())
        return {};
    return texto.mid(inicio, qMin(quantidade, texto.size() - inicio));
}

// The character at a 1-based position; none outside the text.
QChar caractere(QStringView texto, qsizetype posicao)
{
    return (posicao >= 1 && posicao <= texto.size()) ? texto[posicao - 1] : QChar();
}

// A null character, which caractere() gives for a position outside the text, never matches, and
// neither does a setting that is not exactly one character long. In both cases the reading counts
// as unstable.
bool igual(QChar c, const QString &caracterEstavel)
{
    return !c.isNull() && caracterEstavel.size() == 1 && c == caracterEstavel[0];
}

// Rounded to hundredths of a kilogram (half away from zero), in grams.
qint64 centesimos(Peso p)
{
    // Works on the magnitude so that both signs round alike: 1234 g gives 123, 1235 g gives 124
    // and -1235 g gives -124.
    const qint64 g = p.gramas();
    return g >= 0 ? (g + 5) / 10 : -((-g + 5) / 10);
}

Peso absoluto(Peso p)
{
    return p < Peso() ? -p : p;
}

int inteiro(const QVariant &valor)
{
    // Goes through text and double, so a numeric column such as "2.0" gives 2. Null and text that
    // is not a number both give 0.
    return valor.isNull() ? 0 : qRound(valor.toString().toDouble());
}

} // namespace

TLayoutBalancaFixa TLayoutBalancaFixa::deRegistro(const QSqlRecord &r)
{
    TLayoutBalancaFixa l;
    l.balanca = r.value(QStringLiteral("balanca")).toString().trimmed().toUpper();
    l.Inicio_String = inteiro(r.value(QStringLiteral("inicio_string")));
    l.Fim_String = inteiro(r.value(QStringLiteral("fim_string")));
    l.POSICOES_ESTAB = inteiro(r.value(QStringLiteral("posicoes_estab")));
    l.POSICOES_PESO = inteiro(r.value(QStringLiteral("posicoes_peso")));
    l.TAMANHO_STRING = inteiro(r.value(QStringLiteral("tamanho_string")));
    // Kept untrimmed, unlike the model name, because a space can itself be the stability character
    // and igual() needs a length of exactly one.
    l.Caracter_Estab = r.value(QStringLiteral("caracter_estab")).toString();
    const QVariant decimais = r.value(QStringLiteral("numero_decimais"));
    // Null is tested before the conversion because inteiro() would turn it into 0, which is a
    // valid number of decimals and not the default of 2.
    l.NumeroDecimais = decimais.isNull() ? 2 : inteiro(decimais);
    return l;
}

TLayoutBalancaFixa LeLayoutBalancaFixa(int codigoEmpresa, const QString &nomeEstacao)
{
    Consulta q(QStringLiteral("select inicio_string, fim_string, posicoes_estab, posicoes_peso, "
                              "tamanho_string, balanca, caracter_estab, numero_decimais "
                              "from varno_pcp.parametro_balanca "
                              "where codigo_empresa = :codigo_empresa and estacao = :estacao "
                              "order by id_parametro_balanca limit 1"));
    q.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa);
    q.bind(QStringLiteral(":estacao"), nomeEstacao);
    q.executa();
    return q.proximo() ? TLayoutBalancaFixa::deRegistro(q.registro()) : TLayoutBalancaFixa();
}

TLayoutBalancaFixa LeLayoutBalancaFixa(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca)
{
    // With item 0 the left join still returns a station without items: pbi.padrao is then null and
    // coalesces to 1. With another number the item must belong to this station, otherwise no row
    // comes back and the default layout is returned. The order makes the lowest ids win when
    // several rows match.
    Consulta q(QStringLiteral(
        "select coalesce(pbi.inicio_string, p.inicio_string) as inicio_string, "
        "       coalesce(pbi.fim_string, p.fim_string) as fim_string, "
        "       coalesce(pbi.posicoes_estab, p.posicoes_estab) as posicoes_estab, "
        "       coalesce(pbi.posicoes_peso, p.posicoes_peso) as posicoes_peso, "
        "       coalesce(pbi.tamanho_string, p.tamanho_string) as tamanho_string, "
        "       coalesce(b.nome_modelo_balanca, p.balanca) as balanca, "
        "       coalesce(pbi.caracter_estab, p.caracter_estab) as caracter_estab, "
        "       coalesce(pbi.numero_decimais, p.numero_decimais) as numero_decimais "
        "  from varno_pcp.parametro_balanca p "
        "  left join varno_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = p.id_parametro_balanca "
        "  left join varno_pcp.balanca b on b.id_balanca = pbi.id_balanca "
        " where p.codigo_empresa = :codigo_empresa and p.estacao = :estacao "
        "   and ((:padrao = 0 and coalesce(pbi.padrao, 1) = 1) or pbi.id_parametro_balanca_item = :item) "
        " order by p.id_parametro_balanca, pbi.id_parametro_balanca_item limit 1"));
    q.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa);
    q.bind(QStringLiteral(":estacao"), nomeEstacao);
    q.bind(QStringLiteral(":padrao"), itemBalanca);
    q.bind(QStringLiteral(":item"), itemBalanca);
    q.executa();
    return q.proximo() ? TLayoutBalancaFixa::deRegistro(q.registro()) : TLayoutBalancaFixa();
}

namespace {

// Cuts complete pairs off the front until none is left and keeps the last. With < and > as
// delimiters, "2><34><5" first loses "2>", then yields "34", and the unfinished "<5" ends the
// loop. A second start before the end stays in the contents. The result is a view into texto, so
// it must not outlive that text.
QStringView extraiEntre(QChar inicio, QChar fim, QStringView texto)
{
    QStringView resto = texto;
    QStringView ultimo;
    for (;;) {
        qsizetype a = resto.indexOf(inicio);
        qsizetype b = resto.indexOf(fim);
        // An end before the first start belongs to a pair already cut: drop it.
        while (b >= 0 && (a < 0 || b < a)) {
            resto = resto.mid(b + 1);
            a = resto.indexOf(inicio);
            b = resto.indexOf(fim);
        }
        if (a < 0 || b < 0)
            break;
        // The characters between the first start and the first end (none when one character
        // delimits both).
        ultimo = b > a ? resto.mid(a + 1, b - a - 1) : QStringView();
        resto = resto.mid(b + 1);
    }
    return ultimo;
}

} // namespace

QString ExtraiEntreDelimitadores(QChar inicio, QChar fim, QStringView texto)
{
    return extraiEntre(inicio, fim, texto).toString();
}

// Has to run again whenever the station's record changes, since TLeituraBalanca::setParametros()
// stores the record without touching the decoder.
void ConfiguraObjBalanca(TBalanca &objBalanca, const TParametrizacaoPeriferico &p)
{
    objBalanca.PosicaoCaracterEstabilizacao = static_cast<qint16>(p.PosicoesInicioEstab);
    objBalanca.CaracterPesoEstavel = p.CaracterEstab;
    objBalanca.PosicaoInicioPeso = static_cast<qint16>(p.PosicoesInicioPeso);
    objBalanca.TamanhoPeso = static_cast<qint16>(p.TamanhoString);
    objBalanca.CasasDecimaisPeso = static_cast<qint16>(p.NumeroDecimais);
    objBalanca.UtilizaEstabilizacaoBalanca = static_cast<qint16>(p.UtilizaEstabilizacaoBalanca);
    objBalanca.QuantidadeVerificacoesPeso = static_cast<qint16>(p.QuantidadeVerificacaoPeso);
    objBalanca.UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
}

TLeituraBalanca::TLeituraBalanca(EstacaoBalanca &estacao, QObject *parent)
    : QObject(parent), m_estacao(estacao)
{
    m_espera.setObjectName(QStringLiteral("TimerEsperaBalanca"));
    m_espera.setSingleShot(true);
    connect(&m_espera, &QTimer::timeout, this, &TLeituraBalanca::decodificaPendente);
    m_silencio.setObjectName(QStringLiteral("TimerSilencioBalanca"));
    m_silencio.setSingleShot(true);
    connect(&m_silencio, &QTimer::timeout, this, [this] {
        if (m_conectada)
            BalancaDesconectada();
    });
    bool ok = false;
    const int ms = plataforma::configuracao(QStringLiteral("balanca/tempo_silencio_ms")).toInt(&ok);
    // A missing or non-numeric setting keeps the default from the header; a negative one becomes
    // 0, which turns the silence watch off.
    if (ok)
        m_tempoSilencio = qMax(0, ms);
}

void TLeituraBalanca::setParametros(const TParametrizacaoPeriferico &parametros)
{
    m_parametros = parametros;
    // The protocol may have changed, and it decides whether silence is watched at all.
    vigiaSilencio();
}

void TLeituraBalanca::setTempoSilencio(int ms)
{
    m_tempoSilencio = qMax(0, ms);
    vigiaSilencio();
}

void TLeituraBalanca::vigiaSilencio()
{
    // A scale that answers requests only is silent between weighings by design.
    if (m_conectada && m_tempoSilencio > 0 && m_parametros.protocoloBalancaPrix != 1)
        m_silencio.start(m_tempoSilencio);
    else
        m_silencio.stop();
}

// Tells whether "F5 - Confirma" stays enabled when no weight is being offered: the operator types
// the weight, or the scale sends one frame per weighing.
bool TLeituraBalanca::manualOuPedido() const
{
    return m_estacao.pesagemManual() || m_parametros.protocoloBalancaPrix == 1;
}

// Reads the tare back from the station's display, so the net weight to record agrees with what the
// operator sees. The sign is dropped because callers subtract the result. Unreadable text throws:
// LeituraGenerica() catches that itself, while from LeituraFixa() it reaches decodificaPendente().
Peso TLeituraBalanca::taraExibida() const
{
    const QString texto = m_estacao.textoTara();
    const std::optional<Peso> tara = Peso::deTexto(texto);
    if (!tara)
        throw Erro(tr("\"%1\" não é um valor de tara válido.").arg(texto));
    return absoluto(*tara);
}

// Expects Peso_Gravar to hold the net weight already. The weight is shown and the button enabled
// before the automatic click, so the confirmation starts from a complete display.
void TLeituraBalanca::ofereceConfirmacao()
{
    EstacaoBalanca &e = m_estacao;
    e.mostraPesoConfirmar(TextoPeso(e.Peso_Gravar));
    e.habilitaConfirma(true);
    if (e.pesagemAutomatica()) {
        e.clicaConfirma();
    } else if (e.leituraManual() && (e.formaEntrada() == 2 || e.formaEntrada() == 3)
               && m_parametros.TipoLeitor == QLatin1String("L")) {
        e.leitor_usb = true;
    }
    e.marcaLeituraManual(e.leitor_usb);
}

// Clears the run of stable readings that LeituraFixa() compares. The flag can only arm a new
// weighing: false leaves Nova_Pesagem as it was, so mere motion does not make the same piece count
// as new.
void TLeituraBalanca::reiniciaPar(bool novaPesagem)
{
    m_estacao.contador = 0;
    m_estacao.nPeso1.reset();
    m_estacao.nPeso2.reset();
    if (novaPesagem)
        m_estacao.Nova_Pesagem = true;
}

void TLeituraBalanca::armaSeVazia(Peso liquido)
{
    // The scale came back to its empty threshold: the next stable weight is a new piece.
    EstacaoBalanca &e = m_estacao;
    // The effective threshold is the larger of the two limits: with a minimum of 0.5 kg a net 0.8
    // kg still arms, and with a minimum of 5 kg a net 4 kg does.
    if (!e.Nova_Pesagem && (liquido <= UmQuilo || liquido <= e.PesoMinimoBalanca))
        e.Nova_Pesagem = true;
}

void TLeituraBalanca::semPesoConfirmavel()
{
    // Nothing on the scale may be confirmed: no weight waits in "Peso", and "F5 - Confirma"
    // serves only a weight typed by hand.
    EstacaoBalanca &e = m_estacao;
    e.Peso_Gravar = Peso();
    if (!e.pesagemManual())
        e.mostraPesoConfirmar(TextoPeso(Peso()));
    e.habilitaConfirma(e.pesagemManual());
}

// Returns whether the packet held a readable weight, not whether that weight was stable or
// offered. Errors are reported here and do not reach the caller.
bool TLeituraBalanca::LeituraGenerica(QStringView vString)
{
    EstacaoBalanca &e = m_estacao;
    // Cleared before decoding, so a packet that fails to decode cannot inherit the verdict of the
    // previous one.
    m_confirmavel = false;
    try {
        objBalanca.processarString(vString);
        const bool lido = objBalanca.PesoLido();
        const Peso bruto = objBalanca.Peso();
        // Outside a weighing the displays stay untouched. The reading may still arm the next
        // piece, and a stable gross weight above zero is marked as confirmable.
        if (!e.Pesando) {
            const Peso liquido = bruto - (e.taraBalancim() + e.taraCarretilha() + e.taraGancheira());
            if (lido && !e.Nova_Pesagem && liquido <= e.PesoMinimoBalanca)
                e.Nova_Pesagem = true;
            m_confirmavel = lido && objBalanca.PesoEstavel() && bruto > Peso();
            return lido;
        }
        if (objBalanca.PesoEstavel()) {
            const Peso liquido = bruto - taraExibida();
            e.mostraPesos(TextoPeso(bruto), TextoPeso(liquido), liquido < Peso() ? CorPeso::Vermelho : CorPeso::Verde);
            if (bruto <= Peso()) {
                // An empty scale, or below zero: its empty threshold, and nothing to confirm.
                armaSeVazia(liquido);
                semPesoConfirmavel();
                return lido;
            }
            e.Peso_Gravar = liquido;
            m_confirmavel = liquido > Peso();
            // A one-time check against the weight of the current weighing, which sets Nova_Pesagem
            // either way. The comparison is in hundredths: 12.344 kg and 12.340 kg are both 1234
            // and count as the same piece, while 12.345 kg gives 1235 and counts as new.
            if (e.v_validar_nova_pesagem) {
                e.Nova_Pesagem = centesimos(liquido) != centesimos(e.pesoPesagemAtual());
                e.v_validar_nova_pesagem = false;
            }
            // With versaoControleEstoque 2 the offer also depends on the station's message being
            // visible; otherwise a new piece with a positive net weight is enough.
            if (e.Nova_Pesagem && liquido > Peso() && (e.versaoControleEstoque != 2 || e.mensagemVisivel()))
                ofereceConfirmacao();
            else
                e.habilitaConfirma(manualOuPedido());
            return lido;
        }
        // Unstable, or a frame without a readable weight (shown as the last one, never arming).
        const Peso tara = e.taraCarretilha() + e.taraGancheira() + e.vTaraTotalRecipiente;
        const Peso liquido = bruto - (e.taraBalancim() + tara);
        e.mostraPesos(TextoPeso(bruto), TextoPeso(liquido),
                      bruto >= e.PesoMinimoBalanca ? CorPeso::Amarelo : CorPeso::Vermelho);
        if (lido)
            armaSeVazia(liquido);
        e.habilitaConfirma(manualOuPedido());
        return lido;
    } catch (const std::exception &erro) {
        ErroDispositivo(tr("Erro na Rotina de Pesagem Genérica. Erro:") + mensagemDe(erro));
        // After an error no weight is offered until the scale returns to its empty threshold or
        // the one-time check arms it again.
        e.Nova_Pesagem = false;
        return false;
    }
}

namespace {

// Bits of a TOLEDO status byte B (the one at ini + 2).
constexpr char16_t ToledoNegativo = 0x02;
constexpr char16_t ToledoSobrecarga = 0x04;
constexpr char16_t ToledoQuilos = 0x10;
// Between STX and CR: status A, B, C, six weight digits, six tare digits.
constexpr qsizetype ToledoEntreDelimitadores = 15;
constexpr qsizetype ToledoDigitosPeso = 6;

// The reading of one model-specific packet: none when the packet does not fit its model.
struct LeituraModelo {
    Peso bruto;
    // Compared with the layout's Caracter_Estab by igual(); for TOLEDO it is the whole status byte
    // B.
    QChar estabilidade;
    bool confirmavel = true; // not overloaded, in kilograms
};

// Takes ini and fimPos as 1-based positions of the first start and end characters, as
// LeituraFixa() finds them. An empty result means the packet must not change the displayed weight.
std::optional<LeituraModelo> leModelo(const TLayoutBalancaFixa &l, QStringView linha, qsizetype ini, qsizetype fimPos)
{
    const QChar inicio(static_cast<char16_t>(l.Inicio_String));
    const QChar fim(static_cast<char16_t>(l.Fim_String));
    LeituraModelo leitura;
    if (l.balanca == QLatin1String("TOLEDO")) {
        // With the start at position 1 the end must be at 17. Status B is then at 3, the weight
        // digits at 5 to 10 and the tare digits at 11 to 16.
        if (fimPos - ini - 1 != ToledoEntreDelimitadores)
            return std::nullopt; // a byte lost or added: the fields would shift
        const QChar status = caractere(linha, ini + 2);
        const std::optional<Peso> peso =
            PesoDoCampo(copia(copia(linha, ini + 4, fimPos - ini - 2), 1, ToledoDigitosPeso), l.NumeroDecimais);
        if (!peso || *peso < Peso())
            return std::nullopt; // the sign travels in the status byte only
        leitura.estabilidade = status;
        leitura.bruto = (status.unicode() & ToledoNegativo) ? -*peso : *peso;
        // A status with 0x10 set and 0x04 clear may be confirmed. 0x14 is overloaded and 0x02 is
        // not in kilograms, so both are shown but treated as unstable.
        leitura.confirmavel = !(status.unicode() & ToledoSobrecarga) && (status.unicode() & ToledoQuilos);
        return leitura;
    }
    if (l.balanca == QLatin1String("LIDER")) {
        // The weight, then the stability character, between the last start...end pair.
        const QStringView mantido = extraiEntre(inicio, fim, linha);
        // At least one weight character must come before the stability character.
        if (mantido.size() < 2)
            return std::nullopt;
        const QStringView campo = mantido.first(mantido.size() - 1);
        // The configured length excludes the stability character, and 0 accepts any length. With
        // length 5, contents of "12,34E" give the field "12,34", which is read as "12.34", and the
        // stability character E.
        if (l.TAMANHO_STRING > 0 && campo.size() != l.TAMANHO_STRING)
            return std::nullopt;
        QVarLengthArray<QChar, 32> texto;
        for (QChar c : campo)
            texto.append(c == u',' ? QChar(u'.') : c);
        const std::optional<Peso> peso = PesoDoCampo(QStringView(texto.constData(), texto.size()), l.NumeroDecimais);
        if (!peso)
            return std::nullopt;
        leitura.estabilidade = mantido.back();
        leitura.bruto = *peso;
        return leitura;
    }
    if (l.balanca == QLatin1String("DIGITRON")) {
        // The start character may be absent here: ini is then 0, which copia() treats as 1, so the
        // text begins with the packet's first character.
        const QStringView mantido = copia(linha, ini, fimPos - 1);
        // The field position counts from the start character, that character included, whereas
        // POSICOES_ESTAB below counts from the beginning of the packet.
        const QStringView campo = copia(mantido, l.POSICOES_PESO, l.TAMANHO_STRING);
        if (l.TAMANHO_STRING <= 0 || campo.size() != l.TAMANHO_STRING)
            return std::nullopt; // the frame ends before its weight field does
        // Implied decimals: a point in the field only separates digits.
        QVarLengthArray<QChar, 32> texto;
        bool ponto = false;
        // The length was checked with the point still in place, so "12.34" needs a configured
        // length of 5 and becomes "1234". Only the first point is removed.
        for (QChar c : campo) {
            if (c == u'.' && !ponto)
                ponto = true;
            else
                texto.append(c);
        }
        const std::optional<Peso> peso = PesoDoCampo(QStringView(texto.constData(), texto.size()), l.NumeroDecimais);
        if (!peso)
            return std::nullopt;
        leitura.estabilidade = caractere(linha, l.POSICOES_ESTAB);
        leitura.bruto = *peso;
        return leitura;
    }
    return std::nullopt; // a model this routine does not know
}

} // namespace

bool TLeituraBalanca::LeituraFixa(QStringView Str)
{
    EstacaoBalanca &e = m_estacao;
    m_confirmavel = false;
    if (!e.Pesando)
        return false;
    const TLayoutBalancaFixa &l = m_layoutFixa;
    const QStringView linha = Str;
    const QChar inicio(static_cast<char16_t>(l.Inicio_String));
    const QChar fim(static_cast<char16_t>(l.Fim_String));
    const qsizetype ini = linha.indexOf(inicio) + 1; // 1-based, 0 when absent
    const qsizetype fimPos = linha.indexOf(fim) + 1;
    const bool digitron = l.balanca == QLatin1String("DIGITRON");
    // A missing end gives fimPos 0 and fails the first test. These early exits leave the displays
    // and the pair of readings as they were, unlike a delimited frame whose fields cannot be read.
    if (!(ini < fimPos && (ini > 0 || digitron)))
        return false;
    if (l.balanca != QLatin1String("TOLEDO") && l.balanca != QLatin1String("LIDER") && !digitron)
        return false;

    const std::optional<LeituraModelo> leitura = leModelo(l, linha, ini, fimPos);
    if (!leitura) {
        // No reading: the display stays, and the run of stable readings starts again.
        reiniciaPar(false);
        e.habilitaConfirma(manualOuPedido());
        return false;
    }
    const Peso bruto = leitura->bruto;
    // An overloaded or non-kilogram frame is unstable even if its stability character matches, so
    // it takes the path that breaks the pair.
    const bool estavel = igual(leitura->estabilidade, l.Caracter_Estab) && leitura->confirmavel;
    const Peso liquidoExibido =
        bruto - (e.taraBalancim() + e.taraCarretilha() + e.taraGancheira() + e.vTaraTotalRecipiente);
    // Red for a weight under the minimum takes precedence over green for a stable one.
    const QColor &cor = bruto < e.PesoMinimoBalanca ? CorPeso::Vermelho : (estavel ? CorPeso::Verde : CorPeso::Amarelo);
    e.mostraPesos(TextoPeso(bruto), TextoPeso(liquidoExibido), cor);

    if (bruto <= Peso()) {
        // An empty scale, or below zero: nothing to confirm, and the next piece is a new one.
        reiniciaPar(true);
        semPesoConfirmavel();
        return true;
    }
    // Stays zero for an unstable reading, which skips the pairing block below.
    Peso pesoEstavel;
    if (!estavel) {
        // Motion (or a status byte that says nothing good) breaks the pair; only the scale
        // coming back to its empty threshold makes the next piece a new one.
        e.habilitaConfirma(manualOuPedido());
        reiniciaPar(false);
        armaSeVazia(liquidoExibido);
    } else {
        pesoEstavel = bruto;
        // A stable weight under 1 kg still enters the block below and sets Peso_Gravar. Since the
        // pair restarts on every such frame, nPeso2 stays empty and the weight is not offered.
        if (pesoEstavel < UmQuilo) {
            reiniciaPar(true);
            e.habilitaConfirma(manualOuPedido());
        }
    }
    if (pesoEstavel > Peso()) {
        const Peso liquido = pesoEstavel - taraExibida();
        e.Peso_Gravar = liquido;
        m_confirmavel = liquido > Peso();
        // The two slots are filled in turn, so the comparison covers the latest two stable
        // readings. For 12.34, 12.36 and 12.36 kg, the second reading fills nPeso2 and differs;
        // the third overwrites nPeso1, matches, and the weight is offered.
        ++e.contador;
        if (e.contador == 1) {
            e.nPeso1 = pesoEstavel;
        } else if (e.contador == 2) {
            e.nPeso2 = pesoEstavel;
            e.contador = 0;
        }
        if (e.Nova_Pesagem && liquido > Peso() && e.nPeso1 && *e.nPeso1 > Peso() && e.nPeso1 == e.nPeso2)
            ofereceConfirmacao();
        else
            e.habilitaConfirma(manualOuPedido());
    }
    return true;
}

// Keeps a single pending packet. With a wait of 200 ms and packets at 0, 80 and 160 ms, the third
// is decoded at 200 ms and m_substituidos grows by two.
void TLeituraBalanca::agenda(const QString &pacote, bool serial)
{
    if (m_temPendente)
        ++m_substituidos;
    m_pendente = pacote;
    m_pendenteSerial = serial;
    m_temPendente = true;
    if (m_conectada)
        vigiaSilencio();
    emit pacoteRecebido();
    // A running wait is not restarted; otherwise a scale sending faster than TempoEspera would
    // postpone decoding forever. An interval of 0 still decodes from the event loop, not inside
    // the packet handler.
    if (!m_espera.isActive()) {
        const bool generica = m_parametros.TipoRotinaBalanca == QLatin1String("G");
        m_espera.start(generica ? qMax(0, m_parametros.TempoEspera) : 0);
    }
}

void TLeituraBalanca::ComDataPacketBalancaPacket(const QString &Str)
{
    agenda(Str, true);
}

void TLeituraBalanca::ssClientBalancaRead(const QString &Str)
{
    agenda(Str, false);
}

void TLeituraBalanca::decodificaPendente()
{
    if (!m_temPendente)
        return;
    // The packet is taken out and the slot freed before decoding, so one that arrives while the
    // station handles this one is queued instead of wiped.
    const QString pacote = m_pendente;
    const bool serial = m_pendenteSerial;
    m_pendente.clear();
    m_temPendente = false;
    // Counts packets handed to a routine, including those that give no reading.
    ++m_decodificados;
    // A packet is itself proof of a connection, so the first one after a loss marks the scale as
    // connected and starts the silence watch.
    if (!m_conectada)
        BalancaConectada();
    try {
        if (m_parametros.TipoRotinaBalanca == QLatin1String("G"))
            LeituraGenerica(pacote);
        else
            LeituraFixa(pacote);
        // One frame per weighing: a frame confirms only the weight it carries itself.
        if (serial && m_confirmavel && m_parametros.protocoloBalancaPrix == 1)
            m_estacao.confirmaPorPacote();
    } catch (const std::exception &erro) {
        // Exceptions must not escape into Qt's event loop, which calls this slot from the timer.
        trataExcecao(erro);
    }
}

void TLeituraBalanca::BalancaConectada()
{
    // Set before vigiaSilencio(), which starts its timer only for a connected scale.
    m_conectada = true;
    vigiaSilencio();
    m_estacao.mostraBalancaConectada(true);
}

void TLeituraBalanca::BalancaDesconectada()
{
    // The wait is stopped and the pending packet dropped first, since decoding it later would mark
    // the scale as connected again.
    m_espera.stop();
    m_silencio.stop();
    m_pendente.clear();
    m_temPendente = false;
    m_confirmavel = false;
    objBalanca.reinicia();
    // Losing the scale does not prove that it was emptied, so Nova_Pesagem is left as it is.
    reiniciaPar(false);
    EstacaoBalanca &e = m_estacao;
    if (e.Pesando) {
        // With the scale switched off its displays are already off, and "Peso" belongs to the
        // form of entry (a weight typed by hand).
        const Peso tara = e.taraBalancim() + e.taraCarretilha() + e.taraGancheira() + e.vTaraTotalRecipiente;
        e.mostraPesos(TextoPeso(Peso()), TextoPeso(-tara), CorPeso::Vermelho);
        semPesoConfirmavel();
    }
    // The loss is announced once: a further call finds m_conectada already false. The flag is
    // cleared before the signal, so receivers of perdida() see conectada() as false.
    const bool avisar = m_conectada;
    m_conectada = false;
    if (avisar) {
        e.mostraBalancaConectada(false);
        emit perdida();
    }
}
