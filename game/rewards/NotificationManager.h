#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/rewards/NotificationType.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// One-line messages that slide in, wait their kind's time and slide out, one at a time.
class NotificationManager : public engine::Singleton<NotificationManager> {
public:
    engine::Vec2 originalPosition;
    engine::Vec2 onScreenPosition{0, 0};
    engine::Ref<engine::GameObject> targetObject;
    float animationDuration = 0.5f;
    engine::Ref<engine::Image> notificationIcon;
    std::vector<NotificationType> notificationTypes;
    // Waiting and current messages, oldest first: text, then kind. The first is shown.
    std::vector<std::pair<std::string, std::string>> notificationQueue;
    engine::Ref<engine::Label> notificationMSG;
    bool displaying = false;
    bool displayWelcome = false;

    void Start() override;

    void ShowNotification(const std::string& type, const std::string& notificationMsg);
    void SkipNotification();
    void BTN_Display(const std::string& noti);

private:
    void Display();
    engine::Routine Wait(float displayTime);
    const NotificationType* Kind(const std::string& name) const;
    void SlideTo(engine::Vec2 position, std::function<void()> done = nullptr);
    void PopFront();
    void ShowIcon(const NotificationType& kind);
    void StartVideo();

    std::uint64_t currentWait_ = 0;
};

}  // namespace game
