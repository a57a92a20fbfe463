#pragma once

#include "platform/colour.h"

#include <cstdint>

// The keys of a button's stored property set, in the order the button writes them, and
// the defaults it reads and writes them with. A host that writes a button's set itself
// uses the same keys, so that the button reads back what the host wrote.
namespace button::stored {

inline constexpr char kFont[] = "Font";
inline constexpr char kThemeFileNo[] = "theme_file_no";
inline constexpr char kThemeNo[] = "theme_no";
inline constexpr char kForecolor[] = "Forecolor";
inline constexpr char kBackcolor[] = "Backcolor";
inline constexpr char kCaption[] = "Caption";
inline constexpr char kEnabled[] = "Enabled";
inline constexpr char kToolbarMode[] = "ToolbarMode";
inline constexpr char kPicState1[] = "PicState1";
inline constexpr char kPicState2[] = "PicState2";
inline constexpr char kPicState3[] = "PicState3";
inline constexpr char kSkinCords[] = "Skin_Cords";
inline constexpr char kBtnPicture[] = "BtnPicture";

inline constexpr std::int16_t kThemeNumberDefault = 0;
inline constexpr std::int32_t kForecolorDefault = 0;
inline constexpr vantrel::ColourValue kBackcolorDefault = vantrel::kButtonFace;
// A set without Enabled restores a disabled button.
inline constexpr std::int16_t kEnabledReadDefault = 0;
// Enabled is written, and ToolbarMode read, against this text, which reads as False.
inline constexpr char kFalseText[] = "0";
inline constexpr char kNoSliceNumbers[] = "0,0,0,0,0,0,0,0";

} // namespace button::stored
