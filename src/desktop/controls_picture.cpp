/*
 * Keeps a device-scale picture of a form's controls, transparent wherever no control lies, and
 * repaints only the controls whose look changed. shownControls walks the widget tree into a
 * bottom-first list of Shown entries, and compare checks each entry against painted_, the record
 * of what was last drawn. paint then clears and re-renders the chosen region onto a fresh image
 * and copies it into image_, and notePainted updates painted_ for the next comparison. drawOver
 * copies the kept pixels onto the window. resize must come first, because a changed size discards
 * both the picture and painted_.
 */
#include "controls_picture.h"

#include "copy_bands.h"
#include "status_caption.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vorlin {

namespace {

// Whether the look of a control of this kind is known here: not for text boxes, whose caret
// blinks unseen, nor for controls that paint themselves.
bool lookKnown(const QWidget& control) {
    // The exact meta-object is compared, so a subclass of a listed kind counts as unknown unless
    // it is listed itself, as StatusCaption is.
    const QMetaObject* kind = control.metaObject();
    return kind == &QLabel::staticMetaObject || kind == &StatusCaption::staticMetaObject ||
           kind == &QFrame::staticMetaObject ||
           kind == &QPushButton::staticMetaObject || kind == &QRadioButton::staticMetaObject ||
           kind == &QScrollBar::staticMetaObject;
}

// The look of a control, or none when its kind is not known here.
std::optional<ControlLook> lookOf(const QWidget& control) {
    // An unknown kind gets no look, so compare can never find it the same and repaints it whenever
    // it reaches into the area.
    if (!lookKnown(control)) return std::nullopt;
    const QMetaObject* kind = control.metaObject();
    ControlLook look;
    look.geometry = control.geometry();
    look.styleSheet = control.styleSheet();
    look.font = control.font();
    // The palette and pixmap are recorded by cache key, so replacing either changes the look even
    // when the colours match.
    look.palette = control.palette().cacheKey();
    look.enabled = control.isEnabled();
    look.active = control.isActiveWindow();
    look.focused = control.hasFocus();
    look.underMouse = control.underMouse();
    // Buttons and scroll bars return early because neither derives from QFrame, and the cast below
    // would be invalid for them.
    if (kind == &QPushButton::staticMetaObject || kind == &QRadioButton::staticMetaObject) {
        const auto& button = static_cast<const QAbstractButton&>(control);
        look.text = button.text();
        look.pixmap = button.icon().cacheKey();
        look.down = button.isDown();
        look.checked = button.isChecked();
        if (kind == &QPushButton::staticMetaObject) {
            const auto& push = static_cast<const QPushButton&>(control);
            look.isDefault = push.isDefault() || push.autoDefault();
        }
        return look;
    }
    if (kind == &QScrollBar::staticMetaObject) {
        const auto& bar = static_cast<const QScrollBar&>(control);
        look.value = bar.value();
        look.minimum = bar.minimum();
        look.maximum = bar.maximum();
        look.pageStep = bar.pageStep();
        look.down = bar.isSliderDown();
        // The pointer is recorded only while over the bar, so a move within the bar changes the
        // look and repaints the style's hover highlight.
        if (look.underMouse) look.pointer = bar.mapFromGlobal(QCursor::pos());
        return look;
    }
    // Every kind still left at this point (label, caption or frame) derives from QFrame.
    look.frameStyle = static_cast<const QFrame&>(control).frameStyle();
    if (kind == &QLabel::staticMetaObject || kind == &StatusCaption::staticMetaObject) {
        const auto& label = static_cast<const QLabel&>(control);
        look.text = label.text();
        look.pixmap = label.pixmap().cacheKey();
        look.alignment = int(label.alignment());
        look.wordWrap = label.wordWrap();
        look.indent = label.indent();
        look.margin = label.margin();
    }
    return look;
}

} // namespace

void ControlsPicture::resize(QSize size) {
    // With an unchanged size the picture and painted_ are kept; otherwise everything is new, and
    // the next compare treats every control as changed.
    if (image_.size() == size) return;
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    shownControls_ = QRegion();
    painted_.clear();
}

void ControlsPicture::repaint(QWidget& form, const QRegion& part) {
    const QRegion within = part & image_.rect();
    if (within.isEmpty()) return;
    const std::vector<Shown> shown = shownControls(form, within.boundingRect());
    const Comparison compared = compare(form, shown, within.boundingRect());
    // Pixels covered only by unchanged controls are skipped; pixels where a changed control
    // overlaps one are kept, and pixels with no control are cleared by paint.
    paint(form, shown, within - (compared.unchanged - compared.changed), compared);
}

