// The preview grid of the page: one live preview per style of the loaded file, four to a
// row on a strip that scrolls inside a fixed viewport.
#include "platform/eventpump_p.h"
#include "platform/runtimeerror.h"
#include "platform/units_p.h"
#include "skin/stretchskin_p.h"
#include "skin/themeloader_p.h"
#include "themepicker/filelistbox_p.h"
#include "themepicker/picturebox_p.h"
#include "themepicker/previewgeometry_p.h"
#include "themepicker/shtstyles.h"
#include "themepicker/shtstyles_p.h"
#include "themepicker/styleface_p.h"

#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <limits>

using namespace themepicker;

// A new element of each array, a copy of element 0: the same size, place and colour.
StyleFaces shtStyles::createStyle(int k)
{
    StyleFaces faces;
    const StyleFace* model = d->faces.empty() ? nullptr : d->faces[0].normal;
    for (StyleFace::Face face : {StyleFace::Normal, StyleFace::Hover, StyleFace::Pressed}) {
        auto* box = new StyleFace(face, k, d->Picture2);
        box->setBackColour(vantrel::kButtonFace);
        if (model)
            box->setTwipsGeometry(model->leftTwips(), model->topTwips(), model->widthTwips(),
                                  model->heightTwips());
        connect(box, &StyleFace::pressed, this, &shtStyles::onFacePressed);
        connect(box, &StyleFace::released, this, &shtStyles::onFaceReleased);
        connect(box, &StyleFace::moved, this, &shtStyles::onFaceMoved);
        (face == StyleFace::Normal ? faces.normal
                                   : (face == StyleFace::Hover ? faces.hover : faces.pressed)) =
            box;
    }
    return faces;
}

void shtStyles::destroyStyles()
{
    for (std::size_t k = 1; k < d->faces.size(); ++k) {
        delete d->faces[k].normal;
        delete d->faces[k].hover;
        delete d->faces[k].pressed;
    }
    d->faces.resize(1);
}

bool shtStyles::hasUsableImage(int i) const
{
    const std::vector<vantrel::PicturePtr>& pictures = d->theme.pictures;
    return i >= 1 && i < int(pictures.size()) && pictures[i] && !pictures[i]->isEmpty();
}

void shtStyles::BuildStylePreviews()
{
    const int last = int(d->theme.pictures.size()) - 1;
    if (last < 1)
        return;
    d->Picture3->hide();
    d->File1->setEnabled(false);
    // A build that fails part way shows what it built.
    reportingFailure(*this, [&] { buildGrid(last); });
    d->Picture3->show();
    d->File1->setEnabled(true);
}

void shtStyles::buildGrid(int last)
{
    const StyleFaces first = d->faces[0];
    for (StyleFace* face : {first.normal, first.hover, first.pressed})
        face->hide();
    destroyStyles();
    for (StyleFace* face : {first.normal, first.hover, first.pressed})
        face->show();
    first.hover->moveTwips(first.normal->leftTwips(), first.normal->topTwips());
    first.pressed->moveTwips(first.normal->leftTwips(), first.normal->topTwips());
    first.normal->raise();
    DrawStylePreview(1, *first.normal);
    DrawStylePreview(2, *first.hover);
    DrawStylePreview(3, *first.pressed);
    first.normal->setTag(QStringLiteral("1"));

    int k = 1;
    for (; 3 * k + 1 <= last; ++k) {
        StyleFaces faces = createStyle(k);
        const StyleFace& previous = *d->faces[k - 1].normal;
        d->faces.push_back(faces);
        if (k % kPreviewsPerRow == 0) {
            faces.normal->moveTwips(d->faces[0].normal->leftTwips(),
                                    previous.topTwips() + previous.heightTwips() + kPreviewGap);
        } else {
            faces.normal->moveTwips(previous.leftTwips() + previous.widthTwips() + kPreviewGap,
                                    previous.topTwips());
        }
        faces.hover->moveTwips(faces.normal->leftTwips(), faces.normal->topTwips());
        faces.pressed->moveTwips(faces.normal->leftTwips(), faces.normal->topTwips());
        // Every style, a row's first one too, shows its normal face at rest.
        faces.normal->raise();
        if (k % kPreviewsPerRow == 0)
            fitStrip(*faces.normal);
        for (StyleFace* face : {faces.normal, faces.hover, faces.pressed})
            face->show();
        faces.normal->setTag(QString::number(3 * k + 1));
        DrawStylePreview(3 * k + 1, *faces.normal);
        DrawStylePreview(3 * k + 2, *faces.hover);
        DrawStylePreview(3 * k + 3, *faces.pressed);
    }
    d->builtStyles = k;
    if (k <= kPreviewsPerRow)
        fitStrip(*first.normal);
}

