#pragma once
// The game object's widgets: the six pools that screen-building scripts fill
// by number (emptied by Game_FreeWidgetPools, widget_pools.h), and the single
// widgets of the screens that make them by code, each owned by its screen.
struct Sprite;
struct Button;
struct ToggleButton;
struct AnimWidget;
struct TextLabel;
struct ScrollBar;

inline constexpr int WIDGET_POOL_SIZE = 50;
inline constexpr int BATTLE_LABEL_COUNT = 5;

struct GameWidgetFields {
  Sprite* cursorSprite = nullptr;
  Sprite* clockSprite = nullptr;
  Sprite* sprites[WIDGET_POOL_SIZE] = {};
  Button* buttons[WIDGET_POOL_SIZE] = {};
  Sprite* itemSprite = nullptr;
  Sprite* panelPortraitSprite = nullptr;
  ToggleButton* menuPortrait = nullptr;
  ToggleButton* toggles[WIDGET_POOL_SIZE] = {};
  AnimWidget* anims[WIDGET_POOL_SIZE] = {};
  TextLabel* labels[WIDGET_POOL_SIZE] = {};
  ScrollBar* scrollBars[WIDGET_POOL_SIZE] = {};
  Button* hudButton = nullptr;
  TextLabel* hudLabel = nullptr;
  TextLabel* vigorGauge = nullptr;
  TextLabel* battleLabels[BATTLE_LABEL_COUNT] = {};
  Sprite* sayBoxSprite = nullptr;
  Sprite* sayPortraitSprite = nullptr;
};
