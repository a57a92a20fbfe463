/*
 * Records how a button face is painted as a list of steps and replays them onto a painter or into
 * an image. restart begins a new list with a Start step carrying the background colour and an
 * optional picture; setSize appends or merges Resize steps; line, print, copyKeyed and copyBlended
 * append drawing steps, and each of these is skipped while the face has no area. At a device pixel
 * ratio of 1, paint replays every step directly. At any other ratio it replays into a logical-size
 * image, enlarges that image, and then prints the captions recorded after the last Start or Resize
 * at full resolution.
 */
#include "button/facerecipe_p.h"
#include "platform/drawingsurface_p.h"
#include "platform/units_p.h"

#include <QPainter>
#include <QRegion>
#include <QTextLayout>

namespace button {
namespace {

// QColor::fromRgb with a QRgb ignores the alpha byte, so background fills are always fully opaque.
QColor opaque(vantrel::ColourValue colour)
{
    return QColor::fromRgb(vantrel::toPixel(colour));
}

QPoint pixelsAt(QPointF twips)
{
    // Each coordinate is converted and rounded on its own by pixelsFromTwips; line ends and
    // caption corners use this.
    return {platform::pixelsFromTwips(twips.x()), platform::pixelsFromTwips(twips.y())};
}

// A widget's painter fills in a font's unset properties from the widget's font, an image's
// from the application's: the caption's font is complete, so that both print alike.
QFont completeFont(const QFont& font)
{
    // Resolving against a default QFont fills in every unset property, and the full mask then
    // marks them all as set, so no painter fills any of them from its own device.
    QFont complete = font.resolve(QFont());
    complete.setResolveMask(QFont::AllPropertiesResolved);
    return complete;
}

// The pixels to copy, with the key colour made transparent: painting it over the face
// copies every other pixel as it is.
QImage keyedOut(const QImage& rgb, QRect from, QRgb key)
{
    // Only the requested rectangle is copied, and it is converted to ARGB32 so that matching
    // pixels can be zeroed to fully transparent.
    QImage keyed = rgb.copy(from).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only the colour bits are compared, so the key matches whatever alpha it or the pixel
            // carries.
            if ((line[x] & RGB_MASK) == (key & RGB_MASK))
                line[x] = 0;
        }
    }
    return keyed;
}

// A picture of the screen's own format that covers the whole face needs no background.
bool coversOpaquely(const QImage& image, QSize pixels)
{
    // Only an RGB32 picture at ratio 1 and exactly the step's size lets replay skip the background
    // fill. Any other picture gets the fill underneath it.
    return image.size() == pixels && image.format() == QImage::Format_RGB32 &&
           image.devicePixelRatio() == 1.0;
}

} // namespace

void FaceRecipe::restart(QSize pixels, vantrel::PicturePtr picture)
{
    // Negative sizes are clamped to zero, so the isEmpty checks in the drawing methods treat them
    // as no face.
    m_size = pixels.expandedTo(QSize(0, 0));
    m_picture = std::move(picture);
    m_steps.clear();
    m_steps.push_back({.kind = Step::Start,
                       .size = m_size,
                       .picture = m_picture,
                       .colour = opaque(m_backColour)});
}

// For example, going from 100×40 to 80×60 keeps the 80×40 corner, and replay fills the rest with
// the background colour. A second resize to 90×30 keeps 80×30 from that corner, so the merged step
// keeps 80×30 at size 90×30.
void FaceRecipe::setSize(QSize pixels)
{
    pixels = pixels.expandedTo(QSize(0, 0));
    // An unchanged size adds no step, so repeated calls with the same size leave the list as it
    // is.
    if (pixels == m_size)
        return;
    const QRect kept = QRect(QPoint(0, 0), m_size).intersected(QRect(QPoint(0, 0), pixels));
    const QColor colour = opaque(m_backColour);
    m_size = pixels;
    // Sizes in a row keep only what every one of them kept, so a hidden button that is
    // resized again and again holds one step for them.
    if (!m_steps.empty() && m_steps.back().kind == Step::Resize &&
        m_steps.back().colour == colour) {
        Step& last = m_steps.back();
        const QRect keptByBoth = QRect(last.from, last.to) & kept;
        last.size = pixels;
        last.from = keptByBoth.topLeft();
        last.to = keptByBoth.bottomRight();
        return;
    }
    m_steps.push_back({.kind = Step::Resize,
                       .size = pixels,
                       .colour = colour,
                       .from = kept.topLeft(),
                       .to = kept.bottomRight()});
}

void FaceRecipe::line(QPointF fromTwips, QPointF toTwips)
{
    if (m_size.isEmpty())
        return;
    // The colour is resolved when the step is recorded, so a later change of the fore colour does
    // not repaint earlier lines.
    m_steps.push_back({.kind = Step::Line,
                       .colour = vantrel::resolveColour(m_foreColour),
                       .from = pixelsAt(fromTwips),
                       .to = pixelsAt(toTwips)});
}

void FaceRecipe::print(const QString& text, const QList<qsizetype>& underlined)
{
    if (m_size.isEmpty() || text.isEmpty())
        return;
    // The font, colour and the current position m_current are captured now. Text steps are later
    // replayed as they were recorded.
    m_steps.push_back({.kind = Step::Text,
                       .colour = vantrel::resolveColour(m_foreColour),
                       .from = pixelsAt(m_current),
                       .font = completeFont(m_font),
                       .text = text,
                       .underlined = underlined});
}

