#pragma once
// A text entry box. A password field shows one '*' per character. Entry from the player
// focuses it, sets the text and ends the edit (onEndEdit).
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, Password, EmailAddress, IntegerNumber };

class InputField : public Selectable {
  public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: none; counted in characters, not bytes

    const std::string& text() const { return text_; }
    void set_text(const std::string& t);
    void SetTextWithoutNotify(const std::string& t) { text_ = Limit(t); }
    // What is shown: the text, or one '*' per character for a password.
    std::string displayText() const;
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // The player typed t and confirmed; false when not interactable.
    bool Enter(const std::string& t);

  private:
    std::string Limit(const std::string& t) const;
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
