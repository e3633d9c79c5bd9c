/*
 * Runs a word search whose rows can be ticked and filtered by an active flag, and turns the answer
 * into a list of texts. Open fixes the flag column and the marking mode, lets prepara load the
 * rows, shows the dialog and leaves the answer to resultado. Ticks live in ModeloMarcas by row
 * number, while hiding is done in the grid alone. The mark buttons and resultado both go through
 * linhasVisiveis, so a hidden row is neither changed nor returned.
 */
#include "tf_pesquisaglobal5report.h"

#include "mensagens.h"
#include "modeloquery.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QLocale>
#include <QSqlRecord>
#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using Pesquisa::Operador;

namespace {

// A flag value read the plant's ways: 'S', 'SIM', 'T', 'TRUE', 'Y', 'A' (any case), a number
// other than 0, or a Boolean true.
bool ValorVerdadeiro(const QVariant &valor)
{
    // Null counts as false, so a row without a flag is unmarked and is treated as inactive.
    if (valor.isNull())
        return false;
    if (valor.metaType().id() == QMetaType::Bool)
        return valor.toBool();
    const QString texto = valor.toString().trimmed().toUpper();
    static const QStringList sim{QStringLiteral("S"), QStringLiteral("SIM"), QStringLiteral("T"),
                                 QStringLiteral("TRUE"), QStringLiteral("Y"), QStringLiteral("A")};
    if (sim.contains(texto))
        return true;
    bool numero = false;
    // The C locale keeps the reading independent of the user's language. "1" and "-1" are true;
    // "0" is false, and so is "N", which is no number.
    const double n = QLocale::c().toDouble(texto, &numero);
    return numero && n != 0;
}

} // namespace

// The grid model of the report search: with marking on, the query's column SEL shows a check
// box per row instead of its value. The marks start from the column's values and live here.
class ModeloMarcas : public ModeloQuery {
public:
    explicit ModeloMarcas(TQuery *query) : ModeloQuery(query)
    {
        // Marks are kept by row number, so they mean nothing once the rows are replaced and must
        // be read again after each reset.
        connect(this, &QAbstractItemModel::modelReset, this, &ModeloMarcas::recarrega);
    }

    void setMarcacao(bool ligada)
    {
        m_ligada = ligada;
        recarrega();
    }
    // The value is -1 while marking is off.
    int colunaMarca() const { return m_coluna; }
    // value() gives false for a row outside the list, which also covers the empty list kept while
    // marking is off.
    bool marcado(int linha) const { return m_marcas.value(linha); }
    void setMarcado(int linha, bool marcado)
    {
        // Leaves early on an unchanged mark too, so the view is not told to repaint for nothing.
        if (linha < 0 || linha >= m_marcas.size() || m_marcas.at(linha) == marcado)
            return;
        m_marcas[linha] = marcado;
        emit dataChanged(index(linha, m_coluna), index(linha, m_coluna), {Qt::CheckStateRole});
    }

    QVariant data(const QModelIndex &indice, int papel) const override
    {
        // With m_coluna at -1 no valid index matches, and the model behaves exactly like
        // ModeloQuery.
        if (!indice.isValid() || indice.column() != m_coluna)
            return ModeloQuery::data(indice, papel);
        if (papel == Qt::CheckStateRole)
            return marcado(indice.row()) ? Qt::Checked : Qt::Unchecked;
        // The other roles stay empty, otherwise the raw value of SEL would be drawn beside the
        // check box.
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &indice) const override
    {
        Qt::ItemFlags f = ModeloQuery::flags(indice);
        // Without this flag the view would draw the box but ignore clicks on it.
        if (indice.isValid() && indice.column() == m_coluna)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel) override
    {
        if (!indice.isValid() || indice.column() != m_coluna || papel != Qt::CheckStateRole)
            return ModeloQuery::setData(indice, valor, papel);
        // Only Checked marks the row; any other state clears it.
        setMarcado(indice.row(), valor.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }

private:
    // Finds the mark column again and refills the marks from the query, discarding what the user
    // had ticked.
    void recarrega()
    {
        m_coluna = m_ligada ? colunaDoCampo(QStringLiteral("SEL")) : -1;
        m_marcas.clear();
        // The column number of the grid need not be the field number of the query, so the field is
        // looked up by name before its values are read.
        const int indice = m_coluna >= 0 ? query()->fields().indexOf(campo(m_coluna)) : -1;
        for (int linha = 0; indice >= 0 && linha < rowCount(); ++linha)
            m_marcas << ValorVerdadeiro(query()->rowValue(linha, indice));
        // setMarcacao calls this without a model reset, so the view has to be told that the boxes
        // changed.
        if (m_coluna >= 0 && rowCount() > 0)
            emit dataChanged(index(0, m_coluna), index(rowCount() - 1, m_coluna), {Qt::CheckStateRole});
    }

    bool m_ligada = false;
    int m_coluna = -1;
    // One entry per row in the order of the query, or empty when there is no mark column.
    QList<bool> m_marcas;
};

// The parent must already have a layout, because the button is added to it here; the constructor
// therefore creates Panel2's layout first.
static QToolButton *botaoMarca(QWidget *pai, const QString &nome)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    pai->layout()->addWidget(botao);
    return botao;
}

