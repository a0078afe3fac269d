#pragma once

#include "QEV/Model/GraphQL/Kid.h"

/// The signed-in parent's account with its settings, as the gateway gives it.
namespace Velmora::QEV::Model {

/// Holds a boolean or a text.
struct AccountSettingsValue {
    static FieldTable Fields();

    bool IsBoolType() const { return BooleanValue.has_value(); }
    bool BoolValue() const { return BooleanValue.value_or(false); }

    std::optional<QString> Id;
    QString InternalID;
    std::optional<bool> BooleanValue;
    QString StringValue;
};

struct AccountSetting {
    static FieldTable Fields();

    QString Id;
    /// The stable key by which the app looks a setting up.
    QString InternalId;
    QString Title;
    QString Description;
    /// The value for this account.
    AccountSettingsValue DefaultValue;
};

struct Account {
    static FieldTable Fields();

    QString Id;
    bool Access = false;
    std::optional<PublicCenterInfo> Center;
    std::vector<AccountSetting> Settings;
    std::vector<std::shared_ptr<Kid>> Kids;
};

struct AccountResponse {
    static FieldTable Fields();

    std::shared_ptr<Model::Account> Account;
};

struct AccountSettingInput {
    static FieldTable Fields();

    QString InternalSettingId;
    std::optional<bool> BooleanValue;
    std::optional<QString> StringValue;
};

struct AccountSettingRequest {
    static FieldTable Fields();

    AccountSettingInput Input;
};

} // namespace Velmora::QEV::Model
