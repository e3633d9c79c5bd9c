#pragma once

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPrintDialog;
class QPrinter;
class QToolBar;
class QToolButton;
class Relatorio;
class TNumEdit;
class VisualizadorRelatorio;

// The report preview: the pages of a report with the page buttons, the page field, the zoom
// list and printing.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    QToolBar *ToolBar1;
    QToolButton *B_Sair;
    QToolButton *B_Imprime;
    QToolButton *B_Primeira;
    QToolButton *B_Anterior;
    QToolButton *B_Proxima;
    QToolButton *B_Ultima;
    QLabel *L_Paginacao;
    TNumEdit *NumEdit1;
    QLabel *L_Zoom;
    QComboBox *cbZoom;
    VisualizadorRelatorio *ppViewer1;
    QLabel *L_Status;
    QMenu *PopupMenu1;
    QAction *Imprime1;
    QAction *IrParaPagina1;
    QAction *Zoom1;
    QAction *Sair1;

    // The page field has been entered since the window was shown (the report is laid out to
    // its last page before it is shown).
    bool Executed = false;

    // Shows the report (laid out first when it is not) modally.
    int Execute(Relatorio &relatorio);

    QPrinter &impressora();
    QPrintDialog *PrintDialog1();

public slots:
    void B_ImprimeClick();
    void cbZoomChange();
    // Goes to the page typed in the page field.
    void NumEdit1Exit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void traduz();
    bool teclaPagina(QKeyEvent *tecla);
    void paginaMudou(int pagina);

    std::unique_ptr<QPrinter> m_impressora;
    QPrintDialog *m_printDialog = nullptr;
};
