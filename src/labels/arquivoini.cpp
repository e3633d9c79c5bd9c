/*
 * Reads and writes single entries of INI files and a printer port kept as a "[PORTA] value" first
 * line. Both writers load the whole file, change one line in memory, keep the file's style of line
 * end and hand the result to gravaArquivo. Both refuse control characters before they touch the
 * file. ArquivoPortaImpressora chooses which PORT.INI applies, and its path is what LePortaLinha
 * and GravaPortaLinha can work on.
 */
#include "arquivoini.h"

#include "session/erros.h"
#include "session/plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace {

// The section a line opens ("[name]" -> "name"), or a null string when it opens none.
QString secaoDaLinha(const QString &linha)
{
    const QString texto = linha.trimmed();
    if (!texto.startsWith(u'['))
        return {};
    const qsizetype fim = texto.indexOf(u']');
    if (fim < 0)
        return {};
    // Text after the bracket is ignored, so a port line such as "[PORTA] LPT1" also counts as the
    // start of a section, named "PORTA".
    return texto.mid(1, fim - 1).trimmed();
}

// The key of an entry line ("key=value" -> "key"), or a null string.
QString chaveDaLinha(const QString &linha)
{
    const qsizetype igual = linha.indexOf(u'=');
    if (igual <= 0 || linha.trimmed().startsWith(u';'))
        return {};
    return linha.left(igual).trimmed();
}

QString valorDaLinha(const QString &linha)
{
    // The first "=" splits the line, so "a=b=c" has the value "b=c". One pair of equal quotes
    // around the value is removed; the size test keeps a lone quote from counting as both the
    // opening and the closing one.
    QString valor = linha.mid(linha.indexOf(u'=') + 1).trimmed();
    if (valor.size() >= 2 && ((valor.startsWith(u'"') && valor.endsWith(u'"'))
                              || (valor.startsWith(u'\'') && valor.endsWith(u'\''))))
        valor = valor.mid(1, valor.size() - 2);
    return valor;
}

// Tabs belong to this category too, so they are refused along with line breaks.
bool temControle(const QString &texto)
{
    return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool linhaPorta(const QString &linha)
{
    return linha.startsWith(QLatin1String("[PORTA]"), Qt::CaseInsensitive);
}

void gravaArquivo(const QString &arquivo, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSaveFile saida(arquivo);
    // QSaveFile writes to a temporary file that replaces the target at commit, so a failed write
    // leaves the old content. The fallback writes straight to the target when the folder does not
    // allow a temporary file, and then that protection is lost.
    saida.setDirectWriteFallback(true);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(dados) != dados.size() || !saida.commit())
        throw Erro(QCoreApplication::translate("ArquivoIni", "Não foi possível gravar o arquivo %1: %2")
                       .arg(QDir::toNativeSeparators(arquivo), saida.errorString()));
}

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString ArquivoPastaAtual(const QString &nome)
{
    return QDir::current().filePath(nome);
}

QString LeValorIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao)
{
    QFile ini(arquivo);
    // A file that cannot be opened counts as one without the entry. Text mode turns "\r\n" into
    // "\n", so the split below handles both line ends. An entry with nothing after "=" returns an
    // empty string, not padrao.
    if (!ini.open(QIODevice::ReadOnly | QIODevice::Text))
        return padrao;
    const QStringList linhas = QString::fromUtf8(ini.readAll()).split(u'\n');
    bool naSecao = false;
    for (const QString &linha : linhas) {
        const QString nomeSecao = secaoDaLinha(linha);
        if (!nomeSecao.isNull()) {
            naSecao = mesmoNome(nomeSecao, secao);
            continue;
        }
        if (naSecao && mesmoNome(chaveDaLinha(linha), chave))
            return valorDaLinha(linha);
    }
    return padrao;
}

void GravaValorIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor)
{
    // One entry is one line: a line break (or any control character) would write lines of its own.
    if (temControle(secao) || temControle(chave) || temControle(valor))
        throw Erro(QCoreApplication::translate("ArquivoIni", "Valor inválido para %1: quebras de linha e outros "
                                                             "caracteres de controle não são aceitos.")
                       .arg(chave.simplified()));
    QByteArray conteudo;
    if (QFile ini(arquivo); ini.open(QIODevice::ReadOnly))
        conteudo = ini.readAll();
    const QString fimLinha = conteudo.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList linhas = QString::fromUtf8(conteudo).split(fimLinha);
    // The empty piece after the final line end is dropped because the write at the end adds a line
    // end again; kept, it would leave one more blank line on every call.
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    const QString entrada = chave + u'=' + valor;

    qsizetype inicioSecao = -1;
    qsizetype fimSecao = linhas.size(); // the line after the section's last entry
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString nomeSecao = secaoDaLinha(linhas.at(i));
        if (nomeSecao.isNull())
            continue;
        if (inicioSecao >= 0) {
            fimSecao = i;
            break;
        }
        if (mesmoNome(nomeSecao, secao))
            inicioSecao = i;
    }
    if (inicioSecao < 0) {
        // A last line without its line end (the port line is written so) ends before the new section.
        linhas << QLatin1Char('[') + secao + QLatin1Char(']') << entrada;
    } else {
        qsizetype linhaChave = -1;
        for (qsizetype i = inicioSecao + 1; i < fimSecao; ++i)
            if (mesmoNome(chaveDaLinha(linhas.at(i)), chave))
                linhaChave = i;
        if (linhaChave >= 0) {
            linhas[linhaChave] = entrada;
        } else {
            qsizetype depois = fimSecao;
            while (depois > inicioSecao + 1 && linhas.at(depois - 1).trimmed().isEmpty())
                --depois;
            linhas.insert(depois, entrada);
        }
    }

    gravaArquivo(arquivo, (linhas.join(fimLinha) + fimLinha).toUtf8());
}

QString ArquivoPortaImpressora()
{
    const QString nome = QStringLiteral("PORT.INI");
    const QString pasta = plataforma::pastaConfiguracaoUsuario();
    if (pasta.isEmpty())
        return ArquivoPastaAtual(nome);
    const QString arquivo = QDir(pasta).filePath(nome);
    // The user's own file wins once it exists. Otherwise one in the current folder is copied over;
    // with none there, the user's path is returned although the file is still to be written.
    if (QFileInfo::exists(arquivo))
        return arquivo;
    const QString antigo = ArquivoPastaAtual(nome);
    if (!QFileInfo(antigo).isFile())
        return arquivo;
    // Another program may carry it over at the same moment: whichever copy lands is the same file.
    if (QDir().mkpath(pasta) && QFile::copy(antigo, arquivo))
        return arquivo;
    // QFile::copy does not overwrite, so it also fails when the target has appeared meanwhile, and
    // that file is then used. If there is still no target, the old file serves.
    return QFileInfo::exists(arquivo) ? arquivo : antigo;
}

QString LePortaLinha(const QString &arquivo)
{
    QFile ini(arquivo);
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    QString primeira = QString::fromUtf8(ini.readLine());
    while (primeira.endsWith(u'\n') || primeira.endsWith(u'\r'))
        primeira.chop(1);
    // 7 is the length of "[PORTA]": "[PORTA] LPT1" gives "LPT1". Another kind of first line gives
    // a null string.
    return linhaPorta(primeira) ? primeira.mid(7).trimmed() : QString();
}

void GravaPortaLinha(const QString &arquivo, const QString &porta)
{
    if (temControle(porta))
        throw Erro(QCoreApplication::translate("ArquivoIni", "Valor inválido para %1: quebras de linha e outros "
                                                             "caracteres de controle não são aceitos.")
                       .arg(QStringLiteral("[PORTA]")));
    QByteArray conteudo;
    if (QFile ini(arquivo); ini.open(QIODevice::ReadOnly))
        conteudo = ini.readAll();
    const QString fimLinha = conteudo.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // Splitting empty text would give one empty line and so a line end after the port. A new file
    // therefore holds just "[PORTA] LPT1", while a file that ended in a line break keeps it
    // through its last, empty piece.
    QStringList linhas = conteudo.isEmpty() ? QStringList() : QString::fromUtf8(conteudo).split(fimLinha);
    const QString linha = QStringLiteral("[PORTA] ") + porta;
    if (!linhas.isEmpty() && linhaPorta(linhas.constFirst()))
        linhas[0] = linha;
    else
        linhas.prepend(linha);
    gravaArquivo(arquivo, linhas.join(fimLinha).toUtf8());
}
