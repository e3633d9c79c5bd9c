#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariant>

class ModeloQuery;
class QAction;
class QMenu;
class QTableView;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TQuery;

// What the search dialogs share: the white tool bar with "&OK", "&Cancela", the search button
// and the hidden "&Tabela", the read-only grid over the query (double-click = OK, title click =
// sort), the pop-up menu of the form and the keys Enter (OK), Esc (Cancela) and F3 (search).
// A dialog closed with OK gives done(ResultadoModal::Ok); Cancela, Esc gives done(Cancel).
class TPesquisaBase : public QDialog {
    Q_OBJECT
public:
    TQuery *Query;
    QToolBar *ToolBar1;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Tabela;
    QTableView *DBGrid1;
    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;

    // The value of a 1-based column of the grid's current row (null without a row).
    QVariant valorAtual(int coluna) const;
    // The grid's current row (0-based), -1 without one.
    int linhaAtual() const;

public slots:
    void B_OKClick();
    void B_CancelaClick();

protected:
    // Builds the grid's model over the dialog's query.
    using CriaModelo = ModeloQuery *(*)(TQuery *query);
    // nomeBotao: the object name of the search button ("B_Localiza" or "B_Pesquisa");
    // criaModelo: the grid's model (a plain ModeloQuery when null).
    TPesquisaBase(const QString &nomeBotao, QWidget *parent, CriaModelo criaModelo = nullptr);

    // The search of the button, F3 and the search field's Enter.
    virtual void pesquisa() = 0;
    // A click on the title of the grid's column (0-based).
    virtual void ordenaPorTitulo(int coluna) = 0;
    // The dialog's own texts; the base's are set by the base.
    virtual void traduz();
    // A column of the query that the grid does not show.
    virtual bool colunaOculta(const QString &nome) const;
    // Hides the grid's rows that the dialog filters out, after each reset of the grid.
    virtual void filtraLinhas();
    // The index of a field of the query by its exact name, -1 when the query has none.
    int indiceCampo(const QString &nome) const;

    // Shows the dialog through the presenter and returns its result.
    int apresenta();
    // Makes a row (0-based) current in the grid and in the query.
    void vaiParaLinha(int linha);
    // Opens the query with another statement and values; when the database refuses it, the
    // previous statement is opened again (its rows stay) and the error goes on.
    void reabre(const QStringList &sql, const QVariantMap &parametros);
    // Where the focus goes when the dialog shows.
    void setFocoInicial(QWidget *controle) { m_focoInicial = controle; }

    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QToolButton *m_botaoPesquisa;
    QVBoxLayout *m_layout;
    ModeloQuery *m_modelo;

private:
    void traduzBase();

    QWidget *m_focoInicial = nullptr;
};

// The hourglass while an action runs; the normal cursor comes back on every path.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

// Closes a query when the scope ends, on every path.
class FechaQuery {
public:
    explicit FechaQuery(TQuery *query) : m_query(query) {}
    ~FechaQuery();
    FechaQuery(const FechaQuery &) = delete;
    FechaQuery &operator=(const FechaQuery &) = delete;

private:
    TQuery *m_query;
};