QRegion ControlsPicture::repaintChanged(QWidget& form) {
    const std::vector<Shown> shown = shownControls(form, image_.rect());
    const Comparison compared = compare(form, shown, image_.rect());
    // The old place of a moved or removed control may reach past the picture, hence the clip.
    const QRegion changed = compared.changed & image_.rect();
    paint(form, shown, changed, compared);
    return changed;
}

void ControlsPicture::drawOver(QPainter& painter, const QRegion& part, QPoint origin,
                               qreal ratio) const {
    const QRegion shown = shownControls_ & toDevice(part, origin, ratio);
    for (const QRect& rect : shown)
        inBands(rect, [&](const QRect& band) {
            // Device bands go back to logical pixels by dividing by ratio: at ratio 2, band
            // (10,4,6,2) lands at origin plus (5,2) with size 3×1.
            painter.drawImage(QRectF(origin.x() + band.x() / ratio, origin.y() + band.y() / ratio,
                                     band.width() / ratio, band.height() / ratio),
                              image_, band);
        });
}

QRegion ControlsPicture::toDevice(const QRegion& part, QPoint origin, qreal ratio) {
    QRegion device;
    // toAlignedRect rounds outwards: at ratio 1.5, logical rect (1,1,1,1) becomes
    // (1.5,1.5,1.5,1.5), which gives device rect (1,1,2,2).
    for (const QRect& rect : part.translated(-origin))
        device +=
            QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
                .toAlignedRect();
    return device;
}

QRegion ControlsPicture::toWindow(const QRegion& device, QPoint origin, qreal ratio) {
    QRegion window;
    for (const QRect& rect : device)
        window +=
            QRectF(rect.x() / ratio, rect.y() / ratio, rect.width() / ratio, rect.height() / ratio)
                .toAlignedRect();
    // The origin is added back only after scaling, because device pixels start at the picture
    // area's corner.
    return window.translated(origin);
}

std::vector<ControlsPicture::Shown> ControlsPicture::shownControls(const QWidget& form,
                                                                   const QRect& area) const {
    std::vector<Shown> shown;
    addShown(form, form, QPoint(), image_.rect(), area, shown);
    return shown;
}

void ControlsPicture::addShown(const QWidget& form, const QWidget& holder, QPoint holderInForm,
                               const QRect& holderShows, const QRect& area,
                               std::vector<Shown>& shown) const {
    for (QObject* child : holder.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Hidden children and separate windows are skipped; children() keeps stacking order, so
        // the list stays bottom first.
        if (!control || !control->isVisible() || control->isWindow()) continue;
        const QRect inForm = control->geometry().translated(holderInForm);
        // The control's place is cut to what its holder shows, so a caption wider than its box
        // counts only inside the box.
        const QRect at = onPicture(form, inForm) & holderShows;
        // The look is taken only for controls reaching into the area, so controls outside are not
        // read.
        shown.push_back(
            {control, at, at.intersects(area) ? lookOf(*control) : std::nullopt, &holder == &form,
             paintsOwnBackground(*control) ? wholePixelsOf(form, inForm) & at : QRect()});
        // A control of a kind not known here is painted again whole, with all it holds.
        if (lookKnown(*control)) addShown(form, *control, inForm.topLeft(), at, area, shown);
    }
}

QRect ControlsPicture::onPicture(const QWidget& form, const QRect& at) const {
    return scaledToPicture(form, at).toAlignedRect();
}

QRect ControlsPicture::wholePixelsOf(const QWidget& form, const QRect& at) const {
    const QRectF scaled = scaledToPicture(form, at);
    // Only pixels covered whole count. If left is 10.5 and right is 20.5, the first column is 11
    // and the past-end column is 20, so the inclusive QRect spans 11 to 19.
    const QPoint topLeft(static_cast<int>(std::ceil(scaled.left())),
                         static_cast<int>(std::ceil(scaled.top())));
    const QPoint pastBottomRight(static_cast<int>(std::floor(scaled.right())),
                                 static_cast<int>(std::floor(scaled.bottom())));
    return QRect(topLeft, pastBottomRight - QPoint(1, 1));
}

QRectF ControlsPicture::scaledToPicture(const QWidget& form, const QRect& at) const {
    const double sx = image_.width() / double(form.width());
    const double sy = image_.height() / double(form.height());
    return QRectF(at.x() * sx, at.y() * sy, at.width() * sx, at.height() * sy);
}

