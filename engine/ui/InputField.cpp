/*
 * Edits one line of text that is stored as UTF-8 while the caret and the limit count code points,
 * so an edit decodes the string, changes it and encodes it again. A changed text goes through
 * Changed, which refreshes the display before listeners hear of it. One shared reference names the
 * focused field, and activation ends the previous field's edit before it turns text input on.
 * Update applies typing and keys only while the field is focused, and UpdateCaret places the caret
 * from the text component's layout.
 */
#include "engine/ui/InputField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Code points of a UTF-8 string; malformed bytes become U+FFFD so nothing is lost silently.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length, or 0 for a byte that cannot start one. The
        // length check below keeps the continuation loop from reading past the end.
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A broken sequence advances by one byte, not n, so valid characters behind it survive:
        // the bytes E2 41 42 give U+FFFD, then A and B.
        i += ok ? n : 1;
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) AppendUtf8(out, cp);
    return out;
}

}  // namespace

// Control characters are refused before the type is looked at. For IntegerNumber a digit may not
// go in front of an existing minus: with "-5", a 7 is refused at position 0 but accepted at 1,
// giving "-75".
bool InputField::Accepts(ContentType type, const std::string& text, int position, char32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (type) {
        case ContentType::Pin: return cp >= '0' && cp <= '9';
        case ContentType::IntegerNumber:
            if (cp >= '0' && cp <= '9') return !(position == 0 && !text.empty() && text[0] == '-');
            return cp == '-' && position == 0 && (text.empty() || text[0] != '-');
        case ContentType::Standard:
        default: return true;
    }
}

// Ending the edit first turns text input off and lets onEndEdit run before the base class handles
// the disabling.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

Text* InputField::TextComponent() const { return textComponent_.Get(); }

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateDisplay();
}

// The present text is filtered again under the new type, so "12a-3" turns into "123" for
// IntegerNumber and listeners are told.
void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
    UpdateDisplay();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(Decode(text_).size()));
    UpdateCaret();
}

// Rebuilds the value one character at a time, testing each against what was accepted so far, so
// refused characters do not use up the limit. The caret is pulled inside the new length before any
// listener runs. An unchanged result refreshes the display but notifies nobody.
void InputField::Set(const std::string& value, bool notify) {
    std::u32string in = Decode(value), out;
    for (char32_t cp : in) {
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        if (Accepts(contentType_, Encode(out), static_cast<int>(out.size()), cp)) out.push_back(cp);
    }
    const std::string filtered = Encode(out);
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    if (filtered == text_) {
        UpdateDisplay();
        return;
    }
    text_ = filtered;
    Changed(notify);
}

// Inserts at the caret, which must lie within the text; the other editing methods clamp it for
// this. Refused characters are skipped, while reaching the limit drops the rest. Listeners run
// once for the whole string, not per character.
void InputField::Insert(const std::string& utf8) {
    std::u32string current = Decode(text_);
    bool changed = false;
    for (char32_t cp : Decode(utf8)) {
        if (characterLimit_ > 0 && static_cast<int>(current.size()) >= characterLimit_) break;
        if (!Accepts(contentType_, Encode(current), caret_, cp)) continue;
        current.insert(current.begin() + caret_, cp);
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    text_ = Encode(current);
    Changed(true);
}

// An out-of-range start or a count below 1 does nothing, so Delete at the end of the text raises
// no event. The caret is only clamped here; Backspace moves it back itself beforehand.
void InputField::Erase(int from, int count) {
    std::u32string current = Decode(text_);
    if (from < 0 || count <= 0 || from >= static_cast<int>(current.size())) return;
    current.erase(static_cast<size_t>(from), static_cast<size_t>(count));
    text_ = Encode(current);
    caret_ = std::min(caret_, static_cast<int>(current.size()));
    Changed(true);
}

void InputField::Changed(bool notify) {
    UpdateDisplay();
    if (!notify) return;
    // An exception from a listener is logged and stops here, so it cannot break off the edit or
    // the Update that caused it.
    try {
        onValueChanged_.Invoke(text_);
    } catch (...) {
        LogCurrentException("InputField '" + GetEntity().GetName() + "' onValueChanged");
    }
}

void InputField::UpdateDisplay() {
    if (Text* text = textComponent_.Get()) {
        // One asterisk per code point keeps the shown length equal to the real one, so the caret
        // index fits both strings.
        if (contentType_ == ContentType::Pin) text->SetText(std::string(Decode(text_).size(), '*'));
        else text->SetText(text_);
        // What was typed is shown as typed, never read as markup.
        text->SetSupportRichText(false);
    }
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
    UpdateCaret();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    // Selecting may already focus the field through OnSelect; ActivateInputField then returns at
    // once.
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedObject(&GetEntity());
    ActivateInputField();
    caret_ = static_cast<int>(Decode(text_).size());
    UpdateCaret();
}

namespace {
Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}
}  // namespace

