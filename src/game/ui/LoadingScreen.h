#pragma once
// A full-screen cover with a progress bar, shown while the game scene loads
// (and, later, while a new world grows behind it).
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

struct AsyncOperation;
class GameObject;
class Image;
class Text;

class LoadingScreen : public Component {
public:
    ObjectRef<Image> ProgressFill;
    ObjectRef<Text> ProgressText;

    /// Shows the cover and follows `operation` (null shows an empty bar).
    void Show(std::shared_ptr<AsyncOperation> operation);
    /// Fill and percentage follow the operation's progress.
    void Update() override;
    const char* TypeName() const override { return "LoadingScreen"; }

private:
    std::shared_ptr<AsyncOperation> operation_;
};

/// Builds the cover under `parent` (stretched over it), hidden until Show.
LoadingScreen* CreateLoadingScreen(GameObject& parent);

}  // namespace dw
