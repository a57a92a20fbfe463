#pragma once

#include <QString>
#include <cstdint>

// The keys of a marquee's stored property set, in the order the marquee writes them, and
// the defaults it reads and writes them with. A host that writes a marquee's set itself
// uses the same keys, so that the marquee reads back what the host wrote.
namespace marquee::stored {

inline constexpr QLatin1String kCharacters("Characters");
inline constexpr QLatin1String kColor("Color");
inline constexpr QLatin1String kCaption("Caption");
inline constexpr QLatin1String kScrollRate("ScrollRate");
inline constexpr QLatin1String kScroll("Scroll");

inline constexpr std::int16_t kCharactersDefault = 10;
inline constexpr std::int32_t kColorDefault = 255;
inline constexpr std::int16_t kScrollRateDefault = 1;

} // namespace marquee::stored
