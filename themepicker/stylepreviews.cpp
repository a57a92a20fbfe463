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
StyleFaces shtStylesPrivate::createStyle(int k)
{
    StyleFaces style;
    const StyleFace* model = faces.empty() ? nullptr : faces[0].normal;
    for (StyleFace::Face face : {StyleFace::Normal, StyleFace::Hover, StyleFace::Pressed}) {
        auto* box = new StyleFace(face, k, Picture2);
        box->setBackColour(vantrel::kButtonFace);
        if (model)
            box->setTwipsGeometry(model->leftTwips(), model->topTwips(), model->widthTwips(),
                                  model->heightTwips());
        QObject::connect(box, &StyleFace::pressed, &q,
                         [this](int number, Qt::MouseButton button, Qt::MouseButtons buttons) {
                             onFacePressed(number, button, buttons);
                         });
        QObject::connect(box, &StyleFace::released, &q,
                         [this](int number) { onFaceReleased(number); });
        QObject::connect(box, &StyleFace::moved, &q, [this](int number) { onFaceMoved(number); });
        (face == StyleFace::Normal ? style.normal
                                   : (face == StyleFace::Hover ? style.hover : style.pressed)) =
            box;
    }
    return style;
}

void shtStylesPrivate::destroyStyles()
{
    for (std::size_t k = 1; k < faces.size(); ++k) {
        delete faces[k].normal;
        delete faces[k].hover;
        delete faces[k].pressed;
    }
    faces.resize(1);
}

bool shtStylesPrivate::hasUsableImage(int i) const
{
    const std::vector<vantrel::PicturePtr>& pictures = theme.pictures;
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
    reportingFailure(*this, [&] { d->buildGrid(last); });
    d->Picture3->show();
    d->File1->setEnabled(true);
}

void shtStylesPrivate::buildGrid(int last)
{
    const StyleFaces first = faces[0];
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
        StyleFaces style = createStyle(k);
        const StyleFace& previous = *faces[k - 1].normal;
        faces.push_back(style);
        if (k % kPreviewsPerRow == 0) {
            style.normal->moveTwips(faces[0].normal->leftTwips(),
                                    previous.topTwips() + previous.heightTwips() + kPreviewGap);
        } else {
            style.normal->moveTwips(previous.leftTwips() + previous.widthTwips() + kPreviewGap,
                                    previous.topTwips());
        }
        style.hover->moveTwips(style.normal->leftTwips(), style.normal->topTwips());
        style.pressed->moveTwips(style.normal->leftTwips(), style.normal->topTwips());
        // Every style, a row's first one too, shows its normal face at rest.
        style.normal->raise();
        if (k % kPreviewsPerRow == 0)
            fitStrip(*style.normal);
        for (StyleFace* face : {style.normal, style.hover, style.pressed})
            face->show();
        style.normal->setTag(QString::number(3 * k + 1));
        DrawStylePreview(3 * k + 1, *style.normal);
        DrawStylePreview(3 * k + 2, *style.hover);
        DrawStylePreview(3 * k + 3, *style.pressed);
    }
    builtStyles = k;
    if (k <= kPreviewsPerRow)
        fitStrip(*first.normal);
}

// Renders image i of the loaded file into the box, stretched to the preview size in fast
// mode on the page's background. An image the file did not give (the last style of a file
// whose image count is not a multiple of three, or the empty element a failed load leaves)
// leaves the box showing the background alone.
void shtStylesPrivate::DrawStylePreview(int i, StyleFace& box)
{
    if (i > basGeneral::kMaxThemeImages)
        return;
    const themefile::Corners corners = theme.cornersOf(std::size_t(i));
    std::int32_t cornerWidth = corners.width * platform::kTwipsPerPixel;
    std::int32_t cornerHeight = corners.height * platform::kTwipsPerPixel;
    if (i == 1) {
        previewHeight = box.heightTwips();
        previewWidth = box.widthTwips();
        Picture1->resizeTwips(previewWidth, previewHeight);
    }
    platform::DrawingSurface& surface = Picture1->surface();
    surface.clear();
    if (hasUsableImage(i) && !reportingFailure(q, [&] {
            basGeneral::StretchSkin(theme.pictures[i], surface.image(), cornerWidth, cornerHeight,
                                    previewWidth, previewHeight, false, vantrel::kButtonFace);
        }))
        return;
    box.setPicture(surface.snapshot());
}

void shtStylesPrivate::fitStrip(const StyleFace& last)
{
    const int bottom = last.topTwips() + last.heightTwips();
    int height = kViewportHeight;
    int maximum = 0;
    if (bottom > kViewportHeight) {
        height = bottom + kStripBottomMargin;
        maximum = std::min(height + kScrollRangeMargin - kViewportHeight,
                           int(std::numeric_limits<std::int16_t>::max()));
    }
    Picture2->resizeTwips(Picture2->widthTwips(), height);
    // A lower maximum pulls the value, and with it the strip, back.
    VScroll1->setMaximum(maximum);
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

void shtStylesPrivate::onScroll(int value)
{
    Picture2->moveTwips(0, -value);
}

void shtStylesPrivate::onFacePressed(int k, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (StyleFace* pressed = State3(k))
        pressed->raise();
    if (button == Qt::LeftButton && buttons == Qt::LeftButton)
        q.ApplyStyle(k);
}

void shtStylesPrivate::onFaceReleased(int k)
{
    if (StyleFace* normal = State1(k))
        normal->raise();
}

void shtStylesPrivate::onFaceMoved(int k)
{
    if (StyleFace* hover = State2(k))
        hover->raise();
    if (hoverStyle != k) {
        if (StyleFace* previous = State1(hoverStyle))
            previous->raise();
        hoverStyle = k;
    }
}
