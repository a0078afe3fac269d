#include "LocalBackend/Core/Journal.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Firebase/FirestoreValues.h"

namespace Velmora::LocalBackend {

using namespace Firebase::FirestoreValues;

void KeepJournal(World& world, const QString& filePath)
{
    // One change a line, in the typed form that keeps timestamps and references apart from maps and texts.
    QByteArray intact;
    if (QFile::exists(filePath)) {
        for (const QByteArray& line : Files::Read(filePath).split('\n')) {
            if (const auto change = TryParseJson(line)) {
                world.Apply(DecodeFields(*change));
                intact += line + '\n';
            }
        }
    }
    // Drops a line that a crash left unfinished.
    Files::Write(filePath, intact);

    world.Observe([filePath](const Value& change) {
        const QByteArray line = ToJson(EncodeFields(change, "projects/local/databases/(default)/documents")) + '\n';
        QFile file(filePath);
        if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size())
            throw Files::Error(filePath, file.errorString());
    });
}

} // namespace Velmora::LocalBackend