void FaceRecipe::copyKeyed(const QImage& source, QSize pixels, QPoint to, QRgb key)
{
    if (m_size.isEmpty() || source.isNull())
        return;
    // Conversion to RGB32 discards any alpha in the source, so the key test in keyedOut sees
    // colour bits only.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    // The copy is limited to the source's own rectangle; asking for more pixels than it has copies
    // only those it has.
    const QRect from = QRect(QPoint(0, 0), pixels).intersected(rgb.rect());
    if (from.isEmpty())
        return;
    m_steps.push_back({.kind = Step::Keyed, .from = to, .keyed = keyedOut(rgb, from, key)});
}

void FaceRecipe::copyBlended(const QImage& source, QSize pixels, QPoint to)
{
    if (m_size.isEmpty() || source.isNull())
        return;
    const QRect from = QRect(QPoint(0, 0), pixels).intersected(source.rect());
    if (from.isEmpty())
        return;
    // No key is applied here. The premultiplied copy keeps the source's alpha, so drawImage blends
    // it over the face.
    m_steps.push_back(
        {.kind = Step::Keyed,
         .from = to,
         .keyed = source.copy(from).convertToFormat(QImage::Format_ARGB32_Premultiplied)});
}

namespace {

// The underlined characters are laid out as Qt lays out a mnemonic's underline, with the
// baseline where the plain text has it.
void printUnderlined(QPainter& painter, QPoint topLeft, const QString& text,
                     const QList<qsizetype>& underlined)
{
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> ranges;
    for (const qsizetype at : underlined) {
        QTextLayout::FormatRange range{static_cast<int>(at), 1, {}};
        range.format.setFontUnderline(true);
        ranges << range;
    }
    layout.setFormats(ranges);
    layout.beginLayout();
    // A single unwrapped line is laid out at the origin, so line.ascent() is measured from its
    // top.
    QTextLine line = layout.createLine();
    line.setPosition({0, 0});
    layout.endLayout();
    // Subtracting the line's ascent from the plain font's baseline puts the underlined text on the
    // same baseline as drawText. With an ascent of 12 and a line ascent of 13, the text is drawn
    // one pixel higher.
    const qreal baseline = topLeft.y() + painter.fontMetrics().ascent();
    layout.draw(&painter, QPointF(topLeft.x(), baseline - line.ascent()));
}

void printCaption(QPainter& painter, const QFont& font, const QColor& colour, QPoint topLeft,
                  const QString& text, const QList<qsizetype>& underlined)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    // drawText places text by its baseline, hence the ascent is added to the top-left corner.
    if (underlined.isEmpty())
        painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
    else
        printUnderlined(painter, topLeft, text, underlined);
}

} // namespace

// Text steps at or after sharpFrom are skipped; paint prints those itself at full resolution.
void FaceRecipe::replay(QPainter& painter, size_t sharpFrom) const
{
    const QRect face(QPoint(0, 0), m_size);
    QRect current;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const Step& step = m_steps[i];
        switch (step.kind) {
        case Step::Start: {
            current = QRect(QPoint(0, 0), step.size);
            // The clip is the overlap of the recorded size and the current size, because steps
            // recorded before a resize may reach past the current face.
            painter.setClipRect(current & face);
            const QImage* picture = step.picture ? &step.picture->image() : nullptr;
            if (!picture || !coversOpaquely(*picture, step.size))
                painter.fillRect(current, step.colour);
            if (picture && !picture->isNull())
                painter.drawImage(0, 0, *picture);
            break;
        }
        case Step::Resize: {
            const QRect next(QPoint(0, 0), step.size);
            // Only the part a resize did not keep is filled: the new area minus the inclusive
            // rectangle from..to.
            painter.setClipRegion(QRegion(next & face).subtracted(QRect(step.from, step.to)));
            painter.fillRect(next, step.colour);
            current = next;
            // The clip is reset to the new size so that later steps draw only within it.
            painter.setClipRect(current & face);
            break;
        }
        case Step::Line:
            painter.setPen(QPen(step.colour, 1));
            painter.drawLine(step.from, step.to);
            break;
        case Step::Keyed: painter.drawImage(step.from, step.keyed); break;
        case Step::Text:
            if (i < sharpFrom)
                printCaption(painter, step.font, step.colour, step.from, step.text,
                             step.underlined);
            break;
        }
    }
}

size_t FaceRecipe::firstSharpCaption() const
{
    // The scan runs backwards to the last Start or Resize and returns the index after it, or 0
    // when there is none. Captions before that index are replayed in the logical image, where the
    // later fills can cover them.
    for (size_t i = m_steps.size(); i > 0; --i) {
        if (m_steps[i - 1].kind == Step::Start || m_steps[i - 1].kind == Step::Resize)
            return i;
    }
    return 0;
}

void FaceRecipe::paint(QPainter& painter) const
{
    if (m_size.isEmpty())
        return;
    painter.save();
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio == 1.0) {
        replay(painter, m_steps.size());
        painter.restore();
        return;
    }
    const size_t sharpFrom = firstSharpCaption();
    QImage logical(m_size, QImage::Format_RGB32);
    {
        QPainter onLogical(&logical);
        replay(onLogical, sharpFrom);
    }
    painter.drawImage(0, 0, platform::enlargedWithoutBlending(logical, ratio));
    // The sharp captions are clipped to the face, as replay clips them when printing at ratio 1.
    painter.setClipRect(QRect(QPoint(0, 0), m_size));
    for (size_t i = sharpFrom; i < m_steps.size(); ++i) {
        const Step& step = m_steps[i];
        if (step.kind == Step::Text)
            printCaption(painter, step.font, step.colour, step.from, step.text, step.underlined);
    }
    painter.restore();
}

QImage FaceRecipe::image() const
{
    if (m_size.isEmpty())
        return {};
    QImage face(m_size, QImage::Format_RGB32);
    QPainter painter(&face);
    // Every caption, including the last ones, is printed into the image, because the image has no
    // device ratio to sharpen for.
    replay(painter, m_steps.size());
    return face;
}

} // namespace button
