#pragma once

namespace app {

// Registers the type faces the Windows build carries inside the program: the faces the
// font substitutes name (platform/fontsubstitutes.cpp) and those of the words painted over
// the background (resources/backgroundtexts.cpp) are Debian's, and a Windows PC has none
// of them.
void addEmbeddedFonts();

} // namespace app
