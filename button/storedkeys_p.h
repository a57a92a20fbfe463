#pragma once

#include "platform/colour.h"

#include <QString>
#include <cstdint>

// The keys of a button's stored property set, in the order the button writes them, and
// the defaults it reads and writes them with. A host that writes a button's set itself
// uses the same keys, so that the button reads back what the host wrote.
namespace button::stored {

inline constexpr QLatin1String kFont("Font");
inline constexpr QLatin1String kThemeFileNo("theme_file_no");
inline constexpr QLatin1String kThemeNo("theme_no");
inline constexpr QLatin1String kForecolor("Forecolor");
inline constexpr QLatin1String kBackcolor("Backcolor");
inline constexpr QLatin1String kCaption("Caption");
inline constexpr QLatin1String kEnabled("Enabled");
inline constexpr QLatin1String kToolbarMode("ToolbarMode");
inline constexpr QLatin1String kPicState1("PicState1");
inline constexpr QLatin1String kPicState2("PicState2");
inline constexpr QLatin1String kPicState3("PicState3");
inline constexpr QLatin1String kSkinCords("Skin_Cords");
inline constexpr QLatin1String kBtnPicture("BtnPicture");

inline constexpr std::int16_t kThemeNumberDefault = 0;
inline constexpr std::int32_t kForecolorDefault = 0;
inline constexpr vantrel::ColourValue kBackcolorDefault = vantrel::kButtonFace;
// A set without Enabled restores a disabled button.
inline constexpr std::int16_t kEnabledReadDefault = 0;
// Enabled is written, and ToolbarMode read, against this text, which reads as False.
inline constexpr QLatin1String kFalseText("0");
inline constexpr QLatin1String kNoSliceNumbers("0,0,0,0,0,0,0,0");

} // namespace button::stored
