#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;
class TQuery;

// Database helper routines shared by every screen. Each runs one statement on "Data_Base"
// (or the connection named) and raises the database's error unless stated otherwise.

QString UsuarioBanco();
// The plant's date and time now: the server's clock in the server's zone, as wall-clock digits
// (datahora.h). Every clock-dependent decision of the module uses it.
QDateTime DataHoraServidor();
// The server's clock as an instant (UTC), for comparing with the workstation's own clock.
QDateTime InstanteServidor();
int EmpresaAtual();
// The company's name in capitals; "<Todas>" for a code of 0 or less (no statement runs);
// empty text when no company has the code.
QString NomeEmpresa(double codigoEmpresa);
// The current company's logo; a null image when there is none or anything fails.
QImage LogotipoEmpresa();
// SELECT coluna FROM tabela WHERE chave = :1 [AND (filtro)], the value bound as text.
// The table, column, key and filter are the program's own text (they may be expressions);
// only the value comes from outside, and it is always bound.
QVariant BuscaCampo(const QString &tabela, const QString &coluna, const QString &chave,
                    const QVariant &valor, const QString &filtro = {});
// The statement BuscaCampo runs, for the same arguments.
QString SqlBuscaCampo(const QString &tabela, const QString &coluna, const QString &chave,
                      const QString &filtro);
QVariant BuscaConfig(const QString &coluna);
// The sequence's next value; "Sequence <name> não existe!" on any failure.
double ProximoSequencial(const QString &sequencia);
void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, dates to DATA, text to CARACTER; any other type (null, Boolean,
// 64-bit integer...) raises "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int chave, const QVariant &valor);
void MarcaUsoLayout(const QString &nomeBanco, double idLayout);
QString LeParametrosSessao();
QString NomeEstacao();
QString SubstituiTexto(const QString &texto, const QString &procurado, const QString &substituto);
void SubstituiEmLista(QStringList &linhas, const QString &procurado, const QString &substituto);
// Hexadecimal digits, two per byte, read as UTF-16 little-endian text. Decoding stops at the
// first pair that is not hexadecimal; a trailing odd byte is ignored.
QString HexParaTexto(const QString &hexadecimal);
void HabilitaControles(QWidget *container, bool habilitar);
bool RegistroAlterado(const TQuery *query);

// The short date format of the module: every date turned into text without a format uses it.
inline constexpr auto FormatoDataCurta = "dd/MM/yyyy";

// A value as text in the session's formats: dates as dd/mm/yyyy, numbers with ".".
QString TextoValor(const QVariant &valor);
