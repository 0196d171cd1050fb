#pragma once

#include <string_view>

/// Fixed settings of the interface.
namespace game::UIConfig {

inline constexpr std::string_view uiPrefabPath = "UIPrefabs/";
inline constexpr std::string_view TeamLogoPrefixPath = "Logo_";
inline constexpr std::string_view TeamSmallLogoSuffixPath = "_small";
inline constexpr bool HasUIFocusController = true;
/// Online, the pause screens end this many seconds after they were asked to close.
inline constexpr float TimeDelayOnMenuCloseOnline = 2.0f;

}  // namespace game::UIConfig

/// The tags of the persistent interface root's layers.
namespace game::UITags {

inline constexpr std::string_view kBackgroundLayer = "UIBackgroundLayer";
inline constexpr std::string_view kMenuLayer = "UIMenuLayer0";
inline constexpr std::string_view kPauseMenuLayer = "UIPauseMenuLayer";
inline constexpr std::string_view kPopupLayer = "UIPopupLayer";
inline constexpr std::string_view kTrcLayer = "UITRCLayer";
inline constexpr std::string_view kLoadingPanel = "UILoadingPanel";
inline constexpr std::string_view kOverlay = "UIIndependantMenu";
inline constexpr std::string_view kOverlayLayer = "UIIndependantMenuLayer";
inline constexpr std::string_view kMainCamera = "UIMainCamera";
inline constexpr std::string_view kMenuBackground = "MenuBackgroundPrefab";
inline constexpr std::string_view kMainMenu = "UITileMainMenuPrefab";
inline constexpr std::string_view kSeasonHub = "UISeasonHubPrefab";
inline constexpr std::string_view kTeamSelection = "UITeamSelectionPrefab";
inline constexpr std::string_view kPostSeason = "UIPostSeasonPrefab";

}  // namespace game::UITags
