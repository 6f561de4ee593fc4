/*
 * Stores text as bytes but limits and masks it by UTF-8 code point. Enter runs a whole edit:
 * focus, set_text, then the end-edit event, which fires even when the text did not change.
 */
#include "engine/ui/InputField.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) {
    // UTF-8 continuation bytes start with bits 10, so a two-byte letter such as C3 A9 counts once.
    return (c & 0xC0) == 0x80;
}
}  // namespace

std::string InputField::Limit(const std::string& t) const {
    if (characterLimit <= 0) return t;
    int chars = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(t[i]))) continue;
        // The cut falls where the first surplus character begins, so none is split: with a limit
        // of 2, "aéb" keeps its first three bytes.
        if (chars == characterLimit) return t.substr(0, i);
        ++chars;
    }
    return t;
}

void InputField::set_text(const std::string& t) {
    std::string next = Limit(t);
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.Invoke(text_);
}

std::string InputField::displayText() const {
    if (contentType != InputContentType::Password) return text_;
    std::string out;
    for (char c : text_)
        if (!IsContinuation(static_cast<unsigned char>(c))) out += '*';
    return out;
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::Enter(const std::string& t) {
    if (!IsInteractable()) return false;
    ActivateInputField();
    set_text(t);
    DeactivateInputField();
    return true;
}

}  // namespace engine
