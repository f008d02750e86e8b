#pragma once

namespace engine {
class GameObject;
}

namespace game {
class GameManager;
class LANGTextUIs;
class MenuManager;
}  // namespace game

// The main scene's menu bar and its three sliding panels.
namespace game::scenes {

MenuManager& Ses3Menus(GameManager& manager, LANGTextUIs& labels);
void FillShopPanel(engine::GameObject& panel, LANGTextUIs& labels);
void FillSettingsPanel(engine::GameObject& panel, GameManager& manager, LANGTextUIs& labels);
void FillInventoryPanel(engine::GameObject& panel);

}  // namespace game::scenes
