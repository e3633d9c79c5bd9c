/*
 * Runs a word search over a SELECT given by the caller and hands back one value of the row the
 * user picks. escolhe is the whole round trip: prepara opens the query and fills the bar,
 * apresenta shows the dialog, and valorAtual reads the result before the query is closed. While
 * the dialog is open, pesquisa swaps the filter in the statement and ordenaPorTitulo its order,
 * both through reabre, so a refused statement leaves the earlier rows in place.
 */
#include "tpesquisapalavra.h"

#include "formbase.h"
#include "mensagens.h"
#include "modeloquery.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using Pesquisa::Operador;

static bool ehRowid(const QString &nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

// The base is initialised from the parameter because m_variante does not exist until the base
// constructor has finished.
TPesquisaPalavra::TPesquisaPalavra(const Variante &variante, QWidget *parent)
    : TPesquisaBase(variante.botaoPesquisar ? QStringLiteral("B_Pesquisa") : QStringLiteral("B_Localiza"), parent,
                    variante.criaModelo),
      m_variante(variante)
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Each item carries its operator as data and starts without text. traduz writes the texts from
    // that data and in place, so the variant is free to choose the order and a language change
    // keeps the selected operator.
    for (Operador operador : m_variante.operadores)
        ComboBox2->addItem(QString(), QVariant::fromValue(static_cast<int>(operador)));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    PopupMenu2 = new QMenu(Word_Search);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(Qt::Key_Return); // handled by the event filter; the menu shows it
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &ponto) { PopupMenu2->popup(Word_Search->mapToGlobal(ponto)); });
    Word_Search->installEventFilter(this);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(ComboBox1, 2);
    linha->addWidget(ComboBox2, 1);
    linha->addWidget(Word_Search, 3);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);
    m_layout->insertWidget(1, Panel1);

    m_botaoPesquisa->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &texto) { m_botaoPesquisa->setEnabled(!texto.isEmpty()); });
    connect(Localizar1, &QAction::triggered, this, protegido([this](auto &&...) { Localizar1Click(); }));

    // Names this class's version outright: during construction a subclass's override would not be
    // reached.
    TPesquisaPalavra::traduz();
}

void TPesquisaPalavra::traduz()
{
    m_botaoPesquisa->setText(m_variante.botaoPesquisar ? tr("&Pesquisar") : tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    for (int i = 0; i < ComboBox2->count(); ++i) {
        QString texto;
        switch (static_cast<Operador>(ComboBox2->itemData(i).toInt())) {
        case Operador::Iniciado: texto = tr("Iniciado"); break;
        case Operador::Finalizado: texto = tr("Finalizado"); break;
        case Operador::Contendo: texto = tr("Contendo"); break;
        case Operador::Igual: texto = QStringLiteral("="); break;
        case Operador::Menor: texto = QStringLiteral("<"); break;
        case Operador::MenorIgual: texto = QStringLiteral("<="); break;
        case Operador::Maior: texto = QStringLiteral(">"); break;
        case Operador::MaiorIgual: texto = QStringLiteral(">="); break;
        case Operador::Diferente: texto = QStringLiteral("<>"); break;
        }
        ComboBox2->setItemText(i, texto);
    }
}

// Takes Enter in the word field, from the main keyboard or the keypad, and starts the search with
// it. Returning true stops the key here; passed on, it could reach the dialog, where Enter means
// OK.
bool TPesquisaPalavra::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == Word_Search && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Localizar1->trigger();
            return true;
        }
    }
    return TPesquisaBase::eventFilter(objeto, event);
}

