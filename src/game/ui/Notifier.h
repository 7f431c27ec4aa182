#pragma once
// Short pop-up notices at the top of the screen ("Achievement made!"): each
// fades in, stays five seconds and goes. They sit side by side, a few at a
// time, clear of any window's title bar; more wait their turn and show as a
// place frees. The seconds are real ones, so a notice over
// a stopped game (the death screen) still goes.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class CanvasGroup;
class GameObject;
class Scene;
class Text;

class NotifierBlock : public Component {
public:
    static constexpr float kLifetime = 5.0f;
    static constexpr float kFadeIn = 0.35f;

    ObjectRef<Text> text;
    ObjectRef<CanvasGroup> group;

    /// The message in its colour; the fade starts and the five seconds run.
    void SetUpText(const std::string& message, Color color);
    float age() const { return age_; }

    void Update() override;
    const char* TypeName() const override { return "NotifierBlock"; }

private:
    float age_ = 0.0f;
};

class NotifierSystem : public Component {
public:
    /// Where the notices stack.
    ObjectRef<GameObject> holder;

    void SendNotification(const std::string& message) { SendNotification(message, Color::White()); }
    void SendNotification(const std::string& message, Color color);
    /// Notices showing at once; the rest wait.
    static constexpr int kMaxShown = 2;

    /// The notices not yet gone: those showing and those waiting.
    int count() const;
    /// The notices showing now.
    int shownCount() const;

    void LateUpdate() override;
    const char* TypeName() const override { return "NotifierSystem"; }
};

/// The notifier's canvas over the HUD and windows.
NotifierSystem* CreateNotifier(Scene& scene);

}  // namespace dw
