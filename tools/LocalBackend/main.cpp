/*
 * Starts the local backend from the command line and runs it until the event loop ends. main turns
 * the options into a port, a state folder and a reset flag; Serve builds the server on sample
 * data, attaches the change journal, writes the port and environment files and prints the sample
 * accounts.
 */
#include "LocalBackend/Core/Journal.h"
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Server.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QTcpServer>

#include <iostream>

using namespace Velmora;
using namespace Velmora::LocalBackend;

namespace {

void Print(const QString& line)
{
    // Flushed per line, so that sign-in codes show at once even when the output is piped.
    std::cout << line.toStdString() << '\n' << std::flush;
}

/// The port of the previous run if it is free, so that the addresses in the app's caches stay good; else 0.
quint16 PreviousPort(const QString& portFile)
{
    // Unreadable text converts to 0, which lets the system choose a port.
    const quint16 port = QFile::exists(portFile) ? Files::Read(portFile).toUShort() : 0;
    // The temporary server closes at the end of this statement, which frees the port for the real
    // one.
    return QTcpServer().listen(QHostAddress::LocalHost, port) ? port : 0;
}

int Serve(std::optional<quint16> port, const QDir& stateFolder, bool reset)
{
    const QString portFile = stateFolder.absoluteFilePath("port");
    // An explicit 0 is still a set port: it asks for a free one and skips the previous run's port.
    Server server(SampleWorld(), port ? *port : PreviousPort(portFile));
    // Taken from the running server, since a requested 0 only becomes a real port once it listens.
    Files::Write(portFile, QByteArray::number(QUrl(server.Origin()).port()));
    const QString journal = stateFolder.absoluteFilePath("changes.jsonl");
    // The old journal has to go before KeepJournal is given the same path.
    if (reset)
        Files::Remove(journal);
    KeepJournal(server.State(), journal);
    Files::Write(stateFolder.absoluteFilePath("environment.json"),
                 ToJson(server.EnvironmentSettings(), JsonLayout::Indented));
    server.OnSignInCode(
        [](const QString& address, const QString& code) { Print(Format("Sign-in code for {0}: {1}", address, code)); });

    Print("Listening on " + server.Origin());
    Print("Sample accounts:");
    for (const Value& account : server.State().All("accounts")) {
        // Accounts without a purpose are left out of the list.
        if (account.Contains("purpose"))
            Print("  " + account["email"].AsString().leftJustified(24) + account["purpose"].AsString());
    }
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Set before the options are built, because AppDataLocation includes the application name.
    QCoreApplication::setApplicationName("velmora-local-backend");
    QCoreApplication::setApplicationVersion(BuildInfo::Version());

    const QCommandLineOption port("port",
                                  "Listen on this port of 127.0.0.1; 0 picks a free one. Default: as last time.", "N");
    const QCommandLineOption stateFolder("state-dir", "Keep changes and write environment.json in this folder.", "DIR",
                                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption reset("reset", "Forget all changes and start from the sample data.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves Velmora Parent's Local environment, with sample families.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({port, stateFolder, reset});
    // Ends the process itself for help, version or an unknown option.
    parser.process(application);

    try {
        bool isPort = false;
        // Without the option the text is empty, so isPort stays false and Serve gets no port. A
        // value of 70000 does not fit 16 bits and is rejected below.
        const quint16 number = parser.value(port).toUShort(&isPort);
        if (parser.isSet(port) && !isPort)
            throw std::invalid_argument("The port must be a number from 0 to 65535.");
        return Serve(isPort ? std::optional(number) : std::nullopt, parser.value(stateFolder), parser.isSet(reset));
    } catch (const std::exception& error) {
        // Also catches what Serve throws during setup, so a failed start exits with 1.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
