#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>

// A weight in whole grams. Weights are stored as numeric(14,3) kilograms; they are parsed,
// summed, split and compared exactly, never through a binary float.
class Peso {
public:
    constexpr Peso() = default;
    static constexpr Peso deGramas(qint64 gramas) { return Peso(gramas); }

    // Kilograms written with "." (or ",") as the decimal separator, optional sign, at most one
    // separator; digits beyond the third decimal are rounded half away from zero.
    // Empty or malformed text gives no value.
    static std::optional<Peso> deTexto(QStringView texto);
    // A value read from the database (exact text of a numeric, an integer) or a double.
    static Peso deVariant(const QVariant &valor);

    constexpr qint64 gramas() const { return m_gramas; }
    // Kilograms with the given number of decimals (0 to 3), "." as the separator.
    QString texto(int decimais = 3) const;
    // The same with "," between thousands ("##,###,##0.000").
    QString textoMilhar(int decimais = 3) const;
    // The value to bind for a numeric column: exact kilograms as text.
    QVariant paraBanco() const { return texto(3); }

    constexpr Peso operator+(Peso outro) const { return Peso(m_gramas + outro.m_gramas); }
    constexpr Peso operator-(Peso outro) const { return Peso(m_gramas - outro.m_gramas); }
    constexpr Peso operator-() const { return Peso(-m_gramas); }
    constexpr Peso &operator+=(Peso outro) { m_gramas += outro.m_gramas; return *this; }
    constexpr Peso &operator-=(Peso outro) { m_gramas -= outro.m_gramas; return *this; }
    constexpr auto operator<=>(const Peso &) const = default;

private:
    constexpr explicit Peso(qint64 gramas) : m_gramas(gramas) {}
    qint64 m_gramas = 0;
};