// Renders image i of the loaded file into the box, stretched to the preview size in fast
// mode on the page's background. An image the file did not give (the last style of a file
// whose image count is not a multiple of three, or the empty element a failed load leaves)
// leaves the box showing the background alone.
void shtStyles::DrawStylePreview(int i, StyleFace& box)
{
    if (i > basGeneral::kMaxThemeImages)
        return;
    const themefile::Corners corners = d->theme.cornersOf(std::size_t(i));
    std::int32_t cornerWidth = corners.width * platform::kTwipsPerPixel;
    std::int32_t cornerHeight = corners.height * platform::kTwipsPerPixel;
    if (i == 1) {
        d->previewHeight = box.heightTwips();
        d->previewWidth = box.widthTwips();
        d->Picture1->resizeTwips(d->previewWidth, d->previewHeight);
    }
    platform::DrawingSurface& surface = d->Picture1->surface();
    surface.clear();
    if (hasUsableImage(i) && !reportingFailure(*this, [&] {
            basGeneral::StretchSkin(d->theme.pictures[i], surface.image(), cornerWidth,
                                    cornerHeight, d->previewWidth, d->previewHeight, false,
                                    vantrel::kButtonFace);
        }))
        return;
    box.setPicture(surface.snapshot());
}

void shtStyles::fitStrip(const StyleFace& last)
{
    const int bottom = last.topTwips() + last.heightTwips();
    int height = kViewportHeight;
    int maximum = 0;
    if (bottom > kViewportHeight) {
        height = bottom + kStripBottomMargin;
        maximum = std::min(height + kScrollRangeMargin - kViewportHeight,
                           int(std::numeric_limits<std::int16_t>::max()));
    }
    d->Picture2->resizeTwips(d->Picture2->widthTwips(), height);
    // A lower maximum pulls the value, and with it the strip, back.
    d->VScroll1->setMaximum(maximum);
}

void shtStyles::ScrollStyleIntoView(int k)
{
    if (k < 0 || k >= d->builtStyles)
        return;
    const QPointer<shtStyles> alive(this);
    for (;;) {
        platform::pumpEvents();
        if (!alive)
            return;
        const StyleFace* face = d->State1(k);
        if (!face || k >= d->builtStyles)
            return;
        const int value = d->VScroll1->value();
        const int bottom = face->topTwips() - value + face->heightTwips();
        if (bottom <= kViewportHeight || value + kScrollIntoViewStep > d->VScroll1->maximum())
            return;
        d->VScroll1->setValue(value + kScrollIntoViewStep);
    }
}

void shtStyles::onScroll(int value)
{
    d->Picture2->moveTwips(0, -value);
}

void shtStyles::onFacePressed(int k, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (StyleFace* pressed = d->State3(k))
        pressed->raise();
    if (button == Qt::LeftButton && buttons == Qt::LeftButton)
        ApplyStyle(k);
}

void shtStyles::onFaceReleased(int k)
{
    if (StyleFace* normal = d->State1(k))
        normal->raise();
}

void shtStyles::onFaceMoved(int k)
{
    if (StyleFace* hover = d->State2(k))
        hover->raise();
    if (d->hoverStyle != k) {
        if (StyleFace* previous = d->State1(d->hoverStyle))
            previous->raise();
        d->hoverStyle = k;
    }
}
