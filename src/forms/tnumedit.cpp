/*
 * Edits a number as plain text, filtering what is typed or pasted and painting a formatted copy
 * while the focus is elsewhere. The text is the only store of the value: readers parse it through
 * Decimal, which keeps digits as strings, and setters write it back rounded to the field's
 * decimals. Keys are checked in keyPressEvent and pastes in recusa, while the range is also
 * checked when the focus leaves. Gaining the focus rewrites the text in fixed notation, so the
 * editing code can count digits around a single point.
 */
#include "tnumedit.h"

#include "mensagens.h"
#include "mostradorpeso.h"
#include "som.h"

#include <QClipboard>
#include <QContextMenuEvent>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A decimal number as text, exactly: sign, integer digits without leading zeros ("0" for
// none), fraction digits without trailing zeros.
struct Decimal {
    bool negativo = false;
    QString inteiro = QStringLiteral("0");
    QString fracao;

    // Digits and the first "." of the text, behind a leading "0"; negative when the text
    // starts with "-".
    static Decimal deTexto(const QString &texto)
    {
        Decimal d;
        QString inteiro;
        bool separador = false;
        for (QChar c : texto) {
            if (digito(c))
                (separador ? d.fracao : inteiro).append(c);
            else if (c == u'.' && !separador)
                separador = true;
        }
        // Without leading zeros the length of the integer part tells its magnitude, which compara
        // relies on.
        while (inteiro.startsWith(u'0'))
            inteiro.remove(0, 1);
        while (d.fracao.endsWith(u'0'))
            d.fracao.chop(1);
        d.inteiro = inteiro.isEmpty() ? QStringLiteral("0") : inteiro;
        // Only a "-" in first place counts, and zero never keeps it: "-0.00" gives plain 0, so
        // zero has one form for comparisons.
        d.negativo = texto.startsWith(u'-') && !d.zero();
        return d;
    }

    static Decimal deDouble(double valor)
    {
        // The shortest form that reads back as the same double is used, so 0.1 becomes "0.1" and
        // not its long binary expansion. The sign is dropped here and set on the next line.
        Decimal d = deTexto(QLocale::c().toString(std::abs(valor), 'f', QLocale::FloatingPointShortest));
        d.negativo = valor < 0 && !d.zero();
        return d;
    }

    bool zero() const { return inteiro == u'0' && fracao.isEmpty(); }

    // Rounded (half away from zero) to the given decimals, optionally with "," every three
    // integer digits.
    QString texto(int casas, bool agrupar) const
    {
        // Works on the digits without the point, so a carry can run from the fraction into the
        // integer part. With two decimals, 12.345 gives "1234", the dropped 5 rounds it to "1235",
        // and the result is 12.35. For 9.995, "999" turns into "000", a 1 goes in front, and the
        // result is 10.00.
        QString digitos = inteiro + fracao.left(casas).leftJustified(casas, u'0');
        if (fracao.size() > casas && fracao.at(casas) >= u'5') {
            int i = int(digitos.size()) - 1;
            for (; i >= 0 && digitos.at(i) == u'9'; --i)
                digitos[i] = u'0';
            if (i >= 0)
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
            else
                digitos.prepend(u'1');
        }
        QString parteInteira = digitos.left(digitos.size() - casas);
        const QString parteFracao = digitos.right(casas);
        // Going from right to left keeps the remaining positions valid: "1234567" takes a comma at
        // 4, then at 1, and ends as "1,234,567".
        if (agrupar)
            for (qsizetype i = parteInteira.size() - 3; i > 0; i -= 3)
                parteInteira.insert(i, u',');
        // Tested after rounding, so -0.004 with two decimals shows as "0.00" without a minus.
        const bool tudoZero = std::none_of(digitos.cbegin(), digitos.cend(),
                                           [](QChar c) { return c >= u'1' && c <= u'9'; });
        QString resultado = (negativo && !tudoZero ? QStringLiteral("-") : QString()) + parteInteira;
        if (casas > 0)
            resultado += u'.' + parteFracao;
        return resultado;
    }

    QString exato() const { return texto(int(fracao.size()), false); }

