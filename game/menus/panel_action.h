#pragma once

namespace game {

// The variant a panel's button operation takes (SettingPanel, SpinPanel,
// ShopPanel, ...): 0 opens the panel, 1 closes it; other values do nothing.
enum PanelAction : int { OpenPanel = 0, ClosePanel = 1 };

}  // namespace game
