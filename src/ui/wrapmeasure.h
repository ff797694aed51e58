// The size of a word-wrapped plain text at any width, from one shaping of it.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace torvel {

// Qt shapes a text anew for every width it is measured at, and a window's layouts measure each
// wrapped label at several widths. This shapes the text once on one unbroken line and breaks it
// for any width from the advances found there, as Qt's word wrap breaks it: at the same break
// opportunities, each line taking every word whose advance still fits.
//
// What only a glyph's ink past its advance could decide is left to Qt: a width that a line fills
// to within the text's largest overhang and a pixel gives no answer. The heights given are Qt's;
// a width given is Qt's, or at most that overhang wider.
class WrapMeasure {
public:
    // False when the text is not one this measure can break as Qt does (empty, opening or ending
    // with a blank, with control or combining characters, ligatures, or a fallback font of other
    // heights); the measure then answers nothing.
    bool prepare(const QString& text, const QFont& font);
    bool prepared() const { return !words_.empty(); }
    // As QFontMetrics(font).boundingRect(0, 0, width, 2000, Qt::TextWordWrap, text).size().
    std::optional<QSize> bounds(int width) const;

private:
    // A word between two break opportunities: where it starts and ends on the unbroken line, and
    // the overhang of its last glyph, all in 64ths of a pixel.
    struct Word {
        qint64 start, end, overhang;
    };
    std::vector<Word> words_;
    qint64 overhang_ = 0;  // the largest overhang of any glyph of the text
    qreal lineHeight_ = 0, leading_ = 0;
};

}  // namespace torvel
