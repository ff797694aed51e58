// Texts and frames kept as pictures: the key of each holds everything that makes it look as it
// does, so that a picture is only ever drawn again where the style would draw the same pixels.
#include "ui/style.h"

#include <QApplication>
#include <QCache>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "ui/fills.h"

namespace torvel {

namespace {

// A text as the style draws it.
struct TextKey {
    QString text;
    QFont font;
    QSize size;
    int flags = 0;
    QRgb color = 0;
    int scale = 1;
    int direction = 0;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.flags, k.color,
                      k.scale, k.direction);
}

// A frame as the style draws it.
struct FrameKey {
    int element = 0;
    QSize size;
    int state = 0;
    qint64 palette = 0;
    int group = 0;
    int scale = 1;
    int direction = 0;
    bool operator==(const FrameKey&) const = default;
};

size_t qHash(const FrameKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.element, k.size.width(), k.size.height(), k.state, k.palette, k.group,
                      k.scale, k.direction);
}

// Pictures cost their bytes; the least recently drawn go first.
constexpr qsizetype kTextBytes = 3 << 20;
constexpr qsizetype kFrameBytes = 1 << 20;
// A picture larger than this is drawn directly: it would push out many small ones.
constexpr int kLargestPixels = 256 * 1024;
// A text is only kept once it has been drawn twice: most texts of a season are drawn once.
constexpr qsizetype kMostRemembered = 4096;

// The painter's whole-number scale to the device, or 0 where a picture would not fall on the
// same pixels: a turned or scaled painter, a fractional screen scale, a see-through or mixing
// painter.
int wholeScale(const QPainter* p) {
    if (!p->device() || p->opacity() != 1.0 ||
        p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    // The device's own scale and a painter redirected onto another device both show here.
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() < 1 ||
        t.m11() != std::floor(t.m11()) || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()))
        return 0;
    return static_cast<int>(t.m11());
}

int pixelsOf(const QSize& size, int scale) { return size.width() * size.height() * scale * scale; }

// An empty picture of `size` at `scale`, or a null one where a text drawn into it would take
// another size than on the painter's device (a device of another resolution).
QPixmap blank(const QSize& size, int scale, const QPainter* onto) {
    QPixmap picture(size * scale);
    picture.setDevicePixelRatio(scale);
    if (picture.logicalDpiX() != onto->device()->logicalDpiX() ||
        picture.logicalDpiY() != onto->device()->logicalDpiY())
        return {};
    picture.fill(Qt::transparent);
    return picture;
}

// Paints a picture of `rect` at `scale` with `paint` (whose painter has `rect` where the picture
// is), draws it at `rect` and keeps it under `key`; false, with nothing drawn, where no picture
// can stand in for drawing directly.
template <class Key, class Paint>
bool drawAndKeep(QCache<Key, QPixmap>& cache, const Key& key, QPainter* painter, const QRect& rect,
                 int scale, Paint&& paint) {
    QPixmap picture = blank(rect.size(), scale, painter);
    if (picture.isNull()) return false;
    {
        QPainter into(&picture);
        into.setRenderHints(painter->renderHints());
        into.translate(-rect.topLeft());
        paint(into);
    }
    painter->drawPixmap(rect.topLeft(), picture);
    cache.insert(key, new QPixmap(std::move(picture)), pixelsOf(rect.size(), scale) * 4);
    return true;
}

struct Caches {
    QCache<TextKey, QPixmap> texts{kTextBytes};
    QSet<size_t> seenTexts;
    QCache<FrameKey, QPixmap> frames{kFrameBytes};
};

Caches& caches() {
    static Caches c;
    return c;
}

}  // namespace

CachedStyle::CachedStyle(QStyle* base) : QProxyStyle(base) {}

void CachedStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                               const QPalette& palette, bool enabled, const QString& text,
                               QPalette::ColorRole textRole) const {
    const int scale = wholeScale(painter);
    const QBrush brush =
        textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
    if (scale == 0 || !enabled || text.isEmpty() || rect.isEmpty() || (flags & Qt::TextDontClip) ||
        brush.style() != Qt::SolidPattern || pixelsOf(rect.size(), scale) > kLargestPixels)
        return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);

    Caches& c = caches();
    const TextKey key{text,
                      painter->font(),
                      rect.size(),
                      flags,
                      brush.color().rgba(),
                      scale,
                      static_cast<int>(painter->layoutDirection())};
    if (const QPixmap* kept = c.texts.object(key))
        return painter->drawPixmap(rect.topLeft(), *kept);
    const size_t hash = qHash(key);
    if (!c.seenTexts.contains(hash)) {
        if (c.seenTexts.size() >= kMostRemembered) c.seenTexts.clear();
        c.seenTexts.insert(hash);
        return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
    const bool kept = drawAndKeep(c.texts, key, painter, rect, scale, [&](QPainter& into) {
        into.setFont(painter->font());
        into.setPen(painter->pen());
        into.setLayoutDirection(painter->layoutDirection());
        QProxyStyle::drawItemText(&into, rect, flags, palette, enabled, text, textRole);
    });
    if (!kept)
        return QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    c.seenTexts.remove(hash);
}

void CachedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // A line edit's frame is made of its size, state and palette alone.
    const int scale = element == PE_FrameLineEdit && option ? wholeScale(painter) : 0;
    if (scale == 0 || option->rect.isEmpty() ||
        pixelsOf(option->rect.size(), scale) > kLargestPixels)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);

    Caches& c = caches();
    const FrameKey key{element,
                       option->rect.size(),
                       static_cast<int>(option->state),
                       option->palette.cacheKey(),
                       static_cast<int>(option->palette.currentColorGroup()),
                       scale,
                       static_cast<int>(option->direction)};
    if (const QPixmap* kept = c.frames.object(key))
        return painter->drawPixmap(option->rect.topLeft(), *kept);
    const bool kept = drawAndKeep(c.frames, key, painter, option->rect, scale, [&](QPainter& into) {
        QProxyStyle::drawPrimitive(element, option, &into, widget);
    });
    if (!kept) QProxyStyle::drawPrimitive(element, option, painter, widget);
}

namespace {

constexpr const char* kEmphasis = "torvelEmphasis";
enum class Emphasis { Warning = 1, MainAction = 2 };

QColor mixed(const QColor& a, const QColor& b, double part) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - part) + b.redF() * part),
                            static_cast<float>(a.greenF() * (1 - part) + b.greenF() * part),
                            static_cast<float>(a.blueF() * (1 - part) + b.blueF() * part));
}

// Sets a marked widget's colours from the palette it would have of its own.
void emphasize(QWidget* w) {
    const QPalette desktop = QApplication::palette(w);
    QPalette::ColorRole role = QPalette::WindowText;
    QColor colour;
    switch (static_cast<Emphasis>(w->property(kEmphasis).toInt())) {
        case Emphasis::Warning:
            // Either red keeps a contrast of at least 5:1 with its window.
            colour = desktop.color(QPalette::Window).lightnessF() < 0.5 ? QColor(255, 128, 128)
                                                                        : QColor(164, 0, 0);
            break;
        case Emphasis::MainAction:
            role = QPalette::Button;
            colour =
                mixed(desktop.color(QPalette::Button), desktop.color(QPalette::Highlight), 0.3);
            break;
    }
    // Set again only when it changes: setting it is itself a change of the widget's palette.
    if (w->palette().isBrushSet(QPalette::Active, role) && w->palette().color(role) == colour)
        return;
    // Only the emphasis's own colour is set: every other is the desktop's, now and after a change.
    QPalette p;
    p.setColor(role, colour);
    w->setPalette(p);
}

// Colours the marked widgets anew when the desktop's palette changes.
class FollowPalette : public QObject {
public:
    static FollowPalette& one() {
        static auto* filter = new FollowPalette(QCoreApplication::instance());
        return *filter;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The desktop's change reaches a widget as its parent's palette, or as the application's.
        if (event->type() == QEvent::ApplicationPaletteChange ||
            event->type() == QEvent::PaletteChange)
            emphasize(static_cast<QWidget*>(watched));
        return false;
    }

private:
    using QObject::QObject;
};

void mark(QWidget* w, Emphasis how) {
    w->setProperty(kEmphasis, static_cast<int>(how));
    emphasize(w);
    w->installEventFilter(&FollowPalette::one());
}

}  // namespace

void markWarning(QWidget* w) { mark(w, Emphasis::Warning); }

void markMainAction(QWidget* button) { mark(button, Emphasis::MainAction); }

void useGameStyle(const QString& name) {
    // The style's drawing, and Qt's under it, stays on the GUI thread.
    keepFillsOnGuiThread();
    QStyle* base = QStyleFactory::create(name.isEmpty() ? QString("Fusion") : name);
    if (!base) base = QStyleFactory::create("Fusion");
    QApplication::setStyle(new CachedStyle(base));
}

}  // namespace torvel
