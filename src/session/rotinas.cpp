/*
 * Gives the screens single-value queries, the rows of varno.clausula_in, session parameters, the
 * station's name, and text and widget helpers. TextoValor ties several of them together:
 * BuscaCampo and InsereClausulaIn bind its text, and RegistroAlterado compares by it. A change to
 * its formats therefore alters both what the server receives and what counts as an edited record.
 */
#include "rotinas.h"

#include "consulta.h"
#include "datamodule.h"
#include "erros.h"
#include "plataforma.h"
#include "tquery.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <typeinfo>

QString TextoValor(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QLatin1String(FormatoDataCurta));
    case QMetaType::QDateTime: {
        const QDateTime dataHora = valor.toDateTime();
        // Midnight is printed as a bare date, so a date and the same date at 00:00:00 give equal
        // text.
        if (dataHora.time() == QTime(0, 0))
            return dataHora.toString(QLatin1String(FormatoDataCurta));
        // Fractions of a second are dropped, so two times within the same second also compare as
        // equal in RegistroAlterado.
        return dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // The C locale keeps "." as the separator whatever the workstation's language, and the
        // shortest form is the fewest digits that read back as the same double.
        return QLocale::c().toString(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return valor.toString();
    }
}

QString UsuarioBanco()
{
    // session_user is the role that logged in and stays the same after a "set role", unlike
    // current_user.
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select session_user as \"USER\""))
        .toString();
}

// The current time of the server in its zone (the plant's wall-clock), also inside an open
// transaction (where localtimestamp would stay at the moment the transaction began).
QDateTime DataHoraServidor()
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select clock_timestamp()::timestamp(0) as data"))
        .toDateTime();
}

QDateTime InstanteServidor()
{
    const QString segundos = Consulta::valorUnico(TDataModule_Library::banco(),
                                                  QStringLiteral("select extract(epoch from clock_timestamp()) as instante"))
                                 .toString();
    // The epoch arrives as seconds with a fraction and is rounded to milliseconds: 1700000000.1234
    // becomes 1700000000123.
    return QDateTime::fromMSecsSinceEpoch(qRound64(segundos.toDouble() * 1000), Qt::UTC);
}

int EmpresaAtual()
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select varno.pkg_varno__get_empresa() as empresa"))
        .toInt();
}

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select razao_social as nome from varno_fis.empresa "
                                               "where codigo_empresa = :empresa"),
                                {{QStringLiteral(":empresa"), codigoEmpresa}})
        .toString()
        .toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        const QVariant logo = Consulta::valorUnico(
            TDataModule_Library::banco(),
            QStringLiteral("select logotipo from varno_fis.empresa "
                           "where codigo_empresa = varno.pkg_varno__get_empresa()"));
        if (logo.isNull())
            return {};
        return QImage::fromData(logo.toByteArray());
    } catch (const std::exception &) {
        return {};
    }
}

QString SqlBuscaCampo(const QString &tabela, const QString &coluna, const QString &chave,
                      const QString &filtro)
{
    // The three names are replaced in one pass, so a "%" sequence inside one of them is not taken
    // as another placeholder.
    QString sql = QStringLiteral("select %1 from %2 where %3 = :1").arg(coluna, tabela, chave);
    // The parentheses keep an "or" inside the filter from widening the search: without them, "a =
    // 1 or b = 2" would also match rows with another key.
    if (!filtro.isEmpty())
        sql += QStringLiteral("\nand (%1)").arg(filtro);
    return sql;
}

QVariant BuscaCampo(const QString &tabela, const QString &coluna, const QString &chave,
                    const QVariant &valor, const QString &filtro)
{
    // The value travels as text, dates day first, so the server's date style has to read
    // dd/mm/yyyy when the key is a date.
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                SqlBuscaCampo(tabela, coluna, chave, filtro),
                                {{QStringLiteral(":1"), TextoValor(valor)}});
}

QVariant BuscaConfig(const QString &coluna)
{
    // There is no condition or order: the first row returned supplies the value, and an empty
    // table gives an invalid QVariant.
    Consulta c(QStringLiteral("select %1 from varno.config_varno").arg(coluna));
    c.executa();
    return c.proximo() ? c.valor(0) : QVariant();
}

double ProximoSequencial(const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    try {
        // nextval is not undone by a rollback, so a number taken here and not used leaves a gap.
        // As a double, the result is exact up to 2^53.
        return Consulta::valorUnico(TDataModule_Library::banco(),
                                    QStringLiteral("select nextval(:sequencia) as sequencial"),
                                    {{QStringLiteral(":sequencia"), nome}})
            .toDouble();
    } catch (const std::exception &) {
        // The original error is replaced, so a lost connection or a missing permission is reported
        // with this same message.
        throw Erro(QStringLiteral("Sequence %1 não existe!").arg(nome));
    }
}

void LimpaClausulaIn(int chave)
{
    // InsereClausulaIn just adds rows, so values from an earlier use of the same key remain until
    // this statement removes them.
    Consulta(QStringLiteral("delete from varno.clausula_in where chave = :chave"))
        .bind(QStringLiteral(":chave"), chave)
        .executa();
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    QString coluna;
    // The null test comes first because a null variant can still carry a type, and would otherwise
    // be inserted as if it had a value.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = QStringLiteral("numero");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("data");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("caracter");
        break;
    default:
        throw Erro(QStringLiteral("Tipo de dado inválido!"));
    }
    // The column name is one of the three literals chosen above, never caller text. The value is
    // bound as text, and the server converts it to the column's type.
    Consulta(QStringLiteral("insert into varno.clausula_in (chave, %1) values (:chave, :dados)").arg(coluna))
        .bind(QStringLiteral(":chave"), chave)
        .bind(QStringLiteral(":dados"), TextoValor(valor))
        .executa();
}

