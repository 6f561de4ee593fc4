#pragma once
// How the player last signed in, as stored under "PlayFabAuthType". The values are saved: never
// renumber them.
enum class Authtypes : int {
    None = 0,
    Silent = 1,
    UsernameAndPassword = 2,
    EmailAndPassword = 3,
    RegisterBackendAccount = 4,
    Facebook = 5,
    Google = 6,
    LinkGoogle = 7,
    LoginGamecenter = 8,
    LinkGamecenter = 9,
    Apple = 10,
    LinkApple = 11,
};

// The enumerator's name, or "unknown" for a stored value outside the list (for log lines).
inline const char* AuthtypesName(Authtypes t) {
    switch (t) {
        case Authtypes::None:
            return "None";
        case Authtypes::Silent:
            return "Silent";
        case Authtypes::UsernameAndPassword:
            return "UsernameAndPassword";
        case Authtypes::EmailAndPassword:
            return "EmailAndPassword";
        case Authtypes::RegisterBackendAccount:
            return "RegisterBackendAccount";
        case Authtypes::Facebook:
            return "Facebook";
        case Authtypes::Google:
            return "Google";
        case Authtypes::LinkGoogle:
            return "LinkGoogle";
        case Authtypes::LoginGamecenter:
            return "LoginGamecenter";
        case Authtypes::LinkGamecenter:
            return "LinkGamecenter";
        case Authtypes::Apple:
            return "Apple";
        case Authtypes::LinkApple:
            return "LinkApple";
    }
    return "unknown";
}
