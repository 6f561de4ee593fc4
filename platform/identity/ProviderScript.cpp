/*
 * Builds a list of scripted answers from JSON, hands them out one per Next(), and gives the
 * providers a common way to post their callbacks to the current world.
 */
#include "platform/identity/ProviderScript.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {

ProviderScript ProviderScript::FromJson(const nlohmann::json& list) {
    std::vector<ProviderAnswer> out;
    // Null counts as no script and is silent, while any other non-list is logged. Both return an
    // empty script, for which Next() answers the default user.
    if (!list.is_array()) {
        if (!list.is_null())
            engine::Debug::LogWarning("Provider script is not a list; using the default user");
        return ProviderScript{};
    }
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("answer") || !item["answer"].is_string()) {
            engine::Debug::LogWarning("Provider script entry without an answer skipped");
            continue;
        }
        std::string kind = item["answer"];
        ProviderAnswer a;
        if (kind == "user")
            a.kind = ProviderAnswer::Kind::User;
        else if (kind == "cancel")
            a.kind = ProviderAnswer::Kind::Cancel;
        else if (kind == "error")
            a.kind = ProviderAnswer::Kind::Error;
        else if (kind == "other")
            a.kind = ProviderAnswer::Kind::OtherCredential;
        else {
            engine::Debug::LogWarning("Provider script answer \"" + kind + "\" unknown; skipped");
            continue;
        }
        // A missing or non-string field keeps its default, so {"answer": "user"} alone signs in
        // "player-1".
        if (item.contains("user") && item["user"].is_string()) a.user = item["user"];
        if (item.contains("error") && item["error"].is_string()) a.error = item["error"];
        out.push_back(std::move(a));
    }
    return ProviderScript(std::move(out));
}

ProviderAnswer ProviderScript::Next() {
    if (answers_.empty()) return ProviderAnswer{};
    // With answers A and B, next_ runs 0, 1, 2 and then stops, so the calls give A, B, B and so
    // on. The empty case has returned above, so size() - 1 cannot wrap.
    ProviderAnswer a = answers_[std::min(next_, answers_.size() - 1)];
    if (next_ < answers_.size()) ++next_;
    return a;
}

const char* ProviderAnswerName(ProviderAnswer::Kind kind) {
    switch (kind) {
        case ProviderAnswer::Kind::User:
            return "user";
        case ProviderAnswer::Kind::Cancel:
            return "cancel";
        case ProviderAnswer::Kind::Error:
            return "error";
        case ProviderAnswer::Kind::OtherCredential:
            return "other";
    }
    return "?";
}

void AnswerLater(const char* who, double seconds, std::function<void()> fn) {
    // Without a world fn is destroyed uncalled, so the caller's callback never runs.
    if (engine::World* w = engine::World::current()) {
        w->PostAfterRealtime(seconds, std::move(fn));
        return;
    }
    engine::Debug::LogError(std::string(who) + ": no world to answer in; answer dropped");
}

}  // namespace platform
