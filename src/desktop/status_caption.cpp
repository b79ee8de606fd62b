#include "status_caption.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlin {

namespace {

// Glyph positions a quarter of a device pixel apart, as the toolkit places text.
constexpr int kPhases = 4;
// Device pixels around a glyph's outline, for the shading of its edges.
constexpr int kGlyphMargin = 2;
// Fonts, and glyph sets, kept: a few fonts and colours at the window's scale and at the full
// screen's.
constexpr std::size_t kKeptFonts = 8;
constexpr std::size_t kKeptGlyphSets = 16;
// The characters drawn from glyphs: those of the captions in either language. A text with any
// other is laid out by the toolkit.
constexpr int kGlyphCharacters = 256;

// Keeps the newest few of what is made for a key, newest last; the program paints on one thread.
template <typename Kept, typename Matches, typename Make>
Kept& keptFor(std::vector<std::unique_ptr<Kept>>& kept, std::size_t room, Matches matches,
              Make make) {
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (!matches(**it)) continue;
        std::rotate(it, it + 1, kept.end());
        return *kept.back();
    }
    if (kept.size() == room) kept.erase(kept.begin());
    kept.push_back(make());
    return *kept.back();
}

// The steps from each character to the next in one font, with the kerning of the pair, as the
// toolkit lays them out; each pair measured once.
class FontSteps {
  public:
    explicit FontSteps(const QFont& font) : font_(font), metrics_(font) {}

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }

    qreal step(QChar character, QChar next) {
        const std::uint32_t pair = (std::uint32_t(character.unicode()) << 16) | next.unicode();
        const auto known = steps_.find(pair);
        if (known != steps_.end()) return known->second;
        const qreal step = next.isNull() ? metrics_.horizontalAdvance(character)
                                         : metrics_.horizontalAdvance(QString(character) + next) -
                                               metrics_.horizontalAdvance(next);
        steps_.emplace(pair, step);
        return step;
    }

  private:
    QFont font_;
    QFontMetricsF metrics_;
    std::unordered_map<std::uint32_t, qreal> steps_;
};

FontSteps& stepsFor(const QFont& font) {
    static std::vector<std::unique_ptr<FontSteps>> fonts;
    return keptFor(
        fonts, kKeptFonts, [&](const FontSteps& steps) { return steps.font() == font; },
        [&] { return std::make_unique<FontSteps>(font); });
}

// One character drawn once at one phase: its pixels, and where its pen position lies in them.
struct Glyph {
    QImage image;
    QPoint pen;
};

// The glyphs of one font and colour at one scale, each drawn when first needed.
class GlyphSet {
  public:
    GlyphSet(const QFont& font, QColor colour, qreal sx, qreal sy)
        : font_(font), colour_(colour), sx_(sx), sy_(sy) {}

    bool drawsFor(const QFont& font, QColor colour, qreal sx, qreal sy) const {
        return colour == colour_ && sx == sx_ && sy == sy_ && font == font_;
    }

    const Glyph& glyph(QChar character, int phase) {
        Glyph& glyph = glyphs_[character.unicode()][phase];
        if (glyph.image.isNull()) glyph = draw(character, phase);
        return glyph;
    }

  private:
    Glyph draw(QChar character, int phase) const {
        const QRectF outline = QFontMetricsF(font_).boundingRect(character);
        const int left = static_cast<int>(std::floor(outline.left() * sx_)) - kGlyphMargin;
        const int top = static_cast<int>(std::floor(outline.top() * sy_)) - kGlyphMargin;
        const int right = static_cast<int>(std::ceil(outline.right() * sx_)) + 1 + kGlyphMargin;
        const int bottom = static_cast<int>(std::ceil(outline.bottom() * sy_)) + kGlyphMargin;
        Glyph glyph{QImage(std::max(1, right - left), std::max(1, bottom - top),
                           QImage::Format_ARGB32_Premultiplied),
                    QPoint(-left, -top)};
        glyph.image.fill(Qt::transparent);
        QPainter painter(&glyph.image);
        painter.setFont(font_);
        painter.setPen(colour_);
        painter.scale(sx_, sy_);
        painter.drawText(
            QPointF((glyph.pen.x() + phase / double(kPhases)) / sx_, glyph.pen.y() / sy_),
            QString(character));
        return glyph;
    }

