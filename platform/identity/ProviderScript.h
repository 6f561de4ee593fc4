#pragma once
// Scripted answers of a sign-in provider stand-in, from settings: answers are used in order and
// the last one keeps answering. JSON form: [{"answer": "user", "user": "fb-1001"},
// {"answer": "cancel"}, {"answer": "error", "error": "text"}, {"answer": "other"}].
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

struct ProviderAnswer {
    enum class Kind { User, Cancel, Error, OtherCredential };
    Kind kind = Kind::User;
    std::string user = "player-1";  // the provider's user id
    std::string error;
};

class ProviderScript {
  public:
    ProviderScript() = default;
    explicit ProviderScript(std::vector<ProviderAnswer> answers) : answers_(std::move(answers)) {}
    // Bad entries are skipped with a log line; an empty or bad list gives the default user.
    static ProviderScript FromJson(const nlohmann::json& list);
    ProviderAnswer Next();
    void Set(std::vector<ProviderAnswer> answers) {
        answers_ = std::move(answers);
        next_ = 0;
    }

  private:
    std::vector<ProviderAnswer> answers_;
    size_t next_ = 0;
};

const char* ProviderAnswerName(ProviderAnswer::Kind kind);

// Delivers a stand-in's answer after `seconds` of engine real time; with no world to answer in,
// the answer is dropped with an error line naming `who`.
void AnswerLater(const char* who, double seconds, std::function<void()> fn);

}  // namespace platform
