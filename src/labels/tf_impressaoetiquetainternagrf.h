#pragma once

#include "pacotesgrf.h"

#include "forms/tf_single_form5.h"

class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// The graphic packages to load into the label printer: every package, those that the order's
// layouts need already ticked; "&Arquivos" goes on to the files of the ticked packages.
// While it exists it is reachable through F_ImpressaoEtiquetaInternaGRF; the sending form
// works on its file rows (Q_GrfItem).
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Columns of the package rows and of the file rows.
    enum ColunaPacote { PacoteSelecionado, PacoteId, PacoteDescricao };
    enum ColunaArquivo { ArquivoSelecionado, ArquivoNome, ArquivoId, ArquivoPacote, ArquivoStatus };

    explicit TF_ImpressaoEtiquetaInternaGRF(const QList<qint64> &layoutsEmUso, QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    QToolButton *btnConfirmar;
    QToolButton *btnPorta;
    QTabWidget *PageControl1;
    QWidget *tabPacotes;
    QWidget *tabLayoutsUtilizados;
    QTableView *grdGRF;
    QToolButton *b_SelecionarTodos;
    QToolButton *b_DesmarcarTodos;
    QToolButton *b_InverterSelecao;
    QTableView *cxGridLayout;
    QStandardItemModel *Q_Grf;
    QStandardItemModel *Q_Layout;
    QStandardItemModel *Q_GrfItem;

    // The file of a file row.
    ArquivoGrf arquivo(int linha) const { return m_arquivos.value(linha); }
    bool selecionado(const QStandardItemModel *modelo, int linha) const;
    void defineSelecionado(QStandardItemModel *modelo, int linha, bool marcado);

    // Opens the rows and shows the form modally through the message presenter.
    int Executa();

public slots:
    void btnConfirmarClick();
    void btnPortaClick();
    void MarcaTodos(int valor);
    void InverteSelecao();

protected:
    void traduz() override;

private:
    void abrePacotes();
    void abreArquivos(const QList<qint64> &pacotes);

    QList<qint64> m_layouts;
    QList<ArquivoGrf> m_arquivos;
};

// The package selection while one exists; nullptr otherwise.
extern TF_ImpressaoEtiquetaInternaGRF *F_ImpressaoEtiquetaInternaGRF;

// The station's "&Carregar GRF": the package selection over the layouts in use.
void MostraPacotesGrf(const QList<qint64> &layoutsEmUso, QWidget *parent);