    QFont font_;
    QColor colour_;
    qreal sx_;
    qreal sy_;
    std::array<std::array<Glyph, kPhases>, kGlyphCharacters> glyphs_;
};

GlyphSet& glyphSetFor(const QFont& font, QColor colour, qreal sx, qreal sy) {
    static std::vector<std::unique_ptr<GlyphSet>> sets;
    return keptFor(
        sets, kKeptGlyphSets,
        [&](const GlyphSet& set) { return set.drawsFor(font, colour, sx, sy); },
        [&] { return std::make_unique<GlyphSet>(font, colour, sx, sy); });
}

bool drawnFromGlyphs(const QString& text) {
    for (QChar character : text)
        if (character.unicode() >= kGlyphCharacters) return false;
    return true;
}

// A text laid out on one line within an area: where its pen starts, in the caption's
// coordinates, and the step after each character.
struct Line {
    QPointF pen;
    qreal width = 0;
    std::vector<qreal> steps;
};

Line layOut(FontSteps& font, const QString& text, const QRectF& area, Qt::Alignment align) {
    Line line;
    line.steps.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        line.steps.push_back(font.step(text[i], i + 1 < text.size() ? text[i + 1] : QChar()));
        line.width += line.steps.back();
    }
    const QFontMetricsF& metrics = font.metrics();
    qreal x = area.left();
    if (align & Qt::AlignRight)
        x = area.right() - line.width;
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - line.width) / 2;
    qreal top = area.top();
    if (align & Qt::AlignBottom)
        top = area.bottom() - metrics.height();
    else if (align & Qt::AlignVCenter)
        top = area.top() + (area.height() - metrics.height()) / 2;
    line.pen = QPointF(x, top + metrics.ascent());
    return line;
}

} // namespace

QRectF StatusCaption::textArea() const {
    QRectF area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    return area;
}

QRect StatusCaption::inkArea(const QString& text) const {
    if (text.isEmpty()) return {};
    if (!drawnFromGlyphs(text)) return rect();
    FontSteps& font = stepsFor(this->font());
    const Line line = layOut(font, text, textArea(), alignment());
    const QFontMetricsF& metrics = font.metrics();
    // The shading of the glyphs' edges and the parts of them past their steps.
    const qreal beyond = 1 + std::max({qreal(0), -metrics.minLeftBearing(),
                                       -metrics.minRightBearing()});
    const QRectF ink(line.pen.x() - beyond, line.pen.y() - metrics.ascent() - 1,
                     line.width + 2 * beyond, metrics.ascent() + metrics.descent() + 2);
    return ink.toAlignedRect() & rect();
}

void StatusCaption::paintCaption(QPainter& painter) const {
    ensurePolished();
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    const QString shown = text();
    if (shown.isEmpty()) return;
    const QColor colour = palette().color(foregroundRole());
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || !drawnFromGlyphs(shown)) {
        painter.save();
        painter.setFont(font());
        painter.setPen(colour);
        painter.drawText(textArea(), int(alignment()), shown);
        painter.restore();
        return;
    }
    const Line line = layOut(stepsFor(font()), shown, textArea(), alignment());
    GlyphSet& glyphs = glyphSetFor(font(), colour, toDevice.m11(), toDevice.m22());
    const QPointF pen = toDevice.map(line.pen);
    const int baseline = static_cast<int>(std::lround(pen.y()));
    painter.save();
    // In device pixels from here on. A caption painted as a part of its box has the box's
    // offset on the device besides its own transform: only the latter is undone.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    qreal penX = pen.x();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const qreal quarters = std::round(penX * kPhases);
        const int column = static_cast<int>(std::floor(quarters / kPhases));
        const int phase = static_cast<int>(quarters) - column * kPhases;
        if (!shown[i].isSpace()) {
            const Glyph& glyph = glyphs.glyph(shown[i], phase);
            painter.drawImage(QPoint(column, baseline) - glyph.pen, glyph.image);
        }
        penX += line.steps[static_cast<std::size_t>(i)] * toDevice.m11();
    }
    painter.restore();
}

void StatusCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCaption(painter);
}

} // namespace vorlin
