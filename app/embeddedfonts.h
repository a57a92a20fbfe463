#pragma once

namespace app {

// Registers the type faces the Windows build carries inside the finder and the test
// programs: the faces the font substitutes name (platform/fontsubstitutes.cpp) and those of
// the words painted over the background (resources/backgroundtexts.cpp) are Debian's, and a
// Windows PC has none of them. Qt's offscreen platform on Windows knows no other faces at
// all, as it reads no font folder of the system.
void addEmbeddedFonts();

} // namespace app
