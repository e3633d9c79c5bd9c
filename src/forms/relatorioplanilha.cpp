/*
 * Exports the records of a query to a workbook or to a CSV text, and opens the resulting file on
 * the desktop. Both exports read the records by row and field index and put the destination in
 * place only once its content is complete, raising Erro when a step fails. The workbook takes its
 * column titles from labels kept on the query itself, so these must be set before the export; the
 * CSV takes its titles from a column list that can be read from JSON.
 */
#include "relatorioplanilha.h"

#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlField>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

namespace {

// The dynamic property that holds the labels on the query; DefineRotulos writes it and RotuloCampo
// reads it.
constexpr auto PropriedadeRotulos = "rotulosCampos";

enum class TipoCelula { Vazia, Numero, Inteiro, Data, DataHora, Texto };

// Decides from the field's declared type, not from a value, so a column has one type for all its
// records. GravaPlanilha can still fall back to text for a single cell.
TipoCelula tipoDoCampo(const QSqlField &campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return TipoCelula::Numero;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TipoCelula::Inteiro;
    case QMetaType::QDate:
        return TipoCelula::Data;
    case QMetaType::QDateTime:
        return TipoCelula::DataHora;
    default:
        return TipoCelula::Texto;
    }
}

// The spreadsheet file's name as the library opens it.
QByteArray nomeArquivo(const QString &caminho)
{
#ifdef Q_OS_WIN
    return caminho.toUtf8();
#else
    return QFile::encodeName(caminho);
#endif
}

// The workbook is written to a temporary file first and copied over the destination only when
// complete, so a failure never leaves a broken file nor destroys an existing one.
class Pasta {
public:
    // Opening the temporary file creates it and fixes its unique name; it is closed again at once
    // because the library opens the file by name itself.
    explicit Pasta(const QString &caminho) : m_caminho(caminho)
    {
        if (!m_temporario.open())
            throw Erro(QCoreApplication::translate("Planilha", "Não foi possível criar a planilha %1.").arg(caminho));
        m_temporario.close();
        lxw_workbook_options opcoes{};
        m_pasta = workbook_new_opt(nomeArquivo(m_temporario.fileName()).constData(), &opcoes);
        if (!m_pasta)
            throw Erro(QCoreApplication::translate("Planilha", "Não foi possível criar a planilha %1.").arg(caminho));
    }
    // Runs before m_temporario is destroyed, so whatever this close writes goes to the temporary
    // file, which is removed right after. m_caminho is not touched.
    ~Pasta()
    {
        if (m_pasta)
            workbook_close(m_pasta); // after a failure: releases the memory, the file is dropped
    }
    lxw_workbook *pasta() const { return m_pasta; }
    // Must be the last call on the workbook: closing is what writes the file and it frees the
    // sheets and formats, so pointers taken from pasta() are dead afterwards.
    void fecha()
    {
        const lxw_error erro = workbook_close(m_pasta);
        // Cleared before the check, because workbook_close frees the workbook even when it reports
        // an error; otherwise the destructor would close it a second time when verifica throws.
        m_pasta = nullptr;
        verifica(erro);
        QFile temporario(m_temporario.fileName());
        // QSaveFile replaces the destination only at commit; leaving through the throw discards
        // what was written and keeps the earlier file.
        QSaveFile destino(m_caminho);
        if (!temporario.open(QIODevice::ReadOnly) || !destino.open(QIODevice::WriteOnly)
            || destino.write(temporario.readAll()) < 0 || !destino.commit())
            throw Erro(QCoreApplication::translate("Planilha", "Erro ao gravar a planilha %1: %2").arg(m_caminho, destino.errorString()));
    }
    void verifica(lxw_error erro) const
    {
        if (erro != LXW_NO_ERROR)
            throw Erro(QCoreApplication::translate("Planilha", "Erro ao gravar a planilha %1: %2").arg(m_caminho, QString::fromUtf8(lxw_strerror(erro))));
    }

private:
    QString m_caminho;
    QTemporaryFile m_temporario;
    lxw_workbook *m_pasta = nullptr;
};