bool ControlsPicture::paintsOwnBackground(const QWidget& control) {
    const QMetaObject* kind = control.metaObject();
    // paintCaption always fills its whole rect, so a caption always covers what lies under it.
    if (kind == &StatusCaption::staticMetaObject) return true;
    return (kind == &QLabel::staticMetaObject || kind == &QFrame::staticMetaObject) &&
           control.testAttribute(Qt::WA_StyledBackground) &&
           control.palette().brush(control.backgroundRole()).isOpaque();
}

ControlsPicture::Comparison ControlsPicture::compare(const QWidget& form,
                                                     const std::vector<Shown>& shown,
                                                     const QRect& area) {
    Comparison compared;
    std::vector<const QWidget*> stillShown;
    QRegion hiddenByUnchanged;
    // The loop runs top first, so hiddenByUnchanged already holds the covers of every control
    // above the current one.
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        stillShown.push_back(each->control);
        // A control outside the area is neither changed nor unchanged, and its painted_ entry
        // stays as it was.
        if (!each->onPicture.intersects(area)) continue;
        const auto painted = painted_.find(each->control);
        const bool same = painted != painted_.end() && painted->second.look && each->look &&
                          painted->second.onPicture == each->onPicture &&
                          *painted->second.look == *each->look;
        if (same) {
            compared.unchanged += each->onPicture;
            // Only an unchanged control hides changes below it; a changed one above is repainted
            // anyway.
            hiddenByUnchanged += each->covers;
            continue;
        }
        QRegion changed(each->onPicture);
        if (painted != painted_.end()) {
            if (const std::optional<QRegion> texts = textChange(form, *each, painted->second)) {
                changed = *texts;
                compared.textChanges.emplace(each->control, *texts);
            } else {
                // The old place is added so that a control that moved clears and repaints where it
                // was.
                changed += painted->second.onPicture;
            }
        }
        compared.changed += changed - hiddenByUnchanged;
    }
    // Entries for controls no longer in the list give up their old place to repainting and are
    // dropped.
    for (auto it = painted_.begin(); it != painted_.end();) {
        if (std::find(stillShown.begin(), stillShown.end(), it->first) != stillShown.end()) {
            ++it;
            continue;
        }
        compared.changed += it->second.onPicture;
        it = painted_.erase(it);
    }
    return compared;
}

std::optional<QRegion> ControlsPicture::textChange(const QWidget& form, const Shown& now,
                                                   const Painted& before) const {
    const auto* caption = qobject_cast<const StatusCaption*>(now.control);
    if (!caption || !before.look || !now.look || before.onPicture != now.onPicture)
        return std::nullopt;
    ControlLook withNewText = *before.look;
    withNewText.text = now.look->text;
    // Everything but the text must match; any other difference makes the whole caption change.
    if (!(withNewText == *now.look)) return std::nullopt;
    const QPoint inForm = caption->mapTo(&form, QPoint());
    QRegion texts;
    for (const QString& text : {before.look->text, now.look->text}) {
        const QRect ink = caption->inkArea(text);
        // An empty text has an empty ink area and adds nothing.
        if (!ink.isEmpty()) texts += onPicture(form, ink.translated(inForm));
    }
    return texts & now.onPicture;
}

