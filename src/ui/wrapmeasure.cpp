// Word wrap from one shaping.
#include "ui/wrapmeasure.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace torvel {

namespace {

qint64 in64ths(qreal pixels) { return std::llround(pixels * 64); }

// Characters whose breaking or shaping this measure does not follow: controls, combining marks,
// surrogates, soft hyphens and format characters other than the word joiner.
bool plain(QChar c) {
    constexpr char16_t kWordJoiner = 0x2060;  // breaks nothing, and is broken at by nothing
    return c.unicode() >= 0x20 && !c.isSurrogate() && !c.isMark() && !c.isNonCharacter() &&
           c != QChar::SoftHyphen && c != QChar::LineSeparator && c != QChar::ParagraphSeparator &&
           (c.category() != QChar::Other_Format || c.unicode() == kWordJoiner) &&
           c.category() != QChar::Other_Control;
}

}  // namespace

bool WrapMeasure::prepare(const QString& text, const QFont& font) {
    words_.clear();
    // Blanks before the first word make a line of their own in a narrow room, and blanks after the
    // last count into its width where they fit: both are left to Qt.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace() ||
        !std::all_of(text.begin(), text.end(), plain))
        return false;
    QTextLayout layout(text, font);
    // Kept after the layout, so that the glyphs are read without shaping the text again.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    const QFontMetricsF metrics(font);
    // One glyph to a character, in the characters' order, and one height for every line.
    std::vector<qint64> at;  // where each character's glyph starts
    at.reserve(static_cast<size_t>(text.size()) + 1);
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const QPointF& p : run.positions()) at.push_back(in64ths(p.x()));
    if (layout.lineCount() != 1 || std::ssize(at) != text.size() ||
        !std::is_sorted(at.begin(), at.end()) || line.ascent() != metrics.ascent() ||
        line.descent() != metrics.descent())
        return false;
    at.push_back(in64ths(line.cursorToX(static_cast<int>(text.size()))));
    lineHeight_ = metrics.ascent() + metrics.descent();
    leading_ = metrics.leading();
    // Each character's overhang, asked once: a glyph's bearings are looked up, not kept.
    std::vector<std::pair<char16_t, qint64>> overhangs;
    const auto overhangOf = [&](QChar c) {
        for (const auto& [known, overhang] : overhangs)
            if (known == c.unicode()) return overhang;
        overhangs.emplace_back(c.unicode(), std::max<qint64>(0, -in64ths(metrics.rightBearing(c))));
        return overhangs.back().second;
    };
    overhang_ = 0;
    for (QChar c : text) overhang_ = std::max(overhang_, overhangOf(c));

    // Words as Qt's line breaking walks them: a run of blanks is passed over; a word ends at the
    // text's end, at a blank that may be broken at, or at a break opportunity.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const auto x = [&at](qsizetype pos) { return at[static_cast<size_t>(pos)]; };
    const qsizetype n = text.size();
    for (qsizetype pos = 0; pos < n;) {
        if (text[pos].isSpace()) {
            ++pos;
            continue;
        }
        const qsizetype start = pos;
        for (++pos; pos < n; ++pos) {
            if (text[pos].isSpace() && text[pos].decompositionTag() != QChar::NoBreak) break;
            breaks.setPosition(pos);
            if (breaks.isAtBoundary()) break;
        }
        words_.push_back({x(start), x(pos), overhangOf(text[pos - 1])});
    }
    return !words_.empty();
}

std::optional<QSize> WrapMeasure::bounds(int width) const {
    if (words_.empty()) return std::nullopt;
    const qint64 room = static_cast<qint64>(std::max(width, 0)) * 64;
    int lines = 0;
    qint64 widest = 0;
    for (size_t first = 0; first < words_.size();) {
        const qint64 start = words_[first].start;
        size_t last = first;
        qint64 overhang = words_[first].overhang;
        for (size_t next = first + 1; next < words_.size(); ++next) {
            const qint64 advance = words_[next].end - start;
            if (advance > room) {
                // Qt may count the overhang of the word that did not fit into the line's width.
                overhang = std::max(overhang, words_[next].overhang);
                break;
            }
            if (advance + overhang_ + 64 > room) return std::nullopt;
            last = next;
            overhang = words_[next].overhang;
        }
        widest = std::max(widest, words_[last].end - start + overhang);
        ++lines;
        first = last + 1;
    }
    // Lines stacked as Qt stacks them: each on a whole pixel, a leading between two.
    qreal height = -leading_;
    for (int i = 0; i < lines; ++i) height = std::ceil(height + leading_) + lineHeight_;
    return QSize(static_cast<int>((widest + 63) / 64), static_cast<int>(std::ceil(height)));
}

}  // namespace torvel
