#pragma once

namespace artwork {

// The finder's edition as its window names it: in the title strip, on the credits card and
// in the marquee's "v.1.00". It stays with the artwork when the packages' version moves.
inline constexpr char kFinderEdition[] = "1.0";

} // namespace artwork