void ControlsPicture::paint(QWidget& form, const std::vector<Shown>& shown,
                            const QRegion& cleared, const Comparison& compared) {
    if (cleared.isEmpty()) return;
    QRegion controls;
    for (const Shown& each : shown)
        if (each.onForm) controls += each.onPicture;
    // shownControls_ changes only inside cleared; outside it, it keeps what earlier paints
    // recorded.
    shownControls_ = (shownControls_ - cleared) + (controls & cleared);
    QPainter painter(&image_);
    // Source composition makes the transparent fill erase pixels and makes copied pixels replace
    // old ones instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : cleared - controls)
        painter.fillRect(rect, Qt::transparent);
    const QRegion drawn = controls & cleared;
    if (drawn.isEmpty()) return;
    // The form is painted a little beyond the region, on a picture of its own, and only the
    // region is taken from it: an edge the region shares with pixels not painted again is
    // then neither left out nor drawn twice.
    const double sx = image_.width() / double(form.width());
    const double sy = image_.height() / double(form.height());
    const QRect bounds = drawn.boundingRect();
    QRegion inForm;
    // Each drawn rect is mapped back to form coordinates, grown by one pixel and clipped to the
    // form.
    for (const QRect& rect : drawn)
        inForm += QRectF(rect.x() / sx, rect.y() / sy, rect.width() / sx, rect.height() / sy)
                      .toAlignedRect()
                      .adjusted(-1, -1, 1, 1) &
                  form.rect();
    // A control whose part in the region lies whole under controls above it that paint
    // their own background is not painted at all: the box beside a changed caption, under
    // its edge. What it holds is painted with it, so does not count.
    std::vector<bool> inSight(shown.size());
    QRegion hiddenByThoseAbove;
    QRegion coveredByThoseHeld;
    // Held controls come after their holder in the list, so in reverse their covers gather before
    // the holder is reached. After the holder's test they become hidden for the controls below.
    for (std::size_t i = shown.size(); i-- > 0;) {
        coveredByThoseHeld += shown[i].covers;
        if (!shown[i].onForm) continue;
        inSight[i] = !((drawn & shown[i].onPicture) - hiddenByThoseAbove).isEmpty();
        hiddenByThoseAbove += coveredByThoseHeld;
        coveredByThoseHeld = QRegion();
    }
    QImage fresh(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt::transparent);
    {
        QPainter formPainter(&fresh);
        formPainter.translate(-bounds.topLeft());
        // Translating first, then scaling, maps form coordinates to device pixels relative to
        // bounds.
        formPainter.scale(sx, sy);
        // Control by control, bottom first, so that only the controls in the region are
        // visited: the form holds many more, hidden.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i].onForm || !inSight[i]) continue;
            // A caption that covers the holder's whole part of the region is painted alone,
            // instead of its box and all its contents.
            QWidget* control = shown[paintedFrom(shown, i, drawn)].control;
            const QRect inFormAt(control->mapTo(&form, QPoint()), control->size());
            const QRegion inControl = inForm & inFormAt;
            if (inControl.isEmpty()) continue;
            if (const auto* caption = qobject_cast<const StatusCaption*>(control)) {
                // Drawn straight from its glyphs, without a paint of the widget, and cut at
                // the edges of the boxes that hold it, as they would cut it.
                QRect shows = inFormAt;
                // Each ancestor up to the form cuts the caption, matching the clipping the widget
                // tree would apply.
                for (const QWidget* holder = control->parentWidget(); holder && holder != &form;
                     holder = holder->parentWidget())
                    shows &= QRect(holder->mapTo(&form, QPoint()), holder->size());
                formPainter.save();
                formPainter.setClipRegion(inControl & shows);
                formPainter.translate(inFormAt.topLeft());
                caption->paintCaption(formPainter);
                formPainter.restore();
                continue;
            }
            // As a part of the form: its background only where it paints one itself.
            control->render(&formPainter, inControl.boundingRect().topLeft(),
                            inControl.translated(-inFormAt.topLeft()), QWidget::DrawChildren);
        }
    }
    // Only the drawn rects are copied, so the extra one-pixel margin rendered around them is
    // dropped.
    for (const QRect& rect : drawn)
        inBands(rect, [&](const QRect& band) {
            painter.drawImage(band.topLeft(), fresh, band.translated(-bounds.topLeft()));
        });
    notePainted(shown, drawn, compared);
}

std::size_t ControlsPicture::paintedFrom(const std::vector<Shown>& shown, std::size_t holder,
                                         const QRegion& region) {
    // Entries after the holder up to the next form-held entry are its descendants. Walking back
    // from the last of them finds the topmost one meeting the part, and it is chosen only if its
    // covers contain the whole part.
    const QRegion part = region & shown[holder].onPicture;
    std::size_t held = holder + 1;
    while (held < shown.size() && !shown[held].onForm)
        ++held;
    while (--held > holder)
        if (part.intersects(shown[held].onPicture))
            return (part - shown[held].covers).isEmpty() ? held : holder;
    return holder;
}

void ControlsPicture::notePainted(const std::vector<Shown>& shown, const QRegion& drawn,
                                  const Comparison& compared) {
    for (const Shown& each : shown) {
        // Controls the drawn region misses keep their record unchanged.
        if (!drawn.intersects(each.onPicture)) continue;
        Painted& painted = painted_[each.control];
        painted.onPicture = each.onPicture;
        const auto texts = compared.textChanges.find(each.control);
        // The look is kept when the control was drawn whole, or when a text-only change was drawn
        // wherever its texts lie. A partial paint with a different look clears the record, so the
        // next compare counts the control as changed.
        if ((QRegion(each.onPicture) - drawn).isEmpty() ||
            (texts != compared.textChanges.end() && (texts->second - drawn).isEmpty()))
            painted.look = each.look;
        else if (!(painted.look && each.look && *painted.look == *each.look))
            painted.look.reset();
    }
}

} // namespace vorlin
