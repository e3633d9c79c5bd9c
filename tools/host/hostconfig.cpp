/*
 * Builds the host's configuration from the command line, the environment and an INI file, and
 * rejects combinations that cannot run. The connection, module and session values go through one
 * lookup in which the command line wins over the environment and the environment over the file;
 * passwords come from the environment or the file, and the options of the scripted runs from the
 * command line alone. The settings file must be settled first, because the later lookups read from
 * it. Checks stop at the first problem, whose text is handed back to the caller.
 */
#include "hostconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

// Returns true only when config is ready to use. On false, erro holds the message to show and
// config may be partly filled, so it should not be used. The first element of argumentos must be
// the program name, which the parser skips. A QCoreApplication must exist, since the module's
// default path is derived from the executable's folder.
bool leConfiguracao(const QStringList &argumentos, ConfiguracaoHost &config, QString &erro)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays the plant's desktop program: opens the plant database, "
                                                    "loads the production-entry module and opens its board."));
    parser.addHelpOption();
    const QCommandLineOption optSettings({QStringLiteral("s"), QStringLiteral("settings")},
                                         QStringLiteral("INI settings file."), QStringLiteral("file"));
    const QCommandLineOption optHost(QStringLiteral("host"), QStringLiteral("Database host or socket folder."), QStringLiteral("host"));
    const QCommandLineOption optPort(QStringLiteral("port"), QStringLiteral("Database port."), QStringLiteral("port"));
    const QCommandLineOption optDb(QStringLiteral("dbname"), QStringLiteral("Database name."), QStringLiteral("name"));
    const QCommandLineOption optUser(QStringLiteral("user"), QStringLiteral("Database login."), QStringLiteral("user"));
    const QCommandLineOption optModule(QStringLiteral("module"), QStringLiteral("Path of the module."), QStringLiteral("path"));
    const QCommandLineOption optCompany(QStringLiteral("company"), QStringLiteral("Default company."), QStringLiteral("code"));
    const QCommandLineOption optLanguage(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"));
    const QCommandLineOption optModeless(QStringLiteral("modeless"), QStringLiteral("Open the board without a modal loop."));
    const QCommandLineOption optScreenshot(QStringLiteral("screenshot"),
                                           QStringLiteral("Render the first window to a PNG file, then close it."),
                                           QStringLiteral("file"));
    const QCommandLineOption optScreenshotStation(
        QStringLiteral("screenshot-station"),
        QStringLiteral("Press \"Iniciar\" on the board and render the weighing station to a PNG file, then close."),
        QStringLiteral("file"));
    const QCommandLineOption optScreenshotProduct(
        QStringLiteral("screenshot-product"),
        QStringLiteral("With --screenshot-station: the product the operator names at the station before it is rendered."),
        QStringLiteral("code"));
    const QCommandLineOption optLabels(
        QStringLiteral("labels"),
        QStringLiteral("Read labels at the station of the line's order, each as FORM:LABEL (A \"Leitor e Balança\", "
                       "weighed on the scale; L \"Leitor\", confirmed from its label), separated by blanks."),
        QStringLiteral("list"));
    const QCommandLineOption optLabelsLine(QStringLiteral("labels-line"),
                                           QStringLiteral("With --labels: the board's line whose order is started."),
                                           QStringLiteral("name"));
    const QCommandLineOption optScreenshotLabels(
        QStringLiteral("screenshot-labels"),
        QStringLiteral("With --labels: render the station to a PNG file once every label is registered, then close."),
        QStringLiteral("file"));
    const QCommandLineOption optReverseLabel(
        QStringLiteral("reverse-label"),
        QStringLiteral("With --labels: once every label is registered, reverse this label in the reversal dialog "
                       "(Alt+F10), then the order's last weighing (F10)."),
        QStringLiteral("label"));
    const QCommandLineOption optScreenshotReversal(
        QStringLiteral("screenshot-reversal"),
        QStringLiteral("With --reverse-label: render the reversal dialog to a PNG file once it shows the label found."),
        QStringLiteral("file"));
    const QCommandLineOption optReturnLabel(
        QStringLiteral("return-label"),
        QStringLiteral("With --labels: afterwards, weigh a raw-material return from this consumed box at the return "
                       "screen, on the scale's stable weight."),
        QStringLiteral("label"));
    // The default makes value() return "0.000" when the option is absent, so the tare reaches
    // config as text either way.
    const QCommandLineOption optReturnTare(QStringLiteral("return-tare"),
                                           QStringLiteral("With --return-label: the tare typed, in kg."),
                                           QStringLiteral("kg"), QStringLiteral("0.000"));
    const QCommandLineOption optScreenshotReturn(
        QStringLiteral("screenshot-return"),
        QStringLiteral("With --return-label: render the return screen to a PNG file once it shows the return."),
        QStringLiteral("file"));
    const QCommandLineOption optReprintUser(
        QStringLiteral("reprint-user"),
        QStringLiteral("With --screenshot-station: after rendering the station, print a second copy of the label of "
                       "the grid's last weighing as this login (password from DESOSSA_REPRINT_PASSWORD)."),
        QStringLiteral("login"));
    // Reason "1" applies when the option is absent; the code is kept as text and not checked here.
    const QCommandLineOption optReprintReason(QStringLiteral("reprint-reason"),
                                              QStringLiteral("With --reprint-user: the reason code of the second copy."),
                                              QStringLiteral("code"), QStringLiteral("1"));
    parser.addOptions({optSettings, optHost, optPort, optDb, optUser, optModule, optCompany, optLanguage,
                       optModeless, optScreenshot, optScreenshotStation, optScreenshotProduct, optReprintUser,
                       optReprintReason, optLabels, optLabelsLine, optScreenshotLabels, optReverseLabel,
                       optScreenshotReversal, optReturnLabel, optReturnTare, optScreenshotReturn});
    // parse() only reports problems, where process() would print them and end the program, so the
    // caller decides what to do with erro. An unknown option fails here, even when --help is also
    // given.
    if (!parser.parse(argumentos)) {
        erro = parser.errorText();
        return false;
    }
    // Help also returns false, with the help text in erro, so a caller cannot tell it from a
    // failure by the result alone. It is answered before the settings file is looked at, so a
    // wrong file path does not hide it.
    if (parser.isSet(QStringLiteral("help"))) {
        erro = parser.helpText();
        return false;
    }

    // The option wins over DESOSSA_SETTINGS; with neither, the path stays empty and the run relies
    // on options and environment.
    config.arquivoConfiguracao = parser.value(optSettings);
    if (config.arquivoConfiguracao.isEmpty())
        config.arquivoConfiguracao = qEnvironmentVariable("DESOSSA_SETTINGS");
    QSettings ini(config.arquivoConfiguracao.isEmpty() ? QString() : config.arquivoConfiguracao,
                  QSettings::IniFormat);
    // QSettings treats a missing file as an empty one, so without this test a mistyped path would
    // surface only later, as missing values.
    if (!config.arquivoConfiguracao.isEmpty() && !QFileInfo(config.arquivoConfiguracao).isFile()) {
        erro = QStringLiteral("Settings file not found: %1").arg(config.arquivoConfiguracao);
        return false;
    }
    // Being set decides, not being non-empty: a PGHOST that is defined but empty yields an empty
    // host and hides banco/host of the file. For example, with --port 5433, PGPORT=5432 and
    // banco/porta=5431, the result is "5433"; without the option it is "5432".
    auto valor = [&](const QCommandLineOption &opcao, const char *ambiente, const QString &chave) {
        if (parser.isSet(opcao))
            return parser.value(opcao);
        if (qEnvironmentVariableIsSet(ambiente))
            return qEnvironmentVariable(ambiente);
        return config.arquivoConfiguracao.isEmpty() ? QString() : ini.value(chave).toString();
    };
    config.host = valor(optHost, "PGHOST", QStringLiteral("banco/host"));
    config.banco = valor(optDb, "PGDATABASE", QStringLiteral("banco/nome"));
    config.usuario = valor(optUser, "PGUSER", QStringLiteral("banco/usuario"));
    // The passwords skip the lookup above because they have no command line option; the
    // environment wins over the file here too.
    config.senha = qEnvironmentVariableIsSet("PGPASSWORD") ? qEnvironmentVariable("PGPASSWORD")
                                                           : ini.value(QStringLiteral("banco/senha")).toString();
    config.senhaPapel = qEnvironmentVariableIsSet("DESOSSA_ROLE_PASSWORD")
                            ? qEnvironmentVariable("DESOSSA_ROLE_PASSWORD")
                            : ini.value(QStringLiteral("banco/senha_papel")).toString();
    config.modulo = valor(optModule, "DESOSSA_MODULE", QStringLiteral("modulo/caminho"));
    const QString porta = valor(optPort, "PGPORT", QStringLiteral("banco/porta"));
    const QString empresa = valor(optCompany, "DESOSSA_COMPANY", QStringLiteral("sessao/empresa"));
    const QString idioma = valor(optLanguage, "DESOSSA_LANGUAGE", QStringLiteral("sessao/idioma"));
    bool ok = true;
    // An empty text leaves the value that config already had. The comma expression stores the
    // number first and then tests ok: "5432" is stored and passes, while "54x" stores 0, clears ok
    // and ends the function with the error. Company and language below follow the same pattern.
    if (!porta.isEmpty() && (config.porta = porta.toInt(&ok), !ok)) {
        erro = QStringLiteral("Invalid port: %1").arg(porta);
        return false;
    }
    if (!empresa.isEmpty() && (config.empresa = empresa.toInt(&ok), !ok)) {
        erro = QStringLiteral("Invalid company: %1").arg(empresa);
        return false;
    }
    if (!idioma.isEmpty() && (config.idioma = idioma.toInt(&ok), !ok)) {
        erro = QStringLiteral("Invalid language: %1").arg(idioma);
        return false;
    }
    config.modal = !parser.isSet(optModeless);
    config.captura = parser.value(optScreenshot);
    config.capturaEstacao = parser.value(optScreenshotStation);
    config.produtoEstacao = parser.value(optScreenshotProduct);
    // Repeated blanks produce no empty entries: "A:111  L:222" gives the two readings "A:111" and
    // "L:222", in the order typed.
    config.leituras = parser.value(optLabels).split(u' ', Qt::SkipEmptyParts);
    config.linhaLeituras = parser.value(optLabelsLine);
    config.capturaLeituras = parser.value(optScreenshotLabels);
    // The form letter must be a capital A or L, with at least one non-blank character after the
    // colon: "A:111" passes, "B:111" and "A:" do not. The split above cuts at spaces only, so
    // readings separated by a tab stay one entry and are refused here.
    for (const QString &leitura : std::as_const(config.leituras))
        if (!QRegularExpression(QStringLiteral("^[AL]:\\S+$")).match(leitura).hasMatch()) {
            erro = QStringLiteral("Invalid label reading (FORM:LABEL, FORM A or L): %1").arg(leitura);
            return false;
        }
    // Checked in one direction only: readings require the line and the picture file, but either of
    // those given without --labels is accepted.
    if (!config.leituras.isEmpty() && (config.linhaLeituras.isEmpty() || config.capturaLeituras.isEmpty())) {
        erro = QStringLiteral("--labels needs --labels-line and --screenshot-labels.");
        return false;
    }
    config.etiquetaEstorno = parser.value(optReverseLabel);
    config.capturaEstorno = parser.value(optScreenshotReversal);
    // The reversal takes place at the station that --labels opens, so it is refused without
    // readings.
    if (!config.etiquetaEstorno.isEmpty() && config.leituras.isEmpty()) {
        erro = QStringLiteral("--reverse-label needs --labels.");
        return false;
    }
    config.etiquetaRetorno = parser.value(optReturnLabel);
    config.taraRetorno = parser.value(optReturnTare);
    config.capturaRetorno = parser.value(optScreenshotReturn);
    // The box must have been consumed by the readings, so a return has the same requirement as a
    // reversal.
    if (!config.etiquetaRetorno.isEmpty() && config.leituras.isEmpty()) {
        erro = QStringLiteral("--return-label needs --labels.");
        return false;
    }
    config.usuarioSegundaVia = parser.value(optReprintUser);
    config.motivoSegundaVia = parser.value(optReprintReason);
    // Read from the environment alone; it is left empty when the variable is not set, and that is
    // not reported here.
    config.senhaSegundaVia = qEnvironmentVariable("DESOSSA_REPRINT_PASSWORD");
    if (!config.usuarioSegundaVia.isEmpty() && config.capturaEstacao.isEmpty()) {
        erro = QStringLiteral("--reprint-user needs --screenshot-station.");
        return false;
    }
    // Used when no source names a module. The library beside the executable's folder comes first:
    // for a program in /opt/app/bin that is /opt/app/bin/../lib/libdesossa.so. Otherwise the
    // folder fixed at build time is taken, without testing that the file exists there.
    if (config.modulo.isEmpty()) {
        const QString aoLado = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libdesossa.so"));
        config.modulo = QFileInfo::exists(aoLado)
                            ? aoLado
                            : QDir(QStringLiteral(DESOSSA_MODULE_DIR)).filePath(QStringLiteral("libdesossa.so"));
    }
    // Tested last, once every source has been consulted. Only the database name and the login are
    // mandatory; host and password may stay empty and are passed on that way.
    if (config.banco.isEmpty() || config.usuario.isEmpty()) {
        erro = QStringLiteral("No database given: use --settings, --dbname and --user, or PGDATABASE and PGUSER.");
        return false;
    }
    return true;
}
