#pragma once
// A choice among text options. A click opens the list in a popup canvas above
// everything else, under the dropdown (or above it when there is no room
// below); picking an item sets the value and closes the list, and a click
// anywhere outside it closes it too. The caption shows the current option.
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class Text;

/// How the open list looks.
struct DropdownStyle {
    float itemHeight = 36.0f;
    /// Rows of a list opened by a finger (0: as `itemHeight`), tall enough to hit.
    float touchItemHeight = 0.0f;
    /// More options than this scroll.
    int maxVisibleItems = 6;
    float fontSize = 18.0f;
    Color listColor{0.16f, 0.16f, 0.16f, 0.96f};
    Color itemColor{0.22f, 0.22f, 0.22f, 1.0f};
    Color selectedItemColor{0.36f, 0.36f, 0.36f, 1.0f};
    Color textColor = Color::White();
    std::string listSprite;
    std::string itemSprite;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// Sort order of the popup canvas that holds the open list.
    static constexpr int kPopupSortOrder = 30000;

    std::vector<std::string> options;
    ObjectRef<Text> captionText;
    DropdownStyle style;
    /// Raised with the new index whenever it changes (not by SetValueWithoutNotify).
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    /// Clamps to the options (0 when there are none) and updates the caption.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    /// Shows the current option in the caption (after editing `options`).
    void RefreshShownValue();

    /// Opens the list; `byFinger` gives it the touch rows.
    void Show(bool byFinger = false);
    void Hide();
    bool isExpanded() const { return list_ != nullptr; }
    /// The open list's root object, or nullptr.
    GameObject* list() const { return list_.Get(); }

    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    void OnDestroy() override { Hide(); }
    void OnPointerClick(PointerEventData& data) override;
    const char* TypeName() const override { return "Dropdown"; }

private:
    void Set(int v, bool notify);
    int Clamped(int v) const;

    int value_ = 0;
    ObjectRef<GameObject> list_;
};

}  // namespace dw
