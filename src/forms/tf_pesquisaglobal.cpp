/*
 * Lets the operator narrow and reorder a query that the caller has prepared, then gives back one
 * column of the chosen row. Open shows the dialog and waits for its answer; meanwhile pesquisa
 * reruns the same SQL with another WordSearch value, and OrdenaPorTitulo reruns a rewritten SQL
 * with the same values. On OK the whole row is copied into m_resultados before the query is
 * closed, so GetResults still answers afterwards.
 */
#include "tf_pesquisaglobal.h"

#include "caixaerro.h"
#include "formbase.h"
#include "mensagens.h"
#include "pesquisasql.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Written without the colon, as Params keys it; Open puts the colon in front to look for it in the
// SQL text.
static const QString ParametroWordSearch = QStringLiteral("WordSearch");

// B_Localiza is only another name for the button the base class has already made, so this class
// neither creates it nor places it.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : TPesquisaBase(QStringLiteral("B_Localiza"), parent), B_Localiza(m_botaoPesquisa)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->installEventFilter(this);
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    // The three radio buttons share Panel1 as parent, which makes them exclude one another;
    // pesquisa relies on exactly one being checked.
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioConteudo);
    linha->addWidget(RadioIniciado);
    linha->addWidget(RadioFinalizado);
    m_layout->insertWidget(1, Panel1);
    // Comes last because it writes to the radio buttons made above.
    TF_PesquisaGlobal::traduz();
}

void TF_PesquisaGlobal::traduz()
{
    B_Localiza->setText(tr("&Localizar"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioFinalizado->setText(tr("Finalizado por"));
}

bool TF_PesquisaGlobal::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == Word_Search && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Returning true afterwards consumes the key, so Enter starts the search and does not
            // go on to press a default button of the dialog.
            protegido([this] { pesquisa(); })();
            return true;
        }
    }
    return TPesquisaBase::eventFilter(objeto, event);
}

QVariant TF_PesquisaGlobal::Open()
{
    // Declared first so that it covers each way out of the method, including the cancel below.
    FechaQuery fecha(Query);
    // After a cancel GetResults must give null, not the row of an earlier call.
    m_resultados.clear();
    Panel1->setVisible(WordSearch);
    MostraBotaoBarra(B_Localiza, WordSearch);
    Pesquisar1->setEnabled(WordSearch);
    setFocoInicial(WordSearch ? static_cast<QWidget *>(Word_Search) : DBGrid1);
    if (!Query->active()) {
        // A value set by the caller wins. Otherwise "%" lets the first listing open before any
        // word has been typed.
        if (!Query->Params.contains(ParametroWordSearch) && Query->SQL.join(u'\n').contains(u':' + ParametroWordSearch))
            Query->setParam(ParametroWordSearch, QStringLiteral("%"));
        Query->open();
    }
    if (apresenta() != ResultadoModal::Ok)
        return {};
    // valorAtual counts columns from 1, the list from 0: column 1 ends up at index 0, which
    // GetResults undoes.
    for (int i = 1; i <= Query->fieldCount(); ++i)
        m_resultados << valorAtual(i);
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int indice) const
{
    return indice >= 1 && indice <= m_resultados.size() ? m_resultados.at(indice - 1) : QVariant();
}

void TF_PesquisaGlobal::pesquisa()
{
    CursorEspera espera;
    // The word is escaped before the wildcards are added, so those added below keep their meaning.
    // Typing " ana " gives ANA%, %ANA or %ANA%; an empty field gives only wildcards.
    const QString palavra = Pesquisa::EscapaLike(Word_Search->text().trimmed().toUpper());
    QString valor;
    if (RadioIniciado->isChecked())
        valor = palavra + u'%';
    else if (RadioFinalizado->isChecked())
        valor = u'%' + palavra;
    else
        valor = u'%' + palavra + u'%';
    // Works on a copy so that the caller's other parameters go along unchanged with the new word.
    QVariantMap parametros = Query->Params;
    parametros.insert(ParametroWordSearch, valor);
    reabre(Query->SQL, parametros);
}

// The hook of the base class; it differs from the public method only in the case of its first
// letter.
void TF_PesquisaGlobal::ordenaPorTitulo(int coluna)
{
    OrdenaPorTitulo(coluna);
}

void TF_PesquisaGlobal::OrdenaPorTitulo(int coluna)
{
    if (!Query->active() || coluna < 0 || coluna >= Query->fieldCount())
        return;
    CursorEspera espera;
    const QString texto = Query->SQL.join(u'\n');
    // The word boundaries keep a name that merely contains "where" from being taken for the
    // keyword.
    const QRegularExpression where(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achouWhere = where.match(texto);
    const QRegularExpressionMatch achouOrdem = orderBy.match(texto);
    const qsizetype inicioWhere = achouWhere.hasMatch() ? achouWhere.capturedStart() : -1;
    // Without an order the statement's end serves as the cut, so both branches below can use the
    // same arithmetic.
    const qsizetype inicioOrdem = achouOrdem.hasMatch() ? achouOrdem.capturedStart() : texto.size();
    QString cabeca, filtro;
    if (inicioWhere >= 0 && inicioWhere < inicioOrdem) {
        cabeca = texto.left(inicioWhere);
        // Of "select A from T where B = 1 order by A" the head is "select A from T" and the filter
        // "B = 1"; the old order is dropped.
        filtro = texto.mid(achouWhere.capturedEnd(), inicioOrdem - achouWhere.capturedEnd()).trimmed();
    } else {
        cabeca = texto.left(inicioOrdem);
    }

    const QString campo = Pesquisa::AspasIdentificador(Query->fields().fieldName(coluna));
    const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
    // Looks for the exact text written by an earlier call, marker included. A first click on a
    // column gives ASC, the second finds that text and gives DESC, the third gives ASC again.
    const QString direcao = texto.contains(QStringLiteral(" order by ") + campo + ascendente, Qt::CaseInsensitive)
        ? QStringLiteral(" DESC /* ORDER DESC */")
        : ascendente;
    QString novo = cabeca.trimmed();
    if (!filtro.isEmpty())
        novo += QStringLiteral(" where ") + filtro;
    novo += QStringLiteral(" order by ") + campo + direcao;
    try {
        reabre({novo}, Query->Params);
    } catch (const std::exception &) {
        // The old statement is open again; the operator only learns that the order failed.
        ExibeErro(tr("Erro no filtro!"));
    }
}
