#pragma once

#include "platform/messagebox.h"
#include "platform/picture.h"
#include "skin/themeformat.h"

#include <QString>
#include <functional>
#include <vector>

// Loading a theme file (the format is in skin/themeformat.h) into a picture list and the
// shared corner tables, in turn with the other users of the busy flags.
namespace basGeneral {

using themefile::CornerTable;
using themefile::kMaxThemeImages;

// Corner sizes in pixels of image k of the last loaded theme file. Entries past the
// images of that file keep what earlier loads put there: the tables are never cleared.
extern CornerTable CornerWidth;
extern CornerTable CornerHeight;

// Loads the theme file's images into list from index 1 in file order (index 0 stays
// an empty element) and their corner sizes into the tables. A missing file, a folder or
// a file under 100 bytes loads nothing. A failure ends the load where it is and shows
// the reason in a message box; the call itself never raises.
void LoadThemeFile(QString path, std::vector<platform::PicturePtr>& list);

// How a load reports its failure: a desktop host shows the message in a message box, a
// terminal tool prints it.
using LoadFailureReport = std::function<void(const platform::Message&)>;

// LoadThemeFile, with the failure's message handed to report instead of shown.
void LoadThemeFile(QString path, std::vector<platform::PicturePtr>& list,
                   const LoadFailureReport& report);

} // namespace basGeneral
