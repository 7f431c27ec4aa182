#pragma once
// The frame of a list panel in the inventory's side column: a captioned
// header with its icon, a scrolling list of entries and the dim text shown
// while the list is empty.
#include <string>

namespace dw {

class GameObject;
class ScrollView;

struct SidePanelFrame {
    GameObject* root = nullptr;
    ScrollView* scroll = nullptr;
    GameObject* emptyText = nullptr;
};

/// Builds the frame to fill `parent`; entries go into `scroll->content`.
SidePanelFrame CreateSidePanelFrame(GameObject& parent, const char* name, const char* icon,
                                    const std::string& caption, const char* listName,
                                    const char* emptyName, const std::string& emptyText);

}  // namespace dw
