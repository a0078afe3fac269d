#include "LocalBackend/Core/Journal.h"
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Server.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <iostream>

using namespace Velmora;
using namespace Velmora::LocalBackend;

namespace {

void Print(const QString& line)
{
    std::cout << line.toStdString() << '\n' << std::flush;
}

int Serve(quint16 port, const QDir& stateFolder, bool reset)
{
    Server server(SampleWorld(), port);
    const QString journal = stateFolder.absoluteFilePath("changes.jsonl");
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
        if (account.Contains("purpose"))
            Print("  " + account["email"].AsString().leftJustified(24) + account["purpose"].AsString());
    }
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("velmora-local-backend");
    QCoreApplication::setApplicationVersion(BuildInfo::Version());

    const QCommandLineOption port("port", "Listen on this port of 127.0.0.1; 0 picks a free one.", "N", "0");
    const QCommandLineOption stateFolder("state-dir", "Keep changes and write environment.json in this folder.", "DIR",
                                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption reset("reset", "Forget all changes and start from the sample data.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves Velmora Parent's Local environment, with sample families.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({port, stateFolder, reset});
    parser.process(application);

    try {
        bool isPort = false;
        const quint16 number = parser.value(port).toUShort(&isPort);
        if (!isPort)
            throw std::invalid_argument("The port must be a number from 0 to 65535.");
        return Serve(number, parser.value(stateFolder), parser.isSet(reset));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
