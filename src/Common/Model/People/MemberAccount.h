#pragma once

#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Value.h"

#include <QUrl>

#include <memory>
#include <vector>

/// The shared library's records of members and their accounts.
namespace Velmora::Common::Model {

struct Child;

struct Account {
    static FieldTable Fields();

    std::optional<bool> Access;
    std::optional<qint64> CurrentPeriodEnd;
    QString FamilyKey;
    std::optional<bool> GymMember;
    std::optional<bool> Renews;
    QString StripeId;
    QString StudioCode;
    QString SubId;
    QStringList KidIds;
    QString Email;
};

struct Profile {
    ValueMap AsDictionary() const;

    QString Email;
    QString GivenName;
    QString FamilyName;
    QUrl PhotoUrl;
};

struct AccountOld {
    std::optional<Model::Profile> Profile;
    std::vector<std::shared_ptr<Child>> Children;
};

struct UserInfo {
    static FieldTable Fields();

    QString Id;
    std::optional<QString> Email;
    std::optional<QString> Name;
};

/// What someone types in to make an account.
struct EmailAccountCreationInfo {
    /// An address must be longer than this.
    static constexpr int MinimumEmailLength = 3;
    static constexpr int MinimumPasswordLength = 6;

    bool IsEmailValid() const { return email.size() > MinimumEmailLength && email.contains('@'); }
    bool IsPasswordValid() const { return password.size() >= MinimumPasswordLength; }
    bool IsNameValid() const { return !firstName.isEmpty() && !lastName.isEmpty(); }
    bool IsValid() const { return IsEmailValid() && IsPasswordValid() && IsNameValid(); }

    QString email;
    QString password;
    QString firstName;
    QString lastName;
};

} // namespace Velmora::Common::Model