// The function in the options makes the base class build a ModeloMarcas as its model. The
// static_cast of m_modelo depends on that and is not checked at run time, so the two must change
// together.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TPesquisaPalavra({false,
                        {Operador::Iniciado, Operador::Finalizado, Operador::Contendo, Operador::Igual,
                         Operador::Menor, Operador::MenorIgual, Operador::Maior, Operador::MaiorIgual,
                         Operador::Diferente},
                        true, true, [](TQuery *query) -> ModeloQuery * { return new ModeloMarcas(query); }},
                       parent),
      B_Localiza(botaoPesquisa()),
      m_marcas(static_cast<ModeloMarcas *>(m_modelo))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *linha = new QHBoxLayout(Panel2);
    linha->setContentsMargins(4, 4, 4, 4);
    B_MarcaTodos = botaoMarca(Panel2, QStringLiteral("B_MarcaTodos"));
    B_DesmarcaTodos = botaoMarca(Panel2, QStringLiteral("B_DesmarcaTodos"));
    B_InverteSelecao = botaoMarca(Panel2, QStringLiteral("B_InverteSelecao"));
    linha->addStretch();
    chkAtivo = new QCheckBox(Panel2);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    // Set before the signals are connected, so no filtering runs during construction. Together
    // with the unchecked chkInativo it starts with active rows only.
    chkAtivo->setChecked(true);
    chkInativo = new QCheckBox(Panel2);
    chkInativo->setObjectName(QStringLiteral("chkInativo"));
    linha->addWidget(chkAtivo);
    linha->addWidget(chkInativo);
    m_layout->addWidget(Panel2);

    connect(B_MarcaTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_MarcaTodosClick);
    connect(B_DesmarcaTodos, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_DesmarcaTodosClick);
    connect(B_InverteSelecao, &QToolButton::clicked, this, &TF_PesquisaGlobal5Report::B_InverteSelecaoClick);
    for (QCheckBox *caixa : {chkAtivo, chkInativo})
        connect(caixa, &QCheckBox::toggled, this, [this] {
            filtraLinhas();
            const QList<int> visiveis = linhasVisiveis();
            // If the filter has just hidden the current row, the first listed one takes its place.
            // With nothing listed the position stays, and resultado then finds the current row not
            // visible.
            if (!visiveis.contains(linhaAtual()) && !visiveis.isEmpty())
                vaiParaLinha(visiveis.first());
        });
    TF_PesquisaGlobal5Report::traduz();
}