void TPesquisaPalavra::prepara(const QString &sql, int defaultField, int defaultOperator, pgStyle style,
                               const QString &orderField, const QVariantMap &valores)
{
    Query->close();
    Query->SQL = Pesquisa::SqlPesquisa(sql, orderField);
    // Kept apart from Query->Params so that each search starts from the caller's values and not
    // from those of the search before.
    m_valores = valores;
    Query->Params = valores;
    Query->open();
    const QSqlRecord campos = Query->fields();

    const bool palavra = style == pgWordSearch;
    Panel1->setVisible(palavra);
    MostraBotaoBarra(m_botaoPesquisa, palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        for (int i = 0; i < campos.count(); ++i)
            ComboBox1->addItem(campos.fieldName(i));
        // defaultField counts the query's columns with ROWID included, so it is applied before
        // ROWID is removed. With ROWID, CODIGO, NOME and defaultField 3, index 2 selects NOME;
        // after the removal NOME is still current, now at index 1.
        ComboBox1->setCurrentIndex(defaultField - 1);
        if (m_variante.escondeRowid) {
            // Runs from the end because removeItem shifts the later items down by one.
            for (int i = ComboBox1->count() - 1; i >= 0; --i)
                if (ehRowid(ComboBox1->itemText(i)))
                    ComboBox1->removeItem(i);
        }
        ComboBox2->setCurrentIndex(defaultOperator - 1);
        // A word left from an earlier call stays in the field, selected, so typing replaces it.
        Word_Search->selectAll();
        setFocoInicial(Word_Search);
    } else {
        setFocoInicial(DBGrid1);
    }
}

bool TPesquisaPalavra::colunaOculta(const QString &nome) const
{
    return m_variante.escondeRowid && ehRowid(nome);
}

QVariant TPesquisaPalavra::escolhe(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                   pgStyle style, const QString &orderField, const QVariantMap &valores)
{
    // Declared before prepara so that the query is closed even when opening it throws. The return
    // value is built before this object is destroyed, so valorAtual still reads an open query.
    FechaQuery fecha(Query);
    prepara(sql, defaultField, defaultOperator, style, orderField, valores);
    if (apresenta() != ResultadoModal::Ok)
        return {};
    return valorAtual(resultField);
}

Pesquisa::Caixa TPesquisaPalavra::caixa() const
{
    if (RadioMinuscula->isChecked())
        return Pesquisa::Caixa::Minusculas;
    if (RadioIdentico->isChecked())
        return Pesquisa::Caixa::Identico;
    return Pesquisa::Caixa::Maiusculas;
}

void TPesquisaPalavra::pesquisa()
{
    CursorEspera espera;
    const QString coluna = ComboBox1->currentText();
    // Only a column of the query itself may be named in the filter.
    if (!Query->active() || indiceCampo(coluna) < 0)
        throw Erro(tr("Escolha uma coluna para a pesquisa."));
    // Without a current item currentData is an invalid QVariant, which toInt turns into 0; the
    // test keeps that 0 from being taken for an operator.
    if (ComboBox2->currentIndex() < 0)
        throw Erro(tr("Escolha um operador para a pesquisa."));
    const auto operador = static_cast<Operador>(ComboBox2->currentData().toInt());
    const Pesquisa::Filtro filtro = Pesquisa::MontaFiltro(coluna, operador, caixa(), Word_Search->text());
    QStringList sql = Query->SQL;
    Pesquisa::SubstituiFiltro(sql, filtro.linha);
    try {
        QVariantMap valores = m_valores;
        valores.insert(QLatin1String(Pesquisa::ParametroPalavra), filtro.valor);
        reabre(sql, valores);
    } catch (const ErroBanco &erro) {
        // By now reabre has gone back to the previous statement, so the user reads this message
        // with the old rows still in the grid.
        throw Erro(tr("A pesquisa de \"%1\" em %2 não foi aceita pelo banco de dados:\n%3")
                       .arg(Word_Search->text().trimmed(), coluna, erro.mensagem()));
    }
    if (Query->recordCount() == 1 && m_variante.okComUmaLinha)
        B_OKClick();
    else
        vaiParaLinha(0);
}

void TPesquisaPalavra::Localizar1Click()
{
    // When pesquisa throws, the focus stays where it was, so the word can be corrected at once.
    pesquisa();
    DBGrid1->setFocus();
}

void TPesquisaPalavra::ordenaPorTitulo(int coluna)
{
    // The current SQL and Params are passed on, so the filter and word of the last search stay in
    // force under the new order.
    CursorEspera espera;
    reabre(SqlOrdenadoPor(Query->SQL, m_modelo->campo(coluna)), Query->Params);
}