    // -1, 0 or 1.
    static int compara(const Decimal &a, const Decimal &b)
    {
        // Zero is never negative, so different signs settle the order at once.
        if (a.negativo != b.negativo)
            return a.negativo ? -1 : 1;
        int absoluto = 0;
        if (a.inteiro.size() != b.inteiro.size()) {
            absoluto = a.inteiro.size() < b.inteiro.size() ? -1 : 1;
        } else {
            // With integer parts of equal length, fractions padded to the same size make text
            // order equal numeric order: 1.5 against 1.25 compares "150" with "125".
            const qsizetype casas = std::max(a.fracao.size(), b.fracao.size());
            const int c = QString::compare(a.inteiro + a.fracao.leftJustified(casas, u'0'),
                                           b.inteiro + b.fracao.leftJustified(casas, u'0'));
            absoluto = c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        // Between two negatives the larger magnitude is the smaller number.
        return a.negativo ? -absoluto : absoluto;
    }
};

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    setText(Decimal().texto(m_decimais, false));
}

QString TNumEdit::recusa(const QString &texto) const
{
    // Each part is optional, so an empty text, "-" or "." also passes; Decimal reads them as 0.
    static const QRegularExpression numero(QStringLiteral("^-?([0-9]*)(\\.([0-9]*))?$"));
    const QRegularExpressionMatch partes = numero.match(texto);
    if (!partes.hasMatch())
        return tr("O texto colado não é um número.");
    // Counts the decimals as written, trailing zeros included: "1.500" is refused in a field with
    // two.
    if (partes.captured(3).size() > m_decimais)
        return m_decimais == 0 ? tr("Este campo não aceita casas decimais.")
                               : tr("Este campo aceita no máximo %1 casas decimais.").arg(m_decimais);
    // Leading zeros do not count towards the limit, as in the check on typed digits.
    QString inteiro = partes.captured(1);
    while (inteiro.startsWith(u'0'))
        inteiro.remove(0, 1);
    if (inteiro.size() > DigitosInteiros)
        return tr("Valor grande demais para este campo.");
    if (!(m_minimo == 0 && m_maximo == 0)) {
        const Decimal valor = Decimal::deTexto(texto);
        if (Decimal::compara(valor, Decimal::deDouble(m_minimo)) < 0
            || Decimal::compara(valor, Decimal::deDouble(m_maximo)) > 0)
            return tr("Valor fora da faixa deste campo (de %1 a %2).")
                .arg(Decimal::deDouble(m_minimo).exato(), Decimal::deDouble(m_maximo).exato());
    }
    return {};
}

bool TNumEdit::cola(const QString &texto)
{
    QString colado = texto.trimmed();
    // Every comma becomes a point, so "1,234.56" ends up with two points and is refused as not a
    // number.
    colado.replace(u',', u'.');
    // The check is made on the text the field would hold after the paste, not on the pasted piece
    // alone, and nothing changes until it passes. Pasting "5" into the middle of a number can
    // therefore break the digit limit or the range.
    QString resultado = text();
    if (hasSelectedText())
        resultado.replace(selectionStart(), selectedText().size(), colado);
    else
        resultado.insert(cursorPosition(), colado);
    const QString motivo = recusa(resultado);
    if (!motivo.isEmpty()) {
        Bipe();
        ExibeAviso(motivo);
        return false;
    }
    insert(colado);
    return true;
}

QString TNumEdit::textoDecimal() const
{
    if (text() == objectName())
        return QStringLiteral("0");
    return Decimal::deTexto(text()).exato();
}

bool TNumEdit::negativo() const
{
    return text() != objectName() && Decimal::deTexto(text()).negativo;
}

double TNumEdit::Value() const
{
    return QLocale::c().toDouble(textoDecimal());
}

Peso TNumEdit::peso() const
{
    // A text that Peso cannot take gives a default Peso instead of an error.
    return Peso::deTexto(textoDecimal()).value_or(Peso());
}

