// A status caption is drawn from glyphs rendered once rather than laid out by the toolkit: its
// text must land where the toolkit's own label puts the same text, at the window's scale and at
// the full screen's, and never beyond the area the caption reports for it (the part of the
// screen a change of text paints again).

#include "desktop/status_caption.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vorlin::testing {
namespace {

constexpr QRgb kBackground = 0xff000000;

struct Case {
    const char* text;
    Qt::Alignment align;
    qreal scale;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.text << "\" align " << int(c.align) << " at " << c.scale;
}

// The captions of the status row: bold 16-pixel Liberation Sans on black, one line high, some
// wider than their box.
void styleAsTheStatusRow(QLabel& label, Qt::Alignment align, const QString& text) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    label.setFont(font);
    label.setObjectName(QStringLiteral("caption"));
    label.setStyleSheet(QStringLiteral("QLabel#caption{color:#ff8000;background:#000000;}"));
    label.setAlignment(align);
    label.setTextFormat(Qt::PlainText);
    label.setGeometry(0, 0, 153, 20);
    label.setText(text);
}

QImage paintedAt(QWidget& widget, qreal scale) {
    QImage picture(static_cast<int>(std::ceil(widget.width() * scale)),
                   static_cast<int>(std::ceil(widget.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    // A part the caption left unpainted shows as ink.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The pixels that are not the background.
QRect inked(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != kBackground) ink |= QRect(x, y, 1, 1);
    return ink;
}

class StatusCaptionLooks : public ::testing::TestWithParam<Case> {};

TEST_P(StatusCaptionLooks, ItsTextLiesWhereTheToolkitPutsItAndWithinItsInkArea) {
    const Case& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    QLabel label;
    StatusCaption caption;
    styleAsTheStatusRow(label, c.align, text);
    styleAsTheStatusRow(caption, c.align, text);
    const QImage drawn = paintedAt(caption, c.scale);
    const QRect ink = inked(drawn);
    const QRect toolkitInk = inked(paintedAt(label, c.scale));
    ASSERT_FALSE(toolkitInk.isEmpty());
    // Glyphs placed a quarter of a pixel apart, one by one, may shade a pixel more or less at
    // either end of the text.
    const int tolerance = 1;
    EXPECT_LE(std::abs(ink.left() - toolkitInk.left()), tolerance) << describe(ink) << " against " << describe(toolkitInk);
    EXPECT_LE(std::abs(ink.right() - toolkitInk.right()), tolerance) << describe(ink) << " against " << describe(toolkitInk);
    EXPECT_LE(std::abs(ink.top() - toolkitInk.top()), tolerance) << describe(ink) << " against " << describe(toolkitInk);
    EXPECT_LE(std::abs(ink.bottom() - toolkitInk.bottom()), tolerance) << describe(ink) << " against " << describe(toolkitInk);
    const QRect area = caption.inkArea(text);
    const QRect areaOnPicture =
        QRectF(area.x() * c.scale, area.y() * c.scale, area.width() * c.scale,
               area.height() * c.scale)
            .toAlignedRect();
    EXPECT_TRUE(areaOnPicture.contains(ink)) << describe(areaOnPicture) << " holding " << describe(ink);
}

INSTANTIATE_TEST_SUITE_P(
    TextsAlignmentsAndScales, StatusCaptionLooks,
    ::testing::Values(Case{"Energia  69", Qt::AlignHCenter | Qt::AlignTop, 1.0},
                      Case{"Energia  69", Qt::AlignHCenter | Qt::AlignTop, 2.5},
                      Case{"Oggetti presi  1234", Qt::AlignHCenter | Qt::AlignTop, 1.0},
                      Case{"Energy -3", Qt::AlignLeft | Qt::AlignTop, 1.6},
                      Case{"N.Cariche", Qt::AlignRight | Qt::AlignVCenter, 1.0},
                      Case{"Dif.", Qt::AlignHCenter | Qt::AlignBottom, 2.5},
                      // Wider than the caption: cut at its edges, as the toolkit cuts it.
                      Case{"Oggetti persi  1234567", Qt::AlignHCenter | Qt::AlignTop, 1.0},
                      // A character no glyph is kept for: laid out by the toolkit.
                      Case{"Energia \u221e", Qt::AlignHCenter | Qt::AlignTop, 1.0}));

} // namespace
} // namespace vorlin::testing