void MarcaUsoLayout(const QString &nomeBanco, double idLayout)
{
    Consulta(TDataModule_Library::banco(nomeBanco),
             QStringLiteral("select varno_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp)"))
        .bind(QStringLiteral(":id_layout_exp"), idLayout)
        .executa();
}

// Reading consumes the parameters: the rows are deleted afterwards, so a second call returns empty
// text until new ones are stored. A row named "*BDE*X" with the value 5 becomes the line "X=5",
// and n_value sets the order of the lines.
QString LeParametrosSessao()
{
    static const QString prefixo = QStringLiteral("*BDE*");
    Consulta leitura(QStringLiteral("select * from varno.varno_session where name like '*BDE*%' "
                                    "order by n_value"));
    leitura.executa();
    QStringList linhas;
    while (leitura.proximo())
        linhas << leitura.valor(QStringLiteral("name")).toString().remove(prefixo) + u'='
                      + leitura.valor(QStringLiteral("c_value")).toString();
    Consulta(QStringLiteral("delete from varno.varno_session where name like '*BDE*%'")).executa();
    return linhas.join(u'\n');
}

QString NomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString aparado = cliente.trimmed();
    // "Console" is what Windows reports for a local session, so it names no client machine. Names
    // under four characters, or holding "?" or U+00FF, are likewise passed over in favour of the
    // computer's name.
    const bool usaComputador = aparado.isEmpty() || aparado == QLatin1String("Console")
                               || aparado == QLatin1String("MS Sans Serif") || aparado.size() < 4
                               || cliente.contains(u'?') || cliente.contains(QChar(0xFF));
    return (usaComputador ? plataforma::nomeComputador() : cliente).toUpper();
}

QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto)
{
    // QString::replace with an empty search text would insert the substitute around every
    // character.
    if (procurado.isEmpty())
        return texto;
    QString resultado = texto;
    // Inserted text is not searched again, so replacing "a" with "aa" ends after one pass.
    return resultado.replace(procurado, substituto, Qt::CaseSensitive);
}

void SubstituiEmLista(QStringList &linhas, const QString &procurado, const QString &substituto)
{
    for (QString &linha : linhas)
        linha = SubstituiTexto(linha, procurado, substituto);
}

static int valorHex(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString HexParaTexto(const QString &hexadecimal)
{
    QByteArray bytes;
    bytes.reserve(hexadecimal.size() / 2);
    // Requiring i + 1 to be in range drops a trailing single digit, and a bad digit ends the
    // decoding while keeping the bytes already read.
    for (qsizetype i = 0; i + 1 < hexadecimal.size(); i += 2) {
        const int alto = valorHex(hexadecimal.at(i));
        const int baixo = valorHex(hexadecimal.at(i + 1));
        if (alto < 0 || baixo < 0)
            break;
        bytes.append(char(alto * 16 + baixo));
    }
    QString texto;
    texto.reserve(bytes.size() / 2);
    // The low byte comes first: "41004200" gives the bytes 41 00 42 00 and the text "AB". The
    // quint8 casts matter where char is signed, since a byte such as E9 would otherwise spread its
    // sign over the high byte.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto.append(QChar(char16_t(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8))));
    return texto;
}

// Controls that the routine switches as a whole; their inner widgets are never walked.
static bool controleFolha(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QAbstractButton *>(w);
}

// A group box counts as one control when radio buttons are its direct children; other group boxes
// are not switched themselves, only what they contain.
static bool grupoDeOpcoes(const QWidget *w)
{
    const auto *grupo = qobject_cast<const QGroupBox *>(w);
    return grupo && !grupo->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty();
}

void HabilitaControles(QWidget *container, bool habilitar)
{
    if (!container)
        return;
    const QList<QWidget *> filhos = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *filho : filhos) {
        // Descends into plain containers before treating the child itself. Leaf controls are not
        // entered, so the line edit inside a combo box or spin box keeps its own state.
        if (!controleFolha(filho) && !filho->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(filho, habilitar);
        // The exact type is tested: a plain QLineEdit becomes read-only, so its text can still be
        // selected and copied, while a subclass is enabled or disabled like the other controls.
        if (typeid(*filho) == typeid(QLineEdit))
            static_cast<QLineEdit *>(filho)->setReadOnly(!habilitar);
        else if (controleFolha(filho) || grupoDeOpcoes(filho))
            filho->setEnabled(habilitar);
    }
}

// An insertion counts as altered once a field is not null; an edit, once a field's text differs
// from the stored row's. Because the comparison is by text, a null changed to an empty string is
// no alteration. Blobs are also caught by their modified flag.
bool RegistroAlterado(const TQuery *query)
{
    if (!query || !query->active() || query->recNo() < 0)
        return false;
    const TQuery::Estado estado = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        if (query->isBlobField(i) && query->blobModified(i))
            return true;
        if (estado == TQuery::Estado::Edicao
            && TextoValor(query->fieldValue(i)) != TextoValor(query->oldValue(i)))
            return true;
        if (estado == TQuery::Estado::Insercao && !query->fieldValue(i).isNull())
            return true;
    }
    return false;
}