// Spreadsheet cells hold at most this many characters.
constexpr int MaximoCaracteresCelula = 32767;

// Cuts before encoding, since the limit counts characters and not UTF-8 bytes. The library refuses
// a longer string with an error, which would end the whole export.
QByteArray textoCelula(const QString &texto)
{
    return texto.left(MaximoCaracteresCelula).toUtf8();
}

} // namespace

// Replaces the whole set of labels; those of an earlier call are not merged in.
void DefineRotulos(TQuery &query, const QVariantMap &rotulos)
{
    query.setProperty(PropriedadeRotulos, rotulos);
}

QString RotuloCampo(const TQuery &query, int indice)
{
    const QString nome = query.fields().fieldName(indice);
    const QVariantMap rotulos = query.property(PropriedadeRotulos).toMap();
    // The map's own lookup is case-sensitive, while field names may differ in case from the keys
    // given, hence the scan. Of two keys that differ only in case, the first in map order wins.
    for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    return nome;
}

void GravaPlanilha(const TQuery &query, const QList<int> &campos, const QString &caminho, bool ajustaLarguras)
{
    Pasta pasta(caminho);
    // The name is given as UTF-8 bytes, the encoding the library expects for text.
    lxw_worksheet *folha = workbook_add_worksheet(pasta.pasta(), "Relat\xc3\xb3rio");
    if (!folha)
        throw Erro(QCoreApplication::translate("Planilha", "Não foi possível criar a planilha %1.").arg(caminho));
    lxw_format *titulo = workbook_add_format(pasta.pasta());
    format_set_bold(titulo);
    lxw_format *data = workbook_add_format(pasta.pasta());
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format *dataHora = workbook_add_format(pasta.pasta());
    format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");

    // Longest text seen in each column, in characters, starting with its title; indexed like
    // campos, as is tipos.
    QList<int> larguras;
    for (int coluna = 0; coluna < campos.size(); ++coluna) {
        const QString rotulo = RotuloCampo(query, campos[coluna]);
        larguras.append(int(rotulo.size()));
        pasta.verifica(worksheet_write_string(folha, 0, lxw_col_t(coluna), textoCelula(rotulo).constData(), titulo));
    }
    QList<TipoCelula> tipos;
    for (int indice : campos)
        tipos.append(tipoDoCampo(query.fields().field(indice)));

    for (int linha = 0; linha < query.recordCount(); ++linha) {
        const lxw_row_t linhaPlanilha = lxw_row_t(linha + 1);
        for (int coluna = 0; coluna < campos.size(); ++coluna) {
            const QVariant valor = query.rowValue(linha, campos[coluna]);
            // A null value leaves its cell unwritten and doesn't count for the column's width.
            if (valor.isNull())
                continue;
            const lxw_col_t colunaPlanilha = lxw_col_t(coluna);
            TipoCelula tipo = tipos[coluna];
            QDateTime momento;
            if (tipo == TipoCelula::Data || tipo == TipoCelula::DataHora) {
                // A plain date becomes the start of its day, so both kinds share the validity and
                // year checks below.
                momento = tipo == TipoCelula::Data ? valor.toDate().startOfDay() : valor.toDateTime();
                // The spreadsheet's dates begin in 1900; earlier ones go as text.
                if (!momento.isValid() || momento.date().year() < 1900)
                    tipo = TipoCelula::Texto;
            }
            lxw_error erro = LXW_NO_ERROR;
            QString texto;
            switch (tipo) {
            case TipoCelula::Numero: {
                bool ok = false;
                // A value that doesn't parse is written as text instead of as a zero.
                const double numero = valor.toString().toDouble(&ok);
                texto = TextoValor(valor);
                erro = ok ? worksheet_write_number(folha, linhaPlanilha, colunaPlanilha, numero, nullptr)
                          : worksheet_write_string(folha, linhaPlanilha, colunaPlanilha, textoCelula(texto).constData(), nullptr);
                break;
            }
            case TipoCelula::Inteiro:
                texto = valor.toString();
                erro = worksheet_write_number(folha, linhaPlanilha, colunaPlanilha, double(valor.toLongLong()), nullptr);
                break;
            case TipoCelula::Data:
            case TipoCelula::DataHora: {
                // Milliseconds go in as a fraction of the seconds: 30 s and 250 ms give 30.25.
                lxw_datetime dt{momento.date().year(), momento.date().month(), momento.date().day(),
                                momento.time().hour(), momento.time().minute(),
                                momento.time().second() + momento.time().msec() / 1000.0};
                // This text only measures the column; it follows the cell's display format, so a
                // date counts 10 characters and a date-time 19.
                texto = tipo == TipoCelula::Data ? momento.toString(QStringLiteral("dd/MM/yyyy"))
                                                 : momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                erro = worksheet_write_datetime(folha, linhaPlanilha, colunaPlanilha, &dt,
                                                tipo == TipoCelula::Data ? data : dataHora);
                break;
            }
            case TipoCelula::Texto:
            case TipoCelula::Vazia:
                texto = TextoValor(valor);
                erro = worksheet_write_string(folha, linhaPlanilha, colunaPlanilha, textoCelula(texto).constData(), nullptr);
                break;
            }
            pasta.verifica(erro);
            larguras[coluna] = std::max(larguras[coluna], int(texto.size()));
        }
    }
    // Two characters of slack, and at most 80 so that one long text doesn't stretch the sheet: 10
    // gives 12, 300 gives 80.
    if (ajustaLarguras)
        for (int coluna = 0; coluna < larguras.size(); ++coluna)
            pasta.verifica(worksheet_set_column(folha, lxw_col_t(coluna), lxw_col_t(coluna),
                                                std::min(larguras[coluna] + 2, 80), nullptr));
    // Without this call the destructor would drop the workbook and the destination would never be
    // written.
    pasta.fecha();
}

