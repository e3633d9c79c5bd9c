/*
 * Gives serial ports their settings from fixed starting values, from a device record or from an
 * INI file, and saves the current settings to such a file. Names are assigned through
 * DefineNomePorta, so the name as given survives next to the device path and is what gets saved.
 * Loading is tolerant: a value that is not recognised mostly leaves the port's setting alone, the
 * record's stop bits being the exception. The file section comes from the port's objectName, so
 * that must be set before saving or loading.
 */
#include "configporta.h"

#include "rotinasdispositivos.h"
#include "session/plataforma.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

// Key of the dynamic property that carries the name as given; DefineNomePorta writes it and
// NomePorta reads it.
constexpr auto PropriedadeNome = "nomePorta";

// The rates the port settings file names (any other rate is written as "Custom").
constexpr std::array<int, 15> TaxasPadrao = {110, 300, 600, 1200, 2400, 4800, 9600, 14400,
                                             19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Narrower than the list above: a record asking for 115200 leaves a reader's rate unchanged, while
// a scale takes it.
constexpr std::array<int, 6> TaxasDoLeitor = {2400, 4800, 9600, 14400, 19200, 38400};

// Joins folder and file, adding a slash only when the folder ends in neither kind: "cfg" and
// "PORT.INI" give "cfg/PORT.INI", while "cfg/" gets no second slash. A folder made only of spaces
// counts as empty.
QString caminhoArquivo(const QString &pasta, const QString &arquivo)
{
    QString base = pasta.trimmed().isEmpty() ? PastaTemporaria() : pasta;
    if (!base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    return base + arquivo;
}

// These texts are the ones LeConfigPorta compares with, so a change here must be repeated there.
QString textoParada(QSerialPort::StopBits bits)
{
    switch (bits) {
    case QSerialPort::OneStop: return QStringLiteral("1");
    case QSerialPort::OneAndHalfStop: return QStringLiteral("1.5");
    default: return QStringLiteral("2");
    }
}

QString textoParidade(QSerialPort::Parity paridade)
{
    switch (paridade) {
    case QSerialPort::OddParity: return QStringLiteral("Odd");
    case QSerialPort::EvenParity: return QStringLiteral("Even");
    case QSerialPort::MarkParity: return QStringLiteral("Mark");
    case QSerialPort::SpaceParity: return QStringLiteral("Space");
    default: return QStringLiteral("None");
    }
}

QString textoFluxo(QSerialPort::FlowControl fluxo)
{
    switch (fluxo) {
    case QSerialPort::HardwareControl: return QStringLiteral("Hardware");
    case QSerialPort::SoftwareControl: return QStringLiteral("Software");
    default: return QStringLiteral("None");
    }
}

// The port is still closed here; QSerialPort keeps these values and applies them when it is
// opened.
void configuraInicial(QSerialPort &porta, int taxa, QSerialPort::DataBits dados,
                      QSerialPort::StopBits parada, QSerialPort::Parity paridade)
{
    DefineNomePorta(porta, QStringLiteral("COM1"));
    porta.setBaudRate(taxa);
    porta.setDataBits(dados);
    porta.setStopBits(parada);
    porta.setParity(paridade);
    porta.setFlowControl(QSerialPort::NoFlowControl);
}

} // namespace

QSerialPort *CriaPortaBalanca(const QString &nomeObjeto, QObject *parent)
{
    auto *porta = new QSerialPort(parent);
    porta->setObjectName(nomeObjeto);
    configuraInicial(*porta, 4800, QSerialPort::Data7, QSerialPort::TwoStop, QSerialPort::EvenParity);
    return porta;
}

QSerialPort *CriaPortaLeitor(const QString &nomeObjeto, QObject *parent)
{
    auto *porta = new QSerialPort(parent);
    porta->setObjectName(nomeObjeto);
    configuraInicial(*porta, 9600, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity);
    return porta;
}

// Two names are kept because the path handed to the system can differ from the name the operator
// knows. Calling setPortName directly would leave the property, and so NomePorta, with the old
// name.
void DefineNomePorta(QSerialPort &porta, const QString &nome)
{
    porta.setProperty(PropriedadeNome, nome);
    porta.setPortName(plataforma::caminhoPorta(nome));
}

QString NomePorta(const QSerialPort &porta)
{
    const QVariant nome = porta.property(PropriedadeNome);
    // A port that was never named through DefineNomePorta has no such property, so its Qt name is
    // returned.
    return nome.isValid() ? nome.toString() : porta.portName();
}

// The span views an array with static storage, so callers may keep it for the life of the program.
std::span<const int> TaxasBalanca()
{
    return TaxasPadrao;
}

std::span<const int> TaxasLeitor()
{
    return TaxasDoLeitor;
}

void AplicaParametrosPorta(QSerialPort &porta, int bitsSegundos, int bitsDados, double bitsParada,
                           TParidadePeriferico paridade, TControleFluxo controleFluxo,
                           std::span<const int> taxasAceitas)
{
    // A rate outside the accepted list is skipped without notice: 1000 leaves the port at its
    // earlier rate.
    if (std::find(taxasAceitas.begin(), taxasAceitas.end(), bitsSegundos) != taxasAceitas.end())
        porta.setBaudRate(bitsSegundos);
    if (bitsDados >= 5 && bitsDados <= 8)
        porta.setDataBits(static_cast<QSerialPort::DataBits>(bitsDados));
    // Exact comparison works because 1.0 and 1.5 have exact binary forms. Unlike the rate and data
    // bits, an unexpected value such as 0 does change the port, to two stop bits.
    if (bitsParada == 1.0)
        porta.setStopBits(QSerialPort::OneStop);
    else if (bitsParada == 1.5)
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else
        porta.setStopBits(QSerialPort::TwoStop);
    switch (paridade) {
    case ppNenhum: porta.setParity(QSerialPort::NoParity); break;
    case ppPar: porta.setParity(QSerialPort::EvenParity); break;
    case ppImpar: porta.setParity(QSerialPort::OddParity); break;
    case ppMarca: porta.setParity(QSerialPort::MarkParity); break;
    case ppEspaco: porta.setParity(QSerialPort::SpaceParity); break;
    }
    switch (controleFluxo) {
    case cfNenhum: porta.setFlowControl(QSerialPort::NoFlowControl); break;
    case cfHardware: porta.setFlowControl(QSerialPort::HardwareControl); break;
    case cfSoftware: porta.setFlowControl(QSerialPort::SoftwareControl); break;
    }
}

void GravaConfigPorta(QSerialPort &porta, const QString &pasta, const QString &arquivo)
{
    QSettings ini(caminhoArquivo(pasta, arquivo), QSettings::IniFormat);
    // Each port has its own section, so several ports can share one file without overwriting each
    // other's keys.
    ini.beginGroup(porta.objectName());
    ini.setValue(QStringLiteral("Port"), NomePorta(porta));
    const int taxa = porta.baudRate();
    // A listed rate such as 9600 is written as itself. Another, such as 250000, becomes BaudRate
    // "Custom" with CustomBaudRate 250000. The custom key is removed in the first case so that no
    // stale rate stays in the file.
    if (std::find(TaxasPadrao.begin(), TaxasPadrao.end(), taxa) != TaxasPadrao.end()) {
        ini.setValue(QStringLiteral("BaudRate"), QString::number(taxa));
        ini.remove(QStringLiteral("CustomBaudRate"));
    } else {
        ini.setValue(QStringLiteral("BaudRate"), QStringLiteral("Custom"));
        ini.setValue(QStringLiteral("CustomBaudRate"), taxa);
    }
    ini.setValue(QStringLiteral("StopBits"), textoParada(porta.stopBits()));
    ini.setValue(QStringLiteral("DataBits"), QString::number(porta.dataBits()));
    ini.setValue(QStringLiteral("Parity"), textoParidade(porta.parity()));
    ini.setValue(QStringLiteral("FlowControl"), textoFluxo(porta.flowControl()));
    ini.endGroup();
    // Writes the changes out before returning; the resulting status is not examined.
    ini.sync();
}

void LeConfigPorta(QSerialPort &porta, const QString &pasta, const QString &arquivo)
{
    QSettings ini(caminhoArquivo(pasta, arquivo), QSettings::IniFormat);
    ini.beginGroup(porta.objectName());
    // Trimming and lower-casing let "EVEN " match "even". A missing key yields an empty string,
    // which matches none of the cases below, so that setting stays.
    const auto valor = [&ini](const char *chave) {
        return ini.value(QLatin1String(chave)).toString().trimmed().toLower();
    };
    // Checked for presence first, because reading a missing key would rename the port to an empty
    // string.
    if (ini.contains(QStringLiteral("Port")))
        DefineNomePorta(porta, ini.value(QStringLiteral("Port")).toString());

    const QString taxa = valor("BaudRate");
    if (taxa == QLatin1String("custom")) {
        bool ok = false;
        // A custom rate that is missing, not a number, zero or negative falls back to 9600 instead
        // of keeping the current rate.
        const int personalizada = ini.value(QStringLiteral("CustomBaudRate"), 9600).toInt(&ok);
        porta.setBaudRate(ok && personalizada > 0 ? personalizada : 9600);
    } else {
        bool ok = false;
        const int numero = taxa.toInt(&ok);
        // A number counts only if it is a listed rate: BaudRate 250000 without "Custom" is
        // ignored.
        if (ok && std::find(TaxasPadrao.begin(), TaxasPadrao.end(), numero) != TaxasPadrao.end())
            porta.setBaudRate(numero);
    }

    const QString parada = valor("StopBits");
    if (parada == QLatin1String("1"))
        porta.setStopBits(QSerialPort::OneStop);
    else if (parada == QLatin1String("1.5"))
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else if (parada == QLatin1String("2"))
        porta.setStopBits(QSerialPort::TwoStop);

    bool ok = false;
    const int dados = valor("DataBits").toInt(&ok);
    // An absent or non-numeric value clears ok, so the zero that toInt returns never reaches
    // setDataBits.
    if (ok && dados >= 5 && dados <= 8)
        porta.setDataBits(static_cast<QSerialPort::DataBits>(dados));

    const QString paridade = valor("Parity");
    if (paridade == QLatin1String("none"))
        porta.setParity(QSerialPort::NoParity);
    else if (paridade == QLatin1String("odd"))
        porta.setParity(QSerialPort::OddParity);
    else if (paridade == QLatin1String("even"))
        porta.setParity(QSerialPort::EvenParity);
    else if (paridade == QLatin1String("mark"))
        porta.setParity(QSerialPort::MarkParity);
    else if (paridade == QLatin1String("space"))
        porta.setParity(QSerialPort::SpaceParity);

    // "Custom" flow control has no equivalent here: the current setting stays.
    const QString fluxo = valor("FlowControl");
    if (fluxo == QLatin1String("none"))
        porta.setFlowControl(QSerialPort::NoFlowControl);
    else if (fluxo == QLatin1String("hardware"))
        porta.setFlowControl(QSerialPort::HardwareControl);
    else if (fluxo == QLatin1String("software"))
        porta.setFlowControl(QSerialPort::SoftwareControl);
    ini.endGroup();
}