void TF_PesquisaGlobal5Report::traduz()
{
    B_MarcaTodos->setText(tr("Marcar todos"));
    B_DesmarcaTodos->setText(tr("Desmarcar todos"));
    B_InverteSelecao->setText(tr("Inverter seleção"));
    chkAtivo->setText(tr("Ativos"));
    chkInativo->setText(tr("Inativos"));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Covers both returns below; resultado reads the query and so has to run while this is in
    // scope.
    FechaQuery fecha(Query);
    const TParametrosPesquisa &p = parametrosPesquisa;
    const QString sql = p.Sql.toString();
    m_campoAtivo = p.nomeCampoAtivo.trimmed();
    // An explicit name wins. The search in the SQL text is only a hint, since it also hits a word
    // such as INATIVO; indiceAtivo decides later whether such a column exists.
    if (m_campoAtivo.isEmpty() && sql.contains(QLatin1String("ATIVO"), Qt::CaseInsensitive))
        m_campoAtivo = QStringLiteral("ATIVO");
    if (p.EscondeCheckAtivoInativo)
        m_campoAtivo.clear();
    // Marking mode and flag column are set before prepara, so that whatever loads or filters the
    // rows there already uses the values of this call.
    m_marcas->setMarcacao(p.utilizaMultiplasSelecao);
    prepara(sql, p.DefaultField.toInt(), p.DefaultOperator.toInt(), p.Style);

    // Has to follow prepara, because indiceAtivo answers -1 as long as the query is closed.
    const bool filtroAtivo = !m_campoAtivo.isEmpty() && indiceAtivo() >= 0;
    chkAtivo->setVisible(filtroAtivo);
    chkInativo->setVisible(filtroAtivo);
    for (QToolButton *botao : {B_MarcaTodos, B_DesmarcaTodos, B_InverteSelecao})
        botao->setVisible(p.utilizaMultiplasSelecao);
    Panel2->setVisible(filtroAtivo || p.utilizaMultiplasSelecao);

    // A cancel gives no list at all, which the caller can tell from the empty list of an OK with
    // nothing marked.
    if (apresenta() != ResultadoModal::Ok)
        return std::nullopt;
    return resultado();
}

int TF_PesquisaGlobal5Report::indiceAtivo() const
{
    if (m_campoAtivo.isEmpty() || !Query->active())
        return -1;
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (Query->fields().fieldName(i).compare(m_campoAtivo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Hides rows in the grid only; the query and the marks keep them. With only chkAtivo checked a row
// holding "N" is hidden and one holding "S" stays. Without a flag column all rows are shown, which
// also undoes earlier hiding.
void TF_PesquisaGlobal5Report::filtraLinhas()
{
    const int coluna = indiceAtivo();
    for (int linha = 0; linha < Query->recordCount(); ++linha) {
        bool mostra = true;
        if (coluna >= 0)
            mostra = ValorVerdadeiro(Query->rowValue(linha, coluna)) ? chkAtivo->isChecked()
                                                                     : chkInativo->isChecked();
        DBGrid1->setRowHidden(linha, !mostra);
    }
}

QList<int> TF_PesquisaGlobal5Report::linhasVisiveis() const
{
    QList<int> linhas;
    // The test for an open query comes first, so a closed one gives an empty list without being
    // asked for its rows.
    for (int linha = 0; Query->active() && linha < Query->recordCount(); ++linha)
        if (!DBGrid1->isRowHidden(linha))
            linhas << linha;
    return linhas;
}

void TF_PesquisaGlobal5Report::B_MarcaTodosClick()
{
    for (int linha : linhasVisiveis())
        m_marcas->setMarcado(linha, true);
}

void TF_PesquisaGlobal5Report::B_DesmarcaTodosClick()
{
    for (int linha : linhasVisiveis())
        m_marcas->setMarcado(linha, false);
}

void TF_PesquisaGlobal5Report::B_InverteSelecaoClick()
{
    // Hidden rows keep their marks as they were, and these show again when the filter lets the
    // rows back in.
    for (int linha : linhasVisiveis())
        m_marcas->setMarcado(linha, !m_marcas->marcado(linha));
}

// The list has two shapes: every column of one row, or one value from each marked row.
QStringList TF_PesquisaGlobal5Report::resultado() const
{
    const auto todasColunas = [this](int linha) {
        QStringList valores;
        for (int coluna = 0; coluna < Query->fieldCount(); ++coluna)
            valores << TextoValor(Query->rowValue(linha, coluna));
        return valores;
    };
    const QList<int> visiveis = linhasVisiveis();
    // A current row that the filter has hidden does not count as chosen and gives an empty list.
    if (!parametrosPesquisa.utilizaMultiplasSelecao)
        return visiveis.contains(linhaAtual()) ? todasColunas(linhaAtual()) : QStringList();
    // A single listed row is taken whether it is marked or not, and yields all its columns instead
    // of just ResultField.
    if (visiveis.size() == 1)
        return todasColunas(visiveis.first());
    // ResultField counts from 1 and rowValue from 0, so 2 reads index 1.
    const int coluna = parametrosPesquisa.ResultField.toInt() - 1;
    QStringList valores;
    for (int linha : visiveis)
        if (m_marcas->marcado(linha))
            valores << TextoValor(Query->rowValue(linha, coluna));
    return valores;
}
