#include "tbalanca.h"

#include "rotinasdispositivos.h"

#include <QVarLengthArray>

#include <optional>

namespace {

bool ehFimLinha(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The weight field of a frame: the characters of the frame without CR and LF, from the
// 1-based position, of the given length; then its first "," and its first "." removed.
// A frame that ends before the field does carries no weight; the field may then hold only
// blanks, a sign before its digits, digits and at most one further ".".
std::optional<::Peso> pesoDoCampo(QStringView quadro, int posicao, int tamanho, int casas)
{
    if (tamanho <= 0)
        return std::nullopt; // an empty field never converts
    const qsizetype primeiro = qMax(posicao, 1) - 1;
    QVarLengthArray<QChar, 64> campo;
    qsizetype indice = 0;
    for (QChar c : quadro) {
        if (ehFimLinha(c))
            continue;
        if (indice >= primeiro + tamanho)
            break;
        if (indice >= primeiro)
            campo.append(c);
        ++indice;
    }
    if (campo.size() < tamanho)
        return std::nullopt; // a truncated frame
    const auto removePrimeiro = [&campo](QChar alvo) {
        for (qsizetype i = 0; i < campo.size(); ++i)
            if (campo[i] == alvo) {
                campo.remove(i);
                return;
            }
    };
    removePrimeiro(u',');
    removePrimeiro(u'.');
    return PesoDoCampo(QStringView(campo.constData(), campo.size()), casas);
}

} // namespace

void TBalanca::processarString(QStringView stringBalanca)
{
    m_stringProcessada = false;
    const std::optional<::Peso> lido =
        pesoDoCampo(stringBalanca, PosicaoInicioPeso, TamanhoPeso, CasasDecimaisPeso);
    m_pesoLido = lido.has_value();
    if (!m_pesoLido) {
        // Shown as the previous weight, but neither stable nor an equal reading: the run of
        // equal readings starts again.
        m_pesoEstavel = false;
        m_quantidadeVezesPesoVerificado = 0;
        m_sequenciaInterrompida = true;
        m_stringProcessada = true;
        return;
    }
    const ::Peso peso = *lido;
    if (peso == m_peso && !m_sequenciaInterrompida)
        ++m_quantidadeVezesPesoVerificado;
    else
        m_quantidadeVezesPesoVerificado = 0;

    bool estavel = false;
    const qsizetype posicao = PosicaoCaracterEstabilizacao - 1;
    if (UtilizaEstabilizacaoBalanca == 1 && posicao >= 0 && posicao < stringBalanca.size()
        && CaracterPesoEstavel.size() == 1 && stringBalanca[posicao] == CaracterPesoEstavel[0]) {
        estavel = true;
    } else if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVerificacoesPeso > 0
               && m_quantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso) {
        estavel = true;
    }
    if (UtilizaProtocoloPrt1)
        estavel = true;

    m_peso = peso;
    m_pesoEstavel = estavel;
    m_sequenciaInterrompida = false;
    m_stringProcessada = true;
}

void TBalanca::reinicia()
{
    m_peso = ::Peso();
    m_pesoEstavel = false;
    m_stringProcessada = false;
    m_pesoLido = false;
    m_quantidadeVezesPesoVerificado = 0;
    m_sequenciaInterrompida = true;
}