QList<ColunaCsv> LeColunasCsv(const QString &jsonArray)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(jsonArray.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw Erro(erro.errorString());
    if (!documento.isArray())
        throw Erro(QCoreApplication::translate("Planilha", "A lista de colunas não é um vetor JSON."));
    QList<ColunaCsv> colunas;
    const QJsonArray itens = documento.array();
    for (qsizetype i = 0; i < itens.size(); ++i) {
        // An item that is not an object becomes an empty one here and fails the key check below.
        // Only the presence of the keys is checked: a value that is not a string is read as an
        // empty text.
        const QJsonObject item = itens.at(i).toObject();
        for (const char *chave : {"campo", "descricao"})
            if (!item.contains(QLatin1String(chave)))
                throw Erro(QCoreApplication::translate("Planilha", "O item %1 da lista de colunas não tem a chave \"%2\".")
                               .arg(i + 1).arg(QLatin1String(chave)));
        colunas.append({item.value(QLatin1String("campo")).toString(), item.value(QLatin1String("descricao")).toString()});
    }
    return colunas;
}

void GravaCsv(const TQuery &query, int primeiraLinha, const QList<ColunaCsv> &colunas, const QString &caminho)
{
    QList<int> indices;
    QString texto;
    // Index and title are added together, so titles and values stay aligned when a column is left
    // out.
    for (const ColunaCsv &coluna : colunas) {
        const int indice = query.fields().indexOf(coluna.campo);
        if (indice < 0)
            continue;
        indices.append(indice);
        texto += coluna.descricao + u';';
    }
    texto += QStringLiteral("\r\n");
    // A negative start counts as 0; one past the last record leaves just the title line.
    for (int linha = std::max(primeiraLinha, 0); linha < query.recordCount(); ++linha) {
        // Removing ";" keeps the column count fixed, as the values are not quoted: "a;b" and "c"
        // give "ab;c;".
        for (int indice : std::as_const(indices))
            texto += TextoValor(query.rowValue(linha, indice)).remove(u';') + u';';
        texto += QStringLiteral("\r\n");
    }
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.toUtf8()) < 0 || !arquivo.commit())
        throw Erro(QCoreApplication::translate("Planilha", "Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
}

bool AbreNoProgramaPadrao(const QString &caminho)
{
    // fromLocalFile builds a proper file URL, so a drive letter or a "#" in the path is not taken
    // for URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