void TNumEdit::escreve(const QString &texto)
{
    setText(texto);
    // setText drops the selection; selecting again lets the next typed digit replace the whole
    // value.
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setValue(double valor)
{
    escreve(Decimal::deDouble(valor).texto(m_decimais, false));
}

void TNumEdit::setPeso(Peso peso)
{
    // The weight travels as text with three decimals, never as a double, and is then rounded to
    // the field's decimals.
    escreve(Decimal::deTexto(peso.texto(3)).texto(m_decimais, false));
}

void TNumEdit::setDecimals(int decimais)
{
    // The value is rewritten in the new format, so lowering the decimals loses digits for good:
    // 12.50 set to 0 decimals becomes "13", and going back to 2 gives "13.00".
    const Decimal atual = Decimal::deTexto(textoDecimal());
    m_decimais = std::clamp(decimais, 0, 255);
    escreve(atual.texto(m_decimais, false));
}

void TNumEdit::setShowSeparator(bool mostra)
{
    m_mostraSeparador = mostra;
    update();
}

QString TNumEdit::textoExibido() const
{
    return Decimal::deTexto(textoDecimal()).texto(m_decimais, m_mostraSeparador);
}

bool TNumEdit::dentroDaFaixa() const
{
    if (m_minimo == 0 && m_maximo == 0)
        return true;
    const Decimal valor = Decimal::deTexto(textoDecimal());
    return Decimal::compara(valor, Decimal::deDouble(m_minimo)) >= 0
           && Decimal::compara(valor, Decimal::deDouble(m_maximo)) <= 0;
}

void TNumEdit::trocaSinal()
{
    // Zero has no sign to toggle. A negative number is started from zero by typing "-" over the
    // fully selected text, which keyPressEvent handles itself.
    if (Decimal::deTexto(textoDecimal()).zero())
        return;
    // setText sends the cursor to the end, so its place is kept and moved by one for the sign
    // added or removed.
    const int cursor = cursorPosition();
    if (negativo()) {
        setText(text().mid(1));
        setCursorPosition(std::max(0, cursor - 1));
    } else {
        setText(u'-' + text());
        setCursorPosition(cursor + 1);
    }
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    const int tecla = event->key();
    const bool area = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
                      || event->matches(QKeySequence::Cut);
    const bool retrocesso = tecla == Qt::Key_Backspace;
    // Keys that type nothing (moves, Delete, function keys) and the form's own keys (Enter,
    // Esc, Tab) are the line edit's and the form's business.
    const QString texto = event->text();
    // This test comes before the character filter, which would otherwise beep at keys such as
    // Enter or Delete whose text is not part of a number.
    if (!area && !retrocesso
        && (texto.isEmpty() || tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape
            || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Delete)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        cola(QGuiApplication::clipboard()->text());
        return;
    }
    QChar c = texto.isEmpty() ? QChar() : texto.at(0);
    if (c == u',')
        c = u'.';
    // A digit, sign or separator pressed with Ctrl, Meta or Alt is a shortcut, not typing.
    const bool comControle = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    const bool numero = !comControle && digito(c);
    const bool menos = !comControle && c == u'-';
    const bool separador = !comControle && c == u'.';
    if (!(numero || menos || separador || retrocesso || area)) {
        Bipe();
        return;
    }
    const int cursor = cursorPosition();
    const bool selecao = hasSelectedText();
    const bool tudo = selecao && selectedText() == text();
    // With the cursor in front of the minus, a digit would land before the sign; only another "-"
    // is accepted there.
    if (negativo() && cursor == 0 && !selecao && !menos) {
        Bipe();
        return;
    }
    if (menos) {
        // Over a full selection "-" starts a new negative number; otherwise it toggles the sign of
        // the present one.
        if (tudo)
            insert(QStringLiteral("-"));
        else
            trocaSinal();
        return;
    }
    if (separador) {
        if (m_decimais == 0) {
            Bipe();
            return;
        }
        const qsizetype atual = text().indexOf(u'.');
        // A second point is never inserted: in "12.50" the key just moves the cursor to the first
        // decimal. With everything selected the point replaces the text instead.
        if (atual >= 0 && !tudo) {
            deselect();
            setCursorPosition(int(atual) + 1);
            return;
        }
        // No more than m_decimais digits may follow the new point, so the rest is cut first. In
        // "12345" with the cursor after the 1 and two decimals, the text shrinks to "123" and
        // becomes "1.23".
        if (!selecao && cursor < text().size() - m_decimais) {
            setText(text().left(cursor + m_decimais));
            setCursorPosition(cursor);
        }
        insert(QStringLiteral("."));
        return;
    }
    if (numero) {
        const qsizetype ponto = text().indexOf(u'.');
        // The integer part holds what the database keeps.
        QString inteiro = text().left(ponto >= 0 ? ponto : text().size());
        // The digit is tried on a copy of the integer part, and Decimal drops leading zeros before
        // counting. Typing 5 after the 0 of "0.00" gives "05", which counts as one digit.
        if (!selecao && cursor <= inteiro.size()
            && Decimal::deTexto(inteiro.insert(cursor, c)).inteiro.size() > DigitosInteiros) {
            Bipe();
            return;
        }
        if (!selecao && ponto >= 0 && cursor > ponto && text().size() - ponto - 1 >= m_decimais) {
            // The count of decimal digits stays fixed.
            if (cursor >= text().size()) {
                Bipe();
                return;
            }
            // Dropping the last decimal makes room for the new one: typing 9 right after the point
            // of "12.34" gives "12.93".
            QString encurtado = text();
            encurtado.chop(1);
            setText(encurtado);
            setCursorPosition(cursor);
        }
        insert(QString(c));
        return;
    }
    // Backspace, copy and cut arrive here; pasting has already returned through cola.
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    // A click gives the focus before the press reaches the control: the press then selects all.
    m_focoPorClique = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    // Unfinished text is brought to the fixed format, so "5" becomes "5.00" with two decimals.
    setText(Decimal::deTexto(textoDecimal()).texto(m_decimais, false));
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    m_focoPorClique = false;
    const Qt::FocusReason motivo = event->reason();
    // Switching windows or opening a pop-up, the field's own menu included, is not leaving the
    // field, so the range is not enforced then.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || dentroDaFaixa()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // The signal must go out before the blocker below, which would silence it.
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        emit OnOutOfRange();
    else
        Bipe();
    {
        // The exit does not complete: no editingFinished, and the focus comes back. It comes
        // back with the pop-up reason so that the control that held it meanwhile does not take
        // that for an exit of its own.
        const QSignalBlocker bloqueio(this);
        QLineEdit::focusOutEvent(event);
    }
    // The focus change is still under way here, so taking it back waits for the event loop. Tying
    // the timer to this object cancels the call if the control is destroyed first.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::PopupFocusReason);
        selectAll();
    });
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    // The first click only selects the whole value; passing it on would place the cursor and lose
    // the selection. Later clicks reach the line edit.
    if ((m_focoPorClique || !hasFocus()) && event->button() == Qt::LeftButton) {
        m_focoPorClique = false;
        setFocus(Qt::MouseFocusReason);
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of the window system: through the same rules.
    if (event->button() == Qt::MiddleButton) {
        QClipboard *area = QGuiApplication::clipboard();
        if (area->supportsSelection() && !isReadOnly())
            cola(area->text(QClipboard::Selection));
        // The event ends here even when nothing was pasted, so the line edit cannot paste the
        // selection unchecked.
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *acao : menu->actions()) {
        if (acao->objectName() != QLatin1String("edit-paste"))
            continue;
        // The standard action is wired to the line edit's own paste, which would skip the rules of
        // cola.
        disconnect(acao, &QAction::triggered, nullptr, nullptr);
        connect(acao, &QAction::triggered, this, [this] { cola(QGuiApplication::clipboard()->text()); });
    }
    // popup() returns at once, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Both the font fitting and the painting use this rectangle, so the width measured is the width
// drawn in.
QRect TNumEdit::areaTexto() const
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).marginsRemoved(textMargins());
    area.adjust(2, 0, -2, 0);
    if (alignment() & Qt::AlignRight)
        area.adjust(0, 0, -1, 0);
    return area;
}

QFont TNumEdit::fonteExibida() const
{
    return FonteQueCabe(font(), textoExibido(), areaTexto().width());
}

// With the focus the line edit draws the raw text; without it the formatted value is drawn and the
// text stays untouched: "1234.5" appears as "1,234.50" with two decimals and separators.
void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter pintor(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    const QRect area = areaTexto();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    pintor.setFont(fonteExibida());
    pintor.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    pintor.drawText(area, int(horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter, textoExibido());
}
