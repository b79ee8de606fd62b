#pragma once

#include <QLabel>

class QPainter;

namespace vorlin {

// A one-line caption of the status row (energy, charges, objects caught and lost), which a quick
// game changes dozens of times a second. It is drawn from glyphs rendered once for its font,
// colour and scale, a quarter of a pixel apart as the toolkit places them, so that a change costs
// a dozen small copies rather than a text layout and a paint of the widget. It paints its whole
// background in its own colour.
class StatusCaption : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // Draws the caption, background included, with the painter in the caption's own coordinates
    // (any scale). The paint of the widget draws the same.
    void paintCaption(QPainter& painter) const;

    // Where a text of the caption would lie, the shading of its glyphs included, in the
    // caption's coordinates: outside it, the caption shows its background whatever its text.
    QRect inkArea(const QString& text) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the text is laid out: the caption less its margins.
    QRectF textArea() const;
};

} // namespace vorlin
