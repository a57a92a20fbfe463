#pragma once

#include <VantrelWidgets/picture.h>

namespace gallery {

// A small picture for a button face: a folder-like shape on a key-coloured ground.
vantrel::PicturePtr drawIcon(int side);

} // namespace gallery