InputField* InputField::Focused() { return FocusedField().Get(); }

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable() || readOnly_) return;
    // The other field must finish first, because its deactivation switches text input off and
    // would undo the activation below.
    if (InputField* other = Focused(); other && other != this) other->DeactivateInputField();
    UiSystem::Attach();
    focused_ = true;
    FocusedField() = this;
    // Kept for Escape, which puts this text back.
    original_ = text_;
    caret_ = static_cast<int>(Decode(text_).size());
    focusTime_ = Time::UnscaledTime();
    TextInput::SetActive(true);
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection and the listeners are touched: a nested call through OnDeselect
    // then returns early, and onEndEdit runs once per edit.
    focused_ = false;
    if (Focused() == this) FocusedField() = nullptr;
    TextInput::SetActive(false);
    if (EventSystem* events = EventSystem::Current(); events && events->SelectedObject() == &GetEntity())
        events->SetSelectedObject(nullptr);
    UpdateCaret();
    try {
        onEndEdit_.Invoke(text_);
    } catch (...) {
        LogCurrentException("InputField '" + GetEntity().GetName() + "' onEndEdit");
    }
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = TextInput::FrameText();
    if (!typed.empty()) Insert(typed);
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        // The caret steps back before the erase, so listeners see the caret and the text already
        // in agreement.
        --caret_;
        Erase(caret_, 1);
    }
    if (Input::GetKeyDown(KeyCode::Delete)) Erase(caret_, 1);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before the edit ends, so onEndEdit receives the original text.
        Set(original_, true);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    UpdateCaret();
}

void InputField::UpdateCaret() {
    Text* text = textComponent_.Get();
    if (!text || !text->GetEntity().GetRectTransform()) return;
    Image* caret = caretImage_.Get();
    if (!caret) {
        // The caret image is created on first focus, as a child of the text, and then reused.
        if (!focused_) return;
        Entity& e = Entity::Create("Caret", &text->GetEntity(), true);
        caret = &e.AddComponent<Image>();
        caret->SetRaycastTarget(false);
        caretImage_ = caret;
    }
    // Counting from the focus time shows the caret at once. A rate of 0.85 means 0.85 seconds on
    // and 0.85 off; zero or less keeps it on.
    const bool blinkOn = blinkRate_ <= 0.0f || std::fmod(Time::UnscaledTime() - focusTime_, blinkRate_ * 2.0) < blinkRate_;
    caret->SetEnabled(focused_ && blinkOn);
    if (!focused_) return;
    caret->SetColor(caretColor_);
    // The caret stands after the shown characters before it, on the first line.
    const Rect r = text->GetEntity().GetRectTransform()->GetRect();
    const TextLayoutResult& layout = text->GetLayout();
    const Canvas* canvas = text->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    std::u32string shown = Decode(text->GetText());
    shown.resize(std::min(shown.size(), static_cast<size_t>(caret_)));
    // The prefix is measured in screen pixels and divided by the scale later: at scale 2, a font
    // size of 14 is measured at 28 pixels, and a width of 40 pixels becomes 20 units.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.fontSize * scale)));
    auto font = UiFont(pixelSize, false, false);
    int w = 0, h = pixelSize;
    if (font && !shown.empty()) TTF_SizeUTF8(font->Handle(), Encode(shown).c_str(), &w, &h);
    const int anchor = static_cast<int>(text->Alignment());
    // Without laid-out runs, as with empty text, the alignment decides: its remainder by 3 is the
    // column and its quotient the row, so 4 starts in the middle of both.
    float startX = layout.runs.empty() ? r.x + r.width * (anchor % 3) * 0.5f : layout.runs.front().rect.x;
    const float lineHeight = (font ? font->LineHeight() : pixelSize) / scale;
    float top = layout.runs.empty() ? r.YMax() - (r.height - lineHeight) * (anchor / 3) * 0.5f : layout.runs.front().rect.YMax();
    RectTransform& rt = *caret->GetEntity().GetRectTransform();
    // Anchored at the text's lower-left corner, so positions are offsets from it.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.0f, 1.0f});
    // At least 2 units and at least 2 screen pixels wide: scale 0.5 gives 4 units.
    rt.SetSizeDelta({std::max(2.0f, 2.0f / scale), lineHeight});
    rt.SetAnchoredPosition({startX + w / scale - r.x, top - r.y});
}

}  // namespace Engine
