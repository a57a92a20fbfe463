#pragma once

namespace app {

// Registers the type faces the Windows build carries inside the program: the faces the
// font substitutes name (platform/fontsubstitutes.cpp) are Debian's, and a Windows PC has
// none of them.
void addEmbeddedFonts();

} // namespace app
