#pragma once
// A one-line text entry. A tap focuses it (it becomes the event system's selection); typed
// characters arrive through TextInput (the display's text input, or injected text), Backspace
// and Delete remove, the left and right arrows move the caret, Return ends the edit and
// Escape ends it restoring the text it had when focus came. Focus also ends when something
// else is pressed. There is no keyboard navigation between fields.
//
// Content types filter what can be typed or set: Standard takes any printable text,
// IntegerNumber digits with one leading minus, Pin digits only, shown as asterisks. The
// character limit counts characters (code points), 0 for none. onValueChanged runs on every
// change of the text, onEndEdit when an edit ends.
#include <string>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
class Image;

enum class ContentType { Standard, IntegerNumber, Pin };

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    void OnDisable() override;
    void Update() override;

    const std::string& GetText() const { return text_; }
    // Filtered by the content type and cut at the limit; onValueChanged runs when it changed.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    Color CaretColor() const { return caretColor_; }
    void SetCaretColor(const Color& color) { caretColor_ = color; }
    float CaretBlinkRate() const { return blinkRate_; }
    void SetCaretBlinkRate(float seconds) { blinkRate_ = seconds; }
    // Caret position in characters from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    bool IsFocused() const { return focused_; }
    // The field that takes typing now, or null (one at a time: focusing one ends the other).
    static InputField* Focused();
    void ActivateInputField();
    void DeactivateInputField();

    EventList<std::string>& OnValueChanged() { return onValueChanged_; }
    EventList<std::string>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

    // Whether `codePoint` may go in at `position` of `text` under the content type.
    static bool Accepts(ContentType type, const std::string& text, int position, char32_t codePoint);

    EventList<std::string> onValueChanged_;
    EventList<std::string> onEndEdit_;

private:
    void Set(const std::string& text, bool notify);
    void Insert(const std::string& utf8);
    void Erase(int from, int count);
    void Changed(bool notify);
    void UpdateDisplay();
    void UpdateCaret();

    std::string text_;
    std::string original_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretImage_;
    Color caretColor_{0.2f, 0.2f, 0.25f, 1.0f};
    float blinkRate_ = 0.85f;
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0.0;
};

}  // namespace Engine
