/*
 * Signs users in with a six-digit code instead of a password. One public function draws a code,
 * files it under the user's id and passes it to deliver; the other trades a matching code for a
 * custom token. Both share one in-memory table, so a restart drops pending codes.
 */
#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"

#include <QRandomGenerator>

namespace Velmora::LocalBackend {
namespace {

constexpr int DefaultLifetimeMinutes = 60;
constexpr int MaxAttempts = 5;

struct PendingCode {
    QString digits;
    qint64 expiresAt = 0;
    int attempts = 0;
};

Value UserOf(const Call& call)
{
    const Value user = call.world.Find("users", "email", call.Text("email").trimmed().toLower());
    if (user.IsNull())
        throw Refusal("resource_not_found", "No account uses this e-mail address.");
    return user;
}

qint64 LifetimeSeconds(const World& world)
{
    return qint64(60)
           * world.Get("remoteConfig", "OtpExpirationMinutes")["text"].ConvertToInt32().value_or(
               DefaultLifetimeMinutes);
}

} // namespace

void ServeSignInCodes(Registry& registry, std::function<void(const QString&, const QString&)> deliver)
{
    // By user id. They stay out of the world, which is written to disk.
    const auto codes = std::make_shared<QHash<QString, PendingCode>>();

    registry.PublicFunction("apiRequestOneTimePassword", [codes, deliver](const Call& call) -> Value {
        const Value user = UserOf(call);
        // Padding keeps leading zeros: 42 becomes "000042", and the comparison is on text.
        const QString digits = QString::number(QRandomGenerator::system()->bounded(1000000)).rightJustified(6, '0');
        // Replaces any earlier code of this user and starts the attempts at 0 again.
        codes->insert(user["id"].AsString(), {digits, Now().seconds + LifetimeSeconds(call.world)});
        deliver(user["email"].AsString(), digits);
        return ValueMap();
    });

    registry.PublicFunction("apiSubmitOneTimePassword", [codes](const Call& call) -> Value {
        const QString digits = call.Text("oneTimePassword");
        const QString userId = UserOf(call)["id"].AsString();
        // Without a pending code this inserts an empty entry whose expiresAt of 0 reads as
        // expired.
        PendingCode& code = (*codes)[userId];
        // The order matters: an expired code uses up no attempt, and the sixth try is refused even
        // with the right digits.
        if (Now().seconds >= code.expiresAt || ++code.attempts > MaxAttempts || digits != code.digits)
            throw Refusal("resource_not_found", "The code is wrong or has expired.");
        codes->remove(userId);
        return {{"token", Tokens::Issue(call.world, Tokens::Kind::Custom, userId)}};
    });
}

} // namespace Velmora::LocalBackend
