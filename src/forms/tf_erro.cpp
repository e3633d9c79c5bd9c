/*
 * Shows an error in a frameless dialog with the server's wording, falling back to the raw message,
 * and keeps the technical text for the clipboard. Translate is the entry point: it either fills
 * Memo1 and sMensagemTecnica and presents the dialog, or hands accounting errors to
 * processaContabilizacao, which shows a report instead. The button, the menu item and Escape all
 * end the dialog with Ok. The dialog's own text lookup must not throw, since it runs while another
 * error is being handled.
 */
#include "tf_erro.h"

#include "mensagens.h"
#include "tf_processarcontabilizacaoinconsistencia.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr QSize Tamanho{479, 208};
const QColor Marinho(0, 0, 128);

// The dialog's background: white, a navy frame and a light band along the top.
QPixmap fundo()
{
    QPixmap imagem(Tamanho);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    QLinearGradient faixa(0, 0, 0, 28);
    // The band fades from light blue at the top edge to white 28 pixels down, where it merges with
    // the fill.
    faixa.setColorAt(0, QColor(198, 214, 240));
    faixa.setColorAt(1, Qt::white);
    pintor.fillRect(QRect(0, 0, Tamanho.width(), 28), faixa);
    pintor.setPen(QPen(Marinho, 2));
    // The pen is 2 pixels wide and straddles the outline, so the rectangle is drawn smaller: 479 -
    // 2 = 477 wide, starting at 1, puts the frame exactly on the image's edges.
    pintor.drawRect(QRect(QPoint(1, 1), Tamanho - QSize(2, 2)));
    return imagem;
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Tamanho);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);

    // The background is created first because later siblings are stacked above it; created last,
    // it would cover the icon, the text and the button.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), Tamanho));
    Image1->setPixmap(fundo());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(24, 40, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(92, 40, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Replaces the editor's standard context menu with PopupMenu1, opened by the connection below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette paletaMemo = Memo1->palette();
    paletaMemo.setColor(QPalette::Text, Marinho);
    paletaMemo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(paletaMemo);
    QFont fonteMemo = Memo1->font();
    fonteMemo.setPointSize(10);
    Memo1->setFont(fonteMemo);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // Centred by its width: (479 - 90) / 2 = 194 pixels from the left.
    SpeedButton1->setGeometry((Tamanho.width() - 90) / 2, 150, 90, 32);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont fonteBotao = SpeedButton1->font();
    fonteBotao.setBold(true);
    fonteBotao.setPointSize(10);
    SpeedButton1->setFont(fonteBotao);
    QPalette paletaBotao = SpeedButton1->palette();
    paletaBotao.setColor(QPalette::ButtonText, Marinho);
    SpeedButton1->setPalette(paletaBotao);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // On the dialog itself the action's shortcuts work while the menu is closed, so Return and the
    // keypad's Enter both dismiss the error.
    addAction(Fechar1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::Fechar1Click);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &ponto) { PopupMenu1->popup(Memo1->mapToGlobal(ponto)); });
    traduz();
}

void TF_Erro::traduz()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

void TF_Erro::SpeedButton1Click()
{
    done(ResultadoModal::Ok);
}

void TF_Erro::Fechar1Click()
{
    done(ResultadoModal::Ok);
}

// Escape gives the same result as the button, so the caller sees Ok whichever way the dialog ends.
void TF_Erro::reject()
{
    done(ResultadoModal::Ok);
}

// Copies the displayed wording and the raw message under separate headings, with the empty string
// producing the blank line between them. The headings are not passed through tr(), so they read
// the same in every language.
void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(QStringList{QStringLiteral("****** Mensagem Exibida ******"),
                                                      Memo1->toPlainText(), QString(),
                                                      QStringLiteral("****** Mensagem Técnica ******"),
                                                      sMensagemTecnica}
                                              .join(u'\n'));
}

// Asks the server for the wording of a raw message. No row, a null answer or a standard exception
// gives the raw message back, so the user still sees the error when the connection itself is what
// failed.
QString TF_Erro::mensagemDaPlanta(const QString &mensagem)
{
    try {
        Consulta consulta(QStringLiteral("select varno.pkg_erro__mensagem_erro(:1) as mensagem"));
        consulta.bind(QStringLiteral(":1"), mensagem);
        consulta.executa();
        if (consulta.proximo() && !consulta.valor(0).isNull())
            return consulta.valor(0).toString();
    } catch (const std::exception &) {
        // The server cannot word it (connection lost, transaction aborted): the raw message.
    }
    return mensagem;
}

// The accounting check comes first and returns early, leaving the memo and the technical text of
// the previous error as they were. Otherwise the technical text is stored before the dialog opens,
// ready for the copy command.
void TF_Erro::Translate(QObject *, const std::exception &E)
{
    const QString mensagem = mensagemDe(E);
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        processaContabilizacao();
        return;
    }
    const QString detalhes = detalhesDe(E);
    // Details go on a new line: message "A" with details "B" gives "A", a line break and "B";
    // without details the message stands alone.
    sMensagemTecnica = detalhes.isEmpty() ? mensagem : mensagem + u'\n' + detalhes;
    Memo1->setPlainText(mensagemDaPlanta(mensagem));
    ApresentaDialogo(*this, {QStringLiteral("TF_Erro"), Memo1->toPlainText(), 0, {ResultadoModal::Ok}, false});
}

// Has the server record the inconsistencies, shows them if there are any, then empties the table.
// A failure is held in falha until that cleaning has run and only then rethrown to the caller.
void TF_Erro::processaContabilizacao()
{
    std::exception_ptr falha;
    try {
        Consulta(QStringLiteral("select varno_fis.pkg_inconsistencia_contabil__grava_inconsistencia()")).executa();
        TF_ProcessarContabilizacaoInconsistencia relatorio;
        // Closing first makes open() run the query anew, after the server has written the rows.
        relatorio.Q_Inconsistencia->close();
        relatorio.Q_Inconsistencia->open();
        if (!relatorio.Q_Inconsistencia->isEmpty())
            ApresentaDialogo(relatorio, {QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"),
                                         relatorio.windowTitle(), 0, {}, false});
    } catch (...) {
        falha = std::current_exception();
    }
    // The report's table never keeps rows after the handler, whatever happened above.
    Consulta(QStringLiteral("select varno_fis.limpa_inconsistencia_contabilizacao()")).executa();
    if (falha)
        std::rethrow_exception(falha);
}
