#include "tf_pesquisaglobal5report.h"

#include "mensagens.h"
#include "modelopesquisa.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using Pesquisa::Operador;

static QToolButton *botaoMarca(QWidget *pai, const QString &nome)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    pai->layout()->addWidget(botao);
    return botao;
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TPesquisaPalavra({false,
                        {Operador::Iniciado, Operador::Finalizado, Operador::Contendo, Operador::Igual,
                         Operador::Menor, Operador::MenorIgual, Operador::Maior, Operador::MaiorIgual,
                         Operador::Diferente},
                        true, true},
                       parent),
      B_Localiza(botaoPesquisa())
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
    FechaQuery fecha(Query);
    const TParametrosPesquisa &p = parametrosPesquisa;
    const QString sql = p.Sql.toString();
    m_campoAtivo = p.nomeCampoAtivo.trimmed();
    if (m_campoAtivo.isEmpty() && sql.contains(QLatin1String("ATIVO"), Qt::CaseInsensitive))
        m_campoAtivo = QStringLiteral("ATIVO");
    if (p.EscondeCheckAtivoInativo)
        m_campoAtivo.clear();
    m_modelo->setCampoMarca(p.utilizaMultiplasSelecao ? QStringLiteral("SEL") : QString());
    prepara(sql, p.DefaultField.toInt(), p.DefaultOperator.toInt(), p.Style);

    const bool filtroAtivo = !m_campoAtivo.isEmpty() && indiceAtivo() >= 0;
    chkAtivo->setVisible(filtroAtivo);
    chkInativo->setVisible(filtroAtivo);
    for (QToolButton *botao : {B_MarcaTodos, B_DesmarcaTodos, B_InverteSelecao})
        botao->setVisible(p.utilizaMultiplasSelecao);
    Panel2->setVisible(filtroAtivo || p.utilizaMultiplasSelecao);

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
    for (int linha = 0; Query->active() && linha < Query->recordCount(); ++linha)
        if (!DBGrid1->isRowHidden(linha))
            linhas << linha;
    return linhas;
}

void TF_PesquisaGlobal5Report::B_MarcaTodosClick()
{
    for (int linha : linhasVisiveis())
        m_modelo->setMarcado(linha, true);
}

void TF_PesquisaGlobal5Report::B_DesmarcaTodosClick()
{
    for (int linha : linhasVisiveis())
        m_modelo->setMarcado(linha, false);
}

void TF_PesquisaGlobal5Report::B_InverteSelecaoClick()
{
    for (int linha : linhasVisiveis())
        m_modelo->setMarcado(linha, !m_modelo->marcado(linha));
}

QStringList TF_PesquisaGlobal5Report::resultado() const
{
    const auto todasColunas = [this](int linha) {
        QStringList valores;
        for (int coluna = 0; coluna < Query->fieldCount(); ++coluna)
            valores << TextoValor(Query->rowValue(linha, coluna));
        return valores;
    };
    const QList<int> visiveis = linhasVisiveis();
    if (!parametrosPesquisa.utilizaMultiplasSelecao)
        return visiveis.contains(linhaAtual()) ? todasColunas(linhaAtual()) : QStringList();
    if (visiveis.size() == 1)
        return todasColunas(visiveis.first());
    const int coluna = parametrosPesquisa.ResultField.toInt() - 1;
    QStringList valores;
    for (int linha : visiveis)
        if (m_modelo->marcado(linha))
            valores << TextoValor(Query->rowValue(linha, coluna));
    return valores;
}
